// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "rules/deal.h"
#include "rules/hand.h"
#include "fake_table.h"
#include "cards.h"
#include "support/row_name.h"

namespace vesk {
namespace {

using test::C;
using test::Name;

std::string PackNames(const Data& d, std::size_t from, std::size_t to) {
  std::string out;
  for (std::size_t k = from; k <= to; ++k) out += (k > from ? " " : "") + Name(d.Pack[k]);
  return out;
}

bool ThreeTrumps(Hand h, uint8_t trump) {
  return h[1].Suit == trump && h[2].Suit == trump && h[3].Suit == trump;
}

// Answers the random source from a list of (n, result) steps, and fails on any
// draw that does not match the next step.
class ScriptedRandom {
 public:
  explicit ScriptedRandom(Random& rnd) {
    rnd.Script = [this](uint32_t n) -> uint32_t {
      if (next_ >= steps_.size()) {
        ADD_FAILURE() << "unexpected draw Random(" << n << ")";
        return 0;
      }
      const auto [want, result] = steps_[next_++];
      EXPECT_EQ(n, want) << "draw " << next_;
      return result;
    };
  }
  // A shuffle whose first exchange is (a, b), every other one a position with itself.
  void Shuffle(uint32_t a = 1, uint32_t b = 1) {
    steps_.push_back({36, a - 1});
    steps_.push_back({36, b - 1});
    for (int i = 1; i < 256; ++i) steps_.push_back({36, 0}), steps_.push_back({36, 0});
  }
  void TrumpSwap(uint32_t r) { steps_.push_back({28, r - 7}); }
  bool Done() const { return next_ == steps_.size(); }

 private:
  std::vector<std::pair<uint32_t, uint32_t>> steps_;
  std::size_t next_ = 0;
};

class DealTest : public ::testing::Test {
 protected:
  Random rnd{0};
  test::FakeTable table;
  Play play{table, rnd};
  Data d;
};

TEST_F(DealTest, InitPackLaysSuitsInRankOrderAndLeavesItsCounters) {
  d.LeadSuit = 2, d.LeadRank = 12;
  d.Pack[40] = C("AS");
  InitPack(d);
  EXPECT_EQ(PackNames(d, 1, 9), "6S 7S 8S 9S JS QS KS 10S AS");
  EXPECT_EQ(PackNames(d, 10, 18), "6H 7H 8H 9H JH QH KH 10H AH");
  EXPECT_EQ(PackNames(d, 19, 27), "6C 7C 8C 9C JC QC KC 10C AC");
  EXPECT_EQ(PackNames(d, 28, 36), "6D 7D 8D 9D JD QD KD 10D AD");
  EXPECT_EQ(PackNames(d, 37, 42), "E E E E E E");
  EXPECT_EQ(d.LeadSuit, 4);
  EXPECT_EQ(d.LeadRank, 6);
}

TEST_F(DealTest, TrumpChoiceSwapsUntilNoAceAndLeavesTheDealtCardsAndPosition35) {
  ScriptedRandom script(rnd);
  script.Shuffle();       // the pack stays in building order: the ace of diamonds at 36
  script.TrumpSwap(9);    // AS comes down: still an ace
  script.TrumpSwap(18);   // AH: still an ace
  script.TrumpSwap(34);   // KD
  InitPack(d);

  DealHands(d, play);

  EXPECT_TRUE(script.Done());
  EXPECT_EQ(Name(d.Pack[36]), "KD");
  EXPECT_EQ(d.Trump, Diamonds);
  EXPECT_EQ(Name(d.Pack[9]), "AD");
  EXPECT_EQ(Name(d.Pack[18]), "AS");
  EXPECT_EQ(Name(d.Pack[34]), "AH");
  EXPECT_EQ(PackNames(d, 1, 6), "6S 7S 8S 9S JS QS");
  EXPECT_EQ(Name(d.Pack[35]), "10D");
  // Three cards of a suit that is not trumps are kept.
  EXPECT_EQ(Name(d.HisHand), "[6S, 8S, JS]");
  EXPECT_EQ(Name(d.MyHand), "[7S, 9S, QS]");
}

struct ThreeTrumpsRow {
  const char* label;
  uint32_t a, b;  // the first exchange of the first shuffle
  const char* hisHand;
};
const ThreeTrumpsRow kThreeTrumpsRows[] = {
    {"the human is dealt three trumps", 1, 1, "[6S, 8S, JS]"},
    {"the computer is dealt three trumps", 1, 10, "[8S, JS, 6H]"},
};

// A hand of three trumps is shuffled again from the pack as it stands.
class ThreeTrumpsAreShuffledAgain
    : public DealTest, public ::testing::WithParamInterface<ThreeTrumpsRow> {};

TEST_P(ThreeTrumpsAreShuffledAgain, Row) {
  const ThreeTrumpsRow& r = GetParam();
  SCOPED_TRACE(r.label);
  d = Data{};
  ScriptedRandom script(rnd);
  script.Shuffle(r.a, r.b);
  script.TrumpSwap(7);   // KS turned up: spades, and a hand of three spades
  script.Shuffle();      // again, without rebuilding
  script.TrumpSwap(34);  // the king of spades is no ace, yet it is swapped away: KD
  InitPack(d);

  DealHands(d, play);

  EXPECT_TRUE(script.Done());
  EXPECT_EQ(Name(d.Pack[7]), "AD") << "the pack was not rebuilt";
  EXPECT_EQ(Name(d.Pack[34]), "KS");
  EXPECT_EQ(Name(d.Pack[36]), "KD");
  EXPECT_EQ(d.Trump, Diamonds);
  EXPECT_EQ(Name(d.HisHand), r.hisHand);
  EXPECT_EQ(Name(d.MyHand), "[7S, 9S, QS]");
}
INSTANTIATE_TEST_SUITE_P(DealTest, ThreeTrumpsAreShuffledAgain,
                         ::testing::ValuesIn(kThreeTrumpsRows), test::ByLabel());

TEST_F(DealTest, SeededDealsAreReproducibleAndAlwaysValid) {
  for (uint64_t seed = 1; seed <= 400; ++seed) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    Data a, b;
    Random ra(seed), rb(seed);
    Play pa(table, ra), pb(table, rb);
    InitPack(a), InitPack(b);
    DealHands(a, pa), DealHands(b, pb);
    ASSERT_TRUE(a.Pack == b.Pack && a.HisHand == b.HisHand && a.MyHand == b.MyHand &&
                a.Trump == b.Trump);

    EXPECT_NE(a.Pack[36].Rank, Ace);
    EXPECT_EQ(a.Trump, a.Pack[36].Suit);
    EXPECT_FALSE(ThreeTrumps(a.HisHand, a.Trump)) << Name(a.HisHand);
    EXPECT_FALSE(ThreeTrumps(a.MyHand, a.Trump)) << Name(a.MyHand);
    std::vector<uint16_t> cards;
    for (std::size_t k = 1; k <= 36; ++k) cards.push_back(a.Pack[k].Word());
    std::sort(cards.begin(), cards.end());
    Data ordered;
    InitPack(ordered);
    std::vector<uint16_t> all;
    for (std::size_t k = 1; k <= 36; ++k) all.push_back(ordered.Pack[k].Word());
    std::sort(all.begin(), all.end());
    EXPECT_EQ(cards, all) << "every card once";
    EXPECT_EQ(PackNames(a, 37, 42), "E E E E E E");
    // The hands are the first six cards, odd positions to the human.
    for (const auto& [hand, first] : {std::pair{&a.HisHand, 1u}, std::pair{&a.MyHand, 2u}}) {
      std::vector<uint16_t> dealt{a.Pack[first].Word(), a.Pack[first + 2].Word(),
                                  a.Pack[first + 4].Word()};
      std::vector<uint16_t> held{(*hand)[1].Word(), (*hand)[2].Word(), (*hand)[3].Word()};
      std::sort(dealt.begin(), dealt.end()), std::sort(held.begin(), held.end());
      EXPECT_EQ(held, dealt);
    }
  }
}

// The deal for a seed must never change silently: replays, traces and
// self-play signatures depend on it.
TEST_F(DealTest, GoldenDealForSeed1234) {
  rnd.Seed(1234);
  InitPack(d);
  DealHands(d, play);
  EXPECT_EQ(Name(d.HisHand), "[7S, AH, 10C]");
  EXPECT_EQ(Name(d.MyHand), "[KC, AC, JH]");
  EXPECT_EQ(Name(d.Pack[36]), "QH");
  EXPECT_EQ(d.Trump, Hearts);
  EXPECT_EQ(PackNames(d, 1, 36),
            "7S JH AH AC 10C KC 9S 6S 8D JD 9H AS QD AD 9C 10S KH 9D "
            "8C 6D 10H 8H KD QS 10D 6H JC 7H 7C 8S QC 6C JS KS 7D QH");
}

}  // namespace
}  // namespace vesk
