// The zoom's steps and the sizes and pixel ratios they give.
#include <gtest/gtest.h>

#include <string>

#include "ui/zoom.h"

namespace vesk {
namespace {

// Pins the zoom arithmetic without opening a window. NextZoom walks from a percentage to the
// neighbouring step and asks a predicate whether that step is allowed; Zoomed turns a length or an
// edge into whole pixels; TableRatio picks the whole pixel ratio to paint at; IsZoomStep tells
// steps from other numbers. The first three are driven by rows whose label is printed on failure.
TEST(ZoomSteps, NextStepUpAndDownAmongThoseAllowed) {
  const auto all = [](int) { return true; };
  // Stands for a screen with room up to 200: from 200 the next step, 250, is refused and the
  // answer is nullopt.
  const auto upTo200 = [](int z) { return z <= 200; };
  struct Row {
    const char* label;
    int from, direction;
    std::function<bool(int)> allowed;
    std::optional<int> want;
  };
  const Row rows[] = {
      {"in from 100", 100, 1, all, 150},
      {"in from 250", 250, 1, all, 300},
      {"in from the largest", 300, 1, all, std::nullopt},
      {"out from 150", 150, -1, all, 100},
      {"out from the smallest", 100, -1, all, std::nullopt},
      {"in up to a step too large", 200, 1, upTo200, std::nullopt},
      {"in below it", 150, 1, upTo200, 200},
      {"out from a value between steps", 175, -1, all, 150},
      {"in from a value between steps", 175, 1, all, 200},
  };
  for (const Row& r : rows) EXPECT_EQ(NextZoom(r.from, r.direction, r.allowed), r.want) << r.label;
}

TEST(ZoomSteps, LengthsAndEdgesInWholePixels) {
  struct Row {
    const char* label;
    int length, percent, want;
  };
  // 137 at 150 % is 205.5 and gives 206, but -5 gives -7 from -7.5: a half goes up, not away from
  // zero.
  const Row rows[] = {
      {"client width at 150", 522, 150, 783},  {"client height at 150", 410, 150, 615},
      {"client width at 250", 522, 250, 1305}, {"client height at 250", 410, 250, 1025},
      {"table height at 300", 390, 300, 1170}, {"a half rounds up", 137, 150, 206},
      {"another half", 13, 250, 33},           {"zero", 0, 250, 0},
      {"an edge left of the table", -5, 150, -7},
  };
  for (const Row& r : rows) EXPECT_EQ(Zoomed(r.length, r.percent), r.want) << r.label;
}

TEST(ZoomSteps, TheTableIsPaintedAtTheWholeRatioAtOrAboveZoomTimesScreen) {
  struct Row {
    const char* label;
    int percent;
    double screen;
    int want;
  };
  // 100 % at 1.25 gets 2, yet 2.0000002 must not become 3, so a tiny excess is forgiven.
  const Row rows[] = {
      {"100 % at 1", 100, 1.0, 1}, {"150 % at 1", 150, 1.0, 2}, {"200 % at 1", 200, 1.0, 2},
      {"250 % at 1", 250, 1.0, 3}, {"300 % at 1", 300, 1.0, 3}, {"100 % at 2", 100, 2.0, 2},
      {"150 % at 2", 150, 2.0, 3}, {"250 % at 2", 250, 2.0, 5}, {"300 % at 2", 300, 2.0, 6},
      {"100 % at 1.25", 100, 1.25, 2}, {"200 % at 1.25", 200, 1.25, 3},
      {"a ratio a hair above 2", 200, 1.0000001, 2},
  };
  for (const Row& r : rows) EXPECT_EQ(TableRatio(r.percent, r.screen), r.want) << r.label;
}

TEST(ZoomSteps, OnlyTheStepsAreSteps) {
  for (int z : {100, 150, 200, 250, 300}) EXPECT_TRUE(IsZoomStep(z)) << z;
  for (int z : {0, 50, 99, 125, 175, 301, 400, -100}) EXPECT_FALSE(IsZoomStep(z)) << z;
}

}  // namespace
}  // namespace vesk
