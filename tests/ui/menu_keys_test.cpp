// SPDX-License-Identifier: GPL-3.0-or-later
// The usual keys of a desktop card game on the menu commands: on the action,
// so the menu shows them; named in the help; never read as a table key.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QKeySequence>
#include <QSignalSpy>
#include <QTest>
#include <QTextBrowser>
#include <functional>
#include <vector>

#include "support/row_name.h"
#include "table/keyboard.h"
#include "table/tmainform.h"
#include "ui/help_window.h"
#include "ui/main_window.h"

namespace vesk {
namespace {

struct KeysRow {
  const char* label;
  std::function<QAction*(const MainWindow&)> action;
  const char* text;
  std::vector<QKeySequence> keys;
};

const KeysRow Rows[] = {
    {"new deal", &MainWindow::NewDealAction, "&New deal",
     {QKeySequence(Qt::CTRL | Qt::Key_N), QKeySequence(Qt::Key_F2)}},
    {"exit", &MainWindow::ExitAction, "&Exit", {QKeySequence(Qt::CTRL | Qt::Key_Q)}},
    {"contents", &MainWindow::ContentsAction, "&Contents", {QKeySequence(Qt::Key_F1)}},
};

class MenuKeys : public ::testing::TestWithParam<KeysRow> {};

TEST_P(MenuKeys, OnTheMenuItemNamedInTheHelpAndNoTableKey) {
  const KeysRow& row = GetParam();
  TMainForm form;
  ASSERT_TRUE(form.FormCreate(1));
  MainWindow window(form);
  QAction* action = row.action(window);
  ASSERT_NE(action, nullptr);
  EXPECT_EQ(action->text().toStdString(), row.text);
  EXPECT_EQ(action->shortcuts(), QList<QKeySequence>(row.keys.begin(), row.keys.end()));

  HelpWindow help;
  ASSERT_TRUE(help.ShowContext(RulesHelpContext, [](const std::string& m) { ADD_FAILURE() << m; }));
  const QString page = help.Browser()->toPlainText().replace(QChar(0x00A0), ' ');
  help.close();
  for (const QKeySequence& k : row.keys) {
    const QString name = k.toString(QKeySequence::PortableText);
    EXPECT_TRUE(page.contains(name)) << "the help does not name " << name.toStdString();
    const QKeyCombination c = k[0];
    EXPECT_FALSE(ReadTableKey(c.key(), c.keyboardModifiers()).has_value())
        << name.toStdString() << " is also a table key";
  }
}

INSTANTIATE_TEST_SUITE_P(Rows, MenuKeys, ::testing::ValuesIn(Rows), test::ByLabel());

struct EarlyKeyRow {
  const char* label;
  std::function<QAction*(const MainWindow&)> action;
  Qt::Key key;
  Qt::KeyboardModifiers modifiers;
  // Whether the test's key reaches the shortcut as a keyboard's would: Qt
  // matches a plus typed with Shift through the key's native codes only.
  bool matchedOnceActive = true;
};

const EarlyKeyRow EarlyRows[] = {
    {"statistics", &MainWindow::StatisticsAction, Qt::Key_H, Qt::ControlModifier},
    {"actual size", &MainWindow::ActualSizeAction, Qt::Key_0, Qt::ControlModifier},
    {"zoom in by ctrl and equals", &MainWindow::ZoomInAction, Qt::Key_Equal, Qt::ControlModifier},
    {"zoom in by a plus typed with shift", &MainWindow::ZoomInAction, Qt::Key_Plus,
     Qt::ControlModifier | Qt::ShiftModifier, false},
    {"contents", &MainWindow::ContentsAction, Qt::Key_F1, Qt::NoModifier},
};

class MenuKeyBeforeActive : public ::testing::TestWithParam<EarlyKeyRow> {};

// A menu key that reaches the window before it is made active, where the
// shortcuts miss it, does what the menu says; once it is active, it does so
// once, not again as a plain key.
TEST_P(MenuKeyBeforeActive, DoesWhatTheMenuSaysOnce) {
  const EarlyKeyRow& row = GetParam();
  TMainForm form;
  ASSERT_TRUE(form.FormCreate(1));
  MainWindow window(form);
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  QWidget other;
  other.show();
  QApplication::setActiveWindow(&other);
  QCoreApplication::processEvents();
  ASSERT_FALSE(window.isActiveWindow());
  // Zoom In is offered only where the next step fits; here it is the key that counts.
  window.ZoomInAction()->setEnabled(true);
  QSignalSpy triggered(row.action(window), &QAction::triggered);
  QTest::keyClick(window.Table(), row.key, row.modifiers);
  EXPECT_EQ(triggered.count(), 1) << "before the window is active";
  if (!row.matchedOnceActive) return;

  QApplication::setActiveWindow(&window);
  ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
  window.ZoomInAction()->setEnabled(true);
  QTest::keyClick(window.Table(), row.key, row.modifiers);
  EXPECT_EQ(triggered.count(), 2) << "once active";
}

INSTANTIATE_TEST_SUITE_P(, MenuKeyBeforeActive, ::testing::ValuesIn(EarlyRows), test::ByLabel());

}  // namespace
}  // namespace vesk
