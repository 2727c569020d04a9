// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <sstream>

#include "cards.h"
#include "rules/trace.h"
#include "support/row_name.h"

namespace vesk {
namespace {

using test::C;
using test::H;

// Pins the text that TraceCardName and TraceWriter produce. A table of cards fixes the notation,
// and the other tests call a TraceWriter by hand, in the order MatchStarted, DealStarted, then the
// events of a move or the end of a match, and read back the stream. No game is played: where the
// Data is changed between two calls, the expected line shows at which call a field was captured.
struct NotationRow {
  const char* label;
  Card card;
  const char* name;
};
// A card outside the deck is written as ? and its word in four hex digits, so a bad value stays
// readable in a trace. The zero word is not the empty slot: Card{} gives ?0000, EmptyCard gives E.
const NotationRow kNotationRows[] = {
    {"ten of hearts", C("10H"), "10H"},
    {"queen of spades", C("QS"), "QS"},
    {"six of clubs", C("6C"), "6C"},
    {"ace of diamonds", C("AD"), "AD"},
    {"empty slot", EmptyCard, "E"},
    {"card back", Card::FromWord(0x0100), "?0100"},
    {"zero word", Card{}, "?0000"},
    {"rank past the ace", Card::FromWord(0x0F02), "?0F02"},
    {"six of no suit", Card::FromWord(0x0604), "?0604"},
};

class TraceCardNotation : public ::testing::TestWithParam<NotationRow> {};

TEST_P(TraceCardNotation, Row) {
  EXPECT_EQ(TraceCardName(GetParam().card), GetParam().name);
}
INSTANTIATE_TEST_SUITE_P(Trace, TraceCardNotation, ::testing::ValuesIn(kNotationRows), test::ByLabel());

TEST(Trace, MoveLineCarriesTheMoveAsMakeMoveFoundIt) {
  std::ostringstream out;
  TraceWriter t(out);
  Data d;
  d.Trump = Hearts;
  t.MatchStarted();
  t.DealStarted();
  // Drawn between DealStarted and DealDealt, so the 5 lands in the deal line's random list and the
  // move's own list stays empty.
  t.RandomDrawn(36, 5);
  d.PackPos = 6;
  for (std::size_t i = 1; i <= 42; ++i) d.Pack[i] = EmptyCard;
  // PackPos is the last position already dealt: with 6, the next two cards are positions 7 and 8,
  // which become pack_next.
  d.Pack[7] = C("9C");
  d.Pack[8] = C("JD");
  d.MyHand = H("KS", "7H", "AD");
  d.HisHand = H("10C", "6S", "QH");
  t.DealDealt(d, false);
  t.MoveStarted(d, " ");
  t.MoveKindChosen(MoveKind::HisLead);
  // The played slot is already empty when the choice is accepted. his_hand must keep the 6S from
  // MoveStarted, while his_hand_chosen shows the gap it left.
  d.HisHand = H("10C", "E", "QH");
  t.ChoiceAccepted(d);
  d.LeadCount = 1;
  d.MyTable = H("KS", "E", "E");
  d.HisTable = H("6S", "E", "E");
  t.TrickCollected(d);
  // These changes come after TrickCollected, so the new points and refilled hands can only reach
  // the line if Data is read again at MoveEnded.
  d.MyMove = 1;
  d.MyPoints = 4;
  d.MyHand = H("9C", "7H", "AD");
  d.HisHand = H("10C", "JD", "QH");
  d.PackPos = 8;
  t.MoveEnded(d, MoveTexts{{"Your turn", "The trick is mine"}, "I've got 4 points", "You've got 0 points"});

  std::istringstream lines(out.str());
  std::string deal, move, extra;
  ASSERT_TRUE(std::getline(lines, deal));
  ASSERT_TRUE(std::getline(lines, move));
  // Everything reported from MoveStarted to MoveEnded is gathered into one line, so a deal with
  // one move gives two lines and no third.
  EXPECT_FALSE(std::getline(lines, extra));
  EXPECT_NE(deal.find("\"ev\":\"deal\",\"match\":1,\"deal\":1,\"trump\":\"H\""), std::string::npos);
  EXPECT_NE(deal.find("\"random\":[5]"), std::string::npos);
  EXPECT_EQ(move,
            "{\"ev\":\"move\",\"match\":1,\"deal\":1,\"move\":1,\"leader\":\"you\","
            "\"my_hand\":[\"KS\",\"7H\",\"AD\"],\"his_hand\":[\"10C\",\"6S\",\"QH\"],"
            "\"pack_pos\":6,\"pack_next\":[\"9C\",\"JD\"],\"status1_before\":\" \","
            "\"kind\":\"his_lead\",\"combination\":null,\"random\":[],\"lead_count\":1,"
            "\"his_hand_chosen\":[\"10C\",\"E\",\"QH\"],\"my_table\":[\"KS\"],"
            "\"his_table\":[\"6S\"],\"taker\":\"me\",\"my_points\":4,\"his_points\":0,"
            "\"my_hand_after\":[\"9C\",\"7H\",\"AD\"],\"his_hand_after\":[\"10C\",\"JD\",\"QH\"],"
            "\"pack_pos_after\":8,\"status0\":\"Your turn\",\"status1\":\"The trick is mine\","
            "\"my_pts\":\"I've got 4 points\",\"his_pts\":\"You've got 0 points\"}");
}

TEST(Trace, OnlyNewDealWritesAnAbortAndItCountsTheAbandonedMatch) {
  std::ostringstream out;
  TraceWriter t(out);
  Data d;
  t.MatchStarted();
  t.DealStarted();
  t.MatchAbandoned(d, LeftBy::NewDeal, "Choose the card to play with");
  t.MatchStarted();
  t.DealStarted();
  t.MatchEnded(d, StatusTexts{"YOU HAVE LOST", " "});
  t.MatchStarted();
  t.DealStarted();
  t.MatchAbandoned(d, LeftBy::WindowClosed, "The trick is mine");  // a closed window: no line
  EXPECT_EQ(out.str(),
            "{\"ev\":\"abort\",\"match\":1,\"deal\":1,\"status1\":\"Choose the card to play with\"}\n"
            "{\"ev\":\"match_end\",\"match\":2,\"deal\":1,\"my_windows\":0,\"his_windows\":0,"
            "\"status0\":\"YOU HAVE LOST\",\"status1\":\" \"}\n");
  // The third match counts although it wrote nothing. The deal number starts again at 1 with each
  // match.
  EXPECT_EQ(t.Match(), 3);
  EXPECT_EQ(t.Deal(), 1);
}

TEST(Trace, CombinationRecordsTheCardsAsLaid) {
  std::ostringstream out;
  TraceWriter t(out);
  Data d;
  t.MatchStarted();
  t.DealStarted();
  t.MoveStarted(d, " ");
  t.MoveKindChosen(MoveKind::Combination);
  d.MyHand = H("7H", "JH", "AH");
  d.HisHand = H("10H", "QS", "9S");
  t.CombinationShown(d, Combination{true, "MOLODKA", true});
  d.LeadCount = 1;  // the second trick of the showdown must not replace the six cards
  d.MyTable = H("AH", "JH", "E");
  t.TrickCollected(d);
  t.MoveEnded(d, MoveTexts{{"I HAVE GOT MOLODKA", "BUT YOU HAVE BEATEN IT!"}, "", ""});
  const std::string line = out.str();
  EXPECT_NE(line.find("\"combination\":{\"holder\":\"me\",\"name\":\"MOLODKA\",\"beaten\":true,"
                      "\"my_cards\":[\"7H\",\"JH\",\"AH\"],\"his_cards\":[\"10H\",\"QS\",\"9S\"]}"),
            std::string::npos);
  // Data holds a LeadCount of 1 by now, yet the line keeps the three cards shown with the
  // combination. No ChoiceAccepted was reported, hence the null.
  EXPECT_NE(line.find("\"lead_count\":3,\"his_hand_chosen\":null,\"my_table\":[\"7H\",\"JH\",\"AH\"]"),
            std::string::npos);
}

}  // namespace
}  // namespace vesk
