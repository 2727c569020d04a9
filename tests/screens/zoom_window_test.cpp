// SPDX-License-Identifier: GPL-3.0-or-later
// The window at each zoom step: its size, the controls and their faces, which
// steps a screen has room for, where it stays, where clicks land, and the
// table's picture against the same table at another density.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QFontMetrics>
#include <QFontMetricsF>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>
#include <QWheelEvent>

#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "rules/random.h"
#include "table/keyboard.h"
#include "table/tmainform.h"
#include "ui/main_window.h"
#include "table/status_texts.h"
#include "ui/start_up.h"
#include "ui/zoom.h"
#include "support/row_name.h"
#include "support/started.h"
#include "support/picture_difference.h"

namespace vesk {
namespace {

using test::Screen;
using test::Started;
using test::MeanDifference;

// Drives a real main window, started afresh in each test, through the zoom steps. The first tests
// measure its size, controls, fonts, position and menu, taking the client area as the table's part
// plus the status bar, without the menu bar. The next send wheel and mouse events and read the
// signals that come out. Play then feeds a game through Input from a fixed seed, so that two
// windows at different zooms get the same inputs and their traces or pictures can be compared.
QSize ClientArea(MainWindow& w) {
  return QSize(w.centralWidget()->width(), w.centralWidget()->height() + w.statusBar()->height());
}

// Scales the edges and takes the size from their difference, so controls that touch at 100 still
// touch when zoomed. A control at 1 with width 1 has its edges at 2 and 3 at 150 %, so its width
// is 1, not the 2 that scaling the width alone would give. This overload hides the one for
// lengths, which is why that one is called as vesk::Zoomed from here on.
QRect Zoomed(const TControl& c, int z) {
  const int l = vesk::Zoomed(c.Left, z), t = vesk::Zoomed(c.Top, z);
  return QRect(l, t, vesk::Zoomed(c.Left + c.Width, z) - l, vesk::Zoomed(c.Top + c.Height, z) - t);
}

class ZoomStep : public testing::TestWithParam<int> {};

TEST_P(ZoomStep, ClientAreaAndControlsScaleAndTheWindowStaysFixed) {
  const int z = GetParam();
  Started s;
  MainWindow& w = s.Window();
  TMainForm& f = s.Form();
  ASSERT_TRUE(w.SetZoom(z));
  EXPECT_EQ(w.Zoom(), z);
  EXPECT_EQ(ClientArea(w), QSize(vesk::Zoomed(522, z), vesk::Zoomed(410, z)));
  EXPECT_EQ(w.Table()->size(), QSize(vesk::Zoomed(522, z), vesk::Zoomed(390, z)));
  EXPECT_EQ(w.statusBar()->width(), vesk::Zoomed(522, z));
  EXPECT_EQ(w.minimumSize(), w.size()) << "the window is fixed-size";
  EXPECT_EQ(w.maximumSize(), w.size()) << "the window is fixed-size";
  EXPECT_EQ(f.Dpr(), TableRatio(z, 1.0));

  // Continue and the counters as the form places them, zoomed.
  f.ShowButton3();
  f.MyPts.Visible = f.HisPts.Visible = true;
  // The form's fields were set directly, so the widgets are brought into line with them before
  // being measured.
  w.Sync();
  EXPECT_EQ(w.Continue()->geometry(), Zoomed(f.Button3, z));
  const auto labels = w.centralWidget()->findChildren<QLabel*>();
  // The counters are found by where they lie: a label counts if it sits exactly on the zoomed
  // place of either form control.
  int counters = 0;
  for (QLabel* l : labels)
    if (l->geometry() == Zoomed(f.MyPts, z) || l->geometry() == Zoomed(f.HisPts, z)) ++counters;
  EXPECT_EQ(counters, 2);
  for (QLabel* panel : w.statusBar()->findChildren<QLabel*>()) {
    EXPECT_EQ(panel->width(), vesk::Zoomed(200, z));
    // Every status text still shows whole in its panel, set in by half an "x".
    const QFontMetrics fm(panel->font());
    // The widest text decides whether a panel is wide enough, so each text is measured in the
    // panel's own font at this zoom.
    for (const std::string& t : AllStatusTexts())
      EXPECT_LE(fm.horizontalAdvance(QString::fromStdString(t)) + fm.horizontalAdvance('x') / 2,
                panel->contentsRect().width())
          << t;
  }
  // Kept for looking at by eye; nothing is compared with it.
  w.grab().save(QString(VESK_ARTIFACTS "/zoom-window-%1.png").arg(z));
}

TEST_P(ZoomStep, TextsAreSetInFacesOfTheScaledSize) {
  // Fonts set at the zoomed size lay text out about zoom times as wide; a
  // picture blown up would leave the faces as they are.
  const int z = GetParam();
  Started s;
  // Measures one text in the font each widget has at the moment of the call. The results are later
  // paired by index, so both calls must visit the widgets in the same order.
  const auto widths = [&s] {
    std::vector<double> out;
    MainWindow& w = s.Window();
    const QString text = QStringLiteral("Choose the card to play with");
    out.push_back(QFontMetricsF(w.Continue()->font()).horizontalAdvance(text));
    for (QLabel* l : w.centralWidget()->findChildren<QLabel*>())
      out.push_back(QFontMetricsF(l->font()).horizontalAdvance(text));
    for (QLabel* l : w.statusBar()->findChildren<QLabel*>())
      out.push_back(QFontMetricsF(l->font()).horizontalAdvance(text));
    return out;
  };
  // Must be taken before SetZoom, as the fonts in use at 100 cannot be read afterwards.
  const std::vector<double> at100 = widths();
  ASSERT_TRUE(s.Window().SetZoom(z));
  const std::vector<double> atZ = widths();
  ASSERT_EQ(at100.size(), atZ.size());
  // The tolerance is 6 % of the zoom, since text widths do not grow quite evenly with the font
  // size: at 150 a ratio from 1.41 to 1.59 passes.
  for (std::size_t i = 0; i < at100.size(); ++i)
    EXPECT_NEAR(atZ[i] / at100[i], z / 100.0, 0.06 * z / 100.0) << "face " << i;
}

INSTANTIATE_TEST_SUITE_P(Steps, ZoomStep, testing::Values(100, 150, 200, 250, 300),
                         [](const auto& row) { return "at_" + std::to_string(row.param); });

struct RoomCase {
  const char* name;
  const char* screen;
  int zoom;
  bool fits;
};

class RoomOnScreen : public testing::TestWithParam<RoomCase> {};

TEST_P(RoomOnScreen, AStepThatWouldNotFitIsDisabled) {
  const RoomCase& c = GetParam();
  Started s(c.screen);
  MainWindow& w = s.Window();
  EXPECT_EQ(w.Fits(c.zoom), c.fits);
  // The step below is looked up without regard to the screen, so that Zoom In is tried from right
  // under the step in question: for 200 on the small screen that is 150.
  const int below = NextZoom(c.zoom, -1, [](int) { return true; }).value_or(100);
  ASSERT_TRUE(w.SetZoom(below));
  EXPECT_EQ(w.ZoomInAction()->isEnabled(), c.fits) << "Zoom In from " << below;
  // Asked for anyway, the window takes the largest step that fits.
  ASSERT_TRUE(w.SetZoom(c.zoom));
  // SetZoom returns true even when it has to settle for less: on the small screen 200 is asked for
  // and the window stays at 150.
  EXPECT_EQ(w.Zoom(), c.fits ? c.zoom : below);
  const QRect avail = w.screen()->availableGeometry();
  EXPECT_TRUE(avail.contains(w.frameGeometry())) << "the window leaves its screen";
}

INSTANTIATE_TEST_SUITE_P(
    Screens, RoomOnScreen,
    testing::Values(RoomCase{"small_150_fits", "small", 150, true},
                    RoomCase{"small_200_too_wide", "small", 200, false},
                    RoomCase{"dense_250_fits", "dense", 250, true},
                    RoomCase{"dense_300_too_high", "dense", 300, false},
                    RoomCase{"big_300_fits", "big", 300, true}),
    [](const auto& row) { return std::string(row.param.name); });

TEST(ZoomWindow, KeepsItsCentreWhenTheZoomChanges) {
  Started s;
  MainWindow& w = s.Window();
  const QPoint centre = w.frameGeometry().center();
  // Goes through 150, 200, 250, 200 and 100, each time compared with the first centre, so that
  // small shifts adding up from step to step would show. One pixel is allowed, as odd and even
  // sizes cannot share an exact centre.
  for (QAction* a : {w.ZoomInAction(), w.ZoomInAction(), w.ZoomInAction(), w.ZoomOutAction(),
                     w.ActualSizeAction()}) {
    a->trigger();
    EXPECT_LE((w.frameGeometry().center() - centre).manhattanLength(), 1) << "at " << w.Zoom();
  }
  EXPECT_EQ(w.Zoom(), 100);
}

TEST(ZoomWindow, NearTheEdgeOfTheScreenItStaysOnIt) {
  Started s;
  MainWindow& w = s.Window();
  const QRect avail = w.screen()->availableGeometry();
  // Leaves one pixel free at the right and at the bottom, so growing about the centre alone would
  // push the window off the screen.
  w.move(avail.right() - w.frameGeometry().width(), avail.bottom() - w.frameGeometry().height());
  w.ZoomInAction()->trigger();
  w.ZoomInAction()->trigger();
  EXPECT_EQ(w.Zoom(), 200);
  EXPECT_TRUE(avail.contains(w.frameGeometry()));
}

TEST(ZoomWindow, MenuAndKeys) {
  Started s;
  MainWindow& w = s.Window();
  QStringList menus;
  for (QAction* a : w.menuBar()->actions()) menus << a->text();
  EXPECT_EQ(menus, QStringList({"&Game", "&View", "&?"}));
  EXPECT_EQ(w.ZoomInAction()->text(), "Zoom &In");
  EXPECT_EQ(w.ZoomOutAction()->text(), "Zoom &Out");
  EXPECT_EQ(w.ActualSizeAction()->text(), "&Actual Size");
  // The platform may bind several keys to zooming, so each of its bindings is looked for and
  // further shortcuts are allowed.
  for (const QKeySequence& k : QKeySequence::keyBindings(QKeySequence::ZoomIn))
    EXPECT_TRUE(w.ZoomInAction()->shortcuts().contains(k)) << k.toString().toStdString();
  for (const QKeySequence& k : QKeySequence::keyBindings(QKeySequence::ZoomOut))
    EXPECT_TRUE(w.ZoomOutAction()->shortcuts().contains(k)) << k.toString().toStdString();
  EXPECT_EQ(w.ActualSizeAction()->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_0));
  EXPECT_FALSE(w.ZoomOutAction()->isEnabled()) << "nothing is smaller than 100 %";
}

TEST(ZoomWindow, ControlWithTheWheelOverTheTableZooms) {
  Started s;
  MainWindow& w = s.Window();
  QSignalSpy chosen(&w, &MainWindow::zoomChosen);
  // A delta of 120 is one notch. The event is sent directly and handled before the call returns,
  // so the zoom can be read at once.
  const auto wheel = [&](int delta, Qt::KeyboardModifiers mods) {
    const QPointF at(100, 100);
    QWheelEvent e(at, w.Table()->mapToGlobal(at), QPoint(), QPoint(0, delta), Qt::NoButton, mods,
                  Qt::NoScrollPhase, false);
    QApplication::sendEvent(w.Table(), &e);
  };
  wheel(120, Qt::NoModifier);
  EXPECT_EQ(w.Zoom(), 100) << "the wheel alone does not zoom";
  // The full notch turned without Control must not be saved up: if it were, this half would
  // already zoom. The two halves with Control do add up to one step.
  wheel(60, Qt::ControlModifier);
  EXPECT_EQ(w.Zoom(), 100) << "half a notch";
  wheel(60, Qt::ControlModifier);
  EXPECT_EQ(w.Zoom(), 150);
  wheel(240, Qt::ControlModifier);
  EXPECT_EQ(w.Zoom(), 250);
  wheel(-120, Qt::ControlModifier);
  EXPECT_EQ(w.Zoom(), 200);
  // One signal comes for each event that changes the zoom, not for each step: 240 goes from 150 to
  // 250 and tells only of 250. The three values are 150, 250 and 200.
  ASSERT_EQ(chosen.count(), 3);
  EXPECT_EQ(chosen.at(2).at(0).toInt(), 200);
}

// widget is the point in the zoomed table widget; table is the same point in the table's own
// pixels, as at 100 %.
struct ReleaseRow {
  const char* label;
  int zoom;
  QPoint widget, table;
};

class ZoomedRelease : public testing::TestWithParam<ReleaseRow> {};

// A release at a zoom lands on the table pixel shown under the pointer.
TEST_P(ZoomedRelease, LandsOnTheTablePixelShown) {
  const ReleaseRow& r = GetParam();
  Started s;
  MainWindow& w = s.Window();
  QSignalSpy released(w.Table(), &TableView::released);
  ASSERT_TRUE(w.SetZoom(r.zoom));
  QTest::mouseRelease(w.Table(), Qt::LeftButton, Qt::NoModifier, r.widget);
  ASSERT_EQ(released.count(), 1);
  EXPECT_EQ(QPoint(released.at(0).at(0).toInt(), released.at(0).at(1).toInt()), r.table);
}

// The division by the zoom rounds down. At 150, x 301 is 200.67 and belongs to pixel 200, where
// rounding to the nearest would give 201. The far corner at 300, 1565 by 1169, must still give the
// last pixel of the 522 by 390 table.
INSTANTIATE_TEST_SUITE_P(
    , ZoomedRelease,
    testing::Values(ReleaseRow{"150: first of a pixel's columns", 150, {150, 0}, {100, 0}},
                    ReleaseRow{"150: last column of the pixel before", 150, {149, 1}, {99, 0}},
                    ReleaseRow{"150: a pixel one and a half wide", 150, {301, 452}, {200, 301}},
                    ReleaseRow{"300: first of three", 300, {300, 600}, {100, 200}},
                    ReleaseRow{"300: last of three", 300, {302, 602}, {100, 200}},
                    ReleaseRow{"300: the next one", 300, {303, 603}, {101, 201}},
                    ReleaseRow{"300: the far corner", 300, {1565, 1169}, {521, 389}},
                    ReleaseRow{"100: as shown", 100, {210, 145}, {210, 145}}),
    test::ByLabel());

// --- playing at a zoom ---------------------------------------------------------

enum class Via { Clicks, Keys };

// One input of a person, decided from what the table offers and the same at
// every zoom, given by mouse or keyboard through the window.
void Input(MainWindow& w, TMainForm& f, Via via, uint32_t input) {
  // While WhoFirstClick handles the table, digits 1 to 9 are used, otherwise 1 to 3.
  const bool drawing = f.PaintBoxOnMouseUp == &TMainForm::WhoFirstClick;
  // input runs from 0 to 99. Below 60 it picks a digit, with Shift from 50 on: 57 gives Shift and
  // 4 while drawing, Shift and 1 otherwise. From 60 on it presses Continue, or does nothing if
  // that is hidden.
  if (input < 60) {
    const TableKey key{static_cast<int>(input % (drawing ? 9 : 3)) + 1, input >= 50};
    if (via == Via::Keys) {
      QTest::keyClick(&w, static_cast<Qt::Key>(Qt::Key_0 + key.Digit),
                      key.Shift ? Qt::ShiftModifier : Qt::NoModifier);
    } else if (const auto p = KeyPoint(f, key)) {
      // The middle of the table pixel's block on the screen.
      const int z = w.Zoom();
      // Adding half the zoom before dividing aims inside the pixel's block, not at its edge: x 100
      // gives 301 at 300 %, the middle of 300 to 302, and 150 at 150 %.
      const QPoint at((p->X * z + z / 2) / 100, (p->Y * z + z / 2) / 100);
      QTest::mouseClick(w.Table(), Qt::LeftButton, Qt::NoModifier, at);
    }
  } else if (w.Continue()->isVisible()) {
    if (via == Via::Keys)
      QTest::keyClick(w.Continue(), Qt::Key_Return);
    else
      QTest::mouseClick(w.Continue(), Qt::LeftButton);
  }
}

// Looks only at which handler Continue would call; it does not press the button.
bool DealScored(const TMainForm& f) { return f.Button3OnClick == &TMainForm::EndGame; }
// Cards of both lie on the table, the human's not yet confirmed.
bool CardsLaid(const TMainForm& f) {
  return f.PaintBoxOnMouseUp == &TMainForm::ChooseCard && f.data.HisChosen > 0 && f.data.MyMove;
}

// Plays until `until` holds (the first deal scored, if not told); the trace
// so far. zooms: steps taken one by one during play.
std::string Play(Started& s, Via via, const std::vector<int>& zooms = {},
                 bool (*until)(const TMainForm&) = DealScored) {
  // The fixed seed gives each run the same row of inputs. One number is drawn for each event
  // whatever the table shows, so zooming in between does not shift the row.
  Random inputs(77);
  std::size_t next = 0;
  for (int event = 0; event < 2000; ++event) {
    // Changes the zoom at events 10, 35, 60 and so on, starting the list again when it runs out.
    if (!zooms.empty() && event % 25 == 10) s.Window().SetZoom(zooms[next++ % zooms.size()]);
    Input(s.Window(), s.Form(), via, inputs(100));
    if (until(s.Form())) return s.trace.str();
  }
  // The limit of 2000 events keeps a stuck game from running for ever. The failure does not stop
  // the calling test, which still gets the trace so far.
  ADD_FAILURE() << "play did not come to the moment looked for";
  return s.trace.str();
}

struct PlayCase {
  const char* name;
  const char* zoom;  // stored in the settings
  Via via;
  std::vector<int> zoomsDuringPlay;
};

class PlayAtZoom : public testing::TestWithParam<PlayCase> {};

TEST_P(PlayAtZoom, AWholeDealGivesTheTraceAt100) {
  Started at100("big");
  const std::string want = Play(at100, Via::Clicks);
  // Without this check, two games that broke off at the same early point would pass as equal.
  ASSERT_NE(want.find("\"deal_end\""), std::string::npos) << want.substr(0, 300);

  const PlayCase& c = GetParam();
  Started zoomed("big", QByteArray("[General]\nZoom=") + c.zoom + "\n");
  // Had the zoom not been restored, the game would be played at 100 and compared with its like.
  ASSERT_EQ(zoomed.Window().Zoom(), QByteArray(c.zoom).toInt());
  // The trace to match was played with clicks, so the row with keys also shows that keys and
  // clicks lead to the same game.
  EXPECT_EQ(Play(zoomed, c.via, c.zoomsDuringPlay), want);
  EXPECT_TRUE(zoomed.messages.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Deals, PlayAtZoom,
    testing::Values(PlayCase{"clicks_at_150", "150", Via::Clicks, {}},
                    PlayCase{"clicks_at_300", "300", Via::Clicks, {}},
                    PlayCase{"keys_at_250", "250", Via::Keys, {}},
                    PlayCase{"clicks_while_zooming", "100", Via::Clicks, {200, 150, 300, 100, 250}}),
    [](const auto& row) { return std::string(row.param.name); });

// --- the picture ------------------------------------------------------------------

// What the table shows on the screen, in device pixels.
QImage Shown(MainWindow& w) {
  // One common format lets pictures from different sources be compared with ==, which would
  // otherwise fail on the format alone.
  return w.Table()->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

TEST(ZoomPicture, At200AndRatio1TheTableIsTheTableAt100AndRatio2) {
  Started single("big"), dense("dense");
  ASSERT_TRUE(single.Window().SetZoom(200));
  // Both windows need the table at ratio 2, one from 200 % times 1 and the other from 100 % times
  // 2. If either value were off, the pictures could not be expected to match.
  ASSERT_EQ(dense.Window().devicePixelRatioF(), 2.0);
  ASSERT_EQ(dense.Window().Zoom(), 100);
  // The same game in both, cards of both sides on the table.
  for (Started* s : {&single, &dense}) Play(*s, Via::Keys, {}, CardsLaid);
  const QImage a = Shown(single.Window()), b = Shown(dense.Window());
  ASSERT_EQ(a.size(), QSize(1044, 780));
  ASSERT_EQ(b.size(), QSize(1044, 780));
  EXPECT_TRUE(a == b) << "mean difference " << MeanDifference(a, b);
  a.save(QStringLiteral(VESK_ARTIFACTS "/zoom-200.png"));
}

TEST(ZoomPicture, At150TheCardsAreSharpNotThe100PictureScaledUp) {
  Started s("big");
  Play(s, Via::Keys, {}, CardsLaid);
  MainWindow& w = s.Window();
  // Grabbed before the zoom changes, as this is the picture scaled up later for comparison.
  const QImage at100 = Shown(w);
  ASSERT_TRUE(w.SetZoom(150));
  const QImage at150 = Shown(w);
  ASSERT_EQ(at150.size(), QSize(783, 585));
  at150.save(QStringLiteral(VESK_ARTIFACTS "/zoom-150.png"));
  // The detail a picture of three times the size holds, brought to 150 %.
  ASSERT_TRUE(s.Form().SetPixelRatio(3));
  // Taken after at150 was grabbed, because setting the ratio to 3 has the form's picture made
  // anew. It is 1566 by 1170 and is scaled down to 783 by 585, while the picture at 100 has to be
  // scaled up from 522 by 390.
  const QImage fine = s.Form().PaintBox.Picture.Image().convertToFormat(QImage::Format_RGB32);
  QImage reference = fine.scaled(at150.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
  reference.setDevicePixelRatio(1);
  const QImage blownUp = at100.scaled(at150.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
  const double sharp = MeanDifference(at150, reference), blurred = MeanDifference(blownUp, reference);
  // The limit is relative: the zoomed table must be less than half as far from the reference as
  // the enlarged picture is.
  EXPECT_LT(sharp * 2, blurred) << "150 %: " << sharp << " from the fine picture, 100 % scaled up: " << blurred;
}

TEST(ZoomPicture, At150OnADenseScreenThePictureIsShownPixelForPixel) {
  Started s("dense");
  Play(s, Via::Keys, {}, CardsLaid);
  ASSERT_TRUE(s.Window().SetZoom(150));
  // 1.5 times the screen's 2 is exactly 3, so the table's picture has one pixel for each device
  // pixel and needs no scaling. That is why equality can be asked for here and not at 150 % on a
  // screen of ratio 1.
  EXPECT_EQ(s.Form().Dpr(), 3);
  const QImage shown = Shown(s.Window());
  const QImage table = s.Form().PaintBox.Picture.Image().convertToFormat(QImage::Format_RGB32);
  ASSERT_EQ(shown.size(), table.size());
  EXPECT_TRUE(shown == table);
}

TEST(ZoomPicture, MovingToAScreenOfAnotherDensityPaintsTheTableAgain) {
  Started s("big");
  ASSERT_TRUE(s.Window().SetZoom(150));
  ASSERT_EQ(s.Form().Dpr(), 2);
  const QRect dense = Screen("dense")->availableGeometry();
  s.Window().move(dense.topLeft() + QPoint(40, 40));
  // The new ratio may arrive only with later events, so the check is repeated until it holds or
  // times out. The table goes from ratio 2 to 3 while the zoom stays at 150.
  QTRY_COMPARE(s.Form().Dpr(), 3);
  EXPECT_EQ(s.Window().Zoom(), 150);
}

}  // namespace
}  // namespace vesk
