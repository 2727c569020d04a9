// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QLayout>
#include <QTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTimer>
#include <QTextBrowser>
#include <QtTest/QTest>

#include "rules/product.h"
#include "support/row_name.h"
#include "ui/product_texts.h"
#include "ui/about_dlg.h"
#include "ui/first_start_dlg.h"
#include "ui/help_window.h"
#include "ui/message_box.h"

namespace vesk {
namespace {

// Renders the widget with grab() and writes the picture as a PNG called `name` under the
// VESK_ARTIFACTS directory. The result of save() is not looked at, so a picture that cannot be
// written does not fail the test that asked for it.
void Save(QWidget& w, const char* name) {
  w.grab().save(QString::fromUtf8(VESK_ARTIFACTS) + "/" + name + ".png");
}

// Opens a dialog modally and closes it as soon as its loop runs.
int OpenAndClose(QDialog& dlg) {
  // The timer has to be queued before exec(), which blocks until the dialog closes. A zero timeout
  // fires only when an event loop runs, here the dialog's own, so accept() ends that loop and
  // exec() returns QDialog::Accepted. With `dlg` as the context object the call is dropped if the
  // dialog dies first.
  QTimer::singleShot(0, &dlg, &QDialog::accept);
  return dlg.exec();
}

// One figure the dialog is told and the exact label text it must show for it. An empty `bytes`
// stands for a memory size that could not be found out.
struct MemoryRow {
  const char* label;
  std::optional<uint64_t> bytes;
  const char* text;
};

class AboutDlgMemory : public testing::TestWithParam<MemoryRow> {};

TEST_P(AboutDlgMemory, FigureInKilobytes) {
  const MemoryRow& r = GetParam();
  // The callback replaces the question to the machine, so the expected text does not depend on
  // where the test runs.
  TAboutDlg dlg(nullptr, [&] { return r.bytes; });
  EXPECT_EQ(dlg.Label3->text().toStdString(), r.text);
}

// The figure is bytes divided by 1024 with the remainder dropped: 16777216 gives 16384, and 2047
// gives 1 because the 1023 bytes left over do not count. 68719476736 does not fit in 32 bits and
// must still give 67108864. Without a figure the word "unknown" appears and the unit goes too.
INSTANTIATE_TEST_SUITE_P(
    Rows, AboutDlgMemory,
    testing::Values(MemoryRow{"16 MB", 16777216ull, "Memory available to Winblows:    16384 KB"},
                    MemoryRow{"remainder dropped", 2047ull, "Memory available to Winblows:    1 KB"},
                    MemoryRow{"beyond 4 GB", 68719476736ull, "Memory available to Winblows:    67108864 KB"},
                    MemoryRow{"kernel would not say", std::nullopt, "Memory available to Winblows:    unknown"}),
    test::ByLabel());

// Counts the calls of the callback to show that the figure is asked for once in the dialog's life,
// not at each opening.
TEST(AboutDlg, FigureIsTakenOnceAndShownAgainUnchanged) {
  int asked = 0;
  uint64_t memory = 8388608;  // 8 MB, then the machine "changes"
  TAboutDlg dlg(nullptr, [&]() -> std::optional<uint64_t> {
    ++asked;
    return memory;
  });
  const QString first = dlg.Label3->text();
  EXPECT_EQ(first.toStdString(), "Memory available to Winblows:    8192 KB");
  // The callback holds `memory` by reference, so a second question would now get 1 byte, which
  // reads as 0 KB, and `asked` would become 2. Both checks at the end would notice it.
  memory = 1;
  OpenAndClose(dlg);
  OpenAndClose(dlg);
  EXPECT_EQ(dlg.Label3->text(), first);
  EXPECT_EQ(asked, 1);
}

// `widget` picks the control out of a dialog that exists only once the test body runs. It is a
// plain function pointer, so the lambdas in the rows must capture nothing. `rect` is x, y, width
// and height within the dialog.
struct PlaceRow {
  const char* label;
  QWidget* (*widget)(const TAboutDlg&);
  QRect rect;
  bool mayWiden;  // a label keeps its corner and height, and grows to show its text
};

class AboutDlgPlace : public testing::TestWithParam<PlaceRow> {};

TEST_P(AboutDlgPlace, IsWhereItIsDesigned) {
  const PlaceRow& r = GetParam();
  TAboutDlg dlg(nullptr, [] { return std::optional<uint64_t>(33554432); });
  // The labels are fitted to their faces at the first show.
  dlg.show();
  QWidget* w = r.widget(dlg);
  // A control that may not widen must match its rectangle exactly; the looser checks below are for
  // labels alone.
  if (!r.mayWiden) {
    EXPECT_EQ(w->geometry(), r.rect);
    return;
  }
  // The cast is unchecked, so a row may set `mayWiden` only for a control that is a QLabel.
  auto* l = static_cast<QLabel*>(w);
  EXPECT_EQ(l->pos(), r.rect.topLeft());
  EXPECT_EQ(l->height(), r.rect.height());
  // The width has two lower bounds: the designed one and what the text needs in the font in use.
  // Label1, for example, is never narrower than 123 pixels, but may be wider where the font is.
  EXPECT_GE(l->width(), std::max(r.rect.width(), l->fontMetrics().horizontalAdvance(l->text())));
  EXPECT_LE(l->geometry().right(), dlg.width());
}

INSTANTIATE_TEST_SUITE_P(
    Rows, AboutDlgPlace,
    testing::Values(PlaceRow{"ProgramIcon", [](const TAboutDlg& d) -> QWidget* { return d.ProgramIcon; },
                             {8, 20, 94, 91}, false},
                    PlaceRow{"Label1", [](const TAboutDlg& d) -> QWidget* { return d.Label1; }, {110, 16, 123, 17},
                             true},
                    PlaceRow{"Label4", [](const TAboutDlg& d) -> QWidget* { return d.Label4; }, {112, 80, 193, 17},
                             true},
                    PlaceRow{"OKBtn", [](const TAboutDlg& d) -> QWidget* { return d.OKBtn; }, {255, 220, 75, 25},
                             false}),
    test::ByLabel());

TEST(AboutDlg, TextsAndLayout) {
  TAboutDlg dlg(nullptr, [] { return std::optional<uint64_t>(33554432); });
  // The labels are fitted to their faces at the first show.
  dlg.show();
  EXPECT_EQ(dlg.windowTitle().toStdString(), "About Vesk");
  EXPECT_EQ(dlg.size(), QSize(342, 253));
  // The makers' notice keeps its box but grows down, above the bevel, to show both lines.
  EXPECT_EQ(dlg.Label5->pos(), QPoint(120, 112));
  EXPECT_EQ(dlg.Label5->width(), 169);
  // The height must reach both the designed 40 pixels and what the wrapped text needs at the fixed
  // width of 169.
  EXPECT_GE(dlg.Label5->height(), std::max(40, dlg.Label5->heightForWidth(169)));
  // QRect::bottom() is top + height - 1, so with the top at 112 a bottom of 161 allows a height of
  // 50 at most.
  EXPECT_LE(dlg.Label5->geometry().bottom(), 161);
  EXPECT_EQ(dlg.Label2->pos(), QPoint(112, 40));
  // Word-wrapped: where the figure needs a second line, the label grows down.
  EXPECT_EQ(dlg.Label3->pos(), QPoint(72, 176));
  EXPECT_GE(dlg.Label3->width(), 225);
  EXPECT_GE(dlg.Label3->height(), std::max(17, dlg.Label3->heightForWidth(dlg.Label3->width())));
  EXPECT_EQ(dlg.Label1->text(), "Card game");
  EXPECT_EQ(dlg.Label2->text(), "'Vesk'");
  EXPECT_EQ(dlg.Label4->text(), "for Microshaft Winblows 95");
  EXPECT_EQ(dlg.Label5->text(), QString::fromUtf8(product::MakersNotice));
  ASSERT_FALSE(dlg.ProgramIcon->pixmap().isNull());
  EXPECT_TRUE(dlg.OKBtn->isDefault());
  EXPECT_EQ(dlg.OKBtn->text(), "OK");
  // The dialog is already open without a loop of its own, so it is hidden first to let exec() open
  // it afresh. Accepting hides it again, hence the show() before the picture is taken.
  dlg.hide();
  EXPECT_EQ(OpenAndClose(dlg), QDialog::Accepted);
  dlg.show();
  Save(dlg, "about_dialog");
}

TEST(FirstStartDlg, TextFitsAndAddressShowsWhole) {
  TFirstStartDlg dlg;
  dlg.show();
  EXPECT_EQ(dlg.windowTitle().toStdString(), "Introduction");
  EXPECT_EQ(dlg.size(), QSize(510, 358));
  EXPECT_EQ(dlg.Memo1->geometry(), QRect(24, 8, 465, 289));
  EXPECT_TRUE(dlg.Memo1->isReadOnly());
  // Counts the lines by their line breaks only. A line wrapped by the control would not change
  // this number, which is why the scroll bars are checked as well.
  EXPECT_EQ(dlg.Memo1->toPlainText().split('\n').size(), 15);
  // All fifteen lines are readable without scrolling.
  EXPECT_EQ(dlg.Memo1->verticalScrollBar()->maximum(), 0);
  EXPECT_EQ(dlg.Memo1->horizontalScrollBar()->maximum(), 0);
  EXPECT_EQ(dlg.StaticText1->text().toStdString(), product::ContactAddress);
  EXPECT_GE(dlg.StaticText1->width(),
            dlg.StaticText1->fontMetrics().horizontalAdvance(dlg.StaticText1->text()));
  // The label may grow wider than its designed 108 pixels, but must do so evenly to both sides.
  // The designed centre is (200 + 307) / 2 = 253 in whole pixels, and the tolerance of 1 takes up
  // the rounding for odd and even widths.
  EXPECT_NEAR(dlg.StaticText1->geometry().center().x(), QRect(200, 296, 108, 20).center().x(), 1);
  EXPECT_EQ(dlg.OKBtn->geometry(), QRect(215, 324, 75, 25));
  EXPECT_TRUE(dlg.OKBtn->isDefault());
  Save(dlg, "introduction_dialog");
  EXPECT_EQ(OpenAndClose(dlg), QDialog::Accepted);
}

TEST(HelpWindow, OpensAtTheRulesOfTheGame) {
  HelpWindow help;
  std::vector<std::string> messages;
  // The callback gathers whatever the window has to complain of; for a topic that exists the list
  // must stay empty.
  ASSERT_TRUE(help.ShowContext(RulesHelpContext, [&](const std::string& m) { messages.push_back(m); }));
  EXPECT_TRUE(messages.empty());
  EXPECT_TRUE(help.isVisible());
  EXPECT_EQ(help.Browser()->source(), QUrl("qrc:/help/rules.html"));
  // Non-breaking spaces become plain ones, since the phrases below are written with plain spaces
  // and would otherwise not be found.
  const QString text = help.Browser()->toPlainText().replace(QChar(0x00A0), ' ');
  const char* rules[] = {
      "36 cards",
      "6   7   8   9   J   Q   K   10   A",  // card order
      "ten ranks above the king",
      "120 points in all",
      "never an ace",
      "two cards of one suit",
      "Any trump beats any card that is not a trump",
      "every led card is beaten by a different answering card",
      "The side that took the trick draws first",
      "drawn last",
      "three trumps",
      "MOLODKA",
      "MOSCOW VESK",
      "three aces, one of them the ace of trumps",
      "31 to 59",
      "60 to 60",
      "more than five windows",
      "lower draw value",
      "A   J   Q   K   6   7   8   9   10",  // draw order
      "Continue",
      "Shift+1",
      "Enter or Space",
      "Zoom In",
      "Ctrl+Plus",
      "Ctrl+Minus",
      "Ctrl+0",
  };
  // Each phrase has its own EXPECT with the phrase as message, so one run names all that are
  // missing.
  for (const char* r : rules) EXPECT_TRUE(text.contains(QString::fromUtf8(r))) << r;
  Save(help, "help_window");
}

struct CloseKeyRow {
  const char* label;
  Qt::Key key;
  Qt::KeyboardModifiers modifiers;
};

class HelpWindowKey : public testing::TestWithParam<CloseKeyRow> {};

TEST_P(HelpWindowKey, ClosesIt) {
  const CloseKeyRow& r = GetParam();
  HelpWindow help;
  ASSERT_TRUE(help.ShowContext(RulesHelpContext, {}));
  // Keys reach window shortcuts only while the window is active, so the test waits for that. The
  // focus then goes to the browser, because that is where a reader's key press arrives first.
  help.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&help));
  help.Browser()->setFocus();
  QTest::keyClick(help.Browser(), r.key, r.modifiers);
  EXPECT_FALSE(help.isVisible());
}

INSTANTIATE_TEST_SUITE_P(Rows, HelpWindowKey,
                         testing::Values(CloseKeyRow{"Escape", Qt::Key_Escape, Qt::NoModifier},
                                         CloseKeyRow{"Ctrl+W", Qt::Key_W, Qt::ControlModifier}),
                         test::ByLabel());

// The counterpart of ClosesIt: W closes the window only together with Ctrl, and a scrolling key
// leaves it open.
TEST(HelpWindow, OtherKeysAreTheBrowsers) {
  HelpWindow help;
  ASSERT_TRUE(help.ShowContext(RulesHelpContext, {}));
  help.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&help));
  QTest::keyClick(help.Browser(), Qt::Key_W);
  QTest::keyClick(help.Browser(), Qt::Key_PageDown);
  EXPECT_TRUE(help.isVisible());
}

TEST(HelpWindow, UnknownTopicIsToldAndNothingShown) {
  HelpWindow help;
  std::vector<std::string> messages;
  EXPECT_FALSE(help.ShowContext(99, [&](const std::string& m) { messages.push_back(m); }));
  EXPECT_FALSE(help.isVisible());
  // Asserted rather than expected, because the next line reads messages[0] and must not do so on
  // an empty list.
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0], "The help cannot be shown: topic 99 does not exist.");
}

}  // namespace
}  // namespace vesk

namespace vesk {
namespace {

// The message box: its text begins at the box's margin, where no icon stands,
// and a quoted path wraps nowhere, though the words around it do.
TEST(MessageBox, TextAtTheMarginAndAPathKeptWhole) {
  const std::string text =
      "The zoom could not be restored.\n\nThe value \"Zoom\" in the settings file "
      "\"/home/someone with a long name/.config/Xol software/Vesk.conf\" is \"abc\", which is not a "
      "whole number.";
  // Spaces inside the quoted path are to become U+00A0, where a line cannot break, while those in
  // the words around it stay ordinary. The quoted "Zoom" must not draw its neighbours into this.
  const QString shown = KeepPathsWhole(text);
  EXPECT_TRUE(shown.contains(QStringLiteral("\"/home/someone\u00A0with\u00A0a\u00A0long\u00A0name/.config/"
                                            "Xol\u00A0software/Vesk.conf\"")))
      << shown.toStdString();
  EXPECT_TRUE(shown.contains(QStringLiteral("which is not a whole number."))) << shown.toStdString();
  EXPECT_TRUE(shown.contains(QStringLiteral("The value \"Zoom\" in the"))) << shown.toStdString();

  QWidget* seen = nullptr;
  int textLeft = -1, margin = -1;
  bool pathOnOneLine = false;
  // Queued beforehand because ShowMessageBox blocks until the box is closed; the lambda runs
  // inside the box's loop. It may hold the locals by reference, as this function is still waiting
  // in that call.
  QTimer::singleShot(0, [&] {
    seen = QApplication::activeModalWidget();
    if (!seen) return;
    if (auto* label = seen->findChild<QLabel*>(QStringLiteral("message"))) {
      // The label's left edge is mapped to the box's coordinates so that it can be compared with
      // the layout's margin; an icon in front would push it to the right. If no label called
      // "message" is found, both numbers stay -1 and agree, and it is `pathOnOneLine`, still
      // false, that fails the test.
      textLeft = label->mapTo(seen, QPoint(label->contentsRect().left(), 0)).x();
      margin = seen->layout()->contentsMargins().left();
      const QString path = QStringLiteral("/home/someone\u00A0with\u00A0a\u00A0long\u00A0name/.config/Xol\u00A0software/Vesk.conf");
      pathOnOneLine = label->fontMetrics().horizontalAdvance(path) <= label->contentsRect().width();
    }
    // Ends the modal loop; without it ShowMessageBox would wait for a user.
    static_cast<QDialog*>(seen)->accept();
  });
  ShowMessageBox(nullptr, text);
  // The pointer is only compared with null here, since the box need not exist any more after the
  // call.
  ASSERT_NE(seen, nullptr);
  EXPECT_EQ(textLeft, margin);
  EXPECT_TRUE(pathOnOneLine);
}

}  // namespace
}  // namespace vesk
