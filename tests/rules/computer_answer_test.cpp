// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "cards.h"
#include "fake_table.h"
#include "rules/computer_answer.h"
#include "support/row_name.h"

namespace vesk {
namespace {

using test::C;
using test::FakeTable;
using test::H;
using test::Name;

// A move the human has led, hearts as trump. Every card is in one place:
// the computer's hand, the led cards, the human's remaining cards and the pack,
// whose next two cards may be given; the rest of the pack is cards not in play.
struct Answer {
  // The table and the random source are declared before play because play is built from both, and
  // members are initialised in the order they are declared.
  FakeTable table;
  Random random;
  Data d;
  Play play{table, random};
  int draws = 0;

  // mine gives the computer's three slots, with EmptyCard for a missing card, and led gives the
  // one or two cards in the order the human laid them. next1 and next2 reach the pack only when
  // packGiven is true; otherwise filler cards take their places. The object must stay where it was
  // built, since the script set below keeps a pointer to it.
  Answer(const Hand& mine, const std::vector<Card>& led, Card next1 = EmptyCard,
         Card next2 = EmptyCard, bool packGiven = false) {
    d.Trump = Hearts;
    d.MyHand = mine;
    d.LeadCount = static_cast<uint8_t>(led.size());
    for (Card& c : d.HisTable) c = EmptyCard;
    for (uint8_t i = 1; i <= d.LeadCount; ++i) d.HisTable[i] = led[i - 1];
    d.MyMove = 0;
    d.MyPlayed = 0;
    // Without this, an error entry would go to the default path, a VeskErr.Log in the current
    // folder.
    play.ErrorLog.Path = ::testing::TempDir() + "answer_VeskErr.Log";
    // Every draw gets 0 and is counted, so that a draw the answer should not make can be reported.
    random.Script = [this](uint32_t) {
      ++draws;
      return 0u;
    };

    // Collects what is already placed, so that no card turns up twice. An EmptyCard in a slot, or
    // for next1 and next2, excludes nothing, because the loops below build only ranks from 6 to
    // 14.
    std::vector<Card> used(mine.begin(), mine.end());
    used.insert(used.end(), led.begin(), led.end());
    used.push_back(next1);
    used.push_back(next2);
    std::vector<Card> spare;
    for (uint8_t s = 0; s < 4; ++s)
      for (uint8_t r = 6; r <= 14; ++r)
        if (std::find(used.begin(), used.end(), Card{s, r}) == used.end()) spare.push_back(Card{s, r});

    // The human held as many cards as the computer holds now.
    int mineReal = 0;
    // Real cards have ranks of 6 and up, so this counts the filled slots.
    for (Card c : mine) mineReal += c.Rank > 5;
    for (Card& c : d.HisHand) c = EmptyCard;
    // Fills his hand from slot 3 downwards and leaves the low slots empty for the cards he has
    // led. With three cards in the computer's hand and one led, slots 3 and 2 are filled; with one
    // card in hand and one led, the loop does not run.
    for (int k = 0; k < mineReal - d.LeadCount; ++k) d.HisHand[3 - k] = Take(spare);

    // A hand with an empty slot means the pack is used up.
    for (Card& c : d.Pack) c = EmptyCard;
    // PackPos is the last position already dealt: 6 after the opening hands, 36 when nothing is
    // left. With 36 the whole pack stays empty.
    d.PackPos = mineReal < 3 ? 36 : 6;
    if (d.PackPos == 6) {
      d.Pack[7] = packGiven ? next1 : Take(spare);
      d.Pack[8] = packGiven ? next2 : Take(spare);
      // The count comes out exactly. With three cards in hand and one led, 4 of the 36 are used,
      // his hand takes 2, and positions 7 to 36 take the other 30. When the next two cards are
      // given they are already out of spare, and the remaining 28 fill positions 9 to 36.
      for (uint16_t p = 9; p <= 36; ++p) d.Pack[p] = Take(spare);
    }
  }

  // Removes the first spare card and hands it over, so it cannot be placed twice. The list must
  // not be empty. Since spare is ordered by suit and then by rank, a row builds the same position
  // at each run.
  static Card Take(std::vector<Card>& spare) {
    const Card c = spare.front();
    spare.erase(spare.begin());
    return c;
  }

  // Joins the computer's table slots in the form the rows use, such as "9S, QS".
  std::string Played() const {
    std::string s;
    for (uint8_t i = 1; i <= d.LeadCount; ++i) s += (i > 1 ? ", " : "") + Name(d.MyTable[i]);
    return s;
  }

  // Adds up the cards of both sides, since the side that takes the trick scores all of it. It is
  // called after the answer, so it relies on the table slots still holding the trick.
  int TrickPoints() const {
    int p = 0;
    for (uint8_t i = 1; i <= d.LeadCount; ++i) p += CardPoints(d.MyTable[i]) + CardPoints(d.HisTable[i]);
    return p;
  }
};

struct DiscardToFrontRow {
  Hand in, out;
};
// Each out hand holds the same cards as its in hand. In the full hands the only change is that
// slots 1 and 3 trade places: 7S, 9S, 8C becomes 8C, 9S, 7S, while 7S, 9S, KC stays, so the king
// is not put up to be given. Hands with an empty slot can shift further, as when KH, 10S, E
// becomes 10S, E, KH.
const DiscardToFrontRow kDiscardToFrontRows[] = {
    {H("7S", "9S", "8C"), H("8C", "9S", "7S")},   {H("7S", "9S", "KC"), H("7S", "9S", "KC")},
    {H("9S", "QS", "7H"), H("9S", "QS", "7H")},   {H("7H", "KH", "9C"), H("9C", "KH", "7H")},
    {H("7H", "KH", "AC"), H("7H", "KH", "AC")},   {H("KH", "AH", "10C"), H("10C", "AH", "KH")},
    {H("9S", "KC", "7H"), H("9S", "KC", "7H")},   {H("KS", "AC", "7H"), H("7H", "AC", "KS")},
    {H("KS", "AC", "KH"), H("KS", "AC", "KH")},   {H("9S", "KC", "7D"), H("7D", "KC", "9S")},
    {H("9S", "JC", "E"), H("JC", "9S", "E")},     {H("9S", "KC", "E"), H("9S", "KC", "E")},
    {H("9S", "E", "JC"), H("9S", "E", "JC")},     {H("7H", "KS", "E"), H("7H", "E", "KS")},
    {H("KH", "9S", "E"), H("9S", "KH", "E")},     {H("KH", "10S", "E"), H("10S", "E", "KH")},
    {H("E", "E", "9S"), H("9S", "E", "E")},       {H("7S", "9S", "E"), H("7S", "9S", "E")},
    // A lone trump not below the other card is the one to give.
    {H("7H", "6S", "E"), H("6S", "7H", "E")},
};

class DiscardToFrontBringsTheCardToGiveIntoSlotOne
    : public ::testing::TestWithParam<DiscardToFrontRow> {};

TEST_P(DiscardToFrontBringsTheCardToGiveIntoSlotOne, Row) {
  const DiscardToFrontRow& row = GetParam();
  // Only the trump and the hand are set; everything else in Data keeps its default.
  Data d;
  d.Trump = Hearts;
  d.MyHand = row.in;
  DiscardToFront(d);
  EXPECT_EQ(Name(d.MyHand), Name(row.out)) << Name(row.in);
}
INSTANTIATE_TEST_SUITE_P(ComputerAnswer, DiscardToFrontBringsTheCardToGiveIntoSlotOne,
                         ::testing::ValuesIn(kDiscardToFrontRows),
                         [](const ::testing::TestParamInfo<DiscardToFrontRow>& p) {
                           // gtest needs a distinct name for each row, so two rows must not share
                           // the same in hand.
                           const DiscardToFrontRow& row = p.param;
                           return test::RowName(Name(row.in));
                         });

TEST(ComputerAnswer, DiscardToFrontIsNotIdempotentOnTwoEqualRanks) {
  // Two plain cards of one rank trade places at every application, which is
  // why the answer applies it exactly where it does.
  Data d;
  d.Trump = Hearts;
  d.MyHand = H("9S", "9C", "E");
  DiscardToFront(d);
  EXPECT_EQ(Name(d.MyHand), "[9C, 9S, E]");
  // The second call undoes the first, so an extra or a missing call would change which nine lies
  // in slot 1.
  DiscardToFront(d);
  EXPECT_EQ(Name(d.MyHand), "[9S, 9C, E]");
}

// pack1, pack2: Pack[PackPos + 1], Pack[PackPos + 2]; nullptr where the
// answer does not read them. The hand after is the one before the refill.
struct AnswerRow {
  Hand mine;
  const char* led1;
  // nullptr when he led a single card.
  const char* led2;
  const char* pack1;
  const char* pack2;
  // Written the way Played() joins the cards, so the order of two cards matters.
  const char* played;
  bool myMove;
  Hand after;
};
// The next cards in the pack can decide the answer. With 7C, 9C, QS against JS, the queen takes
// when 8C and 10D come next, but 7C is given when 10D and 8D do. The after hand can also show a
// rearrangement: 7S, 9S, 9C against 8S becomes 9C, 9S, 7S, then 9C goes and leaves E, 9S, 7S. In
// this game's rank order the ten stands above the king and below the ace.
const AnswerRow kAnswerRows[] = {
    {H("7S", "KS", "9C"), "8S", nullptr, nullptr, nullptr, "KS", true, H("7S", "E", "9C")},
    {H("7S", "9S", "9C"), "8S", nullptr, nullptr, nullptr, "9C", false, H("E", "9S", "7S")},
    {H("7S", "KS", "JD"), "AS", nullptr, nullptr, nullptr, "7S", false, H("E", "KS", "JD")},
    {H("7C", "9C", "QS"), "JS", nullptr, "8C", "10D", "QS", true, H("7C", "9C", "E")},
    {H("7C", "9C", "KS"), "JS", nullptr, "10D", "8D", "KS", true, H("7C", "9C", "E")},
    {H("7C", "9C", "AS"), "KS", nullptr, "10D", "8D", "AS", true, H("7C", "9C", "E")},
    {H("7C", "9C", "QS"), "JS", nullptr, "10D", "8D", "7C", false, H("E", "9C", "QS")},
    {H("7C", "9C", "6S"), "JS", nullptr, "10D", "8C", "6S", false, H("7C", "9C", "E")},
    {H("7C", "9C", "QS"), "JS", nullptr, "10D", "8C", "7C", false, H("E", "9C", "QS")},
    {H("7C", "9C", "6S"), "JS", nullptr, "8C", "10D", "6S", false, H("E", "9C", "7C")},
    {H("9S", "KC", "QH"), "8H", nullptr, nullptr, nullptr, "QH", true, H("9S", "KC", "E")},
    {H("9S", "KC", "7D"), "8H", nullptr, nullptr, nullptr, "7D", false, H("E", "KC", "9S")},
    {H("9S", "KC", "7H"), "JS", nullptr, nullptr, nullptr, "9S", false, H("E", "KC", "7H")},
    {H("9S", "KC", "7H"), "AS", nullptr, nullptr, nullptr, "7H", true, H("9S", "KC", "E")},
    {H("7H", "KH", "10C"), "JS", nullptr, "10D", "8D", "KH", true, H("7H", "E", "10C")},
    {H("7H", "KH", "9C"), "JS", nullptr, "10D", "8D", "9C", false, H("E", "KH", "7H")},
    {H("KH", "AH", "10C"), "JS", nullptr, "10D", "8D", "AH", true, H("KH", "E", "10C")},
    {H("10S", "AC", "KH"), "JD", nullptr, nullptr, nullptr, "KH", true, H("10S", "AC", "E")},
    {H("E", "E", "9S"), "JS", nullptr, "E", "E", "9S", false, H("E", "E", "E")},
    {H("E", "E", "QS"), "JS", nullptr, "E", "E", "QS", true, H("E", "E", "E")},
    // A low trump pair beside a ten: the lower trump is spent.
    {H("7H", "9H", "10C"), "JS", nullptr, "10D", "8D", "7H", true, H("E", "9H", "10C")},
    // The card that won is played, then the rest is arranged for giving.
    {H("9S", "JC", "QD"), "8D", nullptr, nullptr, nullptr, "QD", true, H("JC", "9S", "E")},
    // A trump led above the pair: given away, the trumps kept.
    {H("7H", "KH", "9C"), "10H", nullptr, nullptr, nullptr, "9C", false, H("E", "KH", "7H")},
    // A high card led and no trump to take it: the card to give goes.
    {H("9S", "KC", "7D"), "AS", nullptr, nullptr, nullptr, "7D", false, H("E", "KC", "9S")},
    {H("9S", "QS", "7C"), "8S", "JS", nullptr, nullptr, "9S, QS", true, H("E", "E", "7C")},
    {H("9S", "QS", "7C"), "JS", "8S", nullptr, nullptr, "9S, QS", true, H("E", "E", "7C")},
    {H("7S", "9S", "KC"), "6S", "8S", nullptr, nullptr, "9S, 7S", true, H("E", "E", "KC")},
    {H("AS", "7H", "9C"), "QS", "10S", nullptr, nullptr, "AS, 7H", true, H("E", "E", "9C")},
    {H("AC", "9S", "7H"), "QS", "8S", nullptr, nullptr, "7H, 9S", true, H("E", "E", "AC")},
    // The trump takes the higher led card, the second card the lower one.
    {H("10D", "9S", "KH"), "QS", "8S", nullptr, nullptr, "KH, 9S", true, H("E", "E", "10D")},
    {H("7C", "AC", "9D"), "QS", "8S", nullptr, nullptr, "7C, 9D", false, H("E", "E", "AC")},
    {H("9D", "KC", "7H"), "QS", "AS", nullptr, nullptr, "7H, 9D", false, H("E", "E", "KC")},
    {H("9D", "KC", "E"), "QS", "8S", nullptr, nullptr, "KC, 9D", false, H("E", "E", "E")},
};

class AnswersAsTheRulesSay
    : public ::testing::TestWithParam<AnswerRow> {};

TEST_P(AnswersAsTheRulesSay, Row) {
  const AnswerRow& row = GetParam();
  std::vector<Card> led{C(row.led1)};
  if (row.led2) led.push_back(C(row.led2));
  // pack1 decides for both, so a row that sets it must set pack2 as well.
  const bool packGiven = row.pack1 != nullptr;
  Answer t(row.mine, led, packGiven ? C(row.pack1) : EmptyCard,
           packGiven ? C(row.pack2) : EmptyCard, packGiven);
  const std::string label = Name(row.mine) + " against " + row.led1 + (row.led2 ? std::string(", ") + row.led2 : "");
  // Kept now, because the answer moves PackPos on.
  const uint16_t packPos = t.d.PackPos;

  MakeMyAnswer(t.d, t.play);

  EXPECT_EQ(t.Played(), row.played) << label;
  // MyMove starts at 0, so a 1 here can only come from the answer.
  EXPECT_EQ(t.d.MyMove, row.myMove ? 1 : 0) << label;
  // MyHandAfterTrick is compared, not MyHand, which may already hold new cards from the pack.
  EXPECT_EQ(Name(t.d.MyHandAfterTrick), Name(row.after)) << label;
  EXPECT_EQ(t.d.MyPlayed, t.d.LeadCount) << label;
  EXPECT_EQ(t.d.LeadCount, led.size()) << label;
  // LeadSuit and LeadRank follow the first card as he led it, even when two led cards end up in
  // another order on the table.
  EXPECT_EQ(t.d.LeadSuit, led[0].Suit) << label;
  EXPECT_EQ(t.d.LeadRank, led[0].Rank) << label;
  EXPECT_EQ(t.draws, 0) << label << ": an answer never draws";

  // The trick was collected for the side MyMove names, then the move ended.
  EXPECT_EQ(t.d.PackPos, packPos + 2 * t.d.LeadCount) << label;
  EXPECT_EQ(row.myMove ? t.d.MyPoints : t.d.HisPoints, t.TrickPoints()) << label;
  // The side that lost the trick must still have no points.
  EXPECT_EQ(row.myMove ? t.d.HisPoints : t.d.MyPoints, 0) << label;
  EXPECT_EQ(t.play.ErrorLog.Entries, 0) << label;
  // A fatal check, as front() and back() below need at least one call.
  ASSERT_FALSE(t.table.calls.empty()) << label;
  EXPECT_EQ(t.table.calls.front(), "DrawMy") << label;
  EXPECT_EQ(t.table.calls.back(), "EndMove") << label;
  EXPECT_EQ(std::count(t.table.calls.begin(), t.table.calls.end(), "EndMove"), 1) << label;
  int moves = 0;
  // rfind with position 0 tests for a prefix, and each match adds 1.
  for (const std::string& call : t.table.calls) moves += call.rfind("MoveCard 1 ", 0) == 0;
  EXPECT_EQ(moves, t.d.LeadCount) << label << ": cards moved to the table";
}
INSTANTIATE_TEST_SUITE_P(ComputerAnswer, AnswersAsTheRulesSay, ::testing::ValuesIn(kAnswerRows),
                         [](const ::testing::TestParamInfo<AnswerRow>& p) {
                           const AnswerRow& row = p.param;
                           // The pack cards belong in the name because some rows differ in nothing
                           // else, such as the three with 7C, 9C, QS against JS.
                           std::string name = Name(row.mine) + " against " + row.led1;
                           if (row.led2) name += std::string(" ") + row.led2;
                           if (row.pack1) name += std::string(" pack ") + row.pack1 + " " + row.pack2;
                           return test::RowName(name);
                         });

struct TwoLedRow {
  const char* led1;
  const char* led2;
  const char* his1;
  const char* his2;
};
// his1 and his2 are his table slots after the answer: the lower card comes to slot 1, and two
// cards already in that order stay.
const TwoLedRow kTwoLedRows[] = {
    {"JS", "8S", "8S", "JS"},
    {"QS", "8S", "8S", "QS"},
    {"8S", "JS", "8S", "JS"},
};

class TwoLedCardsAreTakenLowerFirst
    : public ::testing::TestWithParam<TwoLedRow> {};

TEST_P(TwoLedCardsAreTakenLowerFirst, Row) {
  const TwoLedRow& row = GetParam();
  // The hand has no trump and no spade, so the computer can only give cards away, and the rows
  // differ only in his lead.
  Answer t(H("7C", "AC", "9D"), {C(row.led1), C(row.led2)});
  MakeMyAnswer(t.d, t.play);
  EXPECT_EQ(Name(t.d.HisTable[1]) + ", " + Name(t.d.HisTable[2]), std::string(row.his1) + ", " + row.his2)
      << row.led1 << ", " << row.led2;
  // For QS, 8S the table ends as 8S, QS, yet LeadRank is still the queen's.
  EXPECT_EQ(t.d.LeadRank, C(row.led1).Rank) << "the rank of the first led card stays";
}
INSTANTIATE_TEST_SUITE_P(ComputerAnswer, TwoLedCardsAreTakenLowerFirst, ::testing::ValuesIn(kTwoLedRows),
                         [](const ::testing::TestParamInfo<TwoLedRow>& p) {
                           const TwoLedRow& row = p.param;
                           return test::RowName(std::string(row.led1) + " " + row.led2);
                         });

}  // namespace
}  // namespace vesk
