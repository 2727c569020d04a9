// SPDX-License-Identifier: GPL-3.0-or-later
// The program's own title bar on the windows that cannot grow: the buttons
// each window's flags give it, its own area kept whole below the bar, where
// the bar paints its glyphs, and what its buttons do.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QCloseEvent>
#include <QDialog>
#include <QDialogButtonBox>
#include <QImage>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QVBoxLayout>
#include <QtTest/QTest>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "support/row_name.h"
#include "ui/about_dlg.h"
#include "ui/first_start_dlg.h"
#include "ui/statistics_dlg.h"
#include "ui/title_bar.h"

namespace vesk {
namespace {

// A box laid out as the program's message box is: a fixed-size layout.
std::unique_ptr<QWidget> MessageLikeBox() {
  auto box = std::make_unique<QDialog>();
  box->setWindowTitle(QStringLiteral("Vesk"));
  // CustomizeWindowHint turns off the default title bar hints, so the box gets only a title and a
  // close button, and its row below expects no minimize.
  box->setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
  auto* layout = new QVBoxLayout(box.get());
  layout->addWidget(new QLabel(QStringLiteral("The table could not be shown at 300 %."), box.get()));
  layout->addWidget(new QDialogButtonBox(QDialogButtonBox::Ok, box.get()));
  // The layout, not a setFixedSize call, fixes the size here: it holds the window's minimum and
  // maximum at its own size hint. A bar that sized the window only once would be overruled by the
  // next layout pass.
  layout->setSizeConstraint(QLayout::SetFixedSize);
  return box;
}

// make runs twice in a test, for a bare window and its twin with a bar, so it must build the same
// window each time. The two flags are the buttons the bar must have.
struct WindowRow {
  const char* label;
  std::function<std::unique_ptr<QWidget>()> make;
  bool minimize, close;
};

// googletest wants unique parameter names without spaces, while labels such as "yes and no box"
// have them, so the label goes through test::RowName. Two rows must not share a label.
std::string RowName(const testing::TestParamInfo<WindowRow>& info) { return test::RowName(info.param.label); }

class TitleBarOn : public testing::TestWithParam<WindowRow> {};

// Every control shown in w, not of the bar, with its place in w.
std::vector<QRect> Controls(QWidget& w) {
  std::vector<QRect> places;
  // The search goes through all depths in the order of the widget tree, which lets the caller
  // compare the lists of two twin windows index by index.
  for (QWidget* c : w.findChildren<QWidget*>()) {
    bool onBar = false;
    // Walks from the control up to w, so the bar itself and whatever lies inside it are both left
    // out.
    for (QWidget* p = c; p && p != &w; p = p->parentWidget()) onBar = onBar || qobject_cast<TitleBar*>(p);
    if (!onBar && !c->isWindow() && c->isVisibleTo(&w)) places.emplace_back(c->mapTo(&w, QPoint(0, 0)), c->size());
  }
  return places;
}

// Builds the same window twice and gives one a bar. The twin without it is the measure: the other
// must be taller by exactly the bar's height, with each control moved down by that much and
// otherwise unchanged.
TEST_P(TitleBarOn, KeepsTheWindowsOwnAreaWholeBelowIt) {
  const WindowRow& row = GetParam();
  std::unique_ptr<QWidget> plain = row.make(), decorated = row.make();
  TitleBar* bar = TitleBar::Put(*decorated);
  ASSERT_NE(bar, nullptr);
  EXPECT_EQ(TitleBar::Put(*decorated), bar) << "a second bar";
  plain->show();
  decorated->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(decorated.get()));
  // Lets pending layout and resize events run before anything is measured.
  QCoreApplication::processEvents();

  EXPECT_TRUE(decorated->windowFlags().testFlag(Qt::FramelessWindowHint));
  const int h = bar->height();
  EXPECT_GE(h, 24);
  EXPECT_EQ(decorated->size(), plain->size() + QSize(0, h));
  EXPECT_EQ(decorated->minimumSize(), decorated->maximumSize()) << "the window still cannot grow";
  EXPECT_EQ(bar->geometry(), QRect(0, 0, decorated->width(), h));

  const std::vector<QRect> before = Controls(*plain), after = Controls(*decorated);
  // Must stop the test on a mismatch, since the loop below indexes both lists by the length of
  // one.
  ASSERT_EQ(after.size(), before.size());
  for (size_t i = 0; i < before.size(); ++i) EXPECT_EQ(after[i], before[i].translated(0, h)) << "control " << i;

  // Square buttons at the bar's right end, close the rightmost.
  ASSERT_EQ(bar->Close() != nullptr, row.close);
  ASSERT_EQ(bar->Minimize() != nullptr, row.minimize);
  // The edge the next button must touch, one past its last pixel. With a bar 300 wide and 32 high,
  // close is at x 268 and minimize at 236; a missing button takes no room.
  int right = bar->width();
  for (TitleButton* b : {bar->Close(), bar->Minimize()}) {
    if (!b) continue;
    EXPECT_EQ(b->geometry(), QRect(right - h, 0, h, h));
    right -= h;
  }
  // Counts hidden buttons too, so an unwanted one, such as a maximize, fails even if it is not
  // shown.
  EXPECT_EQ(bar->findChildren<TitleButton*>().size(), (row.close ? 1 : 0) + (row.minimize ? 1 : 0));
  // QRect::right() is the last pixel inside, so the title may end at right - 1, just before the
  // leftmost button.
  EXPECT_LE(bar->TitleRect().right(), right - 1);
}

// The flags ending each row are minimize, then close: the introduction has neither and only the
// plain window has both.
INSTANTIATE_TEST_SUITE_P(
    Windows, TitleBarOn,
    testing::Values(
        WindowRow{"about", [] { return std::make_unique<TAboutDlg>(nullptr, [] { return std::optional<uint64_t>(1 << 30); }); },
                  false, true},
        WindowRow{"introduction", [] { return std::make_unique<TFirstStartDlg>(); }, false, false},
        WindowRow{"statistics", [] { return std::make_unique<StatisticsDialog>(StatisticsDialog::Hooks{}); }, false,
                  true},
        WindowRow{"message box", MessageLikeBox, false, true},
        WindowRow{"yes and no box",
                  [] {
                    return std::make_unique<QMessageBox>(QMessageBox::Question, QStringLiteral("Reset statistics"),
                                                         QStringLiteral("Reset?"), QMessageBox::Yes | QMessageBox::No);
                  },
                  false, true},
        WindowRow{"plain window",
                  [] {
                    // No layout here: the label sits at (0, 0) by its own position, so the bar
                    // must also move children that no layout places.
                    auto w = std::make_unique<QWidget>();
                    w->setFixedSize(300, 200);
                    new QLabel(QStringLiteral("content"), w.get());
                    return w;
                  },
                  true, true}),
    RowName);

// Closes only when its close event says so, as the main window and the
// dialogs decide in theirs.
class Refusing : public QWidget {
 public:
  bool allow = false;
  int asked = 0;

 protected:
  void closeEvent(QCloseEvent* e) override {
    ++asked;
    // Set both ways, because Qt hands over a close event already accepted.
    e->setAccepted(allow);
  }
};

// A bar that hid the window itself would leave asked at 0. The refused click must count one event
// and keep the window, the allowed one must count a second and hide it.
TEST(TitleBar, CloseGoesThroughTheWindowsCloseEvent) {
  Refusing w;
  w.setFixedSize(300, 200);
  TitleBar* bar = TitleBar::Put(w);
  w.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
  QTest::mouseClick(bar->Close(), Qt::LeftButton);
  EXPECT_EQ(w.asked, 1);
  EXPECT_TRUE(w.isVisible()) << "a refused close hid the window";
  w.allow = true;
  QTest::mouseClick(bar->Close(), Qt::LeftButton);
  EXPECT_EQ(w.asked, 2);
  EXPECT_FALSE(w.isVisible());
}

// QDialog turns a close into reject(), so code waiting on the dialog's result learns of it. Merely
// hiding the dialog would emit nothing.
TEST(TitleBar, CloseOnADialogRejectsIt) {
  StatisticsDialog dlg{StatisticsDialog::Hooks{}};
  TitleBar* bar = TitleBar::Put(dlg);
  QSignalSpy rejected(&dlg, &QDialog::rejected);
  dlg.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&dlg));
  QTest::mouseClick(bar->Close(), Qt::LeftButton);
  EXPECT_EQ(rejected.count(), 1);
  EXPECT_FALSE(dlg.isVisible());
}

TEST(TitleBar, MinimizeMinimizesAndAsksAgainOnceShownAgain) {
  QWidget w;
  w.setFixedSize(300, 200);
  TitleBar* bar = TitleBar::Put(w);
  w.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
  QTest::mouseClick(bar->Minimize(), Qt::LeftButton);
  EXPECT_TRUE(w.isMinimized());
  w.showNormal();
  EXPECT_FALSE(w.isMinimized());
  // The second round catches a button left pressed or disabled by the first minimize.
  QTest::mouseClick(bar->Minimize(), Qt::LeftButton);
  EXPECT_TRUE(w.isMinimized());
}

TEST(TitleBar, ButtonsAreNamedAndStayOutOfTheFocusChain) {
  StatisticsDialog dlg{StatisticsDialog::Hooks{}};
  TitleBar* bar = TitleBar::Put(dlg);
  dlg.show();
  QApplication::setActiveWindow(&dlg);
  // Without an active window there is no focus widget, and the checks below would have nothing to
  // start from.
  ASSERT_TRUE(QTest::qWaitForWindowActive(&dlg));
  QAccessibleInterface* close = QAccessible::queryAccessibleInterface(bar->Close());
  ASSERT_NE(close, nullptr);
  EXPECT_EQ(close->role(), QAccessible::Button);
  EXPECT_EQ(close->text(QAccessible::Name), QStringLiteral("Close"));
  // Close of the dialog's own has the focus; Tab goes round its controls.
  QWidget* first = QApplication::focusWidget();
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(qobject_cast<QPushButton*>(first)->text(), QStringLiteral("Close"));
  for (int i = 0; i < 6; ++i) {
    // The key goes to whichever widget has the focus now, as each Tab moves it.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(qobject_cast<TitleButton*>(QApplication::focusWidget()), nullptr) << "tab " << i;
  }

  // The statistics dialog's bar has no minimize button, so its name is checked on a plain window.
  QWidget w;
  w.setFixedSize(300, 200);
  const TitleBar* withMinimize = TitleBar::Put(w);
  QAccessibleInterface* minimize = QAccessible::queryAccessibleInterface(withMinimize->Minimize());
  ASSERT_NE(minimize, nullptr);
  EXPECT_EQ(minimize->text(QAccessible::Name), QStringLiteral("Minimize"));
}

TEST(TitleBar, FollowsTheWindowsTitleAndWidth) {
  QWidget w;
  w.setFixedSize(300, 200);
  w.setWindowTitle(QStringLiteral("Vesk"));
  TitleBar* bar = TitleBar::Put(w);
  w.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
  w.setFixedSize(450, 300);
  QCoreApplication::processEvents();
  EXPECT_EQ(bar->width(), 450);
  // The last pixel of a bar 450 wide is 449.
  EXPECT_EQ(bar->Close()->geometry().right(), 449);
  // Taken after the resize, so that between the two pictures only the title changes.
  const QImage before = bar->grab().toImage();
  w.setWindowTitle(QStringLiteral("Statistics of a long evening"));
  QCoreApplication::processEvents();
  EXPECT_NE(bar->grab().toImage(), before) << "the new title is not shown";
}

// How many pixels of the rectangle differ from the colour at its top left.
int Marks(const QImage& image, const QRect& r) {
  // The rectangle must start on bare ground: were this pixel part of a glyph, the background would
  // be counted instead. A result of 0 means one flat colour.
  const QRgb ground = image.pixel(r.topLeft());
  int n = 0;
  for (int y = r.top(); y <= r.bottom(); ++y)
    for (int x = r.left(); x <= r.right(); ++x) n += image.pixel(x, y) != ground;
  return n;
}

TEST(TitleBar, PaintsItsGlyphsInTheirSquaresAndNothingWhereAMaximizeWouldBe) {
  QWidget w;
  w.setFixedSize(400, 200);
  w.setWindowTitle(QStringLiteral("Vesk"));
  TitleBar* bar = TitleBar::Put(w);
  w.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
  const QImage image = bar->grab().toImage();
  const int h = bar->height(), width = bar->width();
  // Squares count from the right, starting at 1: with a width of 400 and h of 32, they begin at x
  // 368, 336 and 304.
  const auto square = [&](int n) { return QRect(width - n * h, 0, h, h); };
  // Both halves leave out the square's outermost pixels, so a line along its edge is not taken for
  // a glyph. With h of 32, upper covers rows 1 to 15 and lower rows 16 to 30.
  const auto upper = [&](QRect r) { return QRect(r.left() + 1, 1, r.width() - 2, h / 2 - 1); };
  const auto lower = [&](QRect r) { return QRect(r.left() + 1, h / 2, r.width() - 2, h / 2 - 1); };
  // The cross in both halves of the rightmost square, the line of minimize in
  // the lower half of the next, and the next square left is bare.
  EXPECT_GT(Marks(image, upper(square(1))), 0);
  EXPECT_GT(Marks(image, lower(square(1))), 0);
  EXPECT_EQ(Marks(image, upper(square(2))), 0);
  EXPECT_GT(Marks(image, lower(square(2))), 0);
  EXPECT_EQ(Marks(image, square(3).adjusted(0, 1, 0, -1)), 0);
  // The title where the bar says it is, after the icon.
  const QRect title = bar->TitleRect();
  EXPECT_GT(Marks(image, QRect(title.left(), 1, 60, h - 2)), 0);
  // The text must start at the left: centred in the title's space it would leave marks beyond the
  // first 60 pixels.
  EXPECT_EQ(Marks(image, QRect(title.left() + 60, 1, title.width() - 60, h - 2)), 0) << "\"Vesk\" is short";
}

}  // namespace
}  // namespace vesk
