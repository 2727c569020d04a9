// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <string>

#include "cards.h"
#include "rules/hand.h"
#include "support/row_name.h"

namespace vesk {
namespace {

using test::C;
using test::H;
using test::Name;

// Checks the helpers that test, compare and reorder the cards of a three-slot hand. The cases sit
// in tables, and one parameterized test per helper runs each row as a test of its own. Helpers
// that reorder work in place, so those tests pass a copy and compare it with the hand the row
// expects. Cards are compared mostly by their printed names, which makes a failure readable. The
// card back defined here is the odd value in several cases: it is neither an empty slot nor a card
// that can beat or be sorted.
constexpr Card Back = Card::FromWord(0x0100);

// A back in slot 1 followed by two empties: the search for an empty slot has to pass over slot 1
// and answer 2.
Hand BackFirst() {
  Hand h = H("E", "E", "E");
  h[1] = Back;
  return h;
}

struct FirstEmptyRow {
  const char* label;
  Hand hand;
  uint8_t slot;
};
// Slots count from 1, which leaves 0 free to mean that no slot is empty. With several empties the
// lowest slot wins, so KS, E, E gives 2.
const FirstEmptyRow kFirstEmptyRows[] = {
    {"second of two empties", H("KS", "E", "E"), 2},
    {"first slot empty", H("E", "7H", "E"), 1},
    {"full hand", H("KS", "7H", "8C"), 0},
    {"last slot empty", H("KS", "7H", "E"), 3},
    {"a card back is not empty", BackFirst(), 2},
};

class FirstEmptySlotLooksAtTheRankOnly : public ::testing::TestWithParam<FirstEmptyRow> {};

TEST_P(FirstEmptySlotLooksAtTheRankOnly, Row) {
  EXPECT_EQ(FirstEmptySlot(GetParam().hand), GetParam().slot);
}
INSTANTIATE_TEST_SUITE_P(Hand, FirstEmptySlotLooksAtTheRankOnly, ::testing::ValuesIn(kFirstEmptyRows),
                         test::ByLabel());

struct BeatsRow {
  Card a, b;
  bool beats;
};
// The first card of a row is the one played on top of the second. Both orders of a pair are listed
// where the result turns on the direction. An empty slot or a card back on either side gives
// false, even with a trump on the other.
const BeatsRow kBeatsRows[] = {
    {C("10S"), C("KS"), true},   // the ten ranks above the king
    {C("KS"), C("10S"), false},
    {C("6H"), C("AS"), true},    // any trump over any plain card
    {C("AS"), C("6H"), false},
    {C("AC"), C("KS"), false},   // another plain suit never beats
    {C("QH"), C("JH"), true},
    {C("JH"), C("QH"), false},   // a trump under a higher trump
    {C("AH"), C("AH"), false},   // equal does not beat
    {C("7D"), C("7D"), false},
    {C("AS"), C("E"), false},
    {C("6H"), C("E"), false},    // not even a trump over an empty slot
    {C("E"), C("6S"), false},
    {C("E"), C("E"), false},
    {Back, C("6S"), false},
    {C("6H"), Back, false},
};

class BeatsWithHeartsAsTrump
    : public ::testing::TestWithParam<BeatsRow> {};

TEST_P(BeatsWithHeartsAsTrump, Row) {
  const BeatsRow& r = GetParam();
  // Hearts are the trump for the whole table, so the hearts in the rows are the trumps.
  EXPECT_EQ(Beats(r.a, r.b, Hearts), r.beats) << Name(r.a) << " over " << Name(r.b);
}
INSTANTIATE_TEST_SUITE_P(Hand, BeatsWithHeartsAsTrump, ::testing::ValuesIn(kBeatsRows),
                         [](const ::testing::TestParamInfo<BeatsRow>& p) {
                           const BeatsRow& r = p.param;
                           // Test names within one suite must be unique, so a pair of cards may
                           // appear in the table only once in the same order.
                           return test::RowName(Name(r.a) + " over " + Name(r.b));
                         });

// The cards are kept as text, which serves the test name and the expected string as well as the
// cards themselves.
struct OrderByRankRow {
  const char* x;
  const char* y;
  const char* xAfter;
  const char* yAfter;
};
// Low to high, with the ten above the king: 10C, KC turns into KC, 10C. An empty slot goes behind
// a real card, and equal ranks such as 8S, 8H stay as they came, since suit plays no part.
const OrderByRankRow kOrderByRankRows[] = {
    {"QH", "7S", "7S", "QH"}, {"7S", "QH", "7S", "QH"}, {"10C", "KC", "KC", "10C"},
    {"E", "9D", "9D", "E"},   {"9D", "E", "9D", "E"},   {"8S", "8H", "8S", "8H"},
    {"E", "E", "E", "E"},
};

class OrderByRankPutsTheLowerRealCardFirst : public ::testing::TestWithParam<OrderByRankRow> {};

TEST_P(OrderByRankPutsTheLowerRealCardFirst, Row) {
  const OrderByRankRow& r = GetParam();
  Card x = C(r.x), y = C(r.y);
  OrderByRank(x, y);
  EXPECT_EQ(Name(x) + " " + Name(y), std::string(r.xAfter) + " " + r.yAfter);
}
INSTANTIATE_TEST_SUITE_P(Hand, OrderByRankPutsTheLowerRealCardFirst, ::testing::ValuesIn(kOrderByRankRows),
                         [](const ::testing::TestParamInfo<OrderByRankRow>& p) {
                           return test::RowName(std::string(p.param.x) + " " + p.param.y);
                         });

TEST(Hand, OrderByRankLeavesACardBackWhereItIs) {
  // A card back counts as no card: nothing moves in front of it or behind it.
  Card x = C("AS"), y = Back;
  OrderByRank(x, y);
  EXPECT_EQ(x, C("AS"));
  EXPECT_EQ(y, Back);
}

// A, B, C are the cards that came in in slots 1, 2, 3.
struct GroupSameSuitRow {
  const char* label;
  Hand in;
  const char* order;
  bool result;
};
// The result tells whether two suits matched, and the pair then fills slots 1 and 2. The orders
// are those of two swaps: slots 1 and 3 if 2 and 3 match, then slots 2 and 3 if 1 and 3 now match.
// Three spades go through both, ABC to CBA to CAB. Two empty slots count as a pair as well.
const GroupSameSuitRow kGroupSameSuitRows[] = {
    {"all three the same", H("7S", "QS", "AS"), "CAB", true},
    {"slots 1 and 2 the same", H("8C", "KC", "9D"), "ABC", true},
    {"slots 1 and 3 the same", H("JH", "6S", "10H"), "ACB", true},
    {"slots 2 and 3 the same", H("QD", "7C", "AC"), "CBA", true},
    {"all three different", H("9S", "8H", "JC"), "ABC", false},
    {"example", H("AC", "7S", "9C"), "ACB", true},
    {"two empty slots", H("KS", "E", "E"), "CBA", true},
};

class GroupSameSuitBringsAPairToTheFront
    : public ::testing::TestWithParam<GroupSameSuitRow> {};

TEST_P(GroupSameSuitBringsAPairToTheFront, Row) {
  const GroupSameSuitRow& r = GetParam();
  Hand h = r.in;
  const bool result = GroupSameSuit(h);
  Hand want;
  // Each letter names the incoming card that belongs in slot k + 1. With "CAB", k = 0 reads 'C' -
  // 'A' + 1 = 3, so slot 1 should hold the card that came in slot 3.
  for (int k = 0; k < 3; ++k) want[k + 1] = r.in[r.order[k] - 'A' + 1];
  EXPECT_EQ(Name(h), Name(want)) << r.label;
  EXPECT_EQ(result, r.result) << r.label;
}
INSTANTIATE_TEST_SUITE_P(Hand, GroupSameSuitBringsAPairToTheFront, ::testing::ValuesIn(kGroupSameSuitRows),
                         test::ByLabel());

struct ArrangeRow {
  Hand in, out;
  bool result;
};
// True is expected only for three real cards of one suit, which end up sorted: 10H, 6H, QH becomes
// 6H, QH, 10H. A pair goes to the front, lower card first, and still gives false. Empty slots
// group like a suit, so a lone king ends in slot 3, yet three empties give false.
const ArrangeRow kArrangeRows[] = {
    {H("10H", "6H", "QH"), H("6H", "QH", "10H"), true},
    {H("AC", "7S", "9C"), H("9C", "AC", "7S"), false},
    {H("KS", "8D", "6D"), H("6D", "8D", "KS"), false},
    {H("KS", "8D", "6H"), H("KS", "8D", "6H"), false},
    {H("KS", "E", "7S"), H("7S", "KS", "E"), false},
    {H("KS", "E", "E"), H("E", "E", "KS"), false},
    {H("E", "KS", "E"), H("E", "E", "KS"), false},
    {H("E", "E", "E"), H("E", "E", "E"), false},
};

class ArrangeHandSortsOneSuitAndGroupsAPair
    : public ::testing::TestWithParam<ArrangeRow> {};

TEST_P(ArrangeHandSortsOneSuitAndGroupsAPair, Row) {
  const ArrangeRow& r = GetParam();
  Hand h = r.in;
  const bool result = ArrangeHand(h);
  EXPECT_EQ(Name(h), Name(r.out)) << Name(r.in);
  EXPECT_EQ(result, r.result) << Name(r.in);
}
INSTANTIATE_TEST_SUITE_P(Hand, ArrangeHandSortsOneSuitAndGroupsAPair, ::testing::ValuesIn(kArrangeRows),
                         [](const ::testing::TestParamInfo<ArrangeRow>& p) {
                           const ArrangeRow& r = p.param;
                           // The name comes from the incoming hand alone, so each row needs a
                           // different one.
                           return test::RowName(Name(r.in));
                         });

// Hearts are trump; T a trump, x a plain card; A, B, C the cards coming in.
struct TrumpToEndRow {
  const char* label;
  Hand in;
  const char* order;
  bool result;
};
// The result tells whether a trump stands in slot 3. The orders are those of two steps: a trump in
// slot 1 changes places with slot 3, then a trump in slot 2 does the same. For 7H, 10H, AD that
// gives AD, 10H, 7H and then AD, 7H, 10H. A trump already in slot 3 can therefore be moved away by
// another one.
const TrumpToEndRow kTrumpToEndRows[] = {
    {"x x x", H("7S", "KC", "9D"), "ABC", false},
    {"x x T", H("7S", "KC", "9H"), "ABC", true},
    {"x T x", H("7S", "JH", "9D"), "ACB", true},
    {"x T T", H("8C", "JH", "AH"), "ACB", true},
    {"T x x", H("QH", "8S", "10D"), "CBA", true},
    {"T x T", H("6H", "8S", "KH"), "CBA", true},
    {"T T x", H("7H", "10H", "AD"), "CAB", true},
    {"T T T", H("6H", "9H", "AH"), "CAB", true},
    {"example", H("10H", "6S", "QH"), "CBA", true},
    {"empty slots are no trumps", H("E", "E", "E"), "ABC", false},
};

class TrumpToEndMovesATrumpIntoSlotThree
    : public ::testing::TestWithParam<TrumpToEndRow> {};

TEST_P(TrumpToEndMovesATrumpIntoSlotThree, Row) {
  const TrumpToEndRow& r = GetParam();
  Hand h = r.in;
  const bool result = TrumpToEnd(h, Hearts);
  Hand want;
  for (int k = 0; k < 3; ++k) want[k + 1] = r.in[r.order[k] - 'A' + 1];
  EXPECT_EQ(Name(h), Name(want)) << r.label;
  EXPECT_EQ(result, r.result) << r.label;
}
INSTANTIATE_TEST_SUITE_P(Hand, TrumpToEndMovesATrumpIntoSlotThree, ::testing::ValuesIn(kTrumpToEndRows),
                         test::ByLabel());

struct MoscowRow {
  Hand hand;
  uint8_t trump;
  bool result;
};
// The same three aces pass with hearts as trump and fail with diamonds, because the ace of
// diamonds is not among them. The trump ace may lie in any slot.
const MoscowRow kMoscowRows[] = {
    {H("AH", "AS", "AC"), Hearts, true},
    {H("AS", "AC", "AH"), Hearts, true},
    {H("AH", "AS", "AC"), Diamonds, false},
    {H("AH", "AS", "KC"), Hearts, false},
    {H("AH", "AS", "KC"), Clubs, false},
    {H("AH", "AS", "E"), Hearts, false},
};

// IsMoscow wants three aces with the trump ace, and leaves the hand as it was.
class IsMoscowWantsThreeAcesWithTheTrumpAce
    : public ::testing::TestWithParam<MoscowRow> {};

TEST_P(IsMoscowWantsThreeAcesWithTheTrumpAce, Row) {
  const MoscowRow& r = GetParam();
  // The helper gets a copy, so the row's own hand remains to show whether the order was touched.
  Hand h = r.hand;
  EXPECT_EQ(IsMoscow(h, r.trump), r.result) << Name(r.hand) << " trump " << int(r.trump);
  EXPECT_EQ(Name(h), Name(r.hand)) << "reordered " << Name(r.hand);
}
INSTANTIATE_TEST_SUITE_P(Hand, IsMoscowWantsThreeAcesWithTheTrumpAce, ::testing::ValuesIn(kMoscowRows),
                         [](const ::testing::TestParamInfo<MoscowRow>& p) {
                           const MoscowRow& r = p.param;
                           // The trump is part of the name because the same hand appears under two
                           // trumps, and the names would otherwise clash.
                           return test::RowName(Name(r.hand) + " trump " + std::to_string(r.trump));
                         });

}  // namespace
}  // namespace vesk
