// SPDX-License-Identifier: GPL-3.0-or-later
// The main window with the program's own title bar, as Wayland shows it: the
// client area of every zoom step as without the bar, its close ending the
// game as the window's close does; and the bar's glyphs on whole device
// pixels at every density.
#include <gtest/gtest.h>

#include <QImage>
#include <QMenuBar>
#include <QScreen>
#include <QStatusBar>
#include <QTest>

#include <cmath>
#include <string>

#include "support/row_name.h"
#include "support/started.h"
#include "ui/main_window.h"
#include "ui/title_bar.h"
#include "ui/zoom.h"

namespace vesk {
namespace {

using test::Screen;
using test::Started;

QSize ClientArea(MainWindow& w) {
  return QSize(w.centralWidget()->width(), w.centralWidget()->height() + w.statusBar()->height());
}

TitleBar* PutAndShow(MainWindow& w) {
  TitleBar* bar = TitleBar::Put(w);
  w.show();
  EXPECT_TRUE(QTest::qWaitForWindowExposed(&w));
  return bar;
}

class TitleBarZoom : public testing::TestWithParam<int> {};

// The client area is as without the bar, and the bar spans the window.
TEST_P(TitleBarZoom, ClientAreaAsWithoutTheBar) {
  const int z = GetParam();
  Started plain, decorated;
  MainWindow& w = decorated.Window();
  MainWindow& p = plain.Window();
  TitleBar* bar = PutAndShow(w);
  ASSERT_TRUE(p.SetZoom(z));
  ASSERT_TRUE(w.SetZoom(z));
  QCoreApplication::processEvents();
  ASSERT_EQ(w.Zoom(), z);
  const int h = bar->height();
  EXPECT_EQ(ClientArea(w), QSize(vesk::Zoomed(522, z), vesk::Zoomed(410, z)));
  EXPECT_EQ(ClientArea(w), ClientArea(p));
  EXPECT_EQ(w.size(), p.size() + QSize(0, h));
  EXPECT_EQ(w.menuBar()->geometry(), p.menuBar()->geometry().translated(0, h));
  EXPECT_EQ(w.minimumSize(), w.maximumSize()) << "the window is fixed-size";
  EXPECT_EQ(bar->geometry(), QRect(0, 0, w.width(), h));
  EXPECT_EQ(bar->Close()->geometry().right(), w.width() - 1);
  ASSERT_NE(bar->Minimize(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Steps, TitleBarZoom, testing::Values(100, 150, 200, 250, 300),
                         [](const auto& row) { return "At" + std::to_string(row.param); });

TEST(TitleBarZoom, CloseEndsTheGameAsTheWindowsCloseDoes) {
  Started s;
  MainWindow& w = s.Window();
  TitleBar* bar = PutAndShow(w);
  ASSERT_FALSE(s.Form().Closed);
  QTest::mouseClick(bar->Close(), Qt::LeftButton);
  EXPECT_TRUE(s.Form().Closed);
  EXPECT_FALSE(w.isVisible());
}

struct DensityRow {
  const char* label;
  const char* screen;
  double ratio;
  int width;  // of the window: an odd one puts the buttons half-way into a pixel at 1.5
};

class TitleBarDensity : public testing::TestWithParam<DensityRow> {};

// The glyphs are drawn on the device's pixels: minimize is a band of whole
// rows in one colour, with no blended row above or below, and neither glyph
// reaches out of its square. Read from the whole window's picture, where a
// button sits where the window puts it.
TEST_P(TitleBarDensity, GlyphsStayOnWholeDevicePixels) {
  const DensityRow& row = GetParam();
  QWidget w;
  w.setFixedSize(row.width, 200);
  w.setScreen(Screen(row.screen));
  w.move(Screen(row.screen)->availableGeometry().topLeft());
  TitleBar* bar = TitleBar::Put(w);
  w.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
  ASSERT_EQ(w.devicePixelRatioF(), row.ratio);
  const QImage window = w.grab().toImage();
  ASSERT_EQ(window.width(), qRound(row.width * row.ratio));
  for (TitleButton* b : {bar->Minimize(), bar->Close()}) {
    // The whole pixels the button starts in and ends before.
    const QPoint at = b->mapTo(&w, QPoint(0, 0));
    const int left = static_cast<int>(std::floor(at.x() * row.ratio)), top = static_cast<int>(std::floor(at.y() * row.ratio));
    const int right = static_cast<int>(std::floor((at.x() + b->width()) * row.ratio));
    const QImage image = window.copy(left + 1, top, right - left - 2, qRound(b->height() * row.ratio));
    const QRect g = b->GlyphRect().translated(-1, 0);
    const QRgb ground = image.pixel(0, 0);
    ASSERT_TRUE(image.rect().contains(g));
    int marked = 0;
    for (int y = 0; y < image.height(); ++y)
      for (int x = 0; x < image.width(); ++x) {
        const bool mark = image.pixel(x, y) != ground;
        marked += mark;
        if (mark) {
          EXPECT_TRUE(g.contains(x, y)) << "a mark at " << x << ", " << y << " out of the glyph's square";
        }
      }
    EXPECT_GT(marked, 0);
    if (b->Which() != TitleButton::Kind::Minimize) continue;
    const QRgb ink = image.pixel(g.left(), g.bottom());
    EXPECT_NE(ink, ground);
    EXPECT_EQ(marked, g.width() * b->Stroke()) << "the band is blended or partial";
    for (int y = g.bottom() + 1 - b->Stroke(); y <= g.bottom(); ++y)
      for (int x = g.left(); x <= g.right(); ++x) EXPECT_EQ(image.pixel(x, y), ink) << x << ", " << y;
  }
}

INSTANTIATE_TEST_SUITE_P(Screens, TitleBarDensity,
                         testing::Values(DensityRow{"single", "big", 1.0, 400}, DensityRow{"dense", "dense", 2.0, 400},
                                         DensityRow{"fractional", "fractional", 1.5, 400},
                                         DensityRow{"fractional odd width", "fractional", 1.5, 401}),
                         [](const auto& row) { return test::RowName(row.param.label); });

}  // namespace
}  // namespace vesk
