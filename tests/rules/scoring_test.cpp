// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "rules/lead_draw.h"
#include "rules/scoring.h"
#include "support/row_name.h"

namespace vesk {
namespace {

// Checks three small rules functions against tables of input and expected result: the windows a
// side gets for its points, the text that closes a deal, and the value of a rank when cards are
// drawn for the lead. Each table feeds one parameterized test, and the rows sit at the edges where
// the result changes.
struct WindowsRow {
  const char* label;
  uint16_t points;
  uint8_t tookTrick;
  uint16_t windows;
};
// The steps lie between 30 and 31 points (2 to 1) and between 59 and 60 (1 to 0). With no points
// the trick flag decides: 3 windows without a trick, 2 with one.
const WindowsRow kWindowsRows[] = {
    {"nothing and no trick", 0, 0, 3},
    {"a trick worth nothing", 0, 1, 2},
    {"one point never happens", 1, 1, 0},
    {"two points", 2, 1, 2},
    {"thirty", 30, 1, 2},
    {"thirty-one", 31, 1, 1},
    {"fifty-nine", 59, 1, 1},
    {"the tie", 60, 1, 0},
    {"sixty-one", 61, 1, 0},
    {"everything", 120, 1, 0},
};

class WindowsByPointsAndTricks
    : public ::testing::TestWithParam<WindowsRow> {};

TEST_P(WindowsByPointsAndTricks, Row) {
  const WindowsRow& r = GetParam();
  EXPECT_EQ(WindowsFor(r.points, r.tookTrick), r.windows) << r.label;
}
INSTANTIATE_TEST_SUITE_P(Scoring, WindowsByPointsAndTricks, ::testing::ValuesIn(kWindowsRows),
                         test::ByLabel());

struct DealEndRow {
  uint8_t n;
  const char* text;
};
// The ending follows the whole number, not its last digit: only 1, 2 and 3 have their own, so 21
// gives "21-th". 255 is the largest count a uint8_t holds.
const DealEndRow kDealEndRows[] = {
    {1, "1-st play is finished"},   {2, "2-nd play is finished"},
    {3, "3-rd play is finished"},   {4, "4-th play is finished"},
    {11, "11-th play is finished"}, {12, "12-th play is finished"},
    {13, "13-th play is finished"}, {21, "21-th play is finished"},
    {22, "22-th play is finished"}, {255, "255-th play is finished"},
};

class DealEndCountsWithOrdinalEndings
    : public ::testing::TestWithParam<DealEndRow> {};

TEST_P(DealEndCountsWithOrdinalEndings, Row) {
  const DealEndRow& r = GetParam();
  // The cast prints a number; a uint8_t would go to the stream as a character.
  EXPECT_EQ(DealEndText(r.n), r.text) << int(r.n);
}
INSTANTIATE_TEST_SUITE_P(Scoring, DealEndCountsWithOrdinalEndings, ::testing::ValuesIn(kDealEndRows),
                         [](const ::testing::TestParamInfo<DealEndRow>& p) {
                           const DealEndRow& r = p.param;
                           return test::RowName("deal " + std::to_string(r.n));
                         });

struct DrawValueRow {
  const char* label;
  uint8_t rank, value;
};
// The picture cards rank below the six here, unlike in play, and an empty slot gives 0, below
// every card.
const DrawValueRow kDrawValueRows[] = {
    {"ace", Ace, 1},  {"jack", Jack, 2}, {"queen", Queen, 3}, {"king", King, 4},  {"six", 6, 6},
    {"seven", 7, 7},  {"eight", 8, 8},   {"nine", 9, 9},      {"ten", Ten, 10},
    {"empty slot", EmptyCard.Rank, 0},
};

class DrawValuesPutTheAceFirstAndTheTenLast : public ::testing::TestWithParam<DrawValueRow> {};

TEST_P(DrawValuesPutTheAceFirstAndTheTenLast, Row) {
  EXPECT_EQ(DrawValue(GetParam().rank), GetParam().value);
}
INSTANTIATE_TEST_SUITE_P(LeadDraw, DrawValuesPutTheAceFirstAndTheTenLast, ::testing::ValuesIn(kDrawValueRows),
                         test::ByLabel());

}  // namespace
}  // namespace vesk
