// SPDX-License-Identifier: GPL-3.0-or-later
// Widgets on the offscreen platform with screens of chosen sizes and
// densities (tests/fixtures/screens.json): "big" 1920 x 1440 (the primary),
// "small" 1024 x 768, and "dense" 1600 x 1200 at pixel ratio 2, "fractional"
// 1920 x 1440 at pixel ratio 1.5.
#include <QApplication>
#include <gtest/gtest.h>

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" VESK_FIXTURES "/screens.json");
  QApplication app(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
