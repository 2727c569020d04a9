// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/statistics_dlg.h"

#include <gtest/gtest.h>

#include "support/row_name.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTextBrowser>
#include <QTimer>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "table/tmainform.h"
#include "ui/help_window.h"
#include "ui/main_window.h"

namespace vesk {
namespace {

// The largest count that fits an int32_t. Won and lost both at this value add up to more than the
// type holds, so the rows that use it twice pass only if the total is formed in something wider.
// Its negative also fits and can be negated back, which is not true of the type's minimum.
constexpr int32_t Most = std::numeric_limits<int32_t>::max();

// --- the texts of the figures -------------------------------------------------------

struct ShareRow {
  const char* label;
  int32_t won, lost;
  const char* text;
};

class StatisticsShareWon : public ::testing::TestWithParam<ShareRow> {};

TEST_P(StatisticsShareWon, InPercentWithOneDecimal) {
  const ShareRow& r = GetParam();
  EXPECT_EQ(ShareWonText(r.won, r.lost).toStdString(), r.text);
}

// Share is won / (won + lost). With no match at all there is nothing to divide by, so a dash is
// expected instead of 0.0%. HalfATenthRoundsUp pins the tie: 1 of 16 is 6.25%, which has to come
// out as 6.3%. AlmostAll guards against a near-complete share being shown as 100%.
const ShareRow ShareRows[] = {
    {"BeforeAnyMatch", 0, 0, "\u2014"},
    {"AllWon", 3, 0, "100.0%"},
    {"NoneWon", 0, 5, "0.0%"},
    {"TwoThirdsRoundUp", 2, 1, "66.7%"},
    {"OneThirdRoundsDown", 1, 2, "33.3%"},
    {"HalfATenthRoundsUp", 1, 15, "6.3%"},
    {"ExactEighth", 1, 7, "12.5%"},
    {"AlmostAll", 999, 1, "99.9%"},
    {"LargestCounts", Most, Most, "50.0%"},
};

INSTANTIATE_TEST_SUITE_P(Rows, StatisticsShareWon, ::testing::ValuesIn(ShareRows), test::ByLabel());

// The sign of the run carries its direction: positive is a run of wins, negative a run of losses,
// and 0 means there is no run yet.
struct RunRow {
  const char* label;
  int32_t run;
  const char* text;
};

class StatisticsRunText : public ::testing::TestWithParam<RunRow> {};

TEST_P(StatisticsRunText, InWords) {
  EXPECT_EQ(RunText(GetParam().run).toStdString(), GetParam().text);
}

// The minus sign must not reach the text: -12 reads "12 lost in a row". The last row checks that
// the longest losing run still turns into its positive count without overflowing.
const RunRow RunRows[] = {
    {"BeforeAny", 0, "\u2014"},
    {"OneWon", 1, "1 won in a row"},
    {"ThreeWon", 3, "3 won in a row"},
    {"OneLost", -1, "1 lost in a row"},
    {"TwelveLost", -12, "12 lost in a row"},
    {"LongestLosing", -Most, "2147483647 lost in a row"},
};

INSTANTIATE_TEST_SUITE_P(Rows, StatisticsRunText, ::testing::ValuesIn(RunRows), test::ByLabel());

struct WindowsRow {
  const char* label;
  int32_t windows, finished;
  const char* text;
};

class StatisticsWindowsText : public ::testing::TestWithParam<WindowsRow> {};

TEST_P(StatisticsWindowsText, InAllAndPerFinishedMatch) {
  const WindowsRow& r = GetParam();
  EXPECT_EQ(WindowsText(r.windows, r.finished).toStdString(), r.text);
}

// The average is windows / finished with one decimal. Without a finished match it can't be formed,
// so the count stands with a remark, or alone when it is 0 as well. 14 / 6 = 2.33 becomes 2.3,
// while the tie 5 / 4 = 1.25 goes up to 1.3.
const WindowsRow WindowsRows[] = {
    {"NoMatchFinished", 4, 0, "4 (no match finished yet)"},
    {"NothingYet", 0, 0, "0"},
    {"Exact", 12, 4, "12 (3.0 per finished match)"},
    {"RoundsDown", 14, 6, "14 (2.3 per finished match)"},
    {"HalfRoundsUp", 5, 4, "5 (1.3 per finished match)"},
    {"FewerWindowsThanMatches", 1, 3, "1 (0.3 per finished match)"},
};

INSTANTIATE_TEST_SUITE_P(, StatisticsWindowsText, ::testing::ValuesIn(WindowsRows), test::ByLabel());

// --- the dialog -----------------------------------------------------------------------

void Save(QWidget& w, const char* name) {
  // grab() renders the widget into a pixmap even if it was never shown, so tests can save a dialog
  // without opening it. The picture is there to be looked at; no expectation here depends on it.
  w.grab().save(QString::fromUtf8(VESK_ARTIFACTS) + "/" + name + ".png");
}

// A dialog over figures held here; Reset and the question are answered here too.
struct Fixture {
  // What the read hook hands out next. A test may change it while the dialog exists, but the
  // dialog shows the change only after it reads again.
  StatisticsReading reading;
  int reads = 0, resets = 0;
  std::vector<std::string> questions, messages;
  bool answer = true;
  // Empty means that a reset succeeds; any other text is the failure the reset hook reports.
  std::string resetFailure;

  // The hooks capture this Fixture by pointer, so it has to outlive the dialog that holds them.
  // Each test therefore declares the Fixture before the dialog, which makes the dialog go first on
  // destruction.
  StatisticsDialog::Hooks Hooks() {
    StatisticsDialog::Hooks h;
    h.read = [this] {
      ++reads;
      return reading;
    };
    h.reset = [this] {
      ++resets;
      // Only a reset that succeeds empties the reading. After a failed one the next read still
      // returns the old figures, as a settings file that could not be written would.
      if (resetFailure.empty()) reading = {};
      return resetFailure;
    };
    h.confirm = [this](QWidget*, const QString& q) {
      questions.push_back(q.toStdString());
      return answer;
    };
    h.message = [this](const std::string& m) { messages.push_back(m); };
    return h;
  }
};

std::string Text(const QLabel* l) { return l->text().toStdString(); }

// Checks what surrounds the figures: title, modality, note and the hidden problem text. The lines
// themselves are compared one by one in StatisticsFigureLine, with these same figures.
TEST(StatisticsDialog, ShowsEveryFigure) {
  Fixture f;
  f.reading.figures = {7, 5, 2, 61, 23, 31, -2, 4, 3};
  StatisticsDialog dlg(f.Hooks());
  EXPECT_EQ(dlg.windowTitle().toStdString(), "Statistics");
  EXPECT_TRUE(dlg.isModal());
  EXPECT_NE(Text(dlg.Note).find("unfinished"), std::string::npos);
  EXPECT_TRUE(dlg.Problem->isHidden());
  Save(dlg, "statistics-dialog");
}

// One line of the dialog, the text it shows for the figures read.
struct LineRow {
  const char* label;
  // A pointer to a data member, so that a row can name the label it is about before any dialog
  // exists. It is applied to the dialog built for that row.
  QLabel* StatisticsDialog::*line;
  const char* text;
};

class StatisticsLine : public testing::TestWithParam<LineRow> {
 protected:
  // What the line shows when these figures and unreadable values are read.
  std::string Shown(const Statistics& figures, std::vector<std::string> unreadable = {}) {
    Fixture f;
    f.reading.figures = figures;
    f.reading.unreadable = std::move(unreadable);
    // Asks the stored list, since the parameter has been moved from by now. Unreadable values
    // always come with a problem text here, so the dialog never gets one without the other.
    if (!f.reading.unreadable.empty()) f.reading.problem = "damaged";
    StatisticsDialog dlg(f.Hooks());
    // The member access binds tighter than .*, so this takes the row's line first and then applies
    // it to dlg.
    return Text(dlg.*GetParam().line);
  }
};

// A suite of its own, because an instantiation runs its rows through every TEST_P of the suite.
// Sharing StatisticsLine would run these rows against the unreadable figures too.
class StatisticsFigureLine : public StatisticsLine {};

TEST_P(StatisticsFigureLine, ShowsItsFigure) {
  EXPECT_EQ(Shown({7, 5, 2, 61, 23, 31, -2, 4, 3}), GetParam().text);
}

// Played is won plus lost, 7 + 5 = 12; the 2 unfinished matches stay out of it. The same 12
// divides the other values: 7 / 12 gives 58.3%, 23 / 12 gives 1.9 and 31 / 12 gives 2.6. The run
// of -2 shows as two lost.
INSTANTIATE_TEST_SUITE_P(
    Rows, StatisticsFigureLine,
    testing::Values(LineRow{"played", &StatisticsDialog::Played, "12"}, LineRow{"won", &StatisticsDialog::Won, "7"},
                    LineRow{"lost", &StatisticsDialog::Lost, "5"},
                    LineRow{"share", &StatisticsDialog::Share, "58.3%"},
                    LineRow{"run", &StatisticsDialog::Run, "2 lost in a row"},
                    LineRow{"best", &StatisticsDialog::BestRun, "4"},
                    LineRow{"worst", &StatisticsDialog::WorstRun, "3"},
                    LineRow{"deals", &StatisticsDialog::Deals, "61"},
                    LineRow{"yours", &StatisticsDialog::PlayerWindows, "23 (1.9 per finished match)"},
                    LineRow{"computer's", &StatisticsDialog::ComputerWindows, "31 (2.6 per finished match)"},
                    LineRow{"unfinished", &StatisticsDialog::Unfinished, "2"}),
    test::ByLabel());

TEST(StatisticsDialog, EverythingFitsItsLabel) {
  Fixture f;
  // The longest numbers each line may have to hold, so that a label wide enough here is wide
  // enough for smaller counts.
  f.reading.figures = {Most, Most, Most, Most, Most, Most, -Most, Most, Most};
  f.reading.unreadable = {};
  f.reading.problem =
      "The value \"Won\" in the settings file \"/home/someone/.config/Xol software/Vesk.conf\" is "
      "\"many\", which is not a whole number.";
  StatisticsDialog dlg(f.Hooks());
  dlg.show();
  // Lets the events caused by show() run, so that the sizes read below are those of the finished
  // layout.
  QCoreApplication::processEvents();
  for (QLabel* l : dlg.findChildren<QLabel*>()) {
    // A wrapping label may be narrower than its size hint, so width says nothing about it. Note
    // and Problem are checked by height below instead.
    if (l->isHidden() || l->wordWrap()) continue;
    EXPECT_LE(l->sizeHint().width(), l->width()) << Text(l);
  }
  // The height the text needs once wrapped at the label's present width; a label lower than that
  // would cut off its last lines.
  for (QLabel* l : {dlg.Note, dlg.Problem})
    EXPECT_LE(l->heightForWidth(l->width()), l->height()) << Text(l);
  EXPECT_LE(dlg.CloseBtn->geometry().bottom(), dlg.height());
  Save(dlg, "statistics-dialog-largest");
  dlg.hide();
}

TEST(StatisticsDialog, UnreadableValuesShowTheProblem) {
  Fixture f;
  f.reading.figures = {0, 4, 1, 20, 9, 5, -4, 0, 4};
  f.reading.unreadable = {"Won", "BestRun"};
  f.reading.problem = "The value \"Won\" in the settings file \"/tmp/x/Vesk.conf\" is \"lots\", "
                      "which is not a whole number.\nNothing more is counted until you reset them.";
  StatisticsDialog dlg(f.Hooks());
  EXPECT_FALSE(dlg.Problem->isHidden());
  EXPECT_EQ(Text(dlg.Problem), f.reading.problem);
  Save(dlg, "statistics-dialog-damaged");
}

class StatisticsUnreadableLine : public StatisticsLine {};

// "Won" and "BestRun" could not be read.
TEST_P(StatisticsUnreadableLine, ShowsUnknownWhereItNeedsOne) {
  // The unreadable values are 0 in the figures, so a dialog that ignored the list of names would
  // show "0" for won and "4" for played.
  EXPECT_EQ(Shown({0, 4, 1, 20, 9, 5, -4, 0, 4}, {"Won", "BestRun"}), GetParam().text);
}

// A line is unknown if any value it is computed from is: played, share and the average per
// finished match all need won. Lines that rest on values that were read keep their figures.
INSTANTIATE_TEST_SUITE_P(
    , StatisticsUnreadableLine,
    testing::Values(LineRow{"won", &StatisticsDialog::Won, "?"},
                    LineRow{"played needs won", &StatisticsDialog::Played, "?"},
                    LineRow{"share needs won", &StatisticsDialog::Share, "?"},
                    LineRow{"average needs won", &StatisticsDialog::PlayerWindows, "?"},
                    LineRow{"best", &StatisticsDialog::BestRun, "?"},
                    LineRow{"lost is read", &StatisticsDialog::Lost, "4"},
                    LineRow{"run is read", &StatisticsDialog::Run, "4 lost in a row"},
                    LineRow{"worst is read", &StatisticsDialog::WorstRun, "4"},
                    LineRow{"deals are read", &StatisticsDialog::Deals, "20"},
                    LineRow{"unfinished is read", &StatisticsDialog::Unfinished, "1"}),
    test::ByLabel());

struct ResetRow {
  const char* label;
  bool answer;
  int resets;
  const char* won;
};

class StatisticsReset : public testing::TestWithParam<ResetRow> {};

// click() runs the whole exchange before it returns, so the results can be checked at once.
// Confirmed, the reset hook empties the reading and the dialog has to read again to show "0";
// refused, the hook must not be called and the 3 stays.
TEST_P(StatisticsReset, AsksFirst) {
  const ResetRow& r = GetParam();
  Fixture f;
  f.reading.figures.Won = 3;
  f.answer = r.answer;
  StatisticsDialog dlg(f.Hooks());
  dlg.ResetBtn->click();
  // Comparing the whole list also checks that the question is asked exactly once.
  EXPECT_EQ(f.questions, std::vector<std::string>{ResetQuestion});
  EXPECT_EQ(f.resets, r.resets);
  EXPECT_EQ(Text(dlg.Won), r.won);
  EXPECT_TRUE(f.messages.empty());
}

INSTANTIATE_TEST_SUITE_P(Rows, StatisticsReset,
                         testing::Values(ResetRow{"confirmed", true, 1, "0"}, ResetRow{"refused", false, 0, "3"}),
                         test::ByLabel());

TEST(StatisticsDialog, ResetClearsAProblemWithTheFigures) {
  Fixture f;
  f.reading.figures.Lost = 2;
  f.reading.unreadable = {"Won"};
  f.reading.problem = "The value \"Won\" is damaged.";
  StatisticsDialog dlg(f.Hooks());
  ASSERT_FALSE(dlg.Problem->isHidden());
  // Taken while the problem text still needs its room, for the comparison after the reset.
  const int damagedHeight = dlg.height();
  dlg.ResetBtn->click();
  EXPECT_TRUE(dlg.Problem->isHidden());
  EXPECT_EQ(Text(dlg.Won), "0");
  EXPECT_EQ(Text(dlg.Lost), "0");
  EXPECT_LT(dlg.height(), damagedHeight) << "the dialog keeps the room of a problem it no longer shows";
}

TEST(StatisticsDialog, ResetThatFailsIsToldAndTheFiguresStay) {
  Fixture f;
  f.reading.figures.Lost = 2;
  f.resetFailure = "The settings file \"/tmp/x/Vesk.conf\" could not be written.";
  StatisticsDialog dlg(f.Hooks());
  dlg.ResetBtn->click();
  ASSERT_EQ(f.messages.size(), 1u);
  // Searches for the failure inside the message, so the dialog is free to put words of its own
  // around it.
  EXPECT_NE(f.messages[0].find(f.resetFailure), std::string::npos) << f.messages[0];
  EXPECT_EQ(Text(dlg.Lost), "2");
}

// One dialog is opened twice with different figures, both set after its construction. Figures read
// only in the constructor, or only at the first opening, would fail here.
TEST(StatisticsDialog, OpensWithTheFiguresAsTheyStandThen) {
  Fixture f;
  StatisticsDialog dlg(f.Hooks());
  for (int32_t won : {1, 2}) {
    f.reading.figures.Won = won;
    // exec() blocks until the dialog closes, so the check is queued beforehand and runs inside its
    // event loop. Without accept() there the test would never get past exec(). The captured
    // references stay valid because exec() returns within the same round.
    QTimer::singleShot(0, &dlg, [&] {
      EXPECT_EQ(Text(dlg.Won), std::to_string(won));
      dlg.accept();
    });
    dlg.exec();
  }
}

struct ShutRow {
  const char* label;
  void (*act)(StatisticsDialog&);
};

class StatisticsShut : public testing::TestWithParam<ShutRow> {};

TEST_P(StatisticsShut, ShutsIt) {
  Fixture f;
  StatisticsDialog dlg(f.Hooks());
  bool shut = false;
  QTimer::singleShot(0, &dlg, [&] {
    GetParam().act(dlg);
    shut = !dlg.isVisible();
    // If the action under test did not close the dialog, this does, so that exec() returns and the
    // test fails instead of hanging.
    if (!shut) dlg.reject();
  });
  dlg.exec();
  EXPECT_TRUE(shut);
}

INSTANTIATE_TEST_SUITE_P(Rows, StatisticsShut,
                         testing::Values(ShutRow{"Escape",
                                                 [](StatisticsDialog& dlg) {
                                                   QKeyEvent press(QEvent::KeyPress, Qt::Key_Escape,
                                                                   Qt::NoModifier);
                                                   // sendEvent() delivers at once and does not take
                                                   // ownership, so the event may live on the stack.
                                                   QApplication::sendEvent(&dlg, &press);
                                                 }},
                                         ShutRow{"Close", [](StatisticsDialog& dlg) { dlg.CloseBtn->click(); }}),
                         test::ByLabel());

// --- the menu entry -------------------------------------------------------------------

TEST(StatisticsMenu, FollowsNewDealWithAShortcutOfItsOwn) {
  TMainForm form;
  ASSERT_TRUE(form.FormCreate(1));
  MainWindow window(form);
  QAction* stats = window.StatisticsAction();
  ASSERT_NE(stats, nullptr);
  EXPECT_EQ(stats->text().toStdString(), "&Statistics...");
  EXPECT_EQ(stats->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_H));

  // The menu is found through the action itself: its first associated object has to be the QMenu
  // that holds it. The list is checked first because first() needs an element, and the cast gives
  // null for anything that isn't a QMenu.
  QMenu* game = window.NewDealAction()->associatedObjects().isEmpty()
                    ? nullptr
                    : qobject_cast<QMenu*>(window.NewDealAction()->associatedObjects().first());
  ASSERT_NE(game, nullptr);
  const QList<QAction*> items = game->actions();
  const auto at = items.indexOf(window.NewDealAction());
  ASSERT_GE(at, 0);
  // Makes sure that there is an entry after New Deal before it is indexed.
  ASSERT_LT(at + 1, items.size());
  EXPECT_EQ(items[at + 1], stats);

  // No two commands of the window answer the same keys, whichever of an
  // action's keys it is.
  const QList<QAction*> actions = window.findChildren<QAction*>();
  // Starting j after i compares each pair once and never an action with itself. Actions without
  // shortcuts add nothing to the inner loop.
  for (qsizetype i = 0; i < actions.size(); ++i)
    for (qsizetype j = i + 1; j < actions.size(); ++j)
      for (const QKeySequence& k : actions[i]->shortcuts())
        EXPECT_FALSE(actions[j]->shortcuts().contains(k))
            << k.toString().toStdString() << " is both " << actions[i]->text().toStdString() << " and "
            << actions[j]->text().toStdString();

  int asked = 0;
  QObject::connect(&window, &MainWindow::statisticsRequested, [&] { ++asked; });
  stats->trigger();
  // Asked once the trigger has returned: the dialog is modal.
  EXPECT_EQ(asked, 0);
  // Runs the queued request. A count of 0 before this and 1 after it shows that the signal is
  // deferred, and that it is sent once.
  QCoreApplication::processEvents();
  EXPECT_EQ(asked, 1);
}

// The help tells where to find the statistics, by the key the menu really has,
// and how a match left early counts.
TEST(StatisticsHelp, RulesPageTellsWhereAndHowTheyCount) {
  TMainForm form;
  ASSERT_TRUE(form.FormCreate(1));
  MainWindow window(form);
  HelpWindow help;
  // A message from the help window counts as a failure of this test, even if the page is shown in
  // the end.
  ASSERT_TRUE(help.ShowContext(RulesHelpContext, [](const std::string& m) { ADD_FAILURE() << m; }));
  // Non-breaking spaces in the page would keep the phrases below from matching, so they become
  // plain ones first.
  const QString text = help.Browser()->toPlainText().replace(QChar(0x00A0), ' ');
  // Taken from the action, so changing the shortcut without changing the help page makes this test
  // fail. PortableText keeps the key names independent of the language in use.
  const QString key = window.StatisticsAction()->shortcut().toString(QKeySequence::PortableText);
  for (const QString& needed : {QStringLiteral("Statistics..."), key, QStringLiteral("unfinished"),
                                QStringLiteral("neither breaks nor extends a run"),
                                QStringLiteral("Reset")})
    EXPECT_TRUE(text.contains(needed)) << needed.toStdString();
  help.close();
}

}  // namespace
}  // namespace vesk
