// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QDir>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <tuple>
#include <vector>

#include "canvas/canvas.h"
#include "card_art/card_art.h"
#include "support/picture_difference.h"
#include "support/row_name.h"

namespace vesk {
namespace {

using test::MeanDifference;

// Checks the pictures that PaintPicture and PaintProgramPicture return by reading their pixels,
// often at device ratios 1 and 2. Faces supplies names with suit and rank, and AllPictures builds
// on it to add the card backs, the empty slot and the window mark. Count, FindBlots and InkBands
// turn an image into numbers (coloured pixels, pips, bands of ink) that the tests compare with
// limits scaled by the ratio. No test leaves state for another, so their order does not matter.
// The last one writes sheets to disk for a person to look at.
struct Named {
  std::string name;
  int w, h;
};

struct Face {
  std::string name;
  // Rank 10 to 12 are jack, queen and king, 13 is the ten and 14 the ace, so a rank above 9 is not
  // the number of pips.
  int suit, rank;
};

// In the order the table loads them: spades, hearts, clubs, diamonds; six to ace.
std::vector<Face> Faces() {
  // The number in a name is suit * 10 + rank - 6: the ace of suit 2 is 20 + 8, CARD28. A number
  // ending in 9 never occurs, and the list holds 36 faces.
  std::vector<Face> out;
  for (int suit = 0; suit < 4; ++suit)
    for (int rank = 6; rank <= 14; ++rank)
      out.push_back({"CARD" + std::to_string(suit * 10 + rank - 6), suit, rank});
  return out;
}

std::vector<Named> AllPictures() {
  std::vector<Named> out;
  for (const Face& f : Faces()) out.push_back({f.name, CardWidth, CardHeight});
  out.push_back({"SKIN0", CardWidth, CardHeight});
  out.push_back({"EMPTY0", CardWidth, CardHeight});
  // The pictures as wide as a card must stay ahead of these last two: PicturesAreStableAndDistinct
  // uses one index both for its filtered list and for this one.
  out.push_back({"SKINT0", BackWidth, BackHeight});
  out.push_back({"BRKWIN", WindowMarkWidth, WindowMarkHeight});
  return out;
}

// The limits leave a gap between red and black. White passes neither test, nor does a pale edge
// pixel such as (200, 150, 150), so smoothed edges are not taken for ink of the wrong colour.
bool IsRed(QRgb c) { return qRed(c) > 150 && qGreen(c) < 110 && qBlue(c) < 110; }
bool IsBlack(QRgb c) { return qRed(c) < 100 && qGreen(c) < 100 && qBlue(c) < 100; }
bool RedSuit(int suit) { return suit == 1 || suit == 3; }

// Physical pixels of the logical rectangle (x, y, w, h) that satisfy the test.
int Count(const QImage& img, QRect logical, const std::function<bool(QRgb)>& test) {
  const int d = static_cast<int>(img.devicePixelRatio());
  int n = 0;
  // QRect::bottom() is top + height - 1, so 1 is added before scaling. For IndexTopLeft at ratio 2
  // the rows run from 0 to 57, which is 29 * 2 rows.
  for (int y = logical.top() * d; y < (logical.bottom() + 1) * d; ++y)
    for (int x = logical.left() * d; x < (logical.right() + 1) * d; ++x) n += test(img.pixel(x, y));
  return n;
}

// The corner indices: rank over suit sign, top left and turned bottom right.
const QRect IndexTopLeft(0, 0, 16, 29);
// Ends at 55 + 16 = 71 and 67 + 29 = 96, twice the centre (35.5, 48) that the pip test expects, so
// it is the upper rectangle turned about the middle of the card.
const QRect IndexBottomRight(55, 67, 16, 29);

// Pips: the connected blots of suit colour outside the two indices.
struct Blots {
  int count = 0;
  QRect bounds;  // of all blots, in physical pixels
};

// Flood fill over the pixels of the suit's colour. It works in physical pixels, so callers must
// divide by the ratio or scale their limits.
Blots FindBlots(const QImage& img, int suit) {
  const int d = static_cast<int>(img.devicePixelRatio());
  const int w = img.width(), h = img.height();
  const QRect a(IndexTopLeft.topLeft() * d, IndexTopLeft.size() * d);
  const QRect b(IndexBottomRight.topLeft() * d, IndexBottomRight.size() * d);
  // A set entry means ink that no blot has claimed yet, so the map also serves as the record of
  // visited pixels.
  std::vector<char> ink(w * h, 0);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      const QRgb c = img.pixel(x, y);
      ink[y * w + x] = !a.contains(x, y) && !b.contains(x, y) && (RedSuit(suit) ? IsRed(c) : IsBlack(c));
    }
  Blots out;
  std::vector<int> stack;
  for (int start = 0; start < w * h; ++start) {
    if (!ink[start]) continue;
    int size = 0;
    QRect box;
    stack.push_back(start);
    // The mark is cleared when a pixel is pushed, not when it is popped. Otherwise several
    // neighbours could push the same pixel and size would come out too large.
    ink[start] = 0;
    while (!stack.empty()) {
      const int i = stack.back();
      stack.pop_back();
      ++size;
      // A default QRect is null, and uniting it with another gives that other one, so the first
      // pixel needs no special case.
      box |= QRect(i % w, i / w, 1, 1);
      const int x = i % w, y = i / w;
      for (auto [nx, ny] : {std::pair{x - 1, y}, {x + 1, y}, {x, y - 1}, {x, y + 1}}) {
        // The range checks must come before the read of ink, since a neighbour of an edge pixel
        // may lie outside the image.
        if (nx < 0 || ny < 0 || nx >= w || ny >= h || !ink[ny * w + nx]) continue;
        ink[ny * w + nx] = 0;
        stack.push_back(ny * w + nx);
      }
    }
    // The limit is 4 pixels at ratio 1 and 16 at ratio 2. A blot below it also stays out of the
    // bounds, so a speck near the edge cannot shift the measured centre.
    if (size < 4 * d * d) continue;  // a stray edge pixel is no pip
    ++out.count;
    out.bounds |= box;
  }
  return out;
}

TEST(CardArt, EveryNameHasItsSizeAtBothRatios) {
  for (int dpr : {1, 2})
    for (const Named& n : AllPictures()) {
      SCOPED_TRACE(n.name + " at ratio " + std::to_string(dpr));
      const QImage img = PaintPicture(n.name, dpr);
      // An assertion rather than an expectation: with no picture, the checks below would only
      // repeat the same failure.
      ASSERT_FALSE(img.isNull());
      EXPECT_EQ(img.width(), n.w * dpr);
      EXPECT_EQ(img.height(), n.h * dpr);
      EXPECT_EQ(img.devicePixelRatio(), dpr);
      EXPECT_EQ(img.format(), QImage::Format_RGB32);
    }
}

struct UnknownNameRow {
  const char* label;
  const char* name;
};
// Valid face numbers are suit * 10 plus 0 to 8. A last digit of 9 would mean rank 15, past the
// ace, and 40 would mean a fifth suit.
const UnknownNameRow kUnknownNameRows[] = {
    {"no tenth rank", "CARD9"},         {"no tenth rank of hearts", "CARD19"},
    {"past the last face", "CARD39"},   {"no fifth suit", "CARD40"},
    {"negative", "CARD-1"},             {"signed", "CARD+1"},
    {"leading zero", "CARD05"},         {"trailing letter", "CARD1x"},
    {"no number", "CARD"},              {"three digits", "CARD100"},
    {"names are upper case", "card0"},  {"leading blank", " CARD0"},
    {"one back only", "SKIN1"},         {"no such picture", "FOO"},
    {"empty name", ""},
};

class UnknownNamesGiveNoPicture : public ::testing::TestWithParam<UnknownNameRow> {};

TEST_P(UnknownNamesGiveNoPicture, Row) {
  EXPECT_TRUE(PaintPicture(GetParam().name, 1).isNull()) << '"' << GetParam().name << '"';
}
INSTANTIATE_TEST_SUITE_P(CardArt, UnknownNamesGiveNoPicture, ::testing::ValuesIn(kUnknownNameRows),
                         test::ByLabel());

TEST(CardArt, RatioZeroGivesNoPicture) {
  EXPECT_TRUE(PaintPicture("CARD0", 0).isNull());
}

TEST(CardArt, SuitColoursOnIndicesAndPips) {
  for (int dpr : {1, 2})
    for (const Face& f : Faces()) {
      SCOPED_TRACE(f.name + " at ratio " + std::to_string(dpr));
      const QImage img = PaintPicture(f.name, dpr);
      for (QRect index : {IndexTopLeft, IndexBottomRight}) {
        const auto own = RedSuit(f.suit) ? IsRed : IsBlack;
        const auto other = RedSuit(f.suit) ? IsBlack : IsRed;
        // The limit is an area, so it grows with the square of the ratio: 20 pixels at ratio 1, 80
        // at ratio 2.
        EXPECT_GT(Count(img, index, own), 20 * dpr * dpr);
        EXPECT_EQ(Count(img, index, other), 0);
      }
      // Number cards and aces show nothing but the suit's colour on white.
      if (f.rank == 13 || f.rank == 14 || f.rank < 10) {
        // Ranks 10 to 12 are left out because the court panels may use other colours than the
        // suit's own.
        const QRect whole(0, 0, CardWidth, CardHeight);
        EXPECT_EQ(Count(img, whole, RedSuit(f.suit) ? IsBlack : IsRed), 0);
      }
    }
}

TEST(CardArt, NumberCardsShowTheirPipsAndAcesOneLargePip) {
  for (int dpr : {1, 2})
    for (const Face& f : Faces()) {
      // Court cards have a panel in place of pips, so counting blots on them would say nothing.
      if (f.rank >= 10 && f.rank <= 12) continue;
      SCOPED_TRACE(f.name + " at ratio " + std::to_string(dpr));
      const Blots blots = FindBlots(PaintPicture(f.name, dpr), f.suit);
      if (f.rank == 14) {
        EXPECT_GE(blots.bounds.width(), 20 * dpr);
        // QRect::center() rounds to a whole pixel: a span from 0 to 70 gives 35, not 35.5. The
        // tolerance of one logical pixel absorbs this.
        EXPECT_NEAR(blots.bounds.center().x() / double(dpr), 35.5, 1.0);
        EXPECT_NEAR(blots.bounds.center().y() / double(dpr), 48, 1.0);
      } else {
        // For ranks 6 to 9 the rank is the pip count. The ten has rank 13 and needs its own case.
        EXPECT_EQ(blots.count, f.rank == 13 ? 10 : f.rank);
        // The pips fill the middle of the card, the same margin all round.
        EXPECT_NEAR(blots.bounds.center().x() / double(dpr), 35.5, 1.0);
        EXPECT_NEAR(blots.bounds.center().y() / double(dpr), 48, 1.0);
        EXPECT_GT(blots.bounds.height(), 60 * dpr);
      }
    }
}

TEST(CardArt, CourtCardsDifferFromEachOtherBeyondTheirIndices) {
  // Jack, queen and king of one suit: the panels themselves must differ, not just the letters.
  for (int suit = 0; suit < 4; ++suit) {
    // Jack, queen and king are offsets 4 to 6, so suit 2 gives CARD24 to CARD26. The cut spans x
    // from 16 to 54, exactly the columns between the two indices, which keeps the differing
    // letters out of the comparison.
    QImage panels[3];
    for (int k = 0; k < 3; ++k)
      panels[k] = PaintPicture("CARD" + std::to_string(suit * 10 + 4 + k), 1).copy(16, 11, 39, 74);
    for (int a = 0; a < 3; ++a)
      for (int b = a + 1; b < 3; ++b)
        EXPECT_GT(MeanDifference(panels[a], panels[b]), 2.0) << "suit " << suit << " court " << a << " vs " << b;
  }
}

TEST(CardArt, CornersAreWhiteAndTheBottomIndexIsTheTopOneTurned) {
  for (int dpr : {1, 2})
    for (const Named& n : AllPictures()) {
      SCOPED_TRACE(n.name + " at ratio " + std::to_string(dpr));
      const QImage img = PaintPicture(n.name, dpr);
      const QRgb expected = n.name == "BRKWIN" ? TableGreen.rgb() : qRgb(255, 255, 255);
      for (QPoint c : {QPoint(0, 0), QPoint(img.width() - 1, 0), QPoint(0, img.height() - 1),
                       QPoint(img.width() - 1, img.height() - 1)})
        EXPECT_EQ(img.pixel(c), expected) << c.x() << "," << c.y();
      // rfind with start position 0 can match only at the beginning, so this is a prefix test.
      // Backs, slot and mark have no indices to compare.
      if (n.name.rfind("CARD", 0) != 0) continue;
      const QImage top = img.copy(QRect(IndexTopLeft.topLeft() * dpr, IndexTopLeft.size() * dpr));
      const QImage bottom = img.copy(QRect(IndexBottomRight.topLeft() * dpr, IndexBottomRight.size() * dpr));
      // Mirroring along both axes equals a turn by half a circle. The match must be exact, pixel
      // for pixel.
      EXPECT_EQ(top.mirrored(true, true), bottom);
    }
}

// The bands of rows that hold ink in a picture, top to bottom, in device
// pixels, each with the widest span of ink along one of its rows.
struct Band {
  // Both rows are inclusive: a band of a single row has top equal to bottom and a height of 1.
  int top, bottom, width;
  int Height() const { return bottom - top + 1; }
};

// A row without ink closes the current band, and the next row with ink opens a new one. Parts of
// an index therefore count separately only if at least one blank row lies between them.
std::vector<Band> InkBands(const QImage& img) {
  std::vector<Band> out;
  bool inBand = false;
  for (int y = 0; y < img.height(); ++y) {
    int first = -1, last = -1;
    for (int x = 0; x < img.width(); ++x) {
      const QRgb c = img.pixel(x, y);
      // The darkest channel decides, so red and black both count as ink although red has one
      // bright channel, while white has 255 in all three.
      if (std::min({qRed(c), qGreen(c), qBlue(c)}) < 160) {
        if (first < 0) first = x;
        last = x;
      }
    }
    if (first < 0) {
      inBand = false;
      continue;
    }
    if (!inBand) out.push_back({y, y, 0});
    inBand = true;
    out.back().bottom = y;
    // The span runs from first to last ink and includes gaps between them: ink from column 4 to
    // column 10 gives 7, however little lies between.
    out.back().width = std::max(out.back().width, last - first + 1);
  }
  return out;
}

// Where only a card's lower part shows, what one sees is its bottom index:
// the top one turned. A 9 turned shows the figure of a 6, so the line under
// the figure must say which is which, at every ratio and in both corners.
TEST(CardArt, SixAndNineReadDifferentlyTurnedHalfACircle) {
  for (int dpr : {1, 2})
    for (int suit = 0; suit < 4; ++suit) {
      const std::string at = "suit " + std::to_string(suit) + " at ratio " + std::to_string(dpr);
      auto index = [&](int rank, QRect corner) {
        const QImage img = PaintPicture("CARD" + std::to_string(suit * 10 + rank - 6), dpr);
        return img.copy(QRect(corner.topLeft() * dpr, corner.size() * dpr));
      };
      // A line is at most one logical pixel high and at least five wide: at ratio 2, up to 2 rows
      // and 10 or more columns. The height separates it from figures and suit signs.
      auto isLine = [&](const Band& b) { return b.Height() <= dpr && b.width >= 5 * dpr; };

      // The 6 read upright: figure, the line under it, then the suit sign.
      const std::vector<Band> six = InkBands(index(6, IndexTopLeft));
      // Must stop the test on failure, because the entries are indexed below and a shorter list
      // would be read past its end.
      ASSERT_EQ(six.size(), 3u) << at << ": the 6's index";
      EXPECT_FALSE(isLine(six[0])) << at;
      EXPECT_TRUE(isLine(six[1])) << at << ": the 6's figure is underlined";

      // The 9's index turned half a circle: suit sign, line, figure. The line
      // now lies over the figure, so it cannot pass for the 6 above.
      const std::vector<Band> nineTurned = InkBands(index(9, IndexTopLeft).mirrored(true, true));
      ASSERT_EQ(nineTurned.size(), 3u) << at << ": the 9's index turned";
      EXPECT_TRUE(isLine(nineTurned[1])) << at << ": the 9's figure is underlined";
      EXPECT_FALSE(isLine(nineTurned[2])) << at;
      EXPECT_LT(nineTurned[1].bottom, nineTurned[2].top) << at << ": the line lies over the turned figure";
      EXPECT_GT(six[1].top, six[0].bottom) << at << ": the line lies under the upright figure";

      // The corner that shows under the pack is the 9's bottom right: it holds the same.
      const std::vector<Band> nineBottom = InkBands(index(9, IndexBottomRight));
      // This corner is cut out without mirroring, since it is already printed turned. The order is
      // again sign, line, figure, with the line at index 1.
      ASSERT_EQ(nineBottom.size(), 3u) << at << ": the 9's bottom index";
      EXPECT_TRUE(isLine(nineBottom[1])) << at;

      // Figures that cannot be mistaken turned carry no line: figure, then sign.
      for (int rank : {7, 8}) {
        const std::vector<Band> plain = InkBands(index(rank, IndexTopLeft));
        EXPECT_EQ(plain.size(), 2u) << at << ": the " << rank << "'s index";
      }
    }
}

TEST(CardArt, PicturesAreStableAndDistinct) {
  std::vector<QImage> pictures;
  for (const Named& n : AllPictures()) {
    if (n.w != CardWidth) continue;
    pictures.push_back(PaintPicture(n.name, 1));
    EXPECT_EQ(pictures.back(), PaintPicture(n.name, 1)) << n.name << " painted twice";
  }
  // 36 faces, SKIN0 and EMPTY0. The exact count also guarantees that the filter dropped just the
  // last two entries, so index a below names the right picture.
  ASSERT_EQ(pictures.size(), 38u);
  for (size_t a = 0; a < pictures.size(); ++a)
    for (size_t b = a + 1; b < pictures.size(); ++b)
      EXPECT_NE(pictures[a], pictures[b]) << AllPictures()[a].name << " vs " << AllPictures()[b].name;
}

bool Blue(QRgb c) { return qBlue(c) > 110 && qRed(c) < 80 && qGreen(c) < 110; }
bool DarkGreen(QRgb c) { return qGreen(c) > 50 && qGreen(c) < 120 && qRed(c) < 40 && qBlue(c) < 50; }
bool LightGreen(QRgb c) { return qGreen(c) > 160 && qRed(c) < 140 && qBlue(c) < 140; }
// Compared exactly, unlike the colour ranges above, so a sample point must lie on plain ground and
// not on a smoothed edge.
bool IsTableGreen(QRgb c) { return c == TableGreen.rgb(); }

struct ColourRow {
  const char* label;
  const char* name;
  // Logical coordinates. The test scales them, so one row serves both ratios.
  int x, y;
  bool (*colour)(QRgb);
};
const ColourRow kColourRows[] = {
    {"back: blue border, left", "SKIN0", 4, 48, Blue},
    {"back: blue border, bottom", "SKIN0", 35, 92, Blue},
    {"sideways back: blue border", "SKINT0", 48, 4, Blue},
    {"empty slot: dark field", "EMPTY0", 35, 48, DarkGreen},
    {"empty slot: dark field, corner", "EMPTY0", 10, 10, DarkGreen},
    {"empty slot: ring", "EMPTY0", 55, 48, LightGreen},
    {"window mark: green ground, left", "BRKWIN", 2, 25, IsTableGreen},
    {"window mark: green ground, top right", "BRKWIN", 67, 3, IsTableGreen},
};

// The back, the empty slot and the window mark show their colours.
class PartsShowTheirColours : public ::testing::TestWithParam<std::tuple<ColourRow, int>> {};

TEST_P(PartsShowTheirColours, Row) {
  // Combine pairs each of the 8 rows with both ratios, giving 16 cases.
  const auto& [r, dpr] = GetParam();
  const QImage img = PaintPicture(r.name, dpr);
  // The middle of the logical pixel, so edges at ratio 2 do not decide.
  EXPECT_TRUE(r.colour(img.pixel(r.x * dpr + dpr / 2, r.y * dpr + dpr / 2)));
}
INSTANTIATE_TEST_SUITE_P(CardArt, PartsShowTheirColours,
                         ::testing::Combine(::testing::ValuesIn(kColourRows), ::testing::Values(1, 2)),
                         [](const ::testing::TestParamInfo<std::tuple<ColourRow, int>>& p) {
                           // The ratio must be part of the name: each label occurs twice, and
                           // GoogleTest requires unique names within a suite.
                           return test::RowName(std::string(std::get<0>(p.param).label) + " at ratio " +
                                                std::to_string(std::get<1>(p.param)));
                         });

TEST(CardArt, SidewaysBackIsTheBackTurned) {
  for (int dpr : {1, 2}) {
    const QImage back = PaintPicture("SKIN0", dpr), side = PaintPicture("SKINT0", dpr);
    // Either direction of turning is accepted, but the result must equal the sideways picture in
    // every pixel.
    const QImage right = back.transformed(QTransform().rotate(90));
    const QImage left = back.transformed(QTransform().rotate(270));
    EXPECT_TRUE(side == right || side == left) << "ratio " << dpr;
  }
}

TEST(CardArt, DenseScreensGetTheSamePictureInFullDetail) {
  for (const Named& n : AllPictures()) {
    SCOPED_TRACE(n.name);
    QImage one = PaintPicture(n.name, 1), two = PaintPicture(n.name, 2);
    // With both ratios set to 1, the images are handled as plain pixels in the scaling and
    // comparison below.
    one.setDevicePixelRatio(1);
    two.setDevicePixelRatio(1);
    // Not a small picture blown up...
    const QImage blownUp = one.scaled(one.size() * 2, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    // Fast scaling by two repeats each pixel as a 2 by 2 block. A painter that merely enlarged the
    // small picture would give a difference of 0 here.
    EXPECT_GT(MeanDifference(two, blownUp), 0.5);
    // ...but the same design at twice the pixels: averaged down, it matches the small one.
    const QImage averaged = two.scaled(one.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    EXPECT_LT(MeanDifference(averaged, one), 10.0);
  }
}

TEST(CardArt, ProgramPictureIsASquareWithClearCorners) {
  for (auto [size, dpr] : {std::pair{16, 1}, {48, 1}, {91, 2}, {256, 1}}) {
    SCOPED_TRACE(std::to_string(size) + " at ratio " + std::to_string(dpr));
    const QImage img = PaintProgramPicture(size, dpr);
    ASSERT_EQ(img.size(), QSize(size * dpr, size * dpr));
    EXPECT_EQ(img.devicePixelRatio(), dpr);
    EXPECT_EQ(qAlpha(img.pixel(0, 0)), 0) << "rounded corner";
    EXPECT_EQ(qAlpha(img.pixel(img.width() / 2, img.height() / 2)), 255) << "opaque middle";
    const QImage rgb = img.convertToFormat(QImage::Format_RGB32);
    // The red card is required from size 32 up, so the 16 pixel picture is not held to it.
    if (size >= 32) {
      EXPECT_GT(Count(rgb, QRect(0, 0, size, size), IsRed), 0) << "the red card of the fan";
    }
  }
  EXPECT_TRUE(PaintProgramPicture(0, 1).isNull());
}

// Sheets of every picture framed as the table frames them, for the eye.
QImage Sheet(int dpr) {
  constexpr int gap = 8, cellW = CardWidth + gap, cellH = CardHeight + gap;
  Canvas sheet(gap + 9 * cellW, gap + 5 * cellH, dpr);
  // The ground has to be painted first: framed changes the pen and brush of the sheet and does not
  // restore them.
  sheet.BrushColor = TableGreen;
  sheet.PenColor = TableGreen;
  sheet.Rectangle(0, 0, sheet.Width(), sheet.Height());
  auto framed = [&](int x, int y, const QImage& pic, bool frame) {
    sheet.Draw(x, y, pic);
    if (!frame) return;
    // Divided by the ratio because the canvas is addressed in logical units, while QImage::width()
    // counts physical pixels.
    const int w = static_cast<int>(pic.width() / pic.devicePixelRatio());
    const int h = static_cast<int>(pic.height() / pic.devicePixelRatio());
    sheet.BrushSolid = false;
    sheet.PenColor = Qt::black;
    sheet.RoundRect(x, y, x + w, y + h);
    // The four corner pixels lie outside the rounded frame, yet the card pictures are white there.
    // Painting them green lets the table show through.
    for (QPoint c : {QPoint(x, y), QPoint(x + w - 1, y), QPoint(x, y + h - 1), QPoint(x + w - 1, y + h - 1)})
      sheet.SetPixel(c.x(), c.y(), TableGreen);
  };
  int i = 0;
  for (const Face& f : Faces()) {
    // Nine cards to a row, one suit each: i = 20 lands in column 2 of row 2, which is CARD22.
    framed(gap + (i % 9) * cellW, gap + (i / 9) * cellH, PaintPicture(f.name, dpr), true);
    ++i;
  }
  const int y = gap + 4 * cellH;
  framed(gap, y, PaintPicture("SKIN0", dpr), true);
  framed(gap + cellW, y, PaintPicture("EMPTY0", dpr), true);
  framed(gap + 2 * cellW, y, PaintPicture("SKINT0", dpr), true);
  // Placed by BackWidth because the sideways back before it is not as wide as a card cell. The
  // mark gets no frame.
  framed(gap + 2 * cellW + BackWidth + gap, y, PaintPicture("BRKWIN", dpr), false);
  return sheet.Image();
}

TEST(CardArt, WritesSheetsForTheEye) {
  ASSERT_TRUE(QDir().mkpath(VESK_ARTIFACTS));
  const QString dir = QString(VESK_ARTIFACTS) + "/";
  EXPECT_TRUE(Sheet(1).save(dir + "cards-x1.png"));
  EXPECT_TRUE(Sheet(2).save(dir + "cards-x2.png"));

  // Six pictures need seven gaps of 8: 571 + 56 = 627 pixels wide. The height is the largest
  // picture plus 8 above and below.
  QImage icons(16 + 32 + 48 + 91 + 128 + 256 + 7 * 8, 256 + 16, QImage::Format_ARGB32_Premultiplied);
  icons.fill(QColor(0xEF, 0xEF, 0xEF));
  {
    // The inner block ends the painter before the image is saved, so that all drawing is finished
    // by then.
    QPainter p(&icons);
    int x = 8;
    for (int size : {16, 32, 48, 91, 128, 256}) {
      p.drawImage(QPoint(x, 8), PaintProgramPicture(size, 1));
      x += size + 8;
    }
  }
  EXPECT_TRUE(icons.save(dir + "program-picture.png"));
  EXPECT_TRUE(PaintProgramPicture(91, 2).save(dir + "program-picture-91-x2.png"));
}

}  // namespace
}  // namespace vesk
