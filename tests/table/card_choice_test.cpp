// SPDX-License-Identifier: GPL-3.0-or-later
// The human's choice: laying, refusing and taking back cards by releases on
// the table, and the press of Continue that hands the cards on.
#include <gtest/gtest.h>

#include "support/row_name.h"
#include "table_fixture.h"

namespace vesk::test {
namespace {

const char* const Refused = "Choose another card or cancel the lead";
const char* const Prompt = "Choose the card to play with";

class CardChoice : public TableTest {
 protected:
  // A snapshot, then one release; what it changed. The prompt stands before,
  // so that a refusal shows as a change of panel 1.
  std::vector<std::string> ChangedBy(std::size_t slot) {
    f.SetStatus(1, Prompt);
    const TableSnapshot before(f);
    ReleaseOn(slot);
    return TableSnapshot(f).Differences(before);
  }
  std::vector<std::string> ChangedByContinue() {
    const TableSnapshot before(f);
    f.Button3Click();
    return TableSnapshot(f).Differences(before);
  }
  // The trick has gone to EndMove: nothing on the table answers, Continue goes on.
  void ExpectTrickShown() {
    EXPECT_EQ(f.PaintBoxOnMouseUp, nullptr);
    EXPECT_TRUE(f.Button3.Visible);
    EXPECT_TRUE(f.Button3.Focused);
    EXPECT_EQ(f.Button3OnClick, &TMainForm::EndParty);
    EXPECT_EQ(f.play.ErrorLog.Entries, 0);
  }
  // Points of the cards of the trick that was just collected.
  int TrickPoints() const {
    int sum = 0;
    for (std::size_t i = 1; i <= f.data.LeadCount; ++i)
      sum += CardPoints(f.data.MyTable[i]) + CardPoints(f.data.HisTable[i]);
    return sum;
  }
};

TEST_F(CardChoice, AnsweringOneTakesExactlyOneCard) {
  Deal(H("KS", "9H", "8D"), H("6S", "AH", "10D"), C("7C"), 1);
  MyLead({1});
  EXPECT_EQ(f.PaintBoxOnMouseUp, &TMainForm::ChooseCard);
  EXPECT_EQ(f.Status(1), Prompt);
  EXPECT_FALSE(f.Button3.Visible) << "nothing laid yet";
  for (std::size_t k = 1; k <= 3; ++k) EXPECT_EQ(f.data.HisTable[k], EmptyCard) << k;

  ReleaseOn(2);
  EXPECT_EQ(f.data.HisTable[1], C("AH"));
  EXPECT_EQ(f.data.HisHand[2], EmptyCard);
  EXPECT_EQ(f.data.HisChosen, 1);
  EXPECT_TRUE(drive.Shows(f.data.CardPos[4], C("AH")));
  EXPECT_TRUE(drive.Shows(f.data.CardPos[2], EmptyCard));
  EXPECT_TRUE(f.Button3.Visible && f.Button3.Focused);
  EXPECT_EQ(f.Button3OnClick, &TMainForm::EndChoosing);

  for (std::size_t second : {1u, 3u}) {
    EXPECT_EQ(ChangedBy(second), std::vector<std::string>{"status panel 1"}) << second;
    EXPECT_EQ(f.Status(1), Refused);
  }

  f.Button3Click();
  ExpectTrickShown();
  EXPECT_EQ(f.data.LeadCount, 1);
  EXPECT_EQ(f.data.MyMove, 1) << "a plain ace does not beat a king of another suit";
  EXPECT_EQ(f.data.MyPoints, 15);
  EXPECT_EQ(f.data.PackPos, 8);
}

TEST_F(CardChoice, AnsweringTwoOffersContinueOnlyWithTwoOnTheTable) {
  Deal(H("9S", "QS", "7D"), H("8H", "10C", "AD"), C("7C"), 1);
  MyLead({1, 2});

  ReleaseOn(1);  // 8H
  EXPECT_FALSE(f.Button3.Visible) << "one card of two";
  EXPECT_EQ(f.Button3OnClick, &TMainForm::EndChoosing) << "bound from the first release on";
  ReleaseOn(2);  // 10C, another suit: allowed when answering
  EXPECT_EQ(f.data.HisTable[2], C("10C"));
  EXPECT_TRUE(f.Button3.Visible);
  EXPECT_EQ(ChangedBy(3), std::vector<std::string>{"status panel 1"}) << "a third card";

  ReleaseOn(4);  // 8H back, to the first empty hand slot
  EXPECT_EQ(f.data.HisHand[1], C("8H"));
  EXPECT_EQ(f.data.HisChosen, 1);
  EXPECT_TRUE(f.Button3.Visible) << "stays shown while one card still lies";
  EXPECT_EQ(f.Status(1), Prompt);
  EXPECT_TRUE(ChangedByContinue().empty()) << "one card of two is not an answer";

  ReleaseOn(3);  // AD goes to the emptied slot 1
  EXPECT_EQ(f.data.HisTable[1], C("AD"));
  EXPECT_TRUE(drive.Shows(f.data.CardPos[4], C("AD")));
  f.Button3Click();
  ExpectTrickShown();
  EXPECT_EQ(f.data.LeadCount, 2);
  EXPECT_EQ(f.data.PackPos, 10);
  EXPECT_EQ(f.data.MyPoints, 0 + 3 + 11 + 10) << "neither pairing beats both led cards";
}

TEST_F(CardChoice, LeadingWithAPairOfOneSuit) {
  Deal(H("KD", "8H", "6C"), H("9H", "7S", "JS"), C("7C"), 0);
  f.MakeMove();
  ASSERT_EQ(f.data.LeadCount, 3) << "the spades are a pair";
  ASSERT_EQ(f.data.HisHand, H("7S", "JS", "9H"));
  EXPECT_TRUE(ChangedByContinue().empty()) << "hidden Continue";
  {
    const TableSnapshot before(f);
    f.EndChoosing();
    EXPECT_TRUE(TableSnapshot(f).Differences(before).empty()) << "nothing on the table";
  }

  ReleaseOn(1);  // 7S
  EXPECT_TRUE(f.Button3.Visible) << "one card is a lead already";
  ReleaseOn(4);  // back again
  EXPECT_FALSE(f.Button3.Visible) << "the last laid card taken back";
  ReleaseOn(1);
  EXPECT_TRUE(f.Button3.Visible);

  EXPECT_EQ(ChangedBy(3), std::vector<std::string>{"status panel 1"}) << "the heart";
  EXPECT_EQ(f.Status(1), Refused);
  ReleaseOn(2);  // JS
  EXPECT_EQ(f.data.HisTable[2], C("JS"));
  EXPECT_TRUE(drive.Shows(f.data.CardPos[5], C("JS")));
  EXPECT_EQ(ChangedBy(3), std::vector<std::string>{"status panel 1"}) << "a third card";

  f.Button3Click();
  ExpectTrickShown();
  EXPECT_EQ(f.data.LeadCount, 2);
  EXPECT_EQ(f.data.PackPos, 10);
  EXPECT_EQ(f.data.MyPoints + f.data.HisPoints, TrickPoints());
}

TEST_F(CardChoice, LeadingOneCardWhenAPairWasPossible) {
  Deal(H("KD", "8H", "6C"), H("7S", "JS", "9H"), C("7C"), 0);
  f.MakeMove();
  ASSERT_EQ(f.data.LeadCount, 3);
  ReleaseOn(2);  // JS alone
  f.Button3Click();
  ExpectTrickShown();
  EXPECT_EQ(f.data.LeadCount, 1);
  EXPECT_EQ(f.data.HisTable[1], C("JS"));
  EXPECT_EQ(f.data.PackPos, 8) << "one pair collected";
  EXPECT_TRUE(IsRealCard(f.data.MyTable[1]));
  EXPECT_EQ(f.data.MyPoints + f.data.HisPoints, TrickPoints());
}

TEST_F(CardChoice, ALoneCardLeftInSlot2IsPlayedFromSlot1) {
  Deal(H("KD", "8H", "6C"), H("7S", "JS", "9H"), C("7C"), 0);
  f.MakeMove();
  ReleaseOn(1);  // 7S to table slot 1
  ReleaseOn(2);  // JS to table slot 2
  ReleaseOn(4);  // 7S back: only table slot 2 holds a card
  ASSERT_EQ(f.data.HisTable, H("E", "JS", "E"));
  ASSERT_TRUE(f.Button3.Visible);

  f.Button3Click();
  ExpectTrickShown();
  EXPECT_EQ(f.data.LeadCount, 1);
  EXPECT_EQ(f.data.HisTable[1], C("JS"));
  EXPECT_EQ(f.data.HisTable[2], EmptyCard);
  EXPECT_EQ(f.data.PackPos, 8);
  EXPECT_EQ(f.data.MyPoints + f.data.HisPoints, TrickPoints());

  // The picture agrees: slot 2 is table again and the card shows in slot 1
  // wherever the computer's answer, laid across it, leaves it uncovered.
  const Point slot1 = f.data.CardPos[4], slot2 = f.data.CardPos[5];
  EXPECT_TRUE(AllGreen({slot2.X, slot2.Y, slot2.X + CardWidth, slot2.Y + CardHeight}));
  EXPECT_TRUE(ShowsPart(slot1, C("JS"), {282, 166, 295, 260})) << "right of the answer";
  EXPECT_TRUE(ShowsPart(slot1, C("JS"), {226, 242, 295, 260})) << "below the answer";
}

TEST_F(CardChoice, TakenBackCardGoesToTheFirstEmptyHandSlot) {
  Deal(H("9S", "QS", "7D"), H("8H", "10C", "AD"), C("7C"), 1);
  MyLead({1, 2});
  ReleaseOn(1);  // 8H to table slot 1
  ReleaseOn(3);  // AD to table slot 2
  ReleaseOn(5);  // AD back
  EXPECT_EQ(f.data.HisHand, H("AD", "10C", "E"));
  EXPECT_TRUE(drive.Shows(f.data.CardPos[1], C("AD")));
  EXPECT_TRUE(drive.Shows(f.data.CardPos[3], EmptyCard));
  EXPECT_EQ(f.data.HisTable, H("8H", "E", "E"));
}

// Hand slot 1 lies at (210, 290), the human's table slot 1 at (225, 165).
struct HitRow {
  const char* label;
  int32_t x, y;
  bool acts;
};
const HitRow kLayRows[] = {{"hand: top left corner (x, y)", 210, 290, true},
                           {"hand: (x + 71, y + 96)", 210 + CardWidth, 290 + CardHeight, true},
                           {"hand: (x + 72, y)", 210 + CardWidth + 1, 290, false},
                           {"hand: (x, y + 97)", 210, 290 + CardHeight + 1, false},
                           {"hand: (x - 1, y)", 209, 290, false}};
const HitRow kTakeBackRows[] = {{"table: (x + 71, y + 96)", 225 + CardWidth, 165 + CardHeight, true},
                                {"table: (x + 72, y)", 225 + CardWidth + 1, 165, false},
                                {"table: (x, y + 97)", 225, 165 + CardHeight + 1, false}};

class HitAreaTest : public CardChoice, public ::testing::WithParamInterface<HitRow> {
 protected:
  void SetUp() override {
    CardChoice::SetUp();
    Deal(H("KS", "9H", "8D"), H("6S", "AH", "10D"), C("7C"), 1);
    MyLead({1});
  }
};
class LayingHitAreaIncludesBothEnds : public HitAreaTest {};
class TakingBackHitAreaIncludesBothEnds : public HitAreaTest {};

TEST_P(LayingHitAreaIncludesBothEnds, Row) {
  const HitRow& r = GetParam();
  f.PaintBoxMouseUp(r.x, r.y);
  EXPECT_EQ(f.data.HisChosen == 1, r.acts);
  EXPECT_EQ(f.data.HisTable[1] == C("6S"), r.acts);
  EXPECT_EQ(f.Button3OnClick, &TMainForm::EndChoosing);
}
INSTANTIATE_TEST_SUITE_P(CardChoice, LayingHitAreaIncludesBothEnds, ::testing::ValuesIn(kLayRows), ByLabel());

TEST_P(TakingBackHitAreaIncludesBothEnds, Row) {
  const HitRow& r = GetParam();
  ReleaseOn(1);
  f.PaintBoxMouseUp(r.x, r.y);
  EXPECT_EQ(f.data.HisHand[1] == C("6S"), r.acts);
}
INSTANTIATE_TEST_SUITE_P(CardChoice, TakingBackHitAreaIncludesBothEnds, ::testing::ValuesIn(kTakeBackRows), ByLabel());

struct BesideRow {
  const char* label;
  int32_t x, y;
};
const BesideRow kBesideRows[] = {{"empty hand slot", 335, 338},   {"empty table slot", 350, 213},
                                 {"the computer's hand", 430, 60}, {"the computer's led card", 215, 150},
                                 {"the pack", 60, 40},             {"the trump card", 70, 120},
                                 {"bare table", 480, 300}};

// Releases beside the human's cards only bind Continue.
class ReleasesBesideHisCardsOnlyBindContinue
    : public CardChoice, public ::testing::WithParamInterface<BesideRow> {};

TEST_P(ReleasesBesideHisCardsOnlyBindContinue, Row) {
  Deal(H("KS", "9H", "8D"), H("6S", "AH", "10D"), C("7C"), 1);
  MyLead({1});
  ReleaseOn(2);  // AH laid: hand slot 2 and table slot 2 are empty now
  f.Button3OnClick = nullptr;
  const TableSnapshot before(f);
  f.PaintBoxMouseUp(GetParam().x, GetParam().y);
  EXPECT_EQ(TableSnapshot(f).Differences(before), std::vector<std::string>{"Button3 click binding"});
  EXPECT_EQ(f.Button3OnClick, &TMainForm::EndChoosing);
}
INSTANTIATE_TEST_SUITE_P(CardChoice, ReleasesBesideHisCardsOnlyBindContinue,
                         ::testing::ValuesIn(kBesideRows), ByLabel());

TEST_F(CardChoice, TakingBackAnAnswerShowsTheCoveredLeadPixelForPixel) {
  Deal(H("KS", "9H", "8D"), H("6S", "AH", "10D"), C("7C"), 1);
  MyLead({1, 2});
  const QImage before = f.PaintBox.Picture.Image().copy();

  ReleaseOn(2);  // AH across the king of spades
  ReleaseOn(3);  // 10D across the nine of hearts
  ASSERT_NE(f.PaintBox.Picture.Image(), before);
  ReleaseOn(5);  // 10D back to hand slot 2, the first empty one
  ReleaseOn(4);  // AH back to hand slot 3
  EXPECT_EQ(f.data.HisHand, H("6S", "10D", "AH"));
  // The hand is in a new order, so compare the table rows only.
  const QImage after = f.PaintBox.Picture.Image();
  EXPECT_EQ(after.copy(0, 0, 522, 290), before.copy(0, 0, 522, 290));
  EXPECT_TRUE(drive.Shows(f.data.CardPos[2], C("10D")));
  EXPECT_TRUE(drive.Shows(f.data.CardPos[3], C("AH")));
}

}  // namespace
}  // namespace vesk::test
