// SPDX-License-Identifier: GPL-3.0-or-later
// The zoom between runs: restored at the start, a bad value told and left as
// it is until the player picks a zoom, the pick kept; and the dialogs, which
// follow the desktop's scale rather than the zoom.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QStatusBar>
#include <QTextBrowser>

#include <algorithm>
#include <string>
#include <vector>

#include "support/started.h"
#include "ui/about_dlg.h"
#include "ui/first_start_dlg.h"
#include "ui/help_window.h"
#include "ui/statistics_dlg.h"
#include "ui/zoom.h"

namespace vesk {
namespace {

using test::Started;

// One stored settings file, the screen it is opened on and the zoom the window must then show,
// which is lower than the stored one where the screen is too small.
struct RestoreCase {
  const char* name;
  const char* screen;
  QByteArray settings;
  int zoom;
};

class ZoomRestored : public testing::TestWithParam<RestoreCase> {};

// The zoom is restored at the start and the table painted once, at its ratio.
TEST_P(ZoomRestored, AtTheStartAndPaintedOnce) {
  const RestoreCase& c = GetParam();
  Started s(c.screen, c.settings);
  EXPECT_EQ(s.Window().Zoom(), c.zoom);
  EXPECT_TRUE(s.messages.empty()) << s.messages.front();
  // On the screen it is made for, every picture was asked for at the ratio
  // of the zoom shown, none first at another one: nothing is painted twice.
  const int ratio = s.Form().Dpr();
  if (s.Window().screen() == QGuiApplication::primaryScreen()) {
    EXPECT_TRUE(std::all_of(s.picturesAt.begin(), s.picturesAt.end(), [&](int r) { return r == ratio; }));
  }
  // Restoring is not choosing: what the file says stays.
  const qsizetype stored = c.settings.indexOf("Zoom=");
  if (stored < 0) {
    EXPECT_FALSE(s.Settings().contains("Zoom")) << s.Settings().constData();
  } else {
    EXPECT_TRUE(s.Settings().contains(c.settings.mid(stored))) << s.Settings().constData();
  }
}

INSTANTIATE_TEST_SUITE_P(
    Settings, ZoomRestored,
    testing::Values(RestoreCase{"none_stored", "big", "[General]\nStartCount=3\n", 100},
                    RestoreCase{"at_200", "big", "[General]\nZoom=200\n", 200},
                    RestoreCase{"at_300", "big", "[General]\nStartCount=3\nZoom=300\n", 300},
                    RestoreCase{"at_250_on_a_dense_screen", "dense", "[General]\nZoom=250\n", 250},
                    RestoreCase{"at_300_where_only_150_fits", "small", "[General]\nZoom=300\n", 150}),
    [](const auto& row) { return std::string(row.param.name); });

// Everything of the window a zoom sets: what a window restored at a zoom must
// share with one zoomed to it from 100 %.
std::vector<std::string> Looks(MainWindow& w) {
  std::vector<std::string> out;
  const auto add = [&out](const char* what, const QWidget* widget) {
    const QRect g = widget->geometry();
    out.push_back(std::string(what) + " " + std::to_string(g.x()) + "," + std::to_string(g.y()) + " " +
                  std::to_string(g.width()) + "x" + std::to_string(g.height()) + " " +
                  widget->font().toString().toStdString());
  };
  add("window", &w);
  // The size limits are listed apart from the geometry: a window can have the right size and still
  // carry limits from another zoom.
  out.push_back("fixed " + std::to_string(w.minimumWidth()) + "x" + std::to_string(w.minimumHeight()) + " " +
                std::to_string(w.maximumWidth()) + "x" + std::to_string(w.maximumHeight()));
  add("client", w.centralWidget());
  add("table", w.Table());
  add("continue", w.Continue());
  add("status bar", w.statusBar());
  for (QLabel* l : w.centralWidget()->findChildren<QLabel*>()) add("label", l);
  for (QLabel* l : w.statusBar()->findChildren<QLabel*>()) {
    add("panel", l);
    // The frame width is not part of a label's geometry or font, so it needs a line of its own.
    out.push_back("panel frame " + std::to_string(l->lineWidth()));
  }
  return out;
}

class RestoredAtAZoom : public testing::TestWithParam<int> {};

TEST_P(RestoredAtAZoom, LooksAsTheWindowZoomedToItAfterTheStart) {
  const int z = GetParam();
  Started restored("big", QByteArray("[General]\nStartCount=3\nZoom=") + QByteArray::number(z) + "\n");
  // Both programs start from the same count and with the same default seed; only the way they
  // reach the zoom differs.
  Started zoomed("big", "[General]\nStartCount=3\n");
  ASSERT_TRUE(zoomed.Window().SetZoom(z));
  ASSERT_EQ(restored.Window().Zoom(), z);
  // The same deal, so that the texts shown are the same too.
  const std::vector<std::string> want = Looks(zoomed.Window()), got = Looks(restored.Window());
  // Stops the test when the lists differ in length, since the loop below indexes both by the
  // length of one.
  ASSERT_EQ(got.size(), want.size());
  for (std::size_t i = 0; i < got.size(); ++i) EXPECT_EQ(got[i], want[i]);
  // The centre of the outer frame is compared too, as geometry() leaves the frame out.
  EXPECT_EQ(restored.Window().frameGeometry().center(), zoomed.Window().frameGeometry().center());
}

// The window made at a zoom, with nothing to lay it out again after.
TEST_P(RestoredAtAZoom, MadeAtItLooksAsOneMadeAt100AndZoomedToIt) {
  const int z = GetParam();
  // The first form gets the ratio for the zoom at once, the second begins with the default. Both
  // are declared before the windows that use them, so they are destroyed after them.
  TMainForm atOnce(TableRatio(z, 1.0)), later;
  ASSERT_TRUE(atOnce.FormCreate(5));
  ASSERT_TRUE(later.FormCreate(5));
  MainWindow made(atOnce, z), zoomed(later);
  ASSERT_TRUE(zoomed.SetZoom(z));
  EXPECT_EQ(made.Zoom(), z);
  const std::vector<std::string> want = Looks(zoomed), got = Looks(made);
  ASSERT_EQ(got.size(), want.size());
  for (std::size_t i = 0; i < got.size(); ++i) EXPECT_EQ(got[i], want[i]);
  // Whether the zoom actions are enabled is not covered by Looks, so it is compared here; at 300
  // this takes in the upper end of the steps.
  EXPECT_EQ(made.ZoomInAction()->isEnabled(), zoomed.ZoomInAction()->isEnabled());
  EXPECT_EQ(made.ZoomOutAction()->isEnabled(), zoomed.ZoomOutAction()->isEnabled());
}

INSTANTIATE_TEST_SUITE_P(Steps, RestoredAtAZoom, testing::Values(150, 200, 250, 300),
                         [](const auto& row) { return "at_" + std::to_string(row.param); });

// A stored value that is no valid zoom, and the words of the message that must explain why.
struct BadCase {
  const char* name;
  const char* value;
  const char* why;
};

class BadZoom : public testing::TestWithParam<BadCase> {};

// A bad zoom is told; the table is shown at 100 and the value left in the
// file until a zoom is picked.
TEST_P(BadZoom, IsToldShownAt100AndLeftUntilAZoomIsPicked) {
  const BadCase& c = GetParam();
  const QByteArray file = QByteArray("[General]\nStartCount=3\nZoom=") + c.value + "\n";
  Started s("big", file);
  EXPECT_EQ(s.Window().Zoom(), 100);
  ASSERT_EQ(s.messages.size(), 1u);
  const std::string& m = s.messages[0];
  EXPECT_EQ(m.rfind("The zoom could not be restored.", 0), 0u) << m;
  EXPECT_NE(m.find(std::string("\"") + c.value + "\""), std::string::npos) << "names the value: " << m;
  EXPECT_NE(m.find(s.dir.filePath("Vesk.conf").toStdString()), std::string::npos) << "names the file: " << m;
  EXPECT_NE(m.find(c.why), std::string::npos) << m;
  EXPECT_TRUE(s.Settings().contains(QByteArray("Zoom=") + c.value)) << s.Settings().constData();
  EXPECT_TRUE(s.Settings().contains("StartCount=4")) << "the counter goes on";

  s.Window().ZoomInAction()->trigger();
  EXPECT_EQ(s.Window().Zoom(), 150);
  EXPECT_TRUE(s.Settings().contains("Zoom=150\n")) << s.Settings().constData();
  EXPECT_FALSE(s.Settings().contains(QByteArray("Zoom=") + c.value + "\n"));
  EXPECT_EQ(s.messages.size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(
    Values, BadZoom,
    testing::Values(BadCase{"between_steps", "175", "not one of 100, 150, 200, 250 and 300"},
                    BadCase{"too_large", "400", "out of range"},
                    BadCase{"negative", "-100", "out of range"},
                    BadCase{"not_a_number", "big", "not a whole number"}),
    [](const auto& row) { return std::string(row.param.name); });

TEST(ZoomKept, EveryPickIsWrittenAndNothingElseChanges) {
  Started s("big", "[General]\nStartCount=3\n\n[Other]\nKept=yes\n");
  MainWindow& w = s.Window();
  // The picks run 100, 150, 200, 150 and back to 100, and the file is read again after each, so a
  // value written only on closing would fail.
  const struct {
    QAction* action;
    const char* line;
  } picks[] = {{w.ZoomInAction(), "Zoom=150"}, {w.ZoomInAction(), "Zoom=200"},
               {w.ZoomOutAction(), "Zoom=150"}, {w.ActualSizeAction(), "Zoom=100"}};
  for (const auto& p : picks) {
    p.action->trigger();
    const QByteArray now = s.Settings();
    // The line break pins the whole value, so a longer number that begins with the same digits
    // does not pass.
    EXPECT_TRUE(now.contains(QByteArray(p.line) + "\n")) << p.line << ": " << now.constData();
    // The counter was raised once at the start and must stay at 4 while the picks rewrite the
    // file.
    EXPECT_TRUE(now.contains("StartCount=4")) << now.constData();
    EXPECT_TRUE(now.contains("Kept=yes")) << now.constData();
  }
  EXPECT_TRUE(s.messages.empty());
  // The next start comes back at what was picked last.
  s.Window().ZoomInAction()->trigger();
  // Each Started has its own folder, so the text of the first file is handed on as the settings of
  // the second.
  Started again("big", s.Settings());
  EXPECT_EQ(again.Window().Zoom(), 150);
}

TEST(ZoomKept, AFileThatCannotBeWrittenIsToldOnceAndLeftAsItWas) {
  const QByteArray damaged = "[General]\nStartCount=3\n\n[Extra]\nno equals sign here\n";
  Started s("big", damaged);
  // The counter tells of the file; the zoom adds nothing to that.
  ASSERT_EQ(s.messages.size(), 1u);
  EXPECT_EQ(s.messages[0].find("zoom"), std::string::npos) << s.messages[0];
  s.Window().ZoomInAction()->trigger();
  EXPECT_EQ(s.Window().Zoom(), 150) << "the zoom changes all the same";
  s.Settle();
  ASSERT_EQ(s.messages.size(), 2u);
  EXPECT_EQ(s.messages[1].rfind("The zoom could not be kept.", 0), 0u) << s.messages[1];
  EXPECT_NE(s.messages[1].find(s.dir.filePath("Vesk.conf").toStdString()), std::string::npos) << s.messages[1];
  s.Window().ZoomInAction()->trigger();
  s.Window().ZoomOutAction()->trigger();
  s.Settle();
  EXPECT_EQ(s.messages.size(), 2u) << "told once, not at every step";
  EXPECT_EQ(s.Settings(), damaged);
}

TEST(ZoomAndDialogs, DialogsFollowTheDesktopNotTheZoom) {
  Started at100("big"), at300("big", "[General]\nZoom=300\n");
  ASSERT_EQ(at300.Window().Zoom(), 300);
  for (Started* s : {&at100, &at300}) {
    s->Window().ContentsAction()->trigger();
    s->Window().AboutAction()->trigger();
    s->Window().StatisticsAction()->trigger();
    QCoreApplication::processEvents();  // the modal ones open after the trigger
  }
  EXPECT_EQ(at300.program->AboutDlg()->size(), at100.program->AboutDlg()->size());
  EXPECT_EQ(at300.program->AboutDlg()->font(), at100.program->AboutDlg()->font());
  EXPECT_EQ(at300.program->FirstStartDlg()->font(), at100.program->FirstStartDlg()->font());
  EXPECT_EQ(at300.program->FirstStartDlg()->sizeHint(), at100.program->FirstStartDlg()->sizeHint());
  ASSERT_NE(at300.program->Help(), nullptr);
  EXPECT_EQ(at300.program->Help()->Browser()->font(), at100.program->Help()->Browser()->font());
  EXPECT_EQ(at300.program->Help()->size(), at100.program->Help()->size());
  ASSERT_NE(at300.program->StatisticsDlg(), nullptr);
  EXPECT_EQ(at300.program->StatisticsDlg()->font(), at100.program->StatisticsDlg()->font());
  EXPECT_EQ(at300.program->StatisticsDlg()->sizeHint(), at100.program->StatisticsDlg()->sizeHint());
}

}  // namespace
}  // namespace vesk
