// SPDX-License-Identifier: GPL-3.0-or-later
// The usual keys of a desktop card game on the menu commands: on the action,
// so the menu shows them; named in the help; never read as a table key.
#include <gtest/gtest.h>

#include <QAction>
#include <QKeySequence>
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

}  // namespace
}  // namespace vesk
