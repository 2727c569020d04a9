// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "rules/card.h"
#include "rules/data.h"
#include "support/row_name.h"

namespace vesk {
namespace {

// Pins down the two-byte card encoding, the points by rank, the exchange of two slots and the
// checked one-based access to hands and pack. Cards are built from raw words where the value is
// not a playable card, and from suit and rank otherwise.
TEST(Card, WordIsRankTimes256PlusSuit) {
  EXPECT_EQ(EmptyCard.Word(), 0x0504);
  EXPECT_EQ(EmptyCard.Rank, 5);
  EXPECT_EQ(EmptyCard.Suit, 4);
  EXPECT_EQ(Card::FromWord(0x0100).Rank, 1);
  EXPECT_EQ((Card{Hearts, Ace}).Word(), 0x0E01);
  static_assert(sizeof(Card) == 2);
}

struct PointsRow {
  const char* label;
  uint16_t word;
  uint8_t points;
};
// Ranks follow playing strength, so the ten is 13, above the king at 12. The empty slot scores 1,
// while other ranks outside 6 to 14 give 255.
const PointsRow kPointsRows[] = {
    {"empty slot", 0x0504, 1},     {"card back", 0x0100, 255},  {"zero word", 0x0000, 255},
    {"six", 0x0600, 0},            {"nine", 0x0903, 0},         {"jack", 0x0A01, 2},
    {"queen", 0x0B02, 3},          {"king", 0x0C00, 4},         {"ten", 0x0D03, 10},
    {"ace", 0x0E00, 11},           {"rank past the ace", 0x0F00, 255},
    {"rank 255", 0xFF00, 255},
};

class CardPointsByRank : public ::testing::TestWithParam<PointsRow> {};

TEST_P(CardPointsByRank, Row) {
  EXPECT_EQ(CardPoints(Card::FromWord(GetParam().word)), GetParam().points)
      << std::hex << GetParam().word;
}
INSTANTIATE_TEST_SUITE_P(Card, CardPointsByRank, ::testing::ValuesIn(kPointsRows), test::ByLabel());

// Each suit adds 2 + 3 + 4 + 10 + 11 = 30, and four suits make 120.
TEST(Card, ThePackHolds120Points) {
  int pack = 0;
  for (uint8_t s = 0; s < 4; ++s)
    for (uint8_t rank = 6; rank <= 14; ++rank) pack += CardPoints(Card{s, rank});
  EXPECT_EQ(pack, 120);
}

TEST(Card, SwapCardsExchangesAndLeavesOneSlotAlone) {
  Data d;
  d.Pack[3] = Card{Clubs, King};
  d.MyHand[1] = Card{Hearts, 7};
  SwapCards(d.Pack[3], d.MyHand[1]);
  EXPECT_EQ(d.Pack[3], (Card{Hearts, 7}));
  EXPECT_EQ(d.MyHand[1], (Card{Clubs, King}));
  // Both arguments are the same slot here. An exchange done by xor in place would wipe the card.
  SwapCards(d.MyHand[1], d.MyHand[1]);
  EXPECT_EQ(d.MyHand[1], (Card{Clubs, King}));
}

TEST(Card, SlotsAreCountedFromOneAndChecked) {
  Hand h;
  h[1] = EmptyCard;
  EXPECT_EQ(h[1], EmptyCard);
  EXPECT_THROW(h[0], std::out_of_range);
  EXPECT_THROW(h[4], std::out_of_range);
  Data d;  // every field zero at process start
  EXPECT_EQ(d.Pack[42].Word(), 0);
  EXPECT_EQ(d.MyMove, 0);
}

}  // namespace
}  // namespace vesk
