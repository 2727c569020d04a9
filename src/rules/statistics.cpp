// SPDX-License-Identifier: GPL-3.0-or-later
#include "rules/statistics.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <stdexcept>

namespace vesk {

namespace {
// Works out new totals from old ones and one change, keeping no state: Applied alters its own copy
// and returns it. Plus caps each count, and the deal and the outcome are applied separately, so
// one change may carry both.
constexpr int32_t Most = std::numeric_limits<int32_t>::max();

int32_t Plus(int32_t count, int64_t more) {
  return static_cast<int32_t>(std::min<int64_t>(int64_t{count} + more, Most));
}
}  // namespace

const StatisticsFigure& FigureOf(int32_t Statistics::*member) {
  for (const StatisticsFigure& f : StatisticsFigures)
    if (f.member == member) return f;
  throw std::logic_error("a member of Statistics that is not one of its figures");
}

Statistics Applied(Statistics s, const StatisticsChange& change) {
  if (change.dealScored) {
    s.Deals = Plus(s.Deals, 1);
    s.PlayerWindows = Plus(s.PlayerWindows, change.playerWindows);
    s.ComputerWindows = Plus(s.ComputerWindows, change.computerWindows);
  }
  switch (change.outcome) {
    case MatchOutcome::None: break;
    case MatchOutcome::Won:
      s.Won = Plus(s.Won, 1);
      // A losing run of -3 starts over at 1.
      s.Run = s.Run > 0 ? Plus(s.Run, 1) : 1;
      s.BestRun = std::max(s.BestRun, s.Run);
      break;
    case MatchOutcome::Lost:
      s.Lost = Plus(s.Lost, 1);
      // Counted as a positive length, then negated: Run = -3 gives Plus(0, 4), so -4. The cap
      // keeps Run at -INT32_MAX or above, so the negation below cannot overflow.
      s.Run = s.Run < 0 ? -Plus(0, -int64_t{s.Run} + 1) : -1;
      s.WorstRun = std::max(s.WorstRun, -s.Run);
      break;
    case MatchOutcome::Unfinished:
      // Neither breaks nor extends a run.
      s.Unfinished = Plus(s.Unfinished, 1);
      break;
  }
  return s;
}

}  // namespace vesk
