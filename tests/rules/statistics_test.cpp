// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "support/row_name.h"

#include <cstdint>
#include <limits>
#include <ostream>
#include <string>
#include <vector>

#include "rules/data.h"
#include "rules/statistics.h"
#include "rules/statistics_listener.h"

namespace vesk {

// Checks how match statistics are counted, in two stages and then both together. First, single
// changes are applied to given figures and the new figures compared. Then scripted play is fed to
// the listener, which turns deals, moves and endings into a list of changes. Last, whole matches
// run through the listener and its changes are applied one after another to see the runs of wins
// and losses. The printers at the top let a failed comparison show named figures.
void PrintTo(const Statistics& s, std::ostream* os) {
  *os << "{Won " << s.Won << ", Lost " << s.Lost << ", Unfinished " << s.Unfinished << ", Deals "
      << s.Deals << ", PlayerWindows " << s.PlayerWindows << ", ComputerWindows "
      << s.ComputerWindows << ", Run " << s.Run << ", BestRun " << s.BestRun << ", WorstRun "
      << s.WorstRun << "}";
}

// Googletest finds a printer through the namespace of its argument, and that lookup does not reach
// into an unnamed namespace, so the printers stand outside it.
void PrintTo(const StatisticsChange& c, std::ostream* os) {
  // Indexed by the enum's value, so the texts must keep the order of the MatchOutcome values.
  static const char* const outcomes[] = {"none", "won", "lost", "unfinished"};
  *os << "{deal " << c.dealScored << ", windows " << c.playerWindows << "/" << c.computerWindows
      << ", " << outcomes[static_cast<int>(c.outcome)] << "}";
}

namespace {

constexpr int32_t Most = std::numeric_limits<int32_t>::max();

// --- the rule of one change ---------------------------------------------------

struct ApplyRow {
  const char* label;
  Statistics before;
  StatisticsChange change;
  Statistics after;
};

// The arguments fill the structure by position, so their order has to follow that of its members.
Statistics Figures(int32_t won, int32_t lost, int32_t unfinished, int32_t deals, int32_t playerWindows,
                   int32_t computerWindows, int32_t run, int32_t bestRun, int32_t worstRun) {
  return {won, lost, unfinished, deals, playerWindows, computerWindows, run, bestRun, worstRun};
}

// A scored deal, the player's windows first. The outcome is set as well when this deal decides the
// match.
StatisticsChange Deal(uint16_t player, uint16_t computer, MatchOutcome outcome = MatchOutcome::None) {
  return {true, player, computer, outcome};
}

// A match ending that comes without a deal: the deal count and both window sums must stay as they
// are.
StatisticsChange Outcome(MatchOutcome outcome) { return {false, 0, 0, outcome}; }

class StatisticsApplied : public ::testing::TestWithParam<ApplyRow> {};

TEST_P(StatisticsApplied, GivesTheFiguresAfter) {
  const ApplyRow& r = GetParam();
  EXPECT_EQ(Applied(r.before, r.change), r.after);
}

// Run is positive for wins and negative for losses, and a result of the other kind restarts it at
// 1 or -1: after -3, a win gives 1. WorstRun holds the length of the losing run as a positive
// number. Counts stop at the largest int32_t instead of overflowing, so Most - 1 plus 3 windows
// gives Most. A losing run stops at -Most, whose length still fits in WorstRun.
const ApplyRow ApplyRows[] = {
    {"FirstDealCountsItsWindows", {}, Deal(2, 0), Figures(0, 0, 0, 1, 2, 0, 0, 0, 0)},
    {"TiedDealIsADealWithoutWindows", Figures(0, 0, 0, 4, 3, 2, 0, 0, 0), Deal(0, 0),
     Figures(0, 0, 0, 5, 3, 2, 0, 0, 0)},
    {"DecidingDealCountsDealAndWinAtOnce", Figures(0, 0, 0, 3, 1, 5, 0, 0, 0),
     Deal(0, 3, MatchOutcome::Won), Figures(1, 0, 0, 4, 1, 8, 1, 1, 0)},
    {"FirstWinStartsARun", {}, Outcome(MatchOutcome::Won), Figures(1, 0, 0, 0, 0, 0, 1, 1, 0)},
    {"WinExtendsAWinningRunAndTheBest", Figures(2, 0, 0, 0, 0, 0, 2, 2, 0),
     Outcome(MatchOutcome::Won), Figures(3, 0, 0, 0, 0, 0, 3, 3, 0)},
    {"WinBelowTheBestLeavesTheBest", Figures(6, 0, 0, 0, 0, 0, 1, 5, 0), Outcome(MatchOutcome::Won),
     Figures(7, 0, 0, 0, 0, 0, 2, 5, 0)},
    {"WinEndsALosingRun", Figures(1, 3, 0, 0, 0, 0, -3, 1, 3), Outcome(MatchOutcome::Won),
     Figures(2, 3, 0, 0, 0, 0, 1, 1, 3)},
    {"LossEndsAWinningRun", Figures(4, 0, 0, 0, 0, 0, 4, 4, 0), Outcome(MatchOutcome::Lost),
     Figures(4, 1, 0, 0, 0, 0, -1, 4, 1)},
    {"LossExtendsALosingRunAndTheWorst", Figures(0, 2, 0, 0, 0, 0, -2, 0, 2),
     Outcome(MatchOutcome::Lost), Figures(0, 3, 0, 0, 0, 0, -3, 0, 3)},
    {"LossBelowTheWorstLeavesTheWorst", Figures(0, 9, 0, 0, 0, 0, -1, 0, 6),
     Outcome(MatchOutcome::Lost), Figures(0, 10, 0, 0, 0, 0, -2, 0, 6)},
    {"UnfinishedLeavesAWinningRun", Figures(2, 0, 0, 7, 4, 9, 2, 2, 0),
     Outcome(MatchOutcome::Unfinished), Figures(2, 0, 1, 7, 4, 9, 2, 2, 0)},
    {"UnfinishedLeavesALosingRun", Figures(0, 2, 3, 0, 0, 0, -2, 0, 2),
     Outcome(MatchOutcome::Unfinished), Figures(0, 2, 4, 0, 0, 0, -2, 0, 2)},
    {"NothingToCount", Figures(1, 2, 3, 4, 5, 6, -2, 1, 2), {}, Figures(1, 2, 3, 4, 5, 6, -2, 1, 2)},
    {"CountsStopAtTheLargest", Figures(Most, 0, 0, Most, Most - 1, 5, Most, Most, 0),
     Deal(3, 2, MatchOutcome::Won), Figures(Most, 0, 0, Most, Most, 7, Most, Most, 0)},
    {"LosingRunStopsAtTheLargest", Figures(0, Most, 0, 0, 0, 0, -Most, 0, Most),
     Outcome(MatchOutcome::Lost), Figures(0, Most, 0, 0, 0, 0, -Most, 0, Most)},
};

INSTANTIATE_TEST_SUITE_P(, StatisticsApplied, ::testing::ValuesIn(ApplyRows),
                         test::ByLabel());

// --- what the listener makes of play ---------------------------------------------

// One event of play as the listener is told it, with the state it sees then.
enum class Ev { Dealt, MoveEnded, Scored, MatchEnded, LeftByNewDeal, LeftByClosing };
struct Step {
  Ev ev;
  uint16_t myGiven = 0, hisGiven = 0;  // Scored: windows given in the deal
};

Step Dealt() { return {Ev::Dealt}; }
Step Moved() { return {Ev::MoveEnded}; }
// The computer's windows come first here, while Deal takes the player's first: Scored(2, 1) is
// expected to come out as Deal(1, 2).
Step Scored(uint16_t myGiven, uint16_t hisGiven) { return {Ev::Scored, myGiven, hisGiven}; }
Step Verdict() { return {Ev::MatchEnded}; }
Step NewDeal() { return {Ev::LeftByNewDeal}; }
Step Closed() { return {Ev::LeftByClosing}; }

// Plays the steps against a listener, keeping the match totals and the deal
// count the way the table does, and returns every change it handed out.
std::vector<StatisticsChange> Play(const std::vector<Step>& steps) {
  std::vector<StatisticsChange> out;
  // Changes are collected in the order the listener hands them out, and the tests compare that
  // order too.
  StatisticsListener listener([&](const StatisticsChange& c) { out.push_back(c); });
  Data d;
  for (const Step& s : steps) {
    switch (s.ev) {
      // The deal number rises only when a deal is scored and drops to 0 with a new match, so the
      // flag is true until the match has its first scored deal.
      case Ev::Dealt: listener.DealDealt(d, d.DealNo == 0); break;
      case Ev::MoveEnded: listener.MoveEnded(d, {}); break;
      case Ev::Scored: {
        // The totals and the deal number are brought up to date before the listener is called, so
        // it sees sums that include this deal.
        d.MyWindows = static_cast<uint16_t>(d.MyWindows + s.myGiven);
        d.HisWindows = static_cast<uint16_t>(d.HisWindows + s.hisGiven);
        ++d.DealNo;
        // The score carries the windows of this deal alone; the match totals are in the data.
        DealScore score;
        score.myWindows = s.myGiven;
        score.hisWindows = s.hisGiven;
        listener.DealScored(d, score);
        break;
      }
      case Ev::MatchEnded: listener.MatchEnded(d, {}); break;
      case Ev::LeftByNewDeal:
      case Ev::LeftByClosing:
        // Closing does not reset the data below as a new deal does, so a script that goes on after
        // closing would carry the old totals along.
        listener.MatchAbandoned(d, s.ev == Ev::LeftByNewDeal ? LeftBy::NewDeal : LeftBy::WindowClosed,
                                " ");
        break;
    }
    // "&New deal" starts the next match from nothing.
    if (s.ev == Ev::LeftByNewDeal || s.ev == Ev::MatchEnded) d = Data{};
  }
  return out;
}

struct ListenRow {
  const char* label;
  std::vector<Step> steps;
  std::vector<StatisticsChange> changes;
};

class StatisticsListening : public ::testing::TestWithParam<ListenRow> {};

// The listener counts what play decided.
TEST_P(StatisticsListening, CountsPlay) {
  const ListenRow& r = GetParam();
  // Whole lists are compared, so a change too many fails just like a missing one.
  EXPECT_EQ(Play(r.steps), r.changes);
}

// Won and lost are seen from the player's side: the match is won when the computer goes over five
// windows.
StatisticsChange WonAt(uint16_t player, uint16_t computer) {
  return Deal(player, computer, MatchOutcome::Won);
}
StatisticsChange LostAt(uint16_t player, uint16_t computer) {
  return Deal(player, computer, MatchOutcome::Lost);
}
const StatisticsChange Left = Outcome(MatchOutcome::Unfinished);

// A match is decided when a total goes over five. In the first row the computer gets 3 + 2 + 1 =
// 6, so the third deal carries the win and the verdict after it adds nothing. At 5 and 5 play goes
// on; at 6 and 6 the player wins. A match left undecided counts as unfinished once a move has
// ended in it, even in an earlier deal. Leaving after the deciding deal adds nothing, as the win
// or loss is already counted.
const ListenRow ListenRows[] = {
    {"WonAtTheDealThatTakesTheComputerOverFive",
     {Dealt(), Moved(), Scored(3, 0), Dealt(), Moved(), Scored(2, 1), Dealt(), Moved(),
      Scored(1, 0), Verdict()},
     {Deal(0, 3), Deal(1, 2), WonAt(0, 1)}},
    {"LostWithAdditionalWindows",
     {Dealt(), Moved(), Scored(0, 2), Dealt(), Moved(), Scored(0, 3), Dealt(), Moved(),
      Scored(0, 3), Verdict()},
     {Deal(2, 0), Deal(3, 0), LostAt(3, 0)}},
    {"BothOverFiveIsTheComputersLoss",
     {Dealt(), Moved(), Scored(5, 5), Dealt(), Moved(), Scored(1, 1), Verdict()},
     {Deal(5, 5), WonAt(1, 1)}},
    {"TiedDealIsOneScoredDealAndPlayGoesOn",
     {Dealt(), Moved(), Scored(0, 0), Dealt(), Moved(), NewDeal()},
     {Deal(0, 0), Left}},
    {"LeftByNewDealAfterAMove", {Dealt(), Moved(), NewDeal()}, {Left}},
    {"LeftByClosingAfterAMove", {Dealt(), Moved(), Moved(), Closed()}, {Left}},
    {"LeftBeforeAnyMoveEndedIsNotCounted", {Dealt(), NewDeal(), Dealt(), Closed()}, {}},
    {"LeftInALaterDealBeforeItsFirstMove",
     {Dealt(), Moved(), Scored(0, 2), Dealt(), NewDeal()},
     {Deal(2, 0), Left}},
    {"LeftAfterTheDecidingDealByNewDeal",
     {Dealt(), Moved(), Scored(6, 0), NewDeal(), Dealt(), Moved(), Scored(0, 3), Closed()},
     {WonAt(0, 6), Deal(3, 0), Left}},
    {"LeftAfterTheDecidingDealByClosing", {Dealt(), Moved(), Scored(0, 7), Closed()}, {LostAt(7, 0)}},
    {"VerdictIsNotCountedAgain", {Dealt(), Moved(), Scored(0, 6), Verdict(), Closed()}, {LostAt(6, 0)}},
    {"NextMatchStartsFromNothing",
     {Dealt(), Moved(), Scored(6, 0), Verdict(), Dealt(), NewDeal(), Dealt(), Moved(), NewDeal()},
     {WonAt(0, 6), Left}},
};

INSTANTIATE_TEST_SUITE_P(, StatisticsListening, ::testing::ValuesIn(ListenRows),
                         test::ByLabel());

// Wins and losses with unfinished matches in between, through the listener
// and the rule together: the runs follow the finished matches only.
const std::vector<Step> Win = {Dealt(), Moved(), Scored(6, 0), Verdict()};
// Six windows in a single deal are enough to go over five. The verdict at the end also clears the
// data, so another match can follow directly.
const std::vector<Step> Loss = {Dealt(), Moved(), Scored(0, 6), Verdict()};
// Without the ended move, leaving would not be counted at all.
const std::vector<Step> Unfinished = {Dealt(), Moved(), NewDeal()};

// The run carries a sign, negative for losses, while best and worst are plain lengths.
struct RunRow {
  const char* label;
  std::vector<std::vector<Step>> matches;
  int32_t run, best, worst;
};

class StatisticsRuns : public ::testing::TestWithParam<RunRow> {};

TEST_P(StatisticsRuns, FollowTheFinishedMatches) {
  const RunRow& r = GetParam();
  std::vector<Step> steps;
  // All matches go through one listener as a single script, which also tests that it starts afresh
  // after each match.
  for (const auto& m : r.matches) steps.insert(steps.end(), m.begin(), m.end());
  Statistics s;
  // The order matters: each change builds on the run left by the one before.
  for (const StatisticsChange& c : Play(steps)) s = Applied(s, c);
  EXPECT_EQ(s.Run, r.run);
  EXPECT_EQ(s.BestRun, r.best);
  EXPECT_EQ(s.WorstRun, r.worst);
}

// In the second row the run goes 1, 2, 3, -1, -2, which leaves best 3 and worst 2. In the third it
// goes -1, 1, 1, 2, 2: an unfinished match repeats the value before it, so the two wins around it
// still make a run of 2.
const RunRow RunRows[] = {
    {"ThreeWins", {Win, Win, Win}, 3, 3, 0},
    {"WinsThenLosses", {Win, Win, Win, Loss, Loss}, -2, 3, 2},
    {"UnfinishedNeitherBreaksNorExtends", {Loss, Win, Unfinished, Win, Unfinished}, 2, 2, 1},
    {"ShortWinAfterALongLosingRun", {Win, Loss, Loss, Loss, Unfinished, Win}, 1, 1, 3},
};

INSTANTIATE_TEST_SUITE_P(, StatisticsRuns, ::testing::ValuesIn(RunRows),
                         test::ByLabel());

}  // namespace
}  // namespace vesk
