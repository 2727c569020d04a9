// SPDX-License-Identifier: GPL-3.0-or-later
// The pictures FormCreate makes at once, painted on another thread while the
// form is made: taken only when they are what FormCreate would have made.
#include <gtest/gtest.h>

#include <QImage>

#include <string>

#include "card_art/card_art.h"
#include "table/tmainform.h"

namespace vesk {
namespace {

// Our art with one pixel of the sideways back made red: a loader's own picture.
QImage Marked(const std::string& name, int dpr) {
  QImage p = PaintPicture(name, dpr);
  if (name == "SKINT0") p.setPixel(0, 0, qRgb(255, 0, 0));
  return p;
}

struct AheadCase {
  const char* name;
  int aheadRatio, formRatio;
  bool loader;
};

class PicturesAhead : public testing::TestWithParam<AheadCase> {};

// FormCreate has what it would have painted itself.
TEST_P(PicturesAhead, FormCreateHasWhatItWouldPaint) {
  const AheadCase& c = GetParam();
  TMainForm f(c.formRatio);
  auto ahead = TMainForm::FixedPicturesAhead::Start(c.aheadRatio);
  if (c.loader) f.LoadPicture = Marked;
  ASSERT_TRUE(f.FormCreate(1, std::move(ahead)));
  const auto own = [&c](const char* name) { return (c.loader ? Marked : PaintPicture)(name, c.formRatio); };
  EXPECT_EQ(f.PackBack().size(), QSize(96, 71) * c.formRatio);
  EXPECT_TRUE(f.PackBack() == own("SKINT0")) << "the sideways back";
  EXPECT_TRUE(f.WindowMark() == own("BRKWIN")) << "the window mark";
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PicturesAhead,
    testing::Values(AheadCase{"at_the_forms_ratio", 3, 3, false}, AheadCase{"at_another_ratio", 2, 3, false},
                    AheadCase{"at_ratio_1", 1, 1, false}, AheadCase{"with_a_loader_set", 3, 3, true}),
    [](const auto& row) { return std::string(row.param.name); });

}  // namespace
}  // namespace vesk
