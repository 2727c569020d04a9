// SPDX-License-Identifier: GPL-3.0-or-later
// Changing the pixel ratio in the middle of play: the table and the pieces
// saved from under its cards are painted again exactly as if they had been
// painted at the new ratio from the start, and the game goes on as before.
#include <gtest/gtest.h>

#include <QImage>

#include <array>
#include <functional>
#include <memory>
#include <string>

#include "rules/random.h"
#include "table/keyboard.h"
#include "canvas/paint_log.h"
#include "table/tmainform.h"
#include "table_snapshot.h"
#include "table_fixture.h"
#include "support/held_bytes.h"

namespace vesk {
namespace {

// The first difference between the pictures of two forms, if any.
std::string PictureDifference(TMainForm& a, TMainForm& b) {
  const std::pair<const char*, TImage TMainForm::*> pictures[] = {
      {"PaintBox", &TMainForm::PaintBox}, {"BG0", &TMainForm::BG0}, {"BG1", &TMainForm::BG1}};
  for (const auto& [name, image] : pictures) {
    const QImage& x = (a.*image).Picture.Image();
    const QImage& y = (b.*image).Picture.Image();
    if (x.size() != y.size()) return std::string(name) + ": sizes differ";
    if (x != y) return std::string(name) + ": pixels differ";
  }
  return {};
}

// One input a person can give: a key over the table, Continue, or now and
// then "&New deal". Mostly the hand's keys and Continue, so that deals end.
void Act(TMainForm& f, uint32_t input) {
  const bool drawing = f.PaintBoxOnMouseUp == &TMainForm::WhoFirstClick;
  if (input == 0) {
    f.mnStartClick();
  } else if (input < 60) {
    const TableKey key{static_cast<int>(input % (drawing ? 9 : 3)) + 1, input >= 50};
    if (const auto p = KeyPoint(f, key)) f.PaintBoxMouseUp(p->X, p->Y);
  } else {
    f.Button3Click();
  }
}
constexpr uint32_t Inputs = 400;

// Where a change of ratio can fall: the moments that only the retained
// pictures remember.
struct Moments {
  int choosing = 0, drawing = 0, drawResult = 0, dealEnd = 0;
  // Counts the moments f is at; returns them as bits.
  unsigned Note(const TMainForm& f) {
    unsigned at = 0;
    if (f.PaintBoxOnMouseUp == &TMainForm::ChooseCard && f.data.HisChosen > 0) ++choosing, at |= 1;
    if (f.PaintBoxOnMouseUp == &TMainForm::WhoFirstClick) ++drawing, at |= 2;
    if (f.Button3OnClick == &TMainForm::WhoFirstPress) ++drawResult, at |= 4;
    if (f.Button3OnClick == &TMainForm::EndGame) ++dealEnd, at |= 8;
    return at;
  }
};

struct RepaintCase {
  const char* name;
  uint64_t seed;
};

class RepaintMidGame : public testing::TestWithParam<RepaintCase> {};

// A repaint mid-game shows what play at the new ratio shows, and plays on alike.
TEST_P(RepaintMidGame, ShowsAndPlaysAsAtTheNewRatio) {
  // One game per ratio played from the start, and one that keeps changing
  // its ratio; after every input it must match the game at its ratio.
  constexpr std::array<int, 3> Ratios{1, 2, 3};
  std::array<std::unique_ptr<TMainForm>, 3> fixed;
  for (std::size_t i = 0; i < Ratios.size(); ++i) {
    fixed[i] = std::make_unique<TMainForm>(Ratios[i]);
    ASSERT_TRUE(fixed[i]->FormCreate(GetParam().seed));
    fixed[i]->mnStartClick();
  }
  TMainForm zooming(1);
  ASSERT_TRUE(zooming.FormCreate(GetParam().seed));
  zooming.mnStartClick();

  Random inputs(GetParam().seed * 31 + 5), changes(GetParam().seed);
  Moments changedAt;
  std::size_t at = 0;  // index of zooming's ratio
  unsigned lastMoments = 0;
  for (int event = 0; event <= 400; ++event) {
    if (event > 0) {
      const uint32_t input = inputs(Inputs);
      for (auto& f : fixed) Act(*f, input);
      Act(zooming, input);
    }
    // On coming to one of those moments, and now and then anywhere.
    Moments here;
    const unsigned moments = here.Note(zooming);
    const bool change = (moments & ~lastMoments) != 0 || changes(10) == 0;
    lastMoments = moments;
    if (change) {
      changedAt.Note(zooming);
      at = (at + 1 + changes(2)) % Ratios.size();
      ASSERT_TRUE(zooming.SetPixelRatio(Ratios[at]));
      ASSERT_EQ(zooming.Dpr(), Ratios[at]);
    }
    TMainForm& same = *fixed[at];
    SCOPED_TRACE("event " + std::to_string(event) + " at ratio " + std::to_string(Ratios[at]));
    ASSERT_EQ(PictureDifference(zooming, same), "");
    // A state that differs stays different, so looking now and then is enough.
    if (change || event % 50 == 0) {
      ASSERT_EQ(test::Join(TableSnapshot(zooming).Differences(TableSnapshot(same))), "nothing");
    }
  }
  ASSERT_EQ(TableSnapshot(*fixed[0]).Differences(TableSnapshot(*fixed[1])).size(), 1u)
      << "the games at ratios 1 and 2 differ beyond their pictures";
  // The changes fell where a retained picture holds what play cannot redraw.
  EXPECT_GT(changedAt.choosing, 0) << "never while a card lay chosen";
  EXPECT_GT(changedAt.drawing, 0) << "never during the draw";
  EXPECT_GT(changedAt.drawResult, 0) << "never while the draw's result was shown";
  EXPECT_GT(changedAt.dealEnd, 0) << "never at a deal's end";
}

INSTANTIATE_TEST_SUITE_P(Seeds, RepaintMidGame,
                         testing::Values(RepaintCase{"seed_7", 7}, RepaintCase{"seed_12", 12},
                                         RepaintCase{"seed_40", 40}),
                         [](const auto& row) { return std::string(row.param.name); });

TEST(PaintLog, ForgetsCoveredDrawingButNotWhatACopyStillNeeds) {
  // A piece copied from a canvas that has since been covered again and again:
  // the copy must come out the same after a replay, and the log stays short.
  auto paint = [](PaintLog& log, int dpr) {
    auto a = std::make_unique<Canvas>(log, 0, 20, 20, dpr);
    auto b = std::make_unique<Canvas>(log, 1, 10, 10, dpr);
    a->BrushColor = Qt::red;
    a->PenColor = Qt::blue;
    a->Rectangle(2, 2, 12, 12);
    a->SetPixel(5, 5, Qt::yellow);
    b->CopyRect(Rect{0, 0, 10, 10}, *a, Rect{3, 3, 13, 13});
    a->BrushColor = Qt::green;
    for (int i = 0; i < 3000; ++i) {
      a->PenColor = QColor::fromRgb(static_cast<QRgb>(0xFF000000u + i));
      a->Rectangle(0, 0, 20, 20);  // each covers the whole canvas
    }
    return std::pair{std::move(a), std::move(b)};
  };
  PaintLog log, atTwo;
  auto [a, b] = paint(log, 1);
  auto [a2, b2] = paint(atTwo, 2);
  // A copy of the log holds what it kept: 3005 operations recorded, none held once looked at.
  a->Image();
  EXPECT_LT(test::HeldBytes([&] { return PaintLog(log); }), 1100 * sizeof(CanvasOp)) << "covered drawing is kept";

  Canvas* const canvases[] = {a.get(), b.get()};
  log.Replay(2, canvases, [](uint16_t) { return QImage(); });
  EXPECT_EQ(a->Image(), a2->Image());
  EXPECT_EQ(b->Image(), b2->Image()) << "the copied piece was forgotten";
  EXPECT_EQ(b->Pixel(2, 2), QColor(Qt::yellow));
}

TEST(PaintLog, HoldsLittleForACanvasNobodyLooksAt) {
  // Held operations wait for a look; past a bound they are carried out anyway.
  PaintLog log;
  Canvas held(log, 0, 20, 20), plain(20, 20, 1, true, Shortcuts::Off);
  for (Canvas* c : {&held, &plain}) {
    for (int i = 0; i < 3000; ++i) {
      c->BrushColor = c->PenColor = QColor::fromRgb(static_cast<QRgb>(0xFF000000u + 7 * i));
      c->Rectangle(i % 5, i % 7, 20 - i % 3, 20);
    }
  }
  const std::size_t bytes = test::HeldBytes([&] { return PaintLog(log); });
  // What it keeps to replay (under 1100, as above) and what it holds (under 600).
  EXPECT_LT(bytes, 1100 * sizeof(CanvasOp) + 600 * (sizeof(CanvasOp) + sizeof(QImage))) << "held without bound";
  EXPECT_EQ(held.Image(), plain.Image());
}

// Drawing on two canvases (10 x 8 and 6 x 6) whose later drawing covers
// some of the earlier: what shows through must survive a replay that leaves
// out what is hidden.
struct CoverCase {
  const char* name;
  std::function<void(Canvas& a, Canvas& b)> paint;
};

// A replay of covered drawing equals painting at the ratio from the start.
class CoveredDrawing : public testing::TestWithParam<CoverCase> {};

TEST_P(CoveredDrawing, ReplaysAsPaintedAfresh) {
  PaintLog log, atThree;
  Canvas a(log, 0, 10, 8, 1), b(log, 1, 6, 6, 1);
  Canvas a3(atThree, 0, 10, 8, 3), b3(atThree, 1, 6, 6, 3);
  GetParam().paint(a, b);
  GetParam().paint(a3, b3);
  Canvas* const canvases[] = {&a, &b};
  log.Replay(3, canvases, [](uint16_t) { return QImage(); });
  EXPECT_EQ(a.Image(), a3.Image()) << "canvas a";
  EXPECT_EQ(b.Image(), b3.Image()) << "canvas b";
}

void Solid(Canvas& c, QColor colour, int l, int t, int r, int b) {
  c.BrushSolid = true;
  c.BrushColor = colour;
  c.PenColor = colour;
  c.Rectangle(l, t, r, b);
}

INSTANTIATE_TEST_SUITE_P(
    , CoveredDrawing,
    testing::Values(
        CoverCase{"hollow_frame_keeps_its_inside",
                  [](Canvas& a, Canvas&) {
                    Solid(a, Qt::red, 0, 0, 10, 8);
                    a.BrushSolid = false;
                    a.PenColor = Qt::blue;
                    a.Rectangle(0, 0, 10, 8);
                  }},
        CoverCase{"round_rect_keeps_its_corners",
                  [](Canvas& a, Canvas&) {
                    Solid(a, Qt::red, 0, 0, 10, 8);
                    a.PenColor = Qt::blue;
                    a.BrushColor = Qt::yellow;
                    a.RoundRect(0, 0, 10, 8);
                  }},
        CoverCase{"copy_reads_what_was_covered_later",
                  [](Canvas& a, Canvas& b) {
                    Solid(a, Qt::red, 2, 2, 7, 7);
                    b.CopyRect(Rect{0, 0, 6, 6}, a, Rect{1, 1, 7, 7});
                    Solid(a, TableGreen, 0, 0, 10, 8);
                  }},
        CoverCase{"copy_within_one_canvas",
                  [](Canvas& a, Canvas&) {
                    Solid(a, Qt::red, 0, 0, 3, 3);
                    a.CopyRect(Rect{5, 4, 8, 7}, a, Rect{0, 0, 3, 3});
                    Solid(a, Qt::blue, 0, 0, 4, 4);
                  }},
        CoverCase{"cover_reaching_past_the_edges",
                  [](Canvas& a, Canvas& b) {
                    Solid(a, Qt::red, 1, 1, 4, 4);
                    Solid(a, TableGreen, -5, -5, 20, 20);
                    a.SetPixel(9, 7, Qt::yellow);
                    Solid(b, Qt::blue, 0, 0, 6, 3);
                  }},
        CoverCase{"covered_by_pieces_not_one",
                  [](Canvas& a, Canvas& b) {
                    Solid(a, Qt::red, 0, 0, 10, 8);
                    Solid(a, Qt::blue, 0, 0, 10, 4);
                    Solid(a, Qt::yellow, 0, 4, 9, 8);  // one column of red stays
                    Solid(b, Qt::red, 0, 0, 6, 6);
                    Solid(b, TableGreen, 0, 0, 6, 6);
                  }}),
    [](const auto& row) { return std::string(row.param.name); });

TEST(PaintLog, ReplayDrawsThePicturesTheSourceGivesAtTheNewRatio) {
  auto pictureAt = [](int dpr) {
    QImage p(4 * dpr, 3 * dpr, QImage::Format_RGB32);
    p.fill(Qt::black);
    for (int i = 0; i < p.width() && i < p.height(); ++i) p.setPixel(i, i, qRgb(255, 0, 0));
    p.setDevicePixelRatio(dpr);
    return p;
  };
  PaintLog log, atThree;
  Canvas c(log, 0, 10, 10, 1), three(atThree, 0, 10, 10, 3);
  c.Draw(2, 3, pictureAt(1), 7);
  three.Draw(2, 3, pictureAt(3), 7);
  uint16_t asked = 0;
  Canvas* const canvases[] = {&c};
  log.Replay(3, canvases, [&](uint16_t id) {
    asked = id;
    return pictureAt(3);
  });
  EXPECT_EQ(asked, 7);
  EXPECT_EQ(c.Dpr(), 3);
  EXPECT_EQ(c.Image(), three.Image());
}

TEST(PixelRatioChange, KeepsTheDrawingSettingsAndTheLogShort) {
  TMainForm f(1);
  ASSERT_TRUE(f.FormCreate(3));
  f.mnStartClick();
  Random inputs(99);
  std::size_t longest = 0;
  for (int event = 0; event < 3000; ++event) {
    Act(f, inputs(Inputs));
    // What a copy of the log holds: the operations it kept, and little more.
    longest = std::max(longest, test::HeldBytes([&] { return PaintLog(f.Paints()); }));
  }
  // A deal paints about 1500 operations and the log forgets at twice what it
  // kept; one that kept every deal since the start would pass 30000 here.
  EXPECT_LT(longest, 8000 * sizeof(CanvasOp));
  f.Table().BrushSolid = false;
  f.Table().BrushColor = Qt::red;
  ASSERT_TRUE(f.SetPixelRatio(2));
  EXPECT_FALSE(f.Table().BrushSolid);
  EXPECT_EQ(f.Table().BrushColor, QColor(Qt::red));
  EXPECT_EQ(f.CardIL()[0].width(), 71 * 2) << "the pictures were not made again";
  EXPECT_EQ(f.PackBack().height(), 71 * 2);
}

TEST(PixelRatioChange, APictureThatCannotBeMadeChangesNothing) {
  TMainForm f(1);
  ASSERT_TRUE(f.FormCreate(3));
  f.mnStartClick();
  const TableSnapshot before(f);
  const auto paint = f.LoadPicture;
  f.LoadPicture = [paint](const std::string& name, int dpr) {
    // Every face: the table shows some of them, which the replay paints.
    return dpr == 2 && name.starts_with("CARD") ? QImage() : paint(name, dpr);
  };
  EXPECT_FALSE(f.SetPixelRatio(2));
  EXPECT_EQ(f.Dpr(), 1);
  EXPECT_EQ(f.CardIL()[0].width(), 71);
  EXPECT_EQ(test::Join(TableSnapshot(f).Differences(before)), "nothing");
}

}  // namespace
}  // namespace vesk
