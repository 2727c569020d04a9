// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "rules/deal.h"
#include "table/picture_checks.h"
#include "play/table_driver.h"
#include "table/table_snapshot.h"
#include "table/tmainform.h"
#include "support/row_name.h"

namespace vesk {
namespace {

using test::Shows;

// A deal whose last trick has just been shown: both hands empty, cards still
// painted in every slot, Continue offered for EndParty.
class DealEnd : public ::testing::Test {
 protected:
  // Sets the position up by hand instead of playing a deal out. The real deal fills the pack and
  // the other fields first, and only then are the hands emptied, since a card left in a hand makes
  // Continue go on to the next move instead of scoring.
  void SetUp() override {
    ASSERT_TRUE(f.FormCreate(5));
    InitPack(f.data);
    DealHands(f.data, f.play);
    for (int k = 1; k <= 3; ++k) f.data.MyHand[k] = f.data.HisHand[k] = EmptyCard;
    f.FillGreen(0, 0, 522, 390);
    f.DrawPack();
    // Real cards in all twelve slots give the later green checks something to catch: on a table
    // that was green already they would pass even if scoring cleared nothing.
    for (int slot = 1; slot <= 12; ++slot)
      f.DrawCard(f.data.CardPos[slot].X, f.data.CardPos[slot].Y, f.data.Pack[slot]);
    f.MyPts.Visible = f.HisPts.Visible = true;
    f.ShowButton3();
    f.Button3OnClick = &TMainForm::EndParty;
  }

  // Enters the result and presses Continue, which runs EndParty through the binding made in SetUp.
  // Only the computer's points are given; the human gets the rest of 120, so 61 means 61 to 59.
  // myPoints must not exceed 120, or the unsigned result wraps.
  void Score(uint16_t myPoints, uint8_t myTrick, uint8_t hisTrick) {
    f.data.MyPoints = myPoints;
    f.data.HisPoints = static_cast<uint16_t>(120 - myPoints);
    f.data.MyTookTrick = myTrick;
    f.data.HisTookTrick = hisTrick;
    f.Button3Click();
  }

  // Mark corners: four to a row from x 200, the computer's rows from y 30,
  // the human's from y 280, rows 55 apart.
  static Point MyMark(int i) { return {200 + 80 * ((i - 1) % 4), 30 + 55 * ((i - 1) / 4)}; }
  // Marks count from 1, and the integer division starts a new row after every fourth. Mark 6 has
  // column 5 % 4 = 1 and row 5 / 4 = 1, so its corner is (280, 335).
  static Point HisMark(int i) { return {200 + 80 * ((i - 1) % 4), 280 + 55 * ((i - 1) / 4)}; }

  bool Green(int x, int y) const { return f.PaintBox.Picture.Pixel(x, y) == TableGreen; }
  bool AllGreen() const {
    for (int y = 0; y < f.PaintBox.Picture.Height(); ++y)
      for (int x = 0; x < f.PaintBox.Picture.Width(); ++x)
        if (!Green(x, y)) return false;
    return true;
  }

  TMainForm f;
};

// The parameter is the hand slot that still holds a card. Each slot gets its own run, so looking
// at only some of them would show.
class ContinueWhileTheComputerHoldsACardStartsTheNextMove
    : public DealEnd, public ::testing::WithParamInterface<int> {};

TEST_P(ContinueWhileTheComputerHoldsACardStartsTheNextMove, Slot) {
  const int slot = GetParam();
  f.data.MyHand[slot] = Card{Clubs, 6};
  f.data.HisHand[slot] = Card{Clubs, 7};
  f.data.MyWindows = 2;
  f.data.DealNo = 1;
  // Were this scored, the computer with no points and no trick would get three windows and the
  // deal number would rise. Both staying put proves that scoring was not reached.
  Score(0, 0, 1);
  EXPECT_EQ(f.data.MyWindows, 2);
  EXPECT_EQ(f.data.DealNo, 1);
  EXPECT_NE(f.Button3OnClick, &TMainForm::EndGame);
  // No mark: the first one would reach left of the card area.
  EXPECT_TRUE(Green(200, 30) && Green(209, 79));
}
INSTANTIATE_TEST_SUITE_P(DealEnd, ContinueWhileTheComputerHoldsACardStartsTheNextMove, ::testing::Values(1, 2, 3));

// Points are the computer's, and the added columns are windows gained on top of the starting
// counts. panel0 names the deal by its number after scoring, dealNoBefore + 1.
struct WindowsRow {
  const char* label;
  uint16_t myPoints;
  uint8_t myTrick, hisTrick;
  uint16_t myAdded, hisAdded;
  uint8_t dealNoBefore;
  const char* panel0;
  const char* panel1;
};
// The rows sit on both sides of each limit: no trick costs three windows, a trick with at most 30
// points two, 31 to 59 points one, and 60 each none. A trick worth nothing still counts as a
// trick, hence two and not three.
const WindowsRow kWindowsRows[] = {
    {"human without a trick", 120, 1, 0, 0, 3, 0, "1-st play is finished", " "},
    {"human with one empty trick", 120, 1, 1, 0, 2, 1, "2-nd play is finished", " "},
    {"computer without a trick", 0, 0, 1, 3, 0, 2, "3-rd play is finished", " "},
    {"computer with an empty trick", 0, 1, 1, 2, 0, 3, "4-th play is finished", " "},
    {"computer on 30", 30, 1, 1, 2, 0, 10, "11-th play is finished", " "},
    {"computer on 31", 31, 1, 1, 1, 0, 11, "12-th play is finished", " "},
    {"human on 59", 61, 1, 1, 0, 1, 20, "21-th play is finished", " "},
    {"human on 30", 90, 1, 1, 0, 2, 21, "22-th play is finished", " "},
    {"the tie", 60, 1, 1, 0, 0, 0, "1-st play is finished", "We've got the eggs! Replaying..."},
};

class WindowsGoToTheSideThatScoredTooFew
    : public DealEnd, public ::testing::WithParamInterface<WindowsRow> {};

TEST_P(WindowsGoToTheSideThatScoredTooFew, Row) {
  const WindowsRow& r = GetParam();
  // Unequal starting counts other than zero tell adding from overwriting, and one side's count
  // from the other's.
  f.data.MyWindows = 1;
  f.data.HisWindows = 2;
  f.data.DealNo = r.dealNoBefore;
  // Scoring must leave MyMove as it was.
  const uint8_t move = f.data.MyMove = 1;
  Score(r.myPoints, r.myTrick, r.hisTrick);
  EXPECT_EQ(f.data.MyWindows, 1 + r.myAdded) << r.label;
  EXPECT_EQ(f.data.HisWindows, 2 + r.hisAdded) << r.label;
  EXPECT_EQ(f.data.DealNo, r.dealNoBefore + 1) << r.label;
  EXPECT_EQ(f.Status(0), r.panel0) << r.label;
  EXPECT_EQ(f.Status(1), r.panel1) << r.label;
  EXPECT_EQ(f.data.MyMove, move) << r.label;
  EXPECT_TRUE(f.Button3.Visible && f.Button3.Focused) << r.label;
  EXPECT_EQ(f.Button3OnClick, &TMainForm::EndGame) << r.label;
  // The card area is cleared; what is left in it are the marks.
  EXPECT_TRUE(Green(475, 385) && Green(300, 200) && Green(290, 140)) << r.label;
}
INSTANTIATE_TEST_SUITE_P(DealEnd, WindowsGoToTheSideThatScoredTooFew,
                         ::testing::ValuesIn(kWindowsRows), test::ByLabel());

// Both sides end on eight marks, two full rows each. A ninth of the computer's would have its
// corner at (200, 140), which is checked to be green.
TEST_F(DealEnd, MarksStandFourToARowPixelForPixel) {
  f.data.MyWindows = 5;
  f.data.HisWindows = 8;
  Score(0, 0, 1);  // the computer goes from 5 to 8
  ASSERT_EQ(f.data.MyWindows, 8);
  const Canvas& t = f.Table();
  for (auto [side, corner] : {std::pair{"mine", &MyMark}, {"his", &HisMark}})
    for (int i = 1; i <= 8; ++i) {
      const Point p = corner(i);
      const std::string label = std::string(side) + " mark " + std::to_string(i);
      EXPECT_TRUE(Shows(t, p.X, p.Y, f.WindowMark())) << label;
      // The pixels just outside two opposite corners must be table, so a mark drawn too large or
      // smeared is caught as well as a misplaced one.
      EXPECT_TRUE(Green(p.X - 1, p.Y) && Green(p.X, p.Y - 1)) << label << " top left";
      EXPECT_TRUE(Green(p.X + WindowMarkWidth, p.Y + WindowMarkHeight - 1) &&
                  Green(p.X + WindowMarkWidth - 1, p.Y + WindowMarkHeight)) << label << " bottom right";
    }
  // No ninth mark and nothing between the two sides' rows.
  EXPECT_TRUE(Green(200, 140) && Green(300, 200) && Green(440, 279));
  EXPECT_TRUE(test::SaveArtifact(t, "deal_end_marks.png"));
}

struct VerdictRow {
  const char* label;
  uint16_t myBefore, hisBefore, myPoints;
  uint8_t hisTrick;
  const char* panel0;  // null: the match goes on
  const char* panel1;
  const char* artifact;
};
// Six windows end the match, and more than six add the second line. With 90 points for the
// computer the human has 30, gains two and goes from five to seven. In the last row the human's 59
// points cost one window, making four, so nobody reaches six.
const VerdictRow kVerdictRows[] = {
    {"computer reaches exactly six", 4, 0, 20, 1, "I HAVE LOST", " ", nullptr},
    {"human reaches exactly six", 0, 5, 80, 1, "YOU HAVE LOST", " ", "verdict.png"},
    {"computer from five to seven", 5, 0, 10, 1, "I HAVE LOST", "WITH ADDITIONAL WINDOWS!", nullptr},
    {"human from five to seven", 0, 5, 90, 1, "YOU HAVE LOST", "WITH ADDITIONAL WINDOWS!", nullptr},
    {"human from five to eight", 0, 5, 120, 0, "YOU HAVE LOST", "WITH ADDITIONAL WINDOWS!", nullptr},
    {"five each and a tie", 5, 5, 60, 1, nullptr, nullptr, nullptr},
    {"five and a deal won", 5, 3, 61, 1, nullptr, nullptr, nullptr},
};

class VerdictsAtTheEndOfTheMatch : public DealEnd, public ::testing::WithParamInterface<VerdictRow> {};

// Takes two presses: the one in Score counts the windows and binds EndGame, the second gives the
// verdict or deals again.
TEST_P(VerdictsAtTheEndOfTheMatch, Row) {
  const VerdictRow& r = GetParam();
  f.data.MyWindows = r.myBefore;
  f.data.HisWindows = r.hisBefore;
  f.data.DealNo = 4;
  Score(r.myPoints, 1, r.hisTrick);
  ASSERT_EQ(f.Button3OnClick, &TMainForm::EndGame);
  f.Button3Click();
  if (!r.panel0) {
    // Scoring has already raised the number from 4 to 5; dealing again must not raise it a second
    // time.
    EXPECT_EQ(f.data.DealNo, 5);
    EXPECT_EQ(f.data.MyPoints + f.data.HisPoints, 0) << "a new deal";
    EXPECT_TRUE(f.MyPts.Visible && f.HisPts.Visible);
    EXPECT_NE(f.Status(0).find("LOST"), 0u);
    return;
  }
  EXPECT_EQ(f.Status(0), r.panel0);
  EXPECT_EQ(f.Status(1), r.panel1);
  EXPECT_FALSE(f.Button3.Visible);
  EXPECT_FALSE(f.MyPts.Visible || f.HisPts.Visible);
  EXPECT_TRUE(AllGreen());
  if (r.artifact) {
    EXPECT_TRUE(test::SaveArtifact(f.Table(), r.artifact));
  }
  // Continue is gone: nothing answers until a new match.
  const TableSnapshot before(f);
  // Hiding the button is not enough: neither its click handler nor a release on the table may
  // change anything now.
  f.Button3Click();
  f.PaintBoxMouseUp(250, 200);
  EXPECT_TRUE(TableSnapshot(f).Differences(before).empty());
}
INSTANTIATE_TEST_SUITE_P(DealEnd, VerdictsAtTheEndOfTheMatch, ::testing::ValuesIn(kVerdictRows), test::ByLabel());

TEST_F(DealEnd, EightWindowsStandTwoRowsDeep) {
  f.data.MyWindows = 0;
  f.data.HisWindows = 5;
  f.data.DealNo = 4;
  Score(120, 1, 0);  // the human from five to eight
  // Even with the match decided, the verdict waits for the next press, so the marks are still on
  // the table to be checked.
  ASSERT_EQ(f.Button3OnClick, &TMainForm::EndGame);
  for (int i = 1; i <= 8; ++i)
    EXPECT_TRUE(Shows(f.Table(), HisMark(i).X, HisMark(i).Y, f.WindowMark())) << "mark " << i;
  EXPECT_TRUE(test::SaveArtifact(f.Table(), "deal_end_eight_windows.png"));
}

TEST_F(DealEnd, TiedDealIsReplayedAsTheNextDeal) {
  f.data.MyWindows = 2;
  f.data.DealNo = 0;
  Score(60, 1, 1);
  EXPECT_EQ(f.data.MyWindows, 2);
  EXPECT_EQ(f.data.HisWindows, 0);
  EXPECT_EQ(f.Status(1), "We've got the eggs! Replaying...");
  f.Button3Click();
  EXPECT_EQ(f.data.DealNo, 1);
  EXPECT_NE(f.PaintBoxOnMouseUp, &TMainForm::WhoFirstClick) << "no draw after the first deal";
  EXPECT_NE(f.Status(0), "We're choosing who's gonna lead first");

  // Played out, the replay is the second deal of the match.
  TableDriver drive(f);
  Random person(3);
  // The step limit turns a deal that never ends into a failure instead of a hang, and the fixed
  // seed makes each run repeat the same choices.
  for (int step = 0; step < 200 && !drive.DealScored(); ++step)
    ASSERT_EQ(drive.Step(person), "") << "step " << step;
  ASSERT_TRUE(drive.DealScored());
  EXPECT_EQ(f.Status(0), "2-nd play is finished");
}

}  // namespace
}  // namespace vesk
