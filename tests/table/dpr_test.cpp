// SPDX-License-Identifier: GPL-3.0-or-later
// The table at device pixel ratio 2: the same geometry in logical pixels as at
// ratio 1, every logical pixel of it a 2 x 2 block, and the card pictures
// painted at full resolution rather than blown up.
#include <gtest/gtest.h>

#include <QImage>
#include <QString>

#include <functional>
#include <string>

#include "table/keyboard.h"
#include "table/tmainform.h"

namespace vesk {
namespace {

constexpr Card QueenOfSpades{Spades, Queen}, KingOfHearts{Hearts, King}, TenOfClubs{Clubs, Ten};

// A table as play leaves it: the pack with its trump card, the computer's lead
// in its table slot 1 and the human's answer laid across it.
void PaintScene(TMainForm& f) {
  ASSERT_TRUE(f.FormCreate(1));
  for (int i = 1; i <= 36; ++i)
    f.data.Pack[i] = Card{static_cast<uint8_t>(i % 4), static_cast<uint8_t>(6 + i % 9)};
  f.data.Pack[36] = TenOfClubs;
  f.DrawPack();
  f.DrawCard(210, 145, KingOfHearts);
  f.DrawCard(225, 165, QueenOfSpades);
}

// The colour of the dpr x dpr block of logical pixel (x, y), or an invalid
// colour when the block is not of one colour.
QColor Block(const QImage& img, int dpr, int x, int y) {
  const QRgb first = img.pixel(x * dpr, y * dpr);
  for (int dy = 0; dy < dpr; ++dy)
    for (int dx = 0; dx < dpr; ++dx)
      if (img.pixel(x * dpr + dx, y * dpr + dy) != first) return {};
  return QColor(first);
}

class TableAtRatio2 : public testing::Test {
 protected:
  void SetUp() override {
    PaintScene(one);
    PaintScene(two);
  }
  const QImage& One() { return one.Table().Image(); }
  const QImage& Two() { return two.Table().Image(); }
  TMainForm one{1}, two{2};
};

TEST_F(TableAtRatio2, PictureIsTwiceAsLargeAndSaved) {
  EXPECT_EQ(One().size(), QSize(522, 390));
  EXPECT_EQ(Two().size(), QSize(1044, 780));
  EXPECT_EQ(Two().devicePixelRatio(), 2.0);
  EXPECT_TRUE(One().save(QStringLiteral(VESK_ARTIFACTS "/table_ratio1.png")));
  EXPECT_TRUE(Two().save(QStringLiteral(VESK_ARTIFACTS "/table_ratio2.png")));
}

TEST_F(TableAtRatio2, FramesAndCutCornersFallOnDoubledPositions) {
  const QColor black(Qt::black);
  struct Pixel {
    const char* label;
    int x, y;
    QColor want;
  };
  const Pixel pixels[] = {
      {"answer: left edge", 225, 200, black},
      {"answer: right edge", 295, 200, black},
      {"answer: top edge", 250, 165, black},
      {"answer: bottom edge", 250, 260, black},
      {"answer: top left corner", 225, 165, TableGreen},
      {"answer: top right corner", 295, 165, TableGreen},
      {"answer: bottom left corner", 225, 260, TableGreen},
      {"answer: bottom right corner", 295, 260, TableGreen},
      {"lead: left edge beside the answer", 210, 200, black},
      {"lead: top left corner", 210, 145, TableGreen},
      {"lead: top edge", 240, 145, black},
      {"lead: right edge above the answer", 280, 160, black},
      {"pack top layer: top left corner", 11, 3, TableGreen},
      {"pack top layer: top edge", 50, 3, black},
      {"pack top layer: left edge", 11, 40, black},
      {"pack top layer: bottom right corner", 106, 73, TableGreen},
      {"pack bottom layer: right edge", 120, 50, black},
      {"pack bottom layer: bottom right corner", 120, 80, TableGreen},
      {"trump card: left edge below the pack", 37, 120, black},
      {"trump card: right edge below the pack", 107, 120, black},
      {"trump card: bottom edge", 70, 140, black},
      {"trump card: bottom left corner", 37, 140, TableGreen},
      {"trump card: bottom right corner", 107, 140, TableGreen},
      {"table left of the answer", 224, 250, TableGreen},
      {"table below the answer", 260, 261, TableGreen},
      {"table right of the pack", 121, 50, TableGreen},
      {"table below the trump card", 70, 141, TableGreen},
  };
  for (const Pixel& p : pixels) {
    SCOPED_TRACE(p.label);
    EXPECT_EQ(QColor(One().pixel(p.x, p.y)), p.want);
    EXPECT_EQ(Block(Two(), 2, p.x, p.y), p.want);
  }
}

TEST_F(TableAtRatio2, OutsideThePicturesEveryBlockIsTheRatio1Pixel) {
  // The frame and the table around it: everything but the inside of a picture.
  auto insidePicture = [](int x, int y) {
    auto in = [&](int l, int t, int w, int h) { return x > l && x < l + w - 1 && y > t && y < t + h - 1; };
    if (in(210, 145, CardWidth, CardHeight) || in(225, 165, CardWidth, CardHeight) ||
        in(TrumpCardCorner.X, TrumpCardCorner.Y, CardWidth, CardHeight))
      return true;
    for (int n = 0; n <= 28; ++n)
      if (in(25 - n / 2, 10 - n / 4, BackWidth, BackHeight)) return true;
    return false;
  };
  int checked = 0, wrong = 0;
  for (int y = 0; y < 390; ++y)
    for (int x = 0; x < 522; ++x) {
      if (insidePicture(x, y)) continue;
      ++checked;
      if (Block(Two(), 2, x, y) != QColor(One().pixel(x, y))) ++wrong;
    }
  EXPECT_GT(checked, 150000);
  EXPECT_EQ(wrong, 0);
}

TEST_F(TableAtRatio2, CardsArePaintedAtFullResolutionNotBlownUp) {
  // Inside the answer card, away from its frame.
  const QRect face(226 * 2, 166 * 2, 69 * 2, 94 * 2);
  const QImage blownUp = One().scaled(Two().size(), Qt::IgnoreAspectRatio, Qt::FastTransformation);
  int differing = 0, mixedBlocks = 0;
  for (int y = face.top(); y <= face.bottom(); ++y)
    for (int x = face.left(); x <= face.right(); ++x)
      if (Two().pixel(x, y) != blownUp.pixel(x, y)) ++differing;
  for (int y = 166; y < 260; ++y)
    for (int x = 226; x < 295; ++x)
      if (!Block(Two(), 2, x, y).isValid()) ++mixedBlocks;
  // Edges of the pips and indices at least: detail finer than a logical pixel.
  EXPECT_GT(differing, 100) << "the ratio-2 card is the ratio-1 card scaled up";
  EXPECT_GT(mixedBlocks, 50) << "no detail finer than a logical pixel on the card";
}

TEST_F(TableAtRatio2, SavingAndRestoringUnderAnAnswerIsExact) {
  // As taking a laid answer back does: the led card must come back pixel for pixel.
  TMainForm f(2);
  ASSERT_TRUE(f.FormCreate(1));
  f.DrawCard(210, 145, KingOfHearts);
  const QImage before = f.Table().Image().copy();
  const Rect slot = CardAt({225, 165});
  f.BG0.Picture.CopyRect(CardRect, f.Table(), slot);
  f.DrawCard(225, 165, QueenOfSpades);
  ASSERT_NE(f.Table().Image(), before);
  f.Table().CopyRect(slot, f.BG0.Picture, CardRect);
  EXPECT_EQ(f.Table().Image(), before);
}

// Logical pixels that are table green at ratio 1 but not a green block at ratio 2.
int GreenOnlyAtRatio1(const QImage& one, const QImage& two) {
  int wrong = 0;
  for (int y = 0; y < one.height(); ++y)
    for (int x = 0; x < one.width(); ++x)
      if (QColor(one.pixel(x, y)) == TableGreen && Block(two, 2, x, y) != TableGreen) ++wrong;
  return wrong;
}

TEST(TableAtBothRatios, AWholeDealPaintsTheSameTableAtRatio1And2) {
  // The same seed and the same keys play the same deal; after every event the
  // table must be cleared, saved and restored at the same logical pixels.
  TMainForm one(1), two(2);
  ASSERT_TRUE(one.FormCreate(7));
  ASSERT_TRUE(two.FormCreate(7));
  one.mnStartClick();
  two.mnStartClick();
  auto both = [&](const std::function<void(TMainForm&)>& event, const std::string& what) {
    event(one);
    event(two);
    ASSERT_EQ(one.StBar.Panels, two.StBar.Panels) << what;
    ASSERT_EQ(GreenOnlyAtRatio1(one.Table().Image(), two.Table().Image()), 0) << what;
  };
  auto key = [](int k, bool shift) {
    return [=](TMainForm& f) {
      if (const auto p = KeyPoint(f, {k, shift})) f.PaintBoxMouseUp(p->X, p->Y);
    };
  };
  bool ended = false;
  for (int round = 1; round <= 60 && !ended; ++round) {
    const std::string at = "round " + std::to_string(round);
    // Laying a card and taking it back again exercises the saved table pieces.
    both(key(1, false), at + ", key 1");
    both(key(1, true), at + ", Shift+1");
    both(key(1, false), at + ", key 1 again");
    both(key(2, false), at + ", key 2");
    both(key(3, false), at + ", key 3");
    both([](TMainForm& f) { f.Button3Click(); }, at + ", Continue");
    ended = one.Status(0).find("play is finished") != std::string::npos;
  }
  EXPECT_TRUE(ended) << "the deal did not end";
}

}  // namespace
}  // namespace vesk
