// A large canvas whose first drawing is green all over gets that green on
// another thread. Whatever is done with it at once (drawn on, read, copied
// from, copied, moved, assigned over, destroyed) must see the green finished:
// the same pixels as a canvas painted green on the spot. Images are compared
// from the last row up, the part such a fill writes last.
#include <gtest/gtest.h>

#include <QImage>

#include <functional>
#include <memory>
#include <string>

#include "table/recorded_canvas.h"
#include "table/tmainform.h"

namespace vesk {
namespace {

constexpr int W = 522, H = 390;

std::string LastDifference(const QImage& a, const QImage& b) {
  if (a.size() != b.size() || a.format() != b.format()) return "size or format";
  for (int y = a.height(); y-- > 0;)
    for (int x = a.width(); x-- > 0;)
      if (a.pixel(x, y) != b.pixel(x, y))
        return "device pixel (" + std::to_string(x) + ", " + std::to_string(y) + ")";
  return {};
}

void Green(RecordedCanvas& c) {
  c.BrushColor = TableGreen;
  c.BrushSolid = true;
  c.PenColor = TableGreen;
  c.Rectangle(0, 0, c.Width(), c.Height());
}

// The table's canvas as the form makes it: not white, then green all over.
std::unique_ptr<RecordedCanvas> Ahead(PaintLog& log, int dpr) {
  auto c = std::make_unique<RecordedCanvas>(log, 0, W, H, dpr, false);
  Green(*c);
  return c;
}
// The same green written on the spot, over white.
std::unique_ptr<RecordedCanvas> OnTheSpot(PaintLog& log, int dpr) {
  auto c = std::make_unique<RecordedCanvas>(log, 0, W, H, dpr, true);
  Green(*c);
  return c;
}

QImage Picture(int dpr) {
  QImage p(20 * dpr, 10 * dpr, QImage::Format_RGB32);
  for (int y = 0; y < p.height(); ++y)
    for (int x = 0; x < p.width(); ++x) p.setPixel(x, y, qRgb(9 * x % 256, 20 * y % 256, 77));
  p.setDevicePixelRatio(dpr);
  return p;
}

// Something done with a freshly greened canvas at once; what it shows after,
// looked at while the canvas still lives (its end would wait for the fill).
// log is its own log; it may make other canvases in it (index 1 on).
using Use = std::function<QImage(std::unique_ptr<RecordedCanvas>& c, PaintLog& log, int dpr)>;

struct GreenAheadCase {
  const char* name;
  Use use;
};

const GreenAheadCase Cases[] = {
    {"DrawnOnAtTheBottom",
     [](auto& c, PaintLog&, int dpr) {
       c->Draw(W - 20, H - 10, Picture(dpr), 1);
       return c->Image();
     }},
    {"FilledAtTheBottom",
     [](auto& c, PaintLog&, int) {
       c->BrushColor = Qt::red;
       c->PenColor = Qt::blue;
       c->Rectangle(W - 30, H - 8, W, H);
       return c->Image();
     }},
    {"GreenAgainAtTheBottom",
     [](auto& c, PaintLog&, int) {
       c->SetPixel(W - 1, H - 1, Qt::yellow);
       Green(*c);
       return c->Image();
     }},
    {"PixelSetAtTheEnd",
     [](auto& c, PaintLog&, int) {
       c->SetPixel(W - 1, H - 1, Qt::yellow);
       return c->Image();
     }},
    {"PixelRead",
     [](auto& c, PaintLog&, int) {
       QImage one(1, 1, QImage::Format_RGB32);
       one.setPixel(0, 0, c->Pixel(W - 1, H - 1).rgb());
       return one;
     }},
    {"ImageRead", [](auto& c, PaintLog&, int) { return c->Image(); }},
    {"CopiedFrom",
     [](auto& c, PaintLog& log, int dpr) {
       RecordedCanvas other(log, 1, 40, 20, dpr);
       other.CopyRect(Rect{0, 0, 40, 20}, *c, Rect{W - 40, H - 20, W, H});
       return other.Image();
     }},
    {"CopiedOnto",
     [](auto& c, PaintLog& log, int dpr) {
       RecordedCanvas other(log, 1, 40, 20, dpr);
       other.BrushColor = Qt::magenta;
       other.Rectangle(0, 0, 40, 20);
       c->CopyRect(Rect{W - 40, H - 20, W, H}, other, Rect{0, 0, 40, 20});
       return c->Image();
     }},
    {"Copied",
     [](auto& c, PaintLog&, int) {
       const RecordedCanvas copy(*c);
       return copy.Image();
     }},
    {"CopiedThenOriginalDropped",
     [](auto& c, PaintLog&, int) {
       const RecordedCanvas copy(*c);
       c.reset();
       return copy.Image();
     }},
    {"Moved",
     [](auto& c, PaintLog&, int) {
       const RecordedCanvas moved(std::move(*c));
       return moved.Image();
     }},
    {"AssignedFrom",
     [](auto& c, PaintLog& log, int dpr) {
       RecordedCanvas other(log, 1, 40, 20, dpr);
       other = *c;
       return other.Image();
     }},
    {"MovedOver",
     [](auto& c, PaintLog& log, int dpr) {
       RecordedCanvas other(log, 1, 40, 20, dpr);
       other = std::move(*c);
       return other.Image();
     }},
    {"AssignedOver",
     [](auto& c, PaintLog& log, int dpr) {
       RecordedCanvas small(log, 1, 40, 20, dpr);
       small.BrushColor = Qt::cyan;
       small.Rectangle(0, 0, 40, 20);
       *c = small;
       return c->Image();
     }},
    {"MovedOverByAnother",
     [](auto& c, PaintLog& log, int dpr) {
       *c = RecordedCanvas(log, 1, 40, 20, dpr);
       c->SetPixel(39, 19, Qt::yellow);
       return c->Image();
     }},
    {"Destroyed",
     [](auto& c, PaintLog& log, int dpr) {
       c.reset();
       // Memory freed under a fill still running shows in the sanitizer's report.
       RecordedCanvas after(log, 1, 40, 20, dpr);
       return after.Image();
     }},
    {"UnskippedThenFilled",
     [](auto& c, PaintLog&, int) {
       c->SkipUnchanged(false);
       c->BrushColor = Qt::red;
       c->Rectangle(W - 30, H - 8, W, H);
       return c->Image();
     }},
};

class GreenAhead : public testing::TestWithParam<std::tuple<GreenAheadCase, int>> {};

TEST_P(GreenAhead, ShowsWhatGreenWrittenOnTheSpotShows) {
  const auto& [c, dpr] = GetParam();
  PaintLog aheadLog, spotLog;
  auto ahead = Ahead(aheadLog, dpr);
  auto spot = OnTheSpot(spotLog, dpr);
  const QImage seen = c.use(ahead, aheadLog, dpr);
  const QImage expected = c.use(spot, spotLog, dpr);
  EXPECT_EQ(LastDifference(seen, expected), "");
  if (ahead) {
    EXPECT_EQ(LastDifference(ahead->Image(), spot->Image()), "");
  }
}

INSTANTIATE_TEST_SUITE_P(Uses, GreenAhead,
                         testing::Combine(testing::ValuesIn(Cases), testing::Values(2, 3)),
                         [](const testing::TestParamInfo<GreenAhead::ParamType>& row) {
                           return std::string(std::get<0>(row.param).name) + "AtRatio" +
                                  std::to_string(std::get<1>(row.param));
                         });

// The form's table at its ratio from the start against the same table painted
// again at that ratio from its recorded drawing (green written on the spot),
// after FormCreate and after the first deal.
class GreenAheadTable : public testing::TestWithParam<int> {};

TEST_P(GreenAheadTable, EqualsTheTablePaintedAgainAtItsRatio) {
  const int dpr = GetParam();
  TMainForm ahead(dpr), again(dpr == 1 ? 2 : 1);
  ASSERT_TRUE(ahead.FormCreate(7));
  ASSERT_TRUE(again.FormCreate(7));
  ASSERT_TRUE(again.SetPixelRatio(dpr));
  EXPECT_EQ(LastDifference(ahead.PaintBox.Picture.Image(), again.PaintBox.Picture.Image()), "");
  ahead.mnStartClick();
  again.mnStartClick();
  EXPECT_EQ(LastDifference(ahead.PaintBox.Picture.Image(), again.PaintBox.Picture.Image()), "");
  EXPECT_EQ(LastDifference(ahead.BG0.Picture.Image(), again.BG0.Picture.Image()), "");
}

INSTANTIATE_TEST_SUITE_P(Ratios, GreenAheadTable, testing::Values(1, 2, 3),
                         [](const testing::TestParamInfo<int>& row) {
                           return "AtRatio" + std::to_string(row.param);
                         });

}  // namespace
}  // namespace vesk
