// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/status_font.h"

#include <gtest/gtest.h>

#include <QFontInfo>
#include <QLabel>
#include <QStatusBar>
#include <algorithm>
#include <cstdlib>

#include "table/components.h"
#include "table/status_texts.h"
#include "table/tmainform.h"
#include "support/row_name.h"
#include "ui/main_window.h"

namespace vesk {
namespace {

// Run once as the machine is, and once more (see tests/CMakeLists.txt) with a
// font setup that hides the condensed face: the texts must fit either way.
bool CondensedHidden() { return std::getenv("VESK_CONDENSED_HIDDEN") != nullptr; }

QFont Condensed() {
  QFont f;
  f.setFamilies({QStringLiteral("DejaVu Sans Condensed")});
  f.setPixelSize(11);
  return f;
}

TEST(StatusFont, EveryStatusTextShowsWholeInItsPanel) {
  if (CondensedHidden()) {
    // If the face were still visible, this run would repeat the ordinary one and say nothing about
    // the fallback.
    ASSERT_FALSE(FaceInstalled(Condensed())) << "the font setup of this run must hide the condensed face";
  }
  TMainForm form;
  ASSERT_TRUE(form.FormCreate(1));
  MainWindow window(form);
  const QList<QLabel*> panels = window.statusBar()->findChildren<QLabel*>();
  // The panels are reached by index below, so any other count has to stop the test here.
  ASSERT_EQ(panels.size(), 2);
  const QLabel& panel = *panels[0];
  const QString face = QFontInfo(panel.font()).family();
  RecordProperty("face", face.toStdString() + " " + std::to_string(panel.font().pixelSize()) + " px, stretch " +
                             std::to_string(panel.font().stretch()));
  // Each text set as the panel sets it, but in a label wide enough for any:
  // its last column of ink must lie inside the panel's frame.
  QLabel wide;
  wide.setFont(panel.font());
  wide.setFrameStyle(panel.frameStyle());
  // Three times the width lets an overlong text draw past the panel's edge, where it can be
  // measured instead of being cut off. Height and frame stay the panel's own, so the columns can
  // be compared.
  wide.setFixedSize(3 * panel.width(), panel.height());
  // This is the first column of the right frame. With a panel 100 wide and a frame of 1 it is 99,
  // and the last column ink may touch is 98.
  const int inside = panel.width() - panel.frameWidth();
  for (const std::string& text : AllStatusTexts()) {
    wide.setText(QString::fromStdString(text));
    const QImage shown = wide.grab().toImage();
    // Stays -1 when there is no ink. Columns are scanned from left to right, so the last
    // assignment is the rightmost dark one; the frame is left out because its own lines could
    // count as ink.
    int last = -1;
    for (int x = wide.frameWidth(); x < shown.width() - wide.frameWidth(); ++x)
      for (int y = wide.frameWidth(); y < shown.height() - wide.frameWidth(); ++y)
        if (qGray(shown.pixel(x, y)) < 128) last = x;
    // A single space has no ink to find; its -1 still passes the check against the frame.
    if (text != " ") {
      EXPECT_GT(last, 0) << '"' << text << "\" shows no ink";
    }
    EXPECT_LT(last, inside) << '"' << text << "\" in " << face.toStdString() << " "
                            << panel.font().pixelSize() << " px";
  }
  // The longest texts in the panel itself, for the eye.
  panels[0]->setText(QStringLiteral("We're choosing who's gonna lead first"));
  panels[1]->setText(QStringLiteral("Choose another card or cancel the lead"));
  window.statusBar()->grab().save(QString(VESK_ARTIFACTS) + "/status-" +
                                  (CondensedHidden() ? "without" : "with") + "-condensed.png");
}

TEST(StatusFont, TheDesignedFaceIsKeptWhereItIsInstalled) {
  if (!FaceInstalled(Condensed())) GTEST_SKIP() << "no condensed face here";
  const QFont chosen = ChooseStatusFont(QFont(), AllStatusTexts(), TStatusBar::PanelWidth);
  EXPECT_EQ(QFontInfo(chosen).family().toStdString(), "DejaVu Sans Condensed");
  EXPECT_EQ(chosen.pixelSize(), 11);
}

TEST(StatusFont, AFaceTooWideForTheTextsGivesWayToTheNextThatFits) {
  // The widest texts the panels show, one at a time, in a panel just too narrow for the first face.
  const std::vector<std::string> texts = {"We're choosing who's gonna lead first",
                                          "Choose another card or cancel the lead"};
  QFont first;
  for (const FaceCandidate& c : StatusFaceCandidates()) {
    QFont f;
    f.setFamilies({QString::fromLatin1(c.family)});
    f.setPixelSize(c.pixelSize);
    // A stretch of 100 is left unset because setting it would change what stretch() returns, and
    // the fonts are compared by that value below.
    if (c.stretch != 100) f.setStretch(c.stretch);
    if (FaceInstalled(f)) {
      first = f;
      break;
    }
  }
  ASSERT_TRUE(FaceInstalled(first)) << "no candidate face is installed";
  // One pixel less than the first face needs, so it fails by the smallest possible margin.
  const int narrow = PanelTextWidth(first, texts) - 1;
  const QFont chosen = ChooseStatusFont(QFont(), texts, narrow);
  // A difference in one property is enough: the next candidate may be the same family at another
  // size or stretch.
  EXPECT_TRUE(chosen.families() != first.families() || chosen.pixelSize() != first.pixelSize() ||
              chosen.stretch() != first.stretch());
  EXPECT_LE(PanelTextWidth(chosen, texts), narrow) << QFontInfo(chosen).family().toStdString();
}

// The face's size, in eighths of a pixel before the zoom, that gives f.
double PixelsOf(const QFont& face, const QFont& f, int px, int zoom, int dpi) {
  // Goes down from px, so the largest matching size is returned. For px 11 the bound is 9.775,
  // which gives ten sizes from 11 to 9.875. Eighths are exact in binary, so the steps do not
  // drift.
  for (double s = px; s > px * 0.9 - 0.125; s -= 0.125)
    if (ZoomedFont(face, s, zoom, dpi) == f) return s;
  return -1;
}

struct ZoomFitCase {
  const char* name;
  std::vector<std::string> texts;
  int zoom;
  double fitsAt;  // the label is as wide as the texts at this size; 0: the panel at the zoom
};

class ZoomFit : public testing::TestWithParam<ZoomFitCase> {};

// Is the largest eighth of a pixel at which every text fits.
TEST_P(ZoomFit, IsTheLargestEighthThatFits) {
  const ZoomFitCase& c = GetParam();
  const QFont face = ChooseStatusFont(QFont(), AllStatusTexts(), TStatusBar::PanelWidth);
  const int px = face.pixelSize(), dpi = 96, frame = std::max(1, c.zoom / 100);
  const int width = c.fitsAt > 0 ? PanelTextWidth(ZoomedFont(face, c.fitsAt, c.zoom, dpi), c.texts, frame)
                                 : c.zoom * TStatusBar::PanelWidth / 100;
  const QFont got = ZoomedStatusFont(face, px, c.zoom, dpi, c.texts, width, frame);
  const double pixels = PixelsOf(face, got, px, c.zoom, dpi);
  ASSERT_GT(pixels, 0) << "not the face at a size the fit steps through";
  EXPECT_LE(PanelTextWidth(got, c.texts, frame), width) << "at " << pixels << " px";
  if (pixels < px) {
    EXPECT_GT(PanelTextWidth(ZoomedFont(face, pixels + 0.125, c.zoom, dpi), c.texts, frame), width)
        << "a larger size fits: " << pixels + 0.125 << " px";
  }
  if (c.fitsAt > 0) {
    EXPECT_GE(pixels, c.fitsAt) << "the texts fit at " << c.fitsAt << " px";
  }
}

// "W" is wide and "i" narrow in every candidate face: the longest texts are not the widest.
INSTANTIATE_TEST_SUITE_P(
    , ZoomFit,
    testing::Values(ZoomFitCase{"every_status_text_at_150", AllStatusTexts(), 150, 0},
                    ZoomFitCase{"every_status_text_at_250", AllStatusTexts(), 250, 0},
                    ZoomFitCase{"every_status_text_at_300", AllStatusTexts(), 300, 0},
                    ZoomFitCase{"every_status_text_a_little_smaller", AllStatusTexts(), 300, 10.5},
                    ZoomFitCase{"the_widest_is_not_the_longest", {"iiiiiiiiiiii", "WWWWWWW", "Go"}, 300, 10.25},
                    ZoomFitCase{"the_widest_last_and_shortest", {"iiiiiiiiiii", "iiiiiiiiii", "WWWW"}, 200, 10.0}),
    [](const auto& row) { return std::string(row.param.name); });

// A window made with its status faces worked out ahead, for its own zoom or
// for another, has the faces of one that works them out itself.
struct FacesAheadCase {
  const char* label;
  int aheadZoom, windowZoom;
};

class StatusFacesAhead : public testing::TestWithParam<FacesAheadCase> {};

TEST_P(StatusFacesAhead, AreTheWindowsOwn) {
  const FacesAheadCase& c = GetParam();
  TMainForm form;
  ASSERT_TRUE(form.FormCreate(1));
  const QFont own = [&] {
    MainWindow w(form, c.windowZoom);
    return w.statusBar()->font();
  }();
  MainWindow window(form, c.windowZoom, MainWindow::PrepareStatusFaces(c.aheadZoom));
  EXPECT_EQ(window.statusBar()->font(), own)
      << window.statusBar()->font().toString().toStdString() << " against " << own.toString().toStdString();
  for (QLabel* panel : window.statusBar()->findChildren<QLabel*>()) EXPECT_EQ(panel->font(), own);
}

INSTANTIATE_TEST_SUITE_P(Rows, StatusFacesAhead,
                         testing::Values(FacesAheadCase{"at 100 %", 100, 100}, FacesAheadCase{"at 150 %", 150, 150},
                                         FacesAheadCase{"at 300 %", 300, 300},
                                         FacesAheadCase{"ahead at 100 %, made at 250 %", 100, 250},
                                         FacesAheadCase{"ahead at 300 %, made at 100 %", 300, 100}),
                         test::ByLabel());

}  // namespace
}  // namespace vesk
