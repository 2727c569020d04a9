// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the player has won and lost over all the matches played, kept across
// starts: a plain value, and the one rule by which each event of play changes it.
#include <cstdint>
#include <string>
#include <vector>

#include "rules/translatable.h"

namespace vesk {

struct Statistics {
  int32_t Won = 0, Lost = 0;
  int32_t Unfinished = 0;  // left after a move had ended, before the verdict
  int32_t Deals = 0;       // deals scored; a 60-60 deal dealt again is one
  int32_t PlayerWindows = 0, ComputerWindows = 0;
  int32_t Run = 0;  // positive: won in a row; negative: lost in a row; 0 before any
  int32_t BestRun = 0, WorstRun = 0;  // longest winning and losing runs, both positive

  constexpr bool operator==(const Statistics&) const = default;
};

// One figure: the name it is kept under, the member that holds it, the least
// it may be (a run is negative when lost in a row; every figure may reach
// INT32_MAX), and its line in the dialog.
struct StatisticsFigure {
  const char* name;
  int32_t Statistics::*member;
  int32_t least;
  const char* label;
};

// Every figure, in the order they are kept.
inline constexpr StatisticsFigure StatisticsFigures[] = {
    {"Won", &Statistics::Won, 0, VESK_TRANSLATE_NOOP("vesk::StatisticsDialog", "Won:")},
    {"Lost", &Statistics::Lost, 0, VESK_TRANSLATE_NOOP("vesk::StatisticsDialog", "Lost:")},
    {"Unfinished", &Statistics::Unfinished, 0, VESK_TRANSLATE_NOOP("vesk::StatisticsDialog", "Unfinished matches:")},
    {"Deals", &Statistics::Deals, 0, VESK_TRANSLATE_NOOP("vesk::StatisticsDialog", "Deals played:")},
    {"PlayerWindows", &Statistics::PlayerWindows, 0, VESK_TRANSLATE_NOOP("vesk::StatisticsDialog", "Windows you received:")},
    {"ComputerWindows", &Statistics::ComputerWindows, 0, VESK_TRANSLATE_NOOP("vesk::StatisticsDialog", "Windows the computer received:")},
    {"Run", &Statistics::Run, -INT32_MAX, VESK_TRANSLATE_NOOP("vesk::StatisticsDialog", "Current run:")},
    {"BestRun", &Statistics::BestRun, 0, VESK_TRANSLATE_NOOP("vesk::StatisticsDialog", "Longest winning run:")},
    {"WorstRun", &Statistics::WorstRun, 0, VESK_TRANSLATE_NOOP("vesk::StatisticsDialog", "Longest losing run:")},
};

// The figure that member holds.
const StatisticsFigure& FigureOf(int32_t Statistics::*member);

enum class MatchOutcome { None, Won, Lost, Unfinished };

// One thing to count, told at a moment when it may be written: a deal scored
// (with the windows it gave), a match decided or left, or a deal that decided
// its match, both at once.
struct StatisticsChange {
  bool dealScored = false;
  uint16_t playerWindows = 0, computerWindows = 0;  // given in that deal
  MatchOutcome outcome = MatchOutcome::None;

  constexpr bool operator==(const StatisticsChange&) const = default;
};

// The figures as read from where they are kept.
struct StatisticsReading {
  Statistics figures;                // a value that could not be read is 0 here
  std::vector<std::string> unreadable;  // the names of those values
  std::string problem;  // what is wrong, where, and what it means; empty when all is well
};

// The figures after a change. Every count stops at the largest it can hold
// rather than wrapping round.
Statistics Applied(Statistics s, const StatisticsChange& change);

}  // namespace vesk
