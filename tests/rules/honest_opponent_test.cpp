// SPDX-License-Identifier: GPL-3.0-or-later
// The honest computer chooses from what a player sees: the same open table
// gives the same choice however the hidden cards lie.
#include "rules/honest_opponent.h"

#include <gtest/gtest.h>

#include <utility>

#include "rules/deal.h"
#include "rules/move_opening.h"
#include "rules/play_out.h"
#include "rules/random.h"
#include "rules/fake_table.h"  // tests/rules

namespace vesk {
namespace {

// Plays a deal with the standard play until the computer is to lead after
// `moves` moves, with its sight hearing everything; false when it never is.
bool ToItsLead(uint64_t seed, int moves, Data& d, CardSight& sight) {
  SilentTable table;
  Random random(seed);
  Play play(table, random);
  play.ErrorLog.Path.clear();
  play.Listeners.Add(sight);
  InitPack(d);
  DealHands(d, play);
  d.PackPos = 6;
  d.MyMove = 1;
  play.Listeners.DealDealt(d, false);
  for (int m = 0; IsReal(d.MyHand[1]) || IsReal(d.MyHand[2]) || IsReal(d.MyHand[3]); ++m) {
    Data peek = d;
    if (m >= moves && ArrangeForMove(peek) == MoveOpening::MyLead) {
      d = peek;
      return true;
    }
    PlayOneMove(d, play);
  }
  return false;
}

TEST(HonestOpponent, ChoosesTheSameHoweverTheHiddenCardsLie) {
  int compared = 0;
  for (uint64_t seed = 1; seed <= 30; ++seed) {
    for (const int moves : {0, 4, 9}) {
      Data d;
      CardSight sight;
      if (!ToItsLead(seed, moves, d, sight)) continue;
      // Another lie of the hidden cards: his first card changed for the
      // top of the pack, the rest of the pack turned round.
      Data other = d;
      const uint16_t top = static_cast<uint16_t>(other.PackPos + 1);
      if (top > 35 || !IsRealCard(other.HisHand[1])) continue;
      std::swap(other.HisHand[1], other.Pack[top]);
      for (uint16_t a = top, b = 35; a < b; ++a, --b) std::swap(other.Pack[a], other.Pack[b]);

      Data results[2] = {d, other};
      for (Data& r : results) {
        HonestOpponent h;
        h.Sight = sight;
        h.Samples = 16;
        h.Reseed(seed);
        test::FakeTable table;
        Random unused(0);
        Play play(table, unused);
        h.Lead(r, play);
      }
      EXPECT_EQ(results[0].LeadCount, results[1].LeadCount) << "seed " << seed << " after " << moves;
      EXPECT_EQ(results[0].MyTable[1], results[1].MyTable[1]) << "seed " << seed << " after " << moves;
      EXPECT_EQ(results[0].MyHand, results[1].MyHand) << "seed " << seed << " after " << moves;
      ++compared;
    }
  }
  EXPECT_GT(compared, 40);
}

TEST(MatchValue, WindowsFirstThenPoints) {
  Data d;
  d.MyTookTrick = d.HisTookTrick = 1;
  auto value = [&](uint16_t myPoints, uint16_t myWindows, uint16_t hisWindows) {
    d.MyPoints = myPoints;
    d.HisPoints = static_cast<uint16_t>(120 - myPoints);
    d.MyWindows = myWindows;
    d.HisWindows = hisWindows;
    return MatchValue(d);
  };
  EXPECT_EQ(value(20, 4, 0), -1.0) << "two windows more end the match lost";
  EXPECT_EQ(value(100, 0, 4), 1.0) << "and won";
  EXPECT_GT(value(61, 0, 0), value(59, 0, 0)) << "a window the other way";
  EXPECT_GT(value(70, 0, 0), value(61, 0, 0)) << "points, when the windows are even";
  EXPECT_GT(value(59, 0, 0), value(30, 0, 0)) << "one window better than two";
  EXPECT_GT(value(59, 0, 0) - value(59, 4, 0), 0) << "a window costs more near the sixth";
}

}  // namespace
}  // namespace vesk
