// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/application.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QGuiApplication>
#include <QIcon>
#include <QPainter>
#include <QScreen>
#include <cmath>

#include "card_art/card_art.h"

namespace vesk {
namespace {

// What the icon must look like at every size: a set of the program's picture
// at the icon theme's sizes, as Qt picks and shrinks from such a set.
QIcon IconOfThemeSizes() {
  // Qt gets one picture at each of these pixel sizes, in normal mode only, so it has to derive
  // other sizes and modes from the set itself.
  QIcon icon;
  for (int size : {16, 22, 24, 32, 48, 64, 128, 256})
    icon.addPixmap(QPixmap::fromImage(PaintProgramPicture(size, 1)));
  return icon;
}

// Sizes on, beside and between the theme sizes are asked for. At ratio 1.5 a size of 20 means 30
// device pixels, which Qt shrinks from the 32 picture; 300 lies above the largest picture, and Qt
// does not enlarge one to fill it.
TEST(ProgramIcon, EverySizeAndRatioGetsThePixelsOfAnIconOfThemeSizes) {
  const QIcon expected = IconOfThemeSizes();
  const QIcon icon = ProgramIcon();
  for (int size : {1, 15, 16, 20, 22, 23, 24, 31, 40, 48, 64, 100, 128, 129, 200, 256, 300})
    for (qreal dpr : {1.0, 1.25, 1.5, 2.0, 3.0}) {
      SCOPED_TRACE(std::to_string(size) + " at ratio " + std::to_string(dpr));
      const QPixmap want = expected.pixmap(QSize(size, size), dpr);
      const QPixmap got = icon.pixmap(QSize(size, size), dpr);
      ASSERT_EQ(got.size(), want.size());
      // QImage equality ignores the device pixel ratio, so the ratio needs its own check beside
      // the pixels.
      EXPECT_EQ(got.devicePixelRatio(), want.devicePixelRatio());
      EXPECT_EQ(got.toImage(), want.toImage());
      EXPECT_EQ(icon.actualSize(QSize(size, size)), expected.actualSize(QSize(size, size)));
    }
  for (QSize size : {QSize(20, 40), QSize(100, 30), QSize(64, 65)}) {
    EXPECT_EQ(icon.pixmap(size).toImage(), expected.pixmap(size).toImage()) << size.width() << "x" << size.height();
    EXPECT_EQ(icon.actualSize(size), expected.actualSize(size)) << size.width() << "x" << size.height();
  }
  for (QIcon::Mode mode : {QIcon::Active, QIcon::Disabled, QIcon::Selected})
    for (int size : {16, 20, 48}) {
      EXPECT_EQ(icon.pixmap(QSize(size, size), mode).toImage(), expected.pixmap(QSize(size, size), mode).toImage())
          << "mode " << mode << ", size " << size;
    }
}

TEST(ProgramIcon, PaintsAsAnIconOfThemeSizes) {
  const QIcon expected = IconOfThemeSizes();
  // At ratio 2 the 300-pixel canvas is 150 units wide and high, which still holds the rectangles
  // below: they reach 130 across and 134 down.
  for (int dpr : {1, 2}) {
    QImage want(300, 300, QImage::Format_ARGB32_Premultiplied), got = want;
    for (QImage* canvas : {&want, &got}) {
      canvas->setDevicePixelRatio(dpr);
      canvas->fill(Qt::white);
      QPainter p(canvas);
      // The conditional yields a temporary QIcon for either canvas, and binding it to the const
      // reference keeps it alive until the end of the loop body.
      const QIcon& icon = canvas == &want ? expected : ProgramIcon();
      icon.paint(&p, QRect(0, 0, 20, 20));
      icon.paint(&p, QRect(30, 0, 100, 60), Qt::AlignLeft);
      icon.paint(&p, QRect(0, 70, 64, 64), Qt::AlignCenter, QIcon::Disabled);
    }
    EXPECT_EQ(got, want) << "ratio " << dpr;
  }
}

TEST(ProgramIcon, SizesPaintedAheadAreTheOnesPaintedWhenAsked) {
  const QIcon icon = ProgramIcon({32, 64});
  // 48 is not in the list given above, so it covers a size painted on request beside the two
  // painted ahead.
  for (int size : {64, 32, 48})
    EXPECT_EQ(icon.pixmap(QSize(size, size)).toImage(), QPixmap::fromImage(PaintProgramPicture(size, 1)).toImage())
        << size;
}

TEST(ConfigureApplication, GivesTheProgramsPictureAsItsIcon) {
  ConfigureApplication(*qApp);
  EXPECT_EQ(QApplication::windowIcon().pixmap(QSize(32, 32)).toImage(),
            QPixmap::fromImage(PaintProgramPicture(32, 1)).toImage());
}

}  // namespace
}  // namespace vesk
