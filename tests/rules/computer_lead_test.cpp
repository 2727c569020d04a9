// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cards.h"
#include "fake_table.h"
#include "rules/computer_lead.h"
#include "support/row_name.h"

namespace vesk {
namespace {

using test::C;
using test::FakeTable;
using test::H;
using test::Name;

// A marker put in the slots of the computer's table before the lead. Slots past the led cards must
// still hold it afterwards, which shows that MakeMyLead writes only as many slots as it leads.
constexpr Card Untouched = Card::FromWord(0x0100);

// A move with the computer to lead, hearts as trump.
struct Lead {
  FakeTable table;
  Random random;
  Data d;
  Play play{table, random};
  int draws = 0;

  // r is what every draw returns. The object must not be copied or moved, because the script keeps
  // a pointer to it.
  Lead(const Hand& mine, const Hand& his, uint32_t r) {
    d.Trump = Hearts;
    d.MyHand = mine;
    d.HisHand = his;
    d.MyTable = Hand{};
    for (Card& c : d.MyTable) c = Untouched;
    d.MyMove = 1;
    d.MyPlayed = 0;
    // The row test expects 7 and 9 again after the lead, which shows that leading leaves these two
    // fields alone.
    d.LeadSuit = 7;
    d.LeadRank = 9;
    random.Script = [this, r](uint32_t n) {
      ++draws;
      // The lead may ask only for one of four values, which is why the row test goes through 0 to
      // 3.
      EXPECT_EQ(n, 4u);
      return r;
    };
  }

  std::string Led() const {
    std::string s;
    // The limit of 3 keeps a wrong LeadCount from reading past the table's last slot.
    for (uint8_t i = 1; i <= d.LeadCount && i <= 3; ++i) s += (i > 1 ? ", " : "") + Name(d.MyTable[i]);
    return s;
  }
};

// The picture follows the play: the hand redrawn, each led card moved from
// the slot it left to the next table slot, and the human asked last.
void ExpectPlayDrawn(const Lead& t, const std::string& label) {
  const auto& calls = t.table.calls;
  // One call per led card plus the redraw and the prompt: 3 for a single card, 4 for a pair. The
  // check is fatal because calls is indexed below; it ends only this function, not the test that
  // called it.
  ASSERT_EQ(calls.size(), t.d.LeadCount + 2u) << label;
  EXPECT_EQ(calls.front(), "DrawMy") << label;
  EXPECT_EQ(calls.back(), "PromptHisMove") << label;
  for (uint8_t i = 1; i <= t.d.LeadCount; ++i) {
    const std::string& call = calls[i];
    // A move ends with the table slot and the card in hex, so this tail ties led card i to table
    // slot i.
    const std::string tail = " " + std::to_string(i) + " " + FakeTable::Hex(t.d.MyTable[i]);
    ASSERT_EQ(call.rfind("MoveCard 1 ", 0), 0u) << label << ": " << call;
    ASSERT_EQ(call.substr(call.size() - tail.size()), tail) << label << ": " << call;
    // "MoveCard 1 " is 11 characters long, so index 11 holds the digit of the hand slot.
    const int slot = call[11] - '0';
    if (t.d.LeadCount == 2) {
      EXPECT_EQ(slot, i) << label << ": a pair leaves slots 1 and 2";
    }
    // Leading does not refill the hand, so the slot the card left must still be empty.
    EXPECT_EQ(t.d.MyHand[slot], EmptyCard) << label << ": " << call;
  }
}

// r < 0: any draw; the random source must then not be asked at all.
struct LeadRow {
  Hand mine, his;
  int r;
  const char* led;
  uint8_t count;
  Hand after;
};
// A draw is listed just for hands with two plain cards of one suit in slots 1 and 2; the other
// rows have -1. The third card matters too: the trump pair 7H, QH is led beside 10S, but beside 9S
// the nine goes alone. At draw 2, 7S, AS is led as a pair beside 9C, while beside 10C only 7S
// goes. The after hand may be in a new order, as 9S, KC, JD leaves 9S, JD, E once KC is led.
const LeadRow kLeadRows[] = {
    {H("E", "E", "9S"), H("E", "E", "KC"), -1, "9S", 1, H("E", "E", "E")},
    {H("7H", "QH", "10S"), H("6S", "8C", "JD"), -1, "7H, QH", 2, H("E", "E", "10S")},
    {H("7H", "QH", "9S"), H("6S", "8C", "JD"), -1, "9S", 1, H("7H", "QH", "E")},
    {H("7H", "QH", "E"), H("6S", "8C", "E"), -1, "7H, QH", 2, H("E", "E", "E")},
    {H("9S", "KC", "JD"), H("6S", "8C", "7D"), -1, "KC", 1, H("9S", "JD", "E")},
    {H("9S", "KC", "AH"), H("10S", "AC", "QH"), -1, "AH", 1, H("9S", "KC", "E")},
    {H("9S", "KC", "JD"), H("10S", "AC", "QD"), -1, "9S", 1, H("E", "JD", "KC")},
    {H("KS", "10C", "7H"), H("AS", "AC", "QH"), -1, "7H", 1, H("KS", "10C", "E")},
    {H("QS", "10C", "7H"), H("AS", "AC", "QH"), -1, "QS", 1, H("E", "10C", "7H")},
    {H("7S", "KS", "9C"), H("8S", "AS", "6D"), 0, "9C", 1, H("7S", "KS", "E")},
    {H("7S", "KS", "9C"), H("8S", "AS", "6D"), 2, "9C", 1, H("7S", "KS", "E")},
    {H("7S", "AS", "9C"), H("8S", "KS", "6D"), 2, "7S, AS", 2, H("E", "E", "9C")},
    {H("7S", "AS", "10C"), H("8S", "KS", "6D"), 2, "7S", 1, H("E", "AS", "10C")},
    {H("9S", "AS", "QC"), H("8S", "KS", "6D"), 3, "9S, AS", 2, H("E", "E", "QC")},
    {H("JS", "KS", "6C"), H("7D", "8D", "6H"), 0, "JS, KS", 2, H("E", "E", "6C")},
    {H("JS", "KS", "6C"), H("7D", "8D", "6H"), 1, "JS, KS", 2, H("E", "E", "6C")},
    {H("7S", "KS", "8D"), H("6H", "9C", "QS"), 0, "8D", 1, H("7S", "KS", "E")},
    {H("7S", "KS", "QD"), H("6H", "9C", "QS"), 0, "7S", 1, H("E", "KS", "QD")},
    {H("KS", "10S", "QD"), H("6H", "9C", "AS"), 0, "QD", 1, H("KS", "10S", "E")},
    {H("7S", "KS", "E"), H("6H", "9C", "E"), 0, "7S, KS", 2, H("E", "E", "E")},
};

class ChoosesAsTheRulesSay
    : public ::testing::TestWithParam<LeadRow> {};

TEST_P(ChoosesAsTheRulesSay, Row) {
  const LeadRow& row = GetParam();
  // A row with r below 0 runs for all four draws and must give the same lead each time; any other
  // row runs only for its own draw.
  for (uint32_t r = 0; r < 4; ++r) {
    if (row.r >= 0 && r != static_cast<uint32_t>(row.r)) continue;
    const std::string label = Name(row.mine) + " against " + Name(row.his) + " r " + std::to_string(r);
    // A new position for each draw, so that no state carries over.
    Lead t(row.mine, row.his, r);
    MakeMyLead(t.d, t.play);
    EXPECT_EQ(t.Led(), row.led) << label;
    EXPECT_EQ(t.d.LeadCount, row.count) << label;
    EXPECT_EQ(Name(t.d.MyHand), Name(row.after)) << label;
    EXPECT_EQ(t.d.MyPlayed, row.count) << label;
    // Where a draw is used it must be a single one, so a second draw fails just as a missing one
    // does.
    EXPECT_EQ(t.draws, row.r >= 0 ? 1 : 0) << label << ": draws";
    EXPECT_EQ(t.d.MyMove, 1) << label;
    EXPECT_EQ(t.d.LeadSuit, 7) << label;
    EXPECT_EQ(t.d.LeadRank, 9) << label;
    for (uint8_t i = row.count + 1; i <= 3; ++i)
      EXPECT_EQ(t.d.MyTable[i], Untouched) << label << ": table slot " << int(i);
    ExpectPlayDrawn(t, label);
  }
}
INSTANTIATE_TEST_SUITE_P(ComputerLead, ChoosesAsTheRulesSay, ::testing::ValuesIn(kLeadRows),
                         [](const ::testing::TestParamInfo<LeadRow>& p) {
                           // The draw is part of the name since the same two hands can stand in
                           // several rows, as 7S, KS, 9C does with draws 0 and 2.
                           const LeadRow& row = p.param;
                           return test::RowName(Name(row.mine) + " against " + Name(row.his) +
                                                (row.r < 0 ? " any draw" : " draw " + std::to_string(row.r)));
                         });

struct LineUpRow {
  Hand mine, his;
  Hand hisAfter;
};
// Against a spade pair his only spade comes to slot 1 and the other two cards keep their order:
// 6H, 9C, QS becomes QS, 6H, 9C. A pair of his own goes before that spade, so AD, 8S, 6D becomes
// 6D, AD, 8S. With neither a spade nor a pair, as in 6H, 9C, E, nothing moves.
const LineUpRow kLineUpRows[] = {
    {H("7S", "KS", "8D"), H("6H", "9C", "QS"), H("QS", "6H", "9C")},
    {H("7S", "KS", "QD"), H("6H", "9C", "QS"), H("QS", "6H", "9C")},
    {H("KS", "10S", "QD"), H("6H", "9C", "AS"), H("AS", "6H", "9C")},
    // His own pair goes to the front, lower card first (an unarranged hand).
    {H("7S", "KS", "9C"), H("AD", "8S", "6D"), H("6D", "AD", "8S")},
    {H("7S", "KS", "9C"), H("8S", "AS", "6D"), H("8S", "AS", "6D")},
    {H("7S", "KS", "E"), H("6H", "9C", "E"), H("6H", "9C", "E")},
    // A trump pair or no pair leaves his hand alone.
    {H("7H", "QH", "9S"), H("6S", "9C", "AH"), H("6S", "9C", "AH")},
    {H("9S", "KC", "JD"), H("QD", "6S", "8C"), H("QD", "6S", "8C")},
};

// Lines up the human's hand only against a plain pair.
class LinesUpHisHandOnlyAgainstAPlainPair
    : public ::testing::TestWithParam<LineUpRow> {};

TEST_P(LinesUpHisHandOnlyAgainstAPlainPair, Row) {
  const LineUpRow& row = GetParam();
  const std::string label = Name(row.mine) + " against " + Name(row.his);
  // Only draw 0 is tried here, so the lined-up order is checked for that draw alone.
  Lead t(row.mine, row.his, 0);
  MakeMyLead(t.d, t.play);
  EXPECT_EQ(Name(t.d.HisHand), Name(row.hisAfter)) << label;
  // Whatever is done with his hand, asking him to move must stay the last call.
  EXPECT_EQ(t.table.calls.back(), "PromptHisMove") << label;
}
INSTANTIATE_TEST_SUITE_P(ComputerLead, LinesUpHisHandOnlyAgainstAPlainPair, ::testing::ValuesIn(kLineUpRows),
                         [](const ::testing::TestParamInfo<LineUpRow>& p) {
                           const LineUpRow& row = p.param;
                           return test::RowName(Name(row.mine) + " against " + Name(row.his));
                         });

// Nothing of his beats an empty slot, yet the loop passes over it; with no
// safe card left the lower plain card goes and the trump stays.
struct SafeLeadRow {
  Hand mine, his;
};
const SafeLeadRow kSafeLeadRows[] = {
    {H("7H", "9S", "E"), H("8H", "10S", "E")},  // empty ends in slot 1
    {H("7H", "E", "9S"), H("8H", "6C", "E")},   // empty stays in slot 2
};

class SafeLeadNeverLeadsAnEmptySlot
    : public ::testing::TestWithParam<SafeLeadRow> {};

TEST_P(SafeLeadNeverLeadsAnEmptySlot, Row) {
  const SafeLeadRow& row = GetParam();
  const std::string label = Name(row.mine) + " against " + Name(row.his);
  Lead t(row.mine, row.his, 0);
  MakeMyLead(t.d, t.play);
  // The nine can be beaten in both rows, by 10S in the first and by the trump 8H in the second.
  EXPECT_EQ(t.Led(), "9S") << label;
  EXPECT_EQ(t.d.LeadCount, 1) << label;
  // Both rows end with the trump in slot 3, although it starts in slot 1 and the empty slot
  // differs.
  EXPECT_EQ(Name(t.d.MyHand), "[E, E, 7H]") << label;
  // There is no plain pair, so the lead is settled without the random source.
  EXPECT_EQ(t.draws, 0) << label;
  ExpectPlayDrawn(t, label);
}
INSTANTIATE_TEST_SUITE_P(ComputerLead, SafeLeadNeverLeadsAnEmptySlot, ::testing::ValuesIn(kSafeLeadRows),
                         [](const ::testing::TestParamInfo<SafeLeadRow>& p) {
                           const SafeLeadRow& row = p.param;
                           return test::RowName(Name(row.mine) + " against " + Name(row.his));
                         });

}  // namespace
}  // namespace vesk
