// SPDX-License-Identifier: GPL-3.0-or-later
// Keys stand for releases at points of the table: the points must fall in the
// hit area they are meant for, and play must go through the form's handlers.
#include <gtest/gtest.h>

#include <cfenv>
#include <cmath>

#include "table/keyboard.h"
#include "table/tmainform.h"
#include "support/row_name.h"

namespace vesk {
namespace {

// The fan's pick for a release, straight from its hit areas: the strips first,
// rounding to the nearest with a tie to the even neighbour, then the top back.
int FanPick(Point p) {
  if (TMainForm::InRect(25, 10, 361, 81, p.X, p.Y)) {
    std::fesetround(FE_TONEAREST);
    return 36 - static_cast<int>(std::nearbyint((p.X - 25) / 12.0));
  }
  if (TMainForm::InRect(361, 10, 457, 81, p.X, p.Y)) return 7;
  return 0;
}

// The human's slots (hand 1..3, table 4..6) whose hit area holds the point.
std::vector<int> SlotsHit(const TMainForm& f, Point p) {
  std::vector<int> hit;
  for (int i = 1; i <= 6; ++i) {
    const Point c = f.data.CardPos[i];
    if (TMainForm::InRect(c.X, c.Y, c.X + CardWidth, c.Y + CardHeight, p.X, p.Y)) hit.push_back(i);
  }
  return hit;
}

using M = Qt::KeyboardModifier;
struct ReadKeyRow {
  const char* label;
  int key;
  Qt::KeyboardModifiers mods;
  quint32 scan;
  std::optional<TableKey> want;
};
const ReadKeyRow kReadKeyRows[] = {
    {"digit 1", Qt::Key_1, M::NoModifier, 10, TableKey{1, false}},
    {"digit 9", Qt::Key_9, M::NoModifier, 18, TableKey{9, false}},
    {"keypad 2", Qt::Key_2, M::KeypadModifier, 88, TableKey{2, false}},
    {"shift 1 on a US keyboard", Qt::Key_Exclam, M::ShiftModifier, 10, TableKey{1, true}},
    {"shift 2 on a German keyboard", Qt::Key_QuoteDbl, M::ShiftModifier, 11, TableKey{2, true}},
    {"shift 3 without a scan code", Qt::Key_NumberSign, M::ShiftModifier, 0, TableKey{3, true}},
    {"unshifted 1 on a French keyboard", Qt::Key_Ampersand, M::NoModifier, 10, TableKey{1, false}},
    {"shifted 1 on a French keyboard", Qt::Key_1, M::ShiftModifier, 10, TableKey{1, true}},
    {"digit 0", Qt::Key_0, M::NoModifier, 19, std::nullopt},
    {"a letter", Qt::Key_A, M::NoModifier, 38, std::nullopt},
    {"Control with 1", Qt::Key_1, M::ControlModifier, 10, std::nullopt},
    {"Alt with 2", Qt::Key_2, M::AltModifier, 11, std::nullopt},
    {"Return", Qt::Key_Return, M::NoModifier, 36, std::nullopt},
    {"a symbol alone", Qt::Key_Exclam, M::NoModifier, 0, std::nullopt},
};

// Reads digits by key, or by their place on the keyboard.
class ReadsDigitsByKeyOrByPlace
    : public ::testing::TestWithParam<ReadKeyRow> {};

TEST_P(ReadsDigitsByKeyOrByPlace, Row) {
  const ReadKeyRow& r = GetParam();
  SCOPED_TRACE(r.label);
  EXPECT_EQ(ReadTableKey(r.key, r.mods, r.scan), r.want);
}
INSTANTIATE_TEST_SUITE_P(TableKeys, ReadsDigitsByKeyOrByPlace, ::testing::ValuesIn(kReadKeyRows),
                         test::ByLabel());

TEST(TableKeys, HandAndTableKeysReleaseOverTheMiddleOfTheirSlotOnly) {
  TMainForm f;
  ASSERT_TRUE(f.FormCreate(1));
  for (auto binding : {static_cast<TMainForm::MouseUpHandler>(nullptr),
                       static_cast<TMainForm::MouseUpHandler>(&TMainForm::ChooseCard)}) {
    f.PaintBoxOnMouseUp = binding;
    for (int k = 1; k <= 3; ++k) {
      for (bool shift : {false, true}) {
        SCOPED_TRACE(testing::Message() << (shift ? "Shift+" : "") << k
                                        << (binding ? " choosing" : " unbound"));
        const int slot = (shift ? 3 : 0) + k;
        const auto p = KeyPoint(f, {k, shift});
        ASSERT_TRUE(p);
        EXPECT_EQ(*p, (Point{f.data.CardPos[slot].X + 35, f.data.CardPos[slot].Y + 48}));
        EXPECT_EQ(SlotsHit(f, *p), std::vector<int>{slot});
        EXPECT_EQ(FanPick(*p), 0);
      }
    }
    for (int k = 4; k <= 9; ++k) {
      SCOPED_TRACE(testing::Message() << "digit " << k << " outside the draw");
      EXPECT_FALSE(KeyPoint(f, {k, false}));
      EXPECT_FALSE(KeyPoint(f, {k, true}));
    }
  }
}

TEST(TableKeys, FanKeysPickEvenlyFromTheLeftEndToTheTopBack) {
  TMainForm f;
  ASSERT_TRUE(f.FormCreate(1));
  f.PaintBoxOnMouseUp = &TMainForm::WhoFirstClick;
  const int want[9] = {36, 32, 29, 25, 21, 18, 14, 11, 7};
  int previousX = 0;
  for (int k = 1; k <= 9; ++k) {
    SCOPED_TRACE(testing::Message() << "key " << k);
    const auto p = KeyPoint(f, {k, false});
    ASSERT_TRUE(p);
    EXPECT_EQ(FanPick(*p), want[k - 1]);
    EXPECT_GT(p->X, previousX);
    previousX = p->X;
    // Each step leaves three or four cards between picks: as even as 29 allows.
    if (k > 1) {
      EXPECT_LE(want[k - 2] - want[k - 1], 4);
    }
  }
  EXPECT_GE(KeyPoint(f, {1, false})->X, 25);
  EXPECT_GE(KeyPoint(f, {9, false})->X, 362);
  EXPECT_LE(KeyPoint(f, {9, false})->X, 457);
  // Shift keeps meaning the table slot, outside the fan: the draw ignores it.
  const auto shifted = KeyPoint(f, {1, true});
  ASSERT_TRUE(shifted);
  EXPECT_EQ(FanPick(*shifted), 0);
}

// A pack of sixes with one ace: the draw value of the human's pick is 1 only
// when the key picked the ace's position.
void DrawWithAceAt(TMainForm& f, int acePosition) {
  for (int i = 1; i <= 36; ++i) f.data.Pack[i] = Card{static_cast<uint8_t>(i % 4), 6};
  f.data.Pack[acePosition] = Card{Hearts, Ace};
  f.WhoFirstStart();
}

struct DrawKeyRow {
  const char* label;
  int key;
  int pick;
};
const DrawKeyRow kDrawKeyRows[] = {{"key 1 picks the trump card", 1, 36},
                                   {"key 5", 5, 21},
                                   {"key 9 picks the top back", 9, 7}};

// Keys pick in the draw through the form's handlers.
class KeysPickInTheDrawThroughTheForm : public ::testing::TestWithParam<DrawKeyRow> {};

TEST_P(KeysPickInTheDrawThroughTheForm, Row) {
  const DrawKeyRow& r = GetParam();
  TMainForm f;
  ASSERT_TRUE(f.FormCreate(3));
  DrawWithAceAt(f, r.pick);
  ASSERT_EQ(f.PaintBoxOnMouseUp, &TMainForm::WhoFirstClick);
  const Point p = *KeyPoint(f, {r.key, false});
  f.PaintBoxMouseUp(p.X, p.Y);
  EXPECT_EQ(f.data.MyPlayed, 1) << "the ace was not picked";
  EXPECT_TRUE(f.Button3.Visible);
}
INSTANTIATE_TEST_SUITE_P(TableKeys, KeysPickInTheDrawThroughTheForm, ::testing::ValuesIn(kDrawKeyRows),
                         test::ByLabel());

TEST(TableKeys, KeysAnswerALeadThroughTheFormsHandlers) {
  // Answering a lead of one: 2 lays the card of hand slot 2, 3 is refused
  // while it lies there, Shift+1 takes it back into the hand.
  TMainForm f;
  ASSERT_TRUE(f.FormCreate(3));
  const Card a{Spades, 7}, b{Hearts, King}, c{Clubs, Ace};
  f.data.HisHand[1] = a, f.data.HisHand[2] = b, f.data.HisHand[3] = c;
  f.data.MyMove = 1;
  f.data.LeadCount = 1;
  f.PromptHisMove();
  auto press = [&](int k, bool shift) {
    const Point p = *KeyPoint(f, {k, shift});
    f.PaintBoxMouseUp(p.X, p.Y);
  };
  press(2, false);
  EXPECT_EQ(f.data.HisTable[1], b);
  EXPECT_EQ(f.data.HisHand[2], EmptyCard);
  EXPECT_TRUE(f.Button3.Visible);
  press(3, false);
  EXPECT_EQ(f.data.HisHand[3], c);
  EXPECT_EQ(f.Status(1), "Choose another card or cancel the lead");
  press(1, true);
  EXPECT_EQ(f.data.HisTable[1], EmptyCard);
  EXPECT_EQ(f.data.HisHand[2], b);
  EXPECT_FALSE(f.Button3.Visible);
}

}  // namespace
}  // namespace vesk
