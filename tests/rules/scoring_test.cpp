#include <gtest/gtest.h>

#include "rules/lead_draw.h"
#include "rules/scoring.h"
#include "support/row_name.h"

namespace vesk {
namespace {

struct WindowsRow {
  const char* label;
  uint16_t points;
  uint8_t tookTrick;
  uint16_t windows;
};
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
  EXPECT_EQ(DealEndText(r.n), r.text) << int(r.n);
}
INSTANTIATE_TEST_SUITE_P(Scoring, DealEndCountsWithOrdinalEndings, ::testing::ValuesIn(kDealEndRows),
                         [](const ::testing::TestParamInfo<DealEndRow>& p) {
  const DealEndRow& r = p.param;
  return test::RowName("deal " + std::to_string(r.n));
});

TEST(LeadDraw, DrawValuesPutTheAceFirstAndTheTenLast) {
  const std::pair<uint8_t, uint8_t> rows[] = {{Ace, 1}, {Jack, 2}, {Queen, 3}, {King, 4}, {6, 6},
                                              {7, 7},   {8, 8},    {9, 9},     {Ten, 10}};
  for (auto [rank, value] : rows) EXPECT_EQ(DrawValue(rank), value) << "rank " << int(rank);
  EXPECT_EQ(DrawValue(EmptyCard.Rank), 0);
}

}  // namespace
}  // namespace vesk
