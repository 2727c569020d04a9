// SPDX-License-Identifier: GPL-3.0-or-later
// The zoom's steps and the sizes and pixel ratios they give.
#include <gtest/gtest.h>

#include <string>

#include "support/row_name.h"
#include "ui/zoom.h"

namespace vesk {
namespace {

// Checks the zoom's arithmetic with no window open. Rows of input and wanted result go through
// NextZoom, Zoomed and TableRatio, and plain loops go through IsZoomStep. No row depends on
// another, so rows can be added or reordered freely. All and UpTo200 are the rules handed to
// NextZoom to say which steps it may give.
bool All(int) { return true; }
bool UpTo200(int z) { return z <= 200; }

// direction is 1 for up and -1 for down. An empty want means there is no step to go to, either
// because from is at the end of the range or because allowed refuses the step.
struct NextRow {
  const char* label;
  int from, direction;
  bool (*allowed)(int);
  std::optional<int> want;
};

class NextZoomStep : public testing::TestWithParam<NextRow> {};

TEST_P(NextZoomStep, IsTheNextUpOrDownAmongThoseAllowed) {
  const NextRow& r = GetParam();
  EXPECT_EQ(NextZoom(r.from, r.direction, r.allowed), r.want);
}

// A start between steps goes to the nearest step on the side asked for: 175 gives 150 going down
// and 200 going up. Under UpTo200, going up from 200 gives nothing, since 250 is refused.
INSTANTIATE_TEST_SUITE_P(, NextZoomStep,
                         testing::Values(NextRow{"in from 100", 100, 1, All, 150},
                                         NextRow{"in from 250", 250, 1, All, 300},
                                         NextRow{"in from the largest", 300, 1, All, std::nullopt},
                                         NextRow{"out from 150", 150, -1, All, 100},
                                         NextRow{"out from the smallest", 100, -1, All, std::nullopt},
                                         NextRow{"in up to a step too large", 200, 1, UpTo200, std::nullopt},
                                         NextRow{"in below it", 150, 1, UpTo200, 200},
                                         NextRow{"out from a value between steps", 175, -1, All, 150},
                                         NextRow{"in from a value between steps", 175, 1, All, 200}),
                         test::ByLabel());

struct LengthRow {
  const char* label;
  int length, percent, want;
};

class ZoomedLength : public testing::TestWithParam<LengthRow> {};

TEST_P(ZoomedLength, IsInWholePixels) {
  EXPECT_EQ(Zoomed(GetParam().length, GetParam().percent), GetParam().want);
}

// Halves go towards the larger number, not away from zero: 137 at 150 is 205.5 and gives 206,
// while -5 at 150 is -7.5 and gives -7.
INSTANTIATE_TEST_SUITE_P(, ZoomedLength,
                         testing::Values(LengthRow{"client width at 150", 522, 150, 783},
                                         LengthRow{"client height at 150", 410, 150, 615},
                                         LengthRow{"client width at 250", 522, 250, 1305},
                                         LengthRow{"client height at 250", 410, 250, 1025},
                                         LengthRow{"table height at 300", 390, 300, 1170},
                                         LengthRow{"a half rounds up", 137, 150, 206},
                                         LengthRow{"another half", 13, 250, 33}, LengthRow{"zero", 0, 250, 0},
                                         LengthRow{"an edge left of the table", -5, 150, -7}),
                         test::ByLabel());

struct RatioRow {
  const char* label;
  int percent;
  double screen;
  int want;
};

class TableRatioAt : public testing::TestWithParam<RatioRow> {};

TEST_P(TableRatioAt, IsTheWholeRatioAtOrAboveZoomTimesScreen) {
  EXPECT_EQ(TableRatio(GetParam().percent, GetParam().screen), GetParam().want);
}

// The product is rounded up, so 200 % at 1.25 is 2.5 and gives 3. A tiny excess must not count:
// 200 % at 1.0000001 stays 2, where a bare rounding up would give 3.
INSTANTIATE_TEST_SUITE_P(
    , TableRatioAt,
    testing::Values(RatioRow{"100 % at 1", 100, 1.0, 1}, RatioRow{"150 % at 1", 150, 1.0, 2},
                    RatioRow{"200 % at 1", 200, 1.0, 2}, RatioRow{"250 % at 1", 250, 1.0, 3},
                    RatioRow{"300 % at 1", 300, 1.0, 3}, RatioRow{"100 % at 2", 100, 2.0, 2},
                    RatioRow{"150 % at 2", 150, 2.0, 3}, RatioRow{"250 % at 2", 250, 2.0, 5},
                    RatioRow{"300 % at 2", 300, 2.0, 6}, RatioRow{"100 % at 1.25", 100, 1.25, 2},
                    RatioRow{"200 % at 1.25", 200, 1.25, 3}, RatioRow{"a ratio a hair above 2", 200, 1.0000001, 2}),
    test::ByLabel());

TEST(ZoomSteps, OnlyTheStepsAreSteps) {
  for (int z : {100, 150, 200, 250, 300}) EXPECT_TRUE(IsZoomStep(z)) << z;
  // Near misses such as 99 and 301 are refused like the rest; nothing is rounded to a step.
  for (int z : {0, 50, 99, 125, 175, 301, 400, -100}) EXPECT_FALSE(IsZoomStep(z)) << z;
}

}  // namespace
}  // namespace vesk
