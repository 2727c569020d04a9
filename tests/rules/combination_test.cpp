// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "rules/combination.h"
#include "rules/trace.h"
#include "cards.h"
#include "fake_table.h"
#include "support/row_name.h"

namespace vesk {
namespace {

using test::C;
using test::FakeTable;
using test::H;
using test::Name;
using test::Ordered;

// Plays single combinations through ShowCombination on a recording table and checks what was
// announced, which cards were laid where, who took them and how both hands were refilled. The
// fixture builds an ordered pack, a test sets trump and hands, and Show passes them on in the
// order the call needs. The results are then read from table.calls, table.panels and the Data
// fields. Player 1 is the side of the My fields and player 0 the human, the side of the His
// fields.
int Points(const Hand& h) { return CardPoints(h[1]) + CardPoints(h[2]) + CardPoints(h[3]); }

class CombinationTest : public ::testing::Test {
 protected:
  CombinationTest() { Reset(); }

  // Assigns to the existing objects instead of making new ones, because play was set up with this
  // table and has to go on reporting to it.
  void Reset() {
    d = Data{};
    table = FakeTable{};
    // Each position gets its own card, so a drawn card reveals where it came from: position 11 has
    // suit 10 / 9 = 1 and rank 6 + 10 % 9 = 7, the seven of hearts.
    for (std::size_t k = 1; k <= 36; ++k) d.Pack[k] = Ordered(k);
    for (std::size_t k = 37; k <= 42; ++k) d.Pack[k] = EmptyCard;
    // Counts the six dealt cards as gone, so the next draw takes position 7.
    d.PackPos = 6;
    // Slot 3 of the table belongs to no trick of the showdown.
    d.MyTable[3] = d.HisTable[3] = C("6D");
  }

  // The hand that must answer goes first and the holder's second. The flag has to agree with that
  // order.
  void Show(bool holderIsMine) {
    if (holderIsMine)
      ShowCombination(d, play, d.HisHand, d.MyHand, true);
    else
      ShowCombination(d, play, d.MyHand, d.HisHand, false);
  }

  // The cards one side laid on the table, in the slots they were laid to.
  std::vector<std::string> Laid(int player) const {
    std::vector<std::string> out;
    for (const std::string& c : table.calls)
      if (c.rfind("MoveCard " + std::to_string(player) + " ", 0) == 0) out.push_back(c);
    return out;
  }

  // Builds the text that the table records for one laid card. The slot appears twice because a
  // card leaves its hand slot for the table slot of the same number.
  static std::string Move(int player, int slot, const std::string& card) {
    return "MoveCard " + std::to_string(player) + " " + std::to_string(slot) + " " +
           std::to_string(slot) + " " + FakeTable::Hex(C(card));
  }

  FakeTable table;
  Random rnd;
  // Declared after table and rnd, since members are initialised in order of declaration and this
  // one is built from both.
  Play play{table, rnd};
  Data d;
};

TEST_F(CombinationTest, BeatenMolodkaGoesWithAllSixCardsToTheHuman) {
  d.Trump = Spades;
  d.MyHand = H("7H", "JH", "AH");
  d.HisHand = H("QS", "9S", "10H");
  table.panels[1] = "stale";
  std::ostringstream traceText;
  TraceWriter trace(traceText);
  // The listener has to be added, and match, deal and move opened, before Show runs; otherwise the
  // combination would not be recorded within a move.
  play.Listeners.Add(trace);
  trace.MatchStarted();
  trace.DealStarted();
  trace.MoveStarted(d, " ");
  trace.MoveKindChosen(MoveKind::Combination);

  Show(true);

  trace.MoveEnded(d, MoveTexts{{table.panels[0], table.panels[1]}, "", ""});
  EXPECT_NE(traceText.str().find("\"name\":\"MOLODKA\",\"beaten\":true,\"my_cards\":[\"7H\","
                                 "\"JH\",\"AH\"],\"his_cards\":[\"10H\",\"QS\",\"9S\"]"),
            std::string::npos)
      << traceText.str();
  // The holder's cards go down first, then the other hand as arranged.
  const std::vector<std::string> first(table.calls.begin(), table.calls.begin() + 6);
  // The human's hand was QS, 9S, 10H and is laid rearranged so that each slot wins: 10H over 7H in
  // suit, then the trumps QS over JH and 9S over AH.
  EXPECT_EQ(first, (std::vector<std::string>{Move(1, 1, "7H"), Move(1, 2, "JH"),
                                             Move(1, 3, "AH"), Move(0, 1, "10H"),
                                             Move(0, 2, "QS"), Move(0, 3, "9S")}));
  EXPECT_EQ(table.panels[0], "I HAVE GOT MOLODKA");
  EXPECT_EQ(table.panels[1], "BUT YOU HAVE BEATEN IT!");
  EXPECT_EQ(table.calls.back(), "EndMove");
  EXPECT_EQ(d.MyMove, 0);
  EXPECT_EQ(d.HisTookTrick, 1);
  EXPECT_EQ(d.MyTookTrick, 0);
  EXPECT_EQ(d.HisPoints, 0 + 2 + 11 + 10 + 3 + 0);
  EXPECT_EQ(d.MyPoints, 0);

  // Two tricks: slots 1 and 2, then slot 3 alone; the taker draws first each time.
  EXPECT_EQ(d.LeadCount, 1);
  // The second trick is played from slot 1, so AH from slot 3 has replaced 7H there, while JH
  // remains from the first trick.
  EXPECT_EQ(Name(d.MyTable), "[AH, JH, 6D]");
  EXPECT_EQ(Name(d.HisTable), "[9S, QS, 6D]");
  EXPECT_EQ(d.PackPos, 12);
  // Draws alternate, beginning with the taker: the human gets positions 7, 9 and 11, the other
  // side 8, 10 and 12. The later draws fill the lower slots.
  EXPECT_EQ(Name(d.HisHand), "[" + Name(Ordered(11)) + ", " + Name(Ordered(9)) + ", " +
                                 Name(Ordered(7)) + "]");
  EXPECT_EQ(Name(d.MyHand), "[" + Name(Ordered(12)) + ", " + Name(Ordered(10)) + ", " +
                                Name(Ordered(8)) + "]");
  EXPECT_EQ(Name(d.HisHandAfterTrick), "[E, " + Name(Ordered(9)) + ", " + Name(Ordered(7)) + "]")
      << "the second snapshot shows the refilled slot moved to slot 3";
}

// The field otherLaid is the answering hand in the order it should reach the table, which differs
// from the order dealt in other.
struct AnnouncementRow {
  const char* label;
  uint8_t trump;
  bool holderIsMine;
  Hand holder, other;
  const char* panel0;
  bool beaten;
  Hand otherLaid;
};
// A combination falls only if all three slots are beaten. With 7H, JH, AH against QH, 8H, 6D, the
// 8H and QH win their slots but 6D cannot beat AH, so molodka stands.
const AnnouncementRow kAnnouncementRows[] = {
    // Moscow: three aces, the ace of trumps among them.
    {"Moscow stands against three trumps", Hearts, true,
     H("AH", "AS", "AC"), H("KH", "10H", "QH"), "I HAVE GOT MOSCOW VESK", false,
     H("QH", "KH", "10H")},
    {"the human's three aces stand", Diamonds, false, H("AS", "AD", "AC"),
     H("10D", "KD", "9D"), "YOU HAVE GOT MOSCOW VESK", false, H("9D", "KD", "10D")},
    {"three trumps beaten by three higher trumps", Hearts, true, H("6H", "7H", "8H"),
     H("QH", "9H", "JH"), "I HAVE GOT VESK", true, H("9H", "JH", "QH")},
    {"molodka beaten on two of three slots stands", Spades, true, H("7H", "JH", "AH"),
     H("QH", "8H", "6D"), "I HAVE GOT MOLODKA", false, H("8H", "QH", "6D")},
    {"three trumps beat the human's molodka", Clubs, false, H("6D", "9D", "AD"),
     H("8C", "6C", "7C"), "YOU HAVE GOT MOLODKA", true, H("6C", "7C", "8C")},
    {"two trumps and a third suit do not beat", Spades, false, H("6D", "9D", "AD"),
     H("QS", "9S", "10H"), "YOU HAVE GOT MOLODKA", false, H("9S", "QS", "10H")},
};

// The announcement, and who takes the cards.
class WhoTakesTheCards
    : public CombinationTest, public ::testing::WithParamInterface<AnnouncementRow> {};

TEST_P(WhoTakesTheCards, Row) {
  const AnnouncementRow& r = GetParam();
  SCOPED_TRACE(r.label);
  Reset();
  d.Trump = r.trump;
  table.panels[1] = "stale";
  (r.holderIsMine ? d.MyHand : d.HisHand) = r.holder;
  (r.holderIsMine ? d.HisHand : d.MyHand) = r.other;
  const int six = Points(r.holder) + Points(r.other);

  Show(r.holderIsMine);

  // The holder takes the cards unless beaten. If the holder is the My side and is beaten, true !=
  // true gives false and the human takes them.
  const bool mineTakes = r.beaten != r.holderIsMine;
  EXPECT_EQ(table.panels[0], r.panel0);
  const std::string verdict = r.holderIsMine ? "BUT YOU HAVE BEATEN IT!" : "BUT I HAVE BEATEN IT!";
  // A standing combination must write a blank over the "stale" text set above, not leave the panel
  // alone.
  EXPECT_EQ(table.panels[1], r.beaten ? verdict : " ");
  EXPECT_EQ(d.MyMove, mineTakes ? 1 : 0);
  EXPECT_EQ(mineTakes ? d.MyPoints : d.HisPoints, six);
  EXPECT_EQ(mineTakes ? d.HisPoints : d.MyPoints, 0);
  const int otherPlayer = r.holderIsMine ? 0 : 1;
  EXPECT_EQ(Laid(otherPlayer), (std::vector<std::string>{
                                   Move(otherPlayer, 1, Name(r.otherLaid[1])),
                                   Move(otherPlayer, 2, Name(r.otherLaid[2])),
                                   Move(otherPlayer, 3, Name(r.otherLaid[3]))}));
  EXPECT_EQ(d.LeadCount, 1);
  EXPECT_EQ(d.PackPos, 12);
  // The move must be ended exactly once, although the six cards are played out as two tricks.
  EXPECT_EQ(std::count(table.calls.begin(), table.calls.end(), "EndMove"), 1);
  EXPECT_EQ(table.calls.back(), "EndMove");
}
INSTANTIATE_TEST_SUITE_P(CombinationTest, WhoTakesTheCards,
                         ::testing::ValuesIn(kAnnouncementRows), test::ByLabel());

TEST_F(CombinationTest, StandingCombinationAfterABeatenOneClearsTheOldVerdict) {
  d.Trump = Spades;
  d.MyHand = H("7H", "JH", "AH");
  d.HisHand = H("QS", "9S", "10H");
  Show(true);
  ASSERT_EQ(table.panels[1], "BUT YOU HAVE BEATEN IT!");

  // The next move starts with a combination that stands; the table keeps its texts.
  d.MyHand = H("6D", "9D", "AD");
  // Trump is still spades and this hand has neither a spade nor a diamond, so it cannot beat any
  // of the three diamonds. Without a Reset in between, the old verdict is still on the panel when
  // Show runs.
  d.HisHand = H("7C", "8C", "KH");
  Show(true);
  EXPECT_EQ(table.panels[0], "I HAVE GOT MOLODKA");
  EXPECT_EQ(table.panels[1], " ");
  EXPECT_EQ(d.MyMove, 1);
}

}  // namespace
}  // namespace vesk
