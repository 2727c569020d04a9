/*
 * Checks the font picked for the two status bar panels, both the plain choice and its refinement
 * at a zoom. One test measures the ink of texts drawn as the panel draws them; the others compare
 * the results of the choosing functions with each other and with the widths they report. Two tests
 * work out an answer ahead and then ask a question: an answer held for a different question must
 * not come back. They rely on state that outlives the call, so the ahead calls have to come before
 * the question in each case.
 */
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

TEST(StatusFont, AChoiceMadeAheadIsTakenOnlyForTheSameQuestion) {
  const std::vector<std::string> texts = {"We're choosing who's gonna lead first",
                                          "Choose another card or cancel the lead"};
  const int width = TStatusBar::PanelWidth;
  // So narrow that nothing fits: the choice falls to the narrowest face.
  const int narrow = 40;
  const std::vector<std::string> fewer = {"Go"};
  struct Case {
    const char* name;
    std::vector<std::string> aheadTexts;
    int aheadWidth;
    std::vector<std::string> askedTexts;
    int askedWidth;
  };
  const std::vector<Case> cases = {
      {"the same question", texts, width, texts, width},
      {"the same, nothing fits", texts, narrow, texts, narrow},
      {"another panel width", texts, narrow, texts, width},
      {"other texts", texts, narrow, fewer, narrow},
  };
  // The mismatched cases prove something only if the answer held from the ahead call differs from
  // the right one. For another panel width, a stale answer would be this font, so equal fonts
  // would hide the mistake.
  const QFont atNarrow = ChooseStatusFont(QFont(), texts, narrow);
  ASSERT_NE(atNarrow, ChooseStatusFont(QFont(), texts, width)) << "the fixture needs another face when nothing fits";
  ASSERT_NE(atNarrow, ChooseStatusFont(QFont(), fewer, narrow)) << "the fixture needs another face for fewer texts";
  for (const Case& c : cases) {
    ChooseStatusFontAhead(QFont(), c.aheadTexts, c.aheadWidth);
    const QFont got = StatusFontFor(QFont(), c.askedTexts, c.askedWidth);
    // The direct choice is the reference in every case, so a match shows the right font was given,
    // not whether the ahead answer was used.
    const QFont want = ChooseStatusFont(QFont(), c.askedTexts, c.askedWidth);
    EXPECT_EQ(got, want) << c.name << ": " << got.toString().toStdString() << " against "
                         << want.toString().toStdString();
  }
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

TEST_P(ZoomFit, IsTheLargestEighthOfAPixelAtWhichEveryTextFits) {
  const ZoomFitCase& c = GetParam();
  const QFont face = ChooseStatusFont(QFont(), AllStatusTexts(), TStatusBar::PanelWidth);
  // Integer division makes the frame 1 at zoom 150, 2 at 250 and 3 at 300.
  const int px = face.pixelSize(), dpi = 96, frame = std::max(1, c.zoom / 100);
  // With fitsAt set, the width is just what the texts need at that size, so the fit has a known
  // size it must reach. Otherwise it is the panel's width scaled by the zoom.
  const int width = c.fitsAt > 0 ? PanelTextWidth(ZoomedFont(face, c.fitsAt, c.zoom, dpi), c.texts, frame)
                                 : c.zoom * TStatusBar::PanelWidth / 100;
  const QFont got = ZoomedStatusFont(face, px, c.zoom, dpi, c.texts, width, frame);
  const double pixels = PixelsOf(face, got, px, c.zoom, dpi);
  ASSERT_GT(pixels, 0) << "not the face at a size the fit steps through";
  EXPECT_LE(PanelTextWidth(got, c.texts, frame), width) << "at " << pixels << " px";
  // One step larger must overflow, which proves the fit did not stop too early. At px itself there
  // is no larger size to try.
  if (pixels < px) {
    EXPECT_GT(PanelTextWidth(ZoomedFont(face, pixels + 0.125, c.zoom, dpi), c.texts, frame), width)
        << "a larger size fits: " << pixels + 0.125 << " px";
  }
  if (c.fitsAt > 0) {
    // Not an equality, because a slightly larger size can need the same whole number of pixels.
    EXPECT_GE(pixels, c.fitsAt) << "the texts fit at " << c.fitsAt << " px";
  }
}

// "W" is wide and "i" narrow in every candidate face: the longest texts are not the widest.
INSTANTIATE_TEST_SUITE_P(
    Cases, ZoomFit,
    testing::Values(ZoomFitCase{"every_status_text_at_150", AllStatusTexts(), 150, 0},
                    ZoomFitCase{"every_status_text_at_250", AllStatusTexts(), 250, 0},
                    ZoomFitCase{"every_status_text_at_300", AllStatusTexts(), 300, 0},
                    ZoomFitCase{"every_status_text_a_little_smaller", AllStatusTexts(), 300, 10.5},
                    ZoomFitCase{"the_widest_is_not_the_longest", {"iiiiiiiiiiii", "WWWWWWW", "Go"}, 300, 10.25},
                    ZoomFitCase{"the_widest_last_and_shortest", {"iiiiiiiiiii", "iiiiiiiiii", "WWWW"}, 200, 10.0}),
    [](const auto& row) { return std::string(row.param.name); });

TEST(StatusFont, AZoomFittedAheadIsTakenOnlyForTheSameQuestion) {
  const std::vector<std::string> texts = AllStatusTexts();
  const int width = TStatusBar::PanelWidth;
  const std::vector<std::string> fewer = {"Go"};
  struct Question {
    int px, zoom, dpi, labelWidth, frame;
    std::vector<std::string> texts;
  };
  const Question at150{11, 150, 96, 300, 1, texts};
  struct Case {
    const char* name;
    Question ahead, asked;
  };
  // Each change is made to a copy, so a row differs from at150 only in the fields it names.
  auto with = [&at150](auto change) {
    Question q = at150;
    change(q);
    return q;
  };
  // The ahead zoom call is given neither px nor texts, so those two are varied on the asked side.
  // The row with other texts narrows both labels to 200, so that the full list and the short one
  // call for different sizes.
  const std::vector<Case> cases = {
      {"the same question", at150, at150},
      {"another zoom", with([](Question& q) { q.zoom = 250, q.labelWidth = 500, q.frame = 2; }), at150},
      {"another density", with([](Question& q) { q.dpi = 144; }), at150},
      {"a narrower panel", with([](Question& q) { q.labelWidth = 200; }), at150},
      {"a wider frame", with([](Question& q) { q.frame = 12; }), at150},
      {"another size of the face", at150, with([](Question& q) { q.px = 10; })},
      {"other texts", with([](Question& q) { q.labelWidth = 200; }), with([&fewer](Question& q) {
         q.labelWidth = 200;
         q.texts = fewer;
       })},
  };
  const QFont face = ChooseStatusFont(QFont(), texts, width);
  for (const Case& c : cases) {
    const Question& a = c.ahead;
    const Question& q = c.asked;
    const QFont want = ZoomedStatusFont(face, q.px, q.zoom, q.dpi, q.texts, q.labelWidth, q.frame);
    // Skipped when both questions are equal, since their fonts must then be equal too. For the
    // rest, equal fonts would let a stale answer pass unnoticed.
    if (c.ahead.zoom != c.asked.zoom || c.ahead.dpi != c.asked.dpi || c.ahead.labelWidth != c.asked.labelWidth ||
        c.ahead.frame != c.asked.frame || c.ahead.px != c.asked.px || c.ahead.texts != c.asked.texts) {
      ASSERT_NE(ZoomedStatusFont(face, a.px, a.zoom, a.dpi, a.texts, a.labelWidth, a.frame), want)
          << c.name << ": the fixture needs another face for the other question";
    }
    // The face comes first: the zoom call below names no face or texts and depends on what was
    // settled here.
    ChooseStatusFontAhead(QFont(), texts, width);
    ZoomStatusFontAhead(a.zoom, a.dpi, a.labelWidth, a.frame);
    // The zoomed question is asked about this face, so the ahead choice must have arrived at the
    // same one.
    ASSERT_EQ(StatusFontFor(QFont(), texts, width), face);
    const QFont got = ZoomedStatusFontFor(face, q.px, q.zoom, q.dpi, q.texts, q.labelWidth, q.frame);
    EXPECT_EQ(got, want) << c.name << ": " << got.toString().toStdString() << " against "
                         << want.toString().toStdString();
  }
}

}  // namespace
}  // namespace vesk
