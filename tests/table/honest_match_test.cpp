// SPDX-License-Identifier: GPL-3.0-or-later
// Whole matches against the honest computer through the handlers a person
// reaches, every rule checked after every event; a seed pins the whole game;
// the opponent chosen takes its seat at the next match, not in the one in play.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "play/invariants.h"
#include "play/plain_player.h"
#include "rules/hand.h"
#include "rules/trace.h"
#include "table/tmainform.h"

namespace vesk {
namespace {

struct Played {
  std::vector<std::string> problems;
  std::string trace;
  long decisions = 0;
  bool verdict = false;
};

// One whole match, the honest computer in its seat with few worlds so the
// sanitized build stays quick.
Played PlayHonestMatch(uint64_t seed) {
  Played p;
  TMainForm f;
  EXPECT_TRUE(f.FormCreate(seed));
  std::ostringstream out;
  TraceWriter trace(out);
  f.play.Listeners.Add(trace);
  f.NextOpponent = Opponent::Honest;
  f.Honest.Samples = 12;
  PlainPlayer player(f, seed + 5);
  InvariantWatch watch;
  f.mnStartClick();
  Event made = Event::NewDeal;
  for (int events = 0; events < 20000; ++events) {
    for (const std::string& s : watch.After(f, made)) p.problems.push_back(s);
    for (const std::string& s : CheckInvariants(f)) p.problems.push_back(s);
    if (!p.problems.empty()) break;
    const long before = f.Honest.Decisions();
    if (!player.Act(made)) {
      if (!player.Problem.empty()) p.problems.push_back(player.Problem);
      break;
    }
    // The honest computer never lines the human's hand up as the standard
    // one does: it stays as the move's start arranged it.
    Hand arranged = f.data.HisHandAtMove;
    ArrangeHand(arranged);
    if (f.Honest.Decisions() != before && f.data.MyMove && CurrentPhase(f) == Phase::Choosing &&
        f.data.HisHand != arranged)
      p.problems.push_back("the honest lead rearranged the human's hand");
  }
  p.verdict = CurrentPhase(f) == Phase::MatchOver;
  p.decisions = f.Honest.Decisions();
  p.trace = out.str();
  return p;
}

TEST(HonestMatch, WholeMatchKeepsEveryRule) {
  for (const uint64_t seed : {3u, 11u}) {
    const Played p = PlayHonestMatch(seed);
    for (const std::string& s : p.problems) ADD_FAILURE() << "seed " << seed << ": " << s;
    EXPECT_TRUE(p.verdict) << "seed " << seed;
    EXPECT_GT(p.decisions, 10) << "seed " << seed;
  }
}

TEST(HonestMatch, SameSeedSameGame) {
  const Played a = PlayHonestMatch(7), b = PlayHonestMatch(7), c = PlayHonestMatch(8);
  ASSERT_TRUE(a.problems.empty());
  ASSERT_FALSE(a.trace.empty());
  EXPECT_EQ(a.trace, b.trace);
  EXPECT_NE(a.trace, c.trace);
}

TEST(HonestMatch, TakesItsSeatAtTheNextMatch) {
  TMainForm f;
  ASSERT_TRUE(f.FormCreate(1));
  f.mnStartClick();
  EXPECT_EQ(f.CurrentOpponent(), Opponent::Standard) << "the default";
  f.NextOpponent = Opponent::Honest;
  EXPECT_EQ(f.CurrentOpponent(), Opponent::Standard) << "the match in play keeps its opponent";
  f.mnStartClick();
  EXPECT_EQ(f.CurrentOpponent(), Opponent::Honest);
  f.NextOpponent = Opponent::Standard;
  f.mnStartClick();
  EXPECT_EQ(f.CurrentOpponent(), Opponent::Standard);
}

}  // namespace
}  // namespace vesk
