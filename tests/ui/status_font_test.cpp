#include "ui/status_font.h"

#include <gtest/gtest.h>

#include <QFontInfo>
#include <QLabel>
#include <QStatusBar>
#include <cstdlib>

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
    ASSERT_FALSE(FaceInstalled(Condensed())) << "the font setup of this run must hide the condensed face";
  }
  TMainForm form;
  ASSERT_TRUE(form.FormCreate(1));
  MainWindow window(form);
  const QList<QLabel*> panels = window.statusBar()->findChildren<QLabel*>();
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
  wide.setFixedSize(3 * panel.width(), panel.height());
  const int inside = panel.width() - panel.frameWidth();
  for (const std::string& text : AllStatusTexts()) {
    wide.setText(QString::fromStdString(text));
    const QImage shown = wide.grab().toImage();
    int last = -1;
    for (int x = wide.frameWidth(); x < shown.width() - wide.frameWidth(); ++x)
      for (int y = wide.frameWidth(); y < shown.height() - wide.frameWidth(); ++y)
        if (qGray(shown.pixel(x, y)) < 128) last = x;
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
    if (c.stretch != 100) f.setStretch(c.stretch);
    if (FaceInstalled(f)) {
      first = f;
      break;
    }
  }
  ASSERT_TRUE(FaceInstalled(first)) << "no candidate face is installed";
  const int narrow = PanelTextWidth(first, texts) - 1;
  const QFont chosen = ChooseStatusFont(QFont(), texts, narrow);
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
  const QFont atNarrow = ChooseStatusFont(QFont(), texts, narrow);
  ASSERT_NE(atNarrow, ChooseStatusFont(QFont(), texts, width)) << "the fixture needs another face when nothing fits";
  ASSERT_NE(atNarrow, ChooseStatusFont(QFont(), fewer, narrow)) << "the fixture needs another face for fewer texts";
  for (const Case& c : cases) {
    ChooseStatusFontAhead(QFont(), c.aheadTexts, c.aheadWidth);
    const QFont got = StatusFontFor(QFont(), c.askedTexts, c.askedWidth);
    const QFont want = ChooseStatusFont(QFont(), c.askedTexts, c.askedWidth);
    EXPECT_EQ(got, want) << c.name << ": " << got.toString().toStdString() << " against "
                         << want.toString().toStdString();
  }
}

}  // namespace
}  // namespace vesk
