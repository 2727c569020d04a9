// SPDX-License-Identifier: GPL-3.0-or-later
// The worlds the honest computer plays its choices out in: whatever it has
// seen stays where it saw it, every card it has not seen is dealt exactly
// once into the places it cannot see, and the human never gets a hand he
// would have had to show.
#include "rules/unseen_deal.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "rules/card_sight.h"
#include "rules/deal.h"
#include "rules/hand.h"
#include "rules/move_opening.h"
#include "rules/play_out.h"
#include "rules/random.h"
#include "support/row_name.h"

namespace vesk {
namespace {

// Heard beside the sight: whether a combination has been shown this deal.
struct Shown : PlayListener {
  bool combination = false;
  void CombinationShown(const Data&, const Combination&) override { combination = true; }
};

struct Position {
  const char* label;
  bool answering;   // the human has led and the computer answers
  bool draw;        // the deal began with the draw for the lead
  std::function<bool(const Data&, const Shown&)> reached;
};

std::vector<Card> Sorted(std::vector<Card> v) {
  std::sort(v.begin(), v.end(), [](Card a, Card b) { return a.Word() < b.Word(); });
  return v;
}

// The cards of the places the computer cannot see: the human's hand and the
// pack still to be drawn.
std::vector<Card> HiddenPlaces(const Data& d) {
  std::vector<Card> v;
  for (const Card c : d.HisHand)
    if (IsRealCard(c)) v.push_back(c);
  for (std::size_t p = d.PackPos + 1u; p <= 36; ++p) v.push_back(d.Pack[p]);
  return Sorted(v);
}

int Held(const Hand& h) {
  return static_cast<int>(std::count_if(h.begin(), h.end(), [](Card c) { return IsRealCard(c); }));
}

class UnseenDeal : public ::testing::TestWithParam<Position> {};

// Deals every unseen card once and leaves the seen cards where they are.
TEST_P(UnseenDeal, DealsOnlyTheUnseen) {
  const Position& pos = GetParam();
  SilentTable table;
  for (uint64_t seed = 1; seed < 400; ++seed) {
    Random random(seed);
    Play play(table, random);
    play.ErrorLog.Path.clear();
    CardSight sight;
    Shown shown;
    play.Listeners.Add(sight);
    play.Listeners.Add(shown);
    Data d;
    InitPack(d);
    DealHands(d, play);
    d.PackPos = 6;
    d.MyMove = static_cast<uint8_t>(pos.answering ? 0 : 1);
    play.Listeners.DealDealt(d, pos.draw);
    const uint8_t hisPick = 12, myPick = 20;
    if (pos.draw) play.Listeners.DrawDecided(d, DrawDecision{0, 0, hisPick, myPick, {}});
    const Card trumpCard = d.Pack[36];
    const Card hisDrawn = d.Pack[hisPick], myDrawn = d.Pack[myPick];

    while (Held(d.MyHand) > 0) {
      Data peek = d;
      const MoveOpening opening = ArrangeForMove(peek);
      const bool decision = opening == (pos.answering ? MoveOpening::HisLead : MoveOpening::MyLead);
      if (!decision || !pos.reached(d, shown)) {
        PlayOneMove(d, play);
        continue;
      }
      d = peek;
      if (pos.answering) LeadAsHim(d, play);
      const Unseen u = sight.Look(d, pos.answering);
      EXPECT_EQ(u.cards.size() + u.packKnown.size(), u.hisHidden + (36u - std::min<uint16_t>(d.PackPos, 36)))
          << "seed " << seed;
      for (const Card c : u.hisKnown)
        EXPECT_NE(std::find(d.HisHand.begin(), d.HisHand.end(), c), d.HisHand.end())
            << "a card it thinks the human holds is not in his hand, seed " << seed;

      Random stream(seed * 31);
      std::set<uint16_t> hands;
      for (int s = 0; s < 200; ++s) {
        const Data w = DealUnseen(d, u, stream);
        ASSERT_EQ(HiddenPlaces(w), HiddenPlaces(d)) << "sample " << s << ", seed " << seed;
        EXPECT_EQ(Held(w.HisHand), Held(d.HisHand));
        EXPECT_EQ(w.MyHand, d.MyHand);
        EXPECT_EQ(w.HisTable, d.HisTable);
        EXPECT_EQ(w.PackPos, d.PackPos);
        if (d.PackPos < 36) {
          EXPECT_EQ(w.Pack[36], trumpCard) << "the face-up trump card moved";
        }
        if (pos.draw && d.PackPos < hisPick) {
          EXPECT_EQ(w.Pack[hisPick], hisDrawn);
        }
        if (pos.draw && d.PackPos < myPick) {
          EXPECT_EQ(w.Pack[myPick], myDrawn);
        }
        for (const Card c : u.hisKnown)
          EXPECT_NE(std::find(w.HisHand.begin(), w.HisHand.end(), c), w.HisHand.end());
        Hand atStart = w.HisHand;
        std::size_t k = 1;
        for (const Card c : atStart) k += IsRealCard(c) ? 1 : 0;
        for (uint8_t i = 1; pos.answering && i <= d.LeadCount; ++i) atStart[k++] = d.HisTable[i];
        EXPECT_FALSE(ArrangeHand(atStart) || IsMoscow(atStart, d.Trump))
            << "a hand he would have had to show, seed " << seed;
        uint16_t key = 0;
        for (const Card c : w.HisHand) key = static_cast<uint16_t>(key * 37 + c.Word());
        hands.insert(key);
      }
      if (u.hisHidden > 0 && u.cards.size() > u.hisHidden) {
        EXPECT_GT(hands.size(), 1u) << "every sample dealt him the same hand";
      }
      return;
    }
  }
  FAIL() << "no seed reached the position";
}

const Position Positions[] = {
    {"start of a deal after the draw", false, true, [](const Data& d, const Shown&) { return d.PackPos == 6; }},
    {"answer at the start of a deal", true, true, [](const Data& d, const Shown&) { return d.PackPos == 6; }},
    {"after a combination", false, false, [](const Data&, const Shown& s) { return s.combination; }},
    {"answer after a combination", true, false, [](const Data&, const Shown& s) { return s.combination; }},
    {"pack empty", false, false, [](const Data& d, const Shown&) { return d.PackPos >= 38; }},
    {"answer with the pack empty", true, false, [](const Data& d, const Shown&) { return d.PackPos >= 38; }},
    // Whoever drew the trump card: the human's is known to be in his hand.
    {"trump card just drawn", false, true, [](const Data& d, const Shown&) { return d.PackPos == 36; }},
    {"answer with the trump card just drawn", true, true,
     [](const Data& d, const Shown&) { return d.PackPos == 36; }},
};
INSTANTIATE_TEST_SUITE_P(Positions, UnseenDeal, ::testing::ValuesIn(Positions), test::ByLabel());

TEST(UnseenDeal, RefusesCountsThatDoNotFit) {
  Data d;
  InitPack(d);
  d.PackPos = 6;
  Unseen u;
  u.hisHidden = 3;  // and no card to give him
  Random r(1);
  EXPECT_THROW(DealUnseen(d, u, r), std::logic_error);
}

}  // namespace
}  // namespace vesk
