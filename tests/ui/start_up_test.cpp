// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/start_up.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QTimer>
#include <QWindow>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <sstream>
#include <sys/wait.h>
#include <unistd.h>

#include "rules/error_log.h"
#include "card_art/card_art.h"
#include "table/tmainform.h"
#include "ui/first_start_dlg.h"
#include "ui/help_window.h"
#include "ui/main_window.h"
#include "play/table_driver.h"
#include "rules/random.h"
#include "support/language_fit.h"
#include "support/row_name.h"
#include "support/settled.h"
#include "support/started.h"

namespace vesk {
namespace {

using test::TestProgram;

// At pixel ratio 1, whatever the screen.
StartUpSeams AtRatio1() {
  StartUpSeams seams;
  seams.dpr = 1;
  return seams;
}

// With the trace written to trace.
StartUpSeams TracedTo(std::ostream& trace) {
  StartUpSeams seams = AtRatio1();
  seams.trace = &trace;
  return seams;
}

// Plays on from the start of a match to its first trick shown, then leaves
// the match by "New deal": one unfinished match to count.
void LeaveAMatchAfterATrick(Program& program) {
  TableDriver drive(program.Form());
  Random person(9);
  for (int step = 0; step < 200 && !drive.TrickShown(); ++step) ASSERT_EQ(drive.Step(person), "");
  ASSERT_TRUE(drive.TrickShown());
  program.Window()->NewDealAction()->trigger();
}

// The program started with a plain file where its settings folder should
// be: no user, root included, can write the settings until that file is gone.
class BlockedStart : public ::testing::Test {
 protected:
  void SetUp() override {
    QFile f(Blocker());
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("not a folder");
    f.close();
    ASSERT_TRUE(t.program->Create());
    t.program->Show();
    QCoreApplication::processEvents();
    test::Settle(*t.program);
  }
  QString Blocker() const { return t.dir.filePath(QStringLiteral("blocker")); }
  TestProgram t{{}, Options{uint64_t{5}}, AtRatio1(), QStringLiteral("blocker/Vesk.conf")};
};

bool AnyWindowVisible() {
  // The list holds hidden windows too, so finding a widget in it is not enough.
  for (QWidget* w : QApplication::topLevelWidgets())
    if (w->isVisible()) return true;
  return false;
}

TEST(StartUp, PicturesThatCannotBeMadeAreToldAndNothingIsShown) {
  std::vector<std::string> messages;
  StartUpSeams seams;
  // A single null picture among good ones has to be enough to stop the start.
  seams.loadPicture = [](const std::string& name, int dpr) {
    return name == "SKINT0" ? QImage() : PaintPicture(name, dpr);
  };
  seams.messageBox = [&](const std::string& m) { messages.push_back(m); };
  seams.execDialog = [](QDialog&) { ADD_FAILURE() << "no dialog may open"; };
  QTemporaryDir dir;
  seams.store = std::make_unique<SettingsStore>(dir.filePath("Vesk.conf").toStdString());

  EXPECT_NE(RunVesk(Options{}, std::move(seams)), 0);
  EXPECT_EQ(messages, std::vector<std::string>{"System is out of resources!"});
  EXPECT_FALSE(AnyWindowVisible());
  EXPECT_FALSE(QFile::exists(dir.filePath("Vesk.conf"))) << "the counter must not be stepped";
}

struct FirstShowRow {
  const char* label;
  QByteArray settings;
  bool introduction;
  const char* counter;
};

class FirstShow : public testing::TestWithParam<FirstShowRow> {};

TEST_P(FirstShow, CountsShowsTheIntroductionThenDeals) {
  const FirstShowRow& r = GetParam();
  TestProgram t(r.settings, Options{uint64_t{5}}, AtRatio1());
  std::vector<uint16_t> packPosAtDialog;
  t.onDialog = [&](QDialog&) { packPosAtDialog.push_back(t.Form().data.PackPos); };
  ASSERT_TRUE(t.program->Create());
  EXPECT_FALSE(t.Window().isVisible());
  EXPECT_FALSE(t.program->AboutDlg()->isVisible());
  EXPECT_FALSE(t.program->FirstStartDlg()->isVisible());
  t.program->Show();
  EXPECT_TRUE(t.Window().isVisible());
  QCoreApplication::processEvents();
  test::Settle(*t.program);
  t.Window().hide();
  t.program->Show();  // shown again: the counter is not stepped twice
  QCoreApplication::processEvents();

  EXPECT_TRUE(t.Settings().contains(r.counter)) << t.Settings().constData();
  if (r.introduction) {
    EXPECT_EQ(t.dialogs, std::vector<std::string>{"Introduction"});
    EXPECT_EQ(packPosAtDialog, std::vector<uint16_t>{0}) << "dealt before the introduction";
  } else {
    EXPECT_TRUE(t.dialogs.empty());
  }
  EXPECT_GE(t.Form().data.PackPos, 6) << "the first deal has not started";
  EXPECT_TRUE(t.messages.empty());
}

INSTANTIATE_TEST_SUITE_P(Rows, FirstShow,
                         testing::Values(FirstShowRow{"very first start", {}, true, "StartCount=0"},
                                         FirstShowRow{"second start", "[General]\nStartCount=0\n", false,
                                                      "StartCount=1"},
                                         FirstShowRow{"thirtieth start", "[General]\nStartCount=29\n", true,
                                                      "StartCount=0"}),
                         test::ByLabel());

TEST(StartUp, BadCounterIsToldAndNoMatchStarts) {
  TestProgram t("[General]\nStartCount=many\n", Options{uint64_t{5}}, AtRatio1());
  ASSERT_TRUE(t.program->Create());
  test::FormShown(*t.program);
  ASSERT_EQ(t.messages.size(), 1u);
  EXPECT_NE(t.messages[0].find("not a whole number"), std::string::npos) << t.messages[0];
  EXPECT_TRUE(t.dialogs.empty());
  EXPECT_EQ(t.program->Form().data.PackPos, 0);
  EXPECT_EQ(t.Settings(), "[General]\nStartCount=many\n");
  // The window stays and "New deal" still starts a match.
  t.program->Window()->NewDealAction()->trigger();
  EXPECT_GE(t.program->Form().data.PackPos, 6);
}

// A compositor places a dialog only by the window it belongs to: every
// dialog and the help are transient for the table's window.
TEST(StartUp, EveryDialogBelongsToTheTablesWindow) {
  TestProgram t({}, Options{uint64_t{5}}, AtRatio1());
  std::vector<bool> transientForTable;  // for each dialog opened
  t.onDialog = [&](QDialog& d) {
    const QWindow* table = t.Window().windowHandle();
    transientForTable.push_back(table && d.winId() && d.windowHandle()->transientParent() == table);
  };
  ASSERT_TRUE(t.program->Create());
  t.program->Show();
  QCoreApplication::processEvents();
  test::Settle(*t.program);
  t.Window().AboutAction()->trigger();
  QCoreApplication::processEvents();
  t.Window().StatisticsAction()->trigger();
  QCoreApplication::processEvents();
  EXPECT_EQ(t.dialogs, (std::vector<std::string>{"Introduction", "About Vesk", "Statistics"}));
  EXPECT_EQ(transientForTable, (std::vector<bool>{true, true, true}));
  t.Window().ContentsAction()->trigger();
  QCoreApplication::processEvents();
  ASSERT_NE(t.program->Help(), nullptr);
  ASSERT_NE(t.program->Help()->windowHandle(), nullptr);
  EXPECT_EQ(t.program->Help()->windowHandle()->transientParent(), t.Window().windowHandle());
  t.program->Help()->close();
  EXPECT_TRUE(t.messages.empty());
}

TEST(StartUp, MenuCommandsOpenAboutAndTheRules) {
  TestProgram t({}, {}, AtRatio1());
  ASSERT_TRUE(t.program->Create());
  t.program->Window()->AboutAction()->trigger();
  // Opened once the trigger has returned, so that whoever pressed has an answer.
  EXPECT_TRUE(t.dialogs.empty());
  QCoreApplication::processEvents();
  EXPECT_EQ(t.dialogs, std::vector<std::string>{"About Vesk"});
  EXPECT_EQ(t.program->AboutDlg()->Label3->text().toStdString(),
            "Memory available to Winblows:    1048576 KB");

  EXPECT_EQ(t.program->Help(), nullptr);
  t.program->Window()->ContentsAction()->trigger();
  ASSERT_NE(t.program->Help(), nullptr);
  EXPECT_TRUE(t.program->Help()->isVisible());
  EXPECT_EQ(t.program->Help()->Browser()->source(), HelpTopic(RulesHelpContext));
  EXPECT_TRUE(t.messages.empty());
}

struct CloseRow {
  const char* label;
  void (*close)(Program&);
};

class Closing : public testing::TestWithParam<CloseRow> {};

TEST_P(Closing, EndsTheProgramWithStatusZero) {
  TestProgram t({}, {}, AtRatio1());
  ASSERT_TRUE(t.program->Create());
  t.program->Show();
  // An open help window must not keep the program alive.
  t.Window().ContentsAction()->trigger();
  QTimer::singleShot(0, &t.Window(), [&] { GetParam().close(*t.program); });
  QTimer watchdog;
  watchdog.setSingleShot(true);
  QObject::connect(&watchdog, &QTimer::timeout, [] { QCoreApplication::exit(99); });
  watchdog.start(10000);
  EXPECT_EQ(QApplication::exec(), 0);
  EXPECT_FALSE(t.Window().isVisible());
}

INSTANTIATE_TEST_SUITE_P(
    Rows, Closing,
    testing::Values(CloseRow{"Exit", [](Program& p) { p.Window()->ExitAction()->trigger(); }},
                    CloseRow{"close box", [](Program& p) { p.Window()->close(); }}),
    test::ByLabel());

TEST(StartUp, ATraceThatCannotBeWrittenIsToldOnceAndPlayGoesOn) {
  std::ofstream full("/dev/full", std::ios::out | std::ios::binary);
  if (!full) GTEST_SKIP() << "no /dev/full here";
  Options options{uint64_t{3}};
  options.trace = "/dev/full";
  TestProgram t("[General]\nStartCount=0\n", options, TracedTo(full));
  ASSERT_TRUE(t.program->Create());
  testing::internal::CaptureStderr();
  t.program->Show();
  QCoreApplication::processEvents();
  test::Settle(*t.program);
  QCoreApplication::processEvents();
  const std::string err = testing::internal::GetCapturedStderr();

  const std::string why = std::strerror(ENOSPC);
  EXPECT_EQ(t.messages, std::vector<std::string>{"The trace stopped being written to '/dev/full': " +
                                                 why + ". The game goes on without it."});
  EXPECT_NE(err.find("vesk: the trace stopped being written to '/dev/full': " + why + "\n"),
            std::string::npos)
      << err;
  EXPECT_GE(t.program->Form().data.PackPos, 6) << "the first deal must be dealt all the same";

  // More play writes more lines, and none of them is told again.
  t.program->Window()->NewDealAction()->trigger();
  t.program->Window()->NewDealAction()->trigger();
  QCoreApplication::processEvents();
  EXPECT_EQ(t.messages.size(), 1u);
  EXPECT_FALSE(t.program->Form().Closed);
}

TEST(StartUp, CriticalErrorIsToldInTheMessageBoxAndClosesTheWindow) {
  TestProgram t({}, {}, AtRatio1());
  ASSERT_TRUE(t.program->Create());
  t.program->Show();
  QCoreApplication::processEvents();
  test::Settle(*t.program);
  TMainForm& f = t.program->Form();
  f.play.ErrorLog.Path = t.dir.filePath("VeskErr.Log").toStdString();
  WriteErrorLog(f.data, f.play);
  ASSERT_EQ(t.messages.size(), 1u);
  EXPECT_EQ(t.messages[0].rfind("Critical error!  Send file \"VeskErr.Log\" to ", 0), 0u) << t.messages[0];
  EXPECT_TRUE(t.program->Form().Closed);
  EXPECT_FALSE(t.program->Window()->isVisible());
  EXPECT_TRUE(QFile::exists(t.dir.filePath("VeskErr.Log")));
}

// A damaged file, started in German: the box tells the counter's part and
// the file's problem in it in German, the file's name and line kept.
TEST(StartUp, ADamagedFileInGerman) {
  test::InLanguage in("de");
  TestProgram t("[General]\nStartCount=3\nno sign here\n", Options{uint64_t{5}}, AtRatio1());
  ASSERT_TRUE(t.program->Create());
  t.program->Show();
  QCoreApplication::processEvents();
  test::Settle(*t.program);
  EXPECT_EQ(t.messages, std::vector<std::string>{
                            "Der Startzähler konnte nicht gespeichert werden.\n\nDie Einstellungsdatei „" + t.Path() +
                            "“ ist beschädigt und konnte nicht gelesen werden: Zeile 3 ist weder eine Gruppe noch ein "
                            "Wert noch ein Kommentar: Sie hat kein „=“.\n\nAn den Einstellungen wurde nichts geändert. "
                            "„Neue Partie“ im Menü „Spiel“ beginnt eine Partie."});
  EXPECT_EQ(t.Settings(), "[General]\nStartCount=3\nno sign here\n");
}

// The settings file cannot be written all along: the counter says so at the
// start, the changes after it are kept without another word, and at the end
// the player is told what is lost, and so is the terminal.
TEST_F(BlockedStart, ChangesTheFileCannotTakeAreToldOnceAndAgainAtTheEnd) {
  ASSERT_EQ(t.messages.size(), 1u);
  const std::string& first = t.messages[0];
  EXPECT_EQ(first.rfind("The start counter could not be written.\n\nThe settings file \"" + t.Path() + "\"", 0), 0u)
      << first;
  EXPECT_NE(first.find("This start is kept and counted as soon as the settings file can be written."),
            std::string::npos)
      << first;
  EXPECT_EQ(t.program->Form().data.PackPos, 0) << "no match starts when the counter fails";

  t.program->Window()->NewDealAction()->trigger();
  LeaveAMatchAfterATrick(*t.program);
  t.program->Window()->ActualSizeAction()->trigger();
  test::Settle(*t.program);
  EXPECT_EQ(t.messages.size(), 1u) << "told once: " << t.messages.back();

  testing::internal::CaptureStderr();
  t.program->End();
  const std::string err = testing::internal::GetCapturedStderr();
  QCoreApplication::processEvents();
  ASSERT_EQ(t.messages.size(), 2u);
  const std::string lost = "the start counter, the statistics and the zoom";
  EXPECT_EQ(t.messages[1].rfind("Some changes could not be written to the settings file and are lost as the "
                                "program ends: " + lost + ".\n\nThe settings file \"" + t.Path() + "\"",
                                0),
            0u)
      << t.messages[1];
  EXPECT_NE(err.find("vesk: not written to the settings file, lost as the program ends: " + lost + ". The "
                     "settings file \"" + t.Path() + "\""),
            std::string::npos)
      << err;
  EXPECT_EQ(QFileInfo(Blocker()).size(), 12) << "left as it was";
}

// The file can be written at the start and not at the end: the change the
// end could not write is told as lost, and not also as kept to be written
// later, which no later write would do.
TEST(StartUp, AChangeTheEndCannotWriteIsToldAsLostOnly) {
  TestProgram t({}, Options{uint64_t{5}}, AtRatio1(), QStringLiteral("sub/Vesk.conf"));
  ASSERT_TRUE(t.program->Create());
  t.program->Show();
  QCoreApplication::processEvents();
  test::Settle(*t.program);
  ASSERT_TRUE(t.messages.empty()) << t.messages[0];
  ASSERT_TRUE(QDir(t.dir.path()).rename(QStringLiteral("sub"), QStringLiteral("sub.gone")));
  QFile blocker(t.dir.filePath(QStringLiteral("sub")));
  ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
  blocker.write("not a folder");
  blocker.close();

  t.program->Window()->ActualSizeAction()->trigger();
  testing::internal::CaptureStderr();
  t.program->End();
  testing::internal::GetCapturedStderr();
  QCoreApplication::processEvents();
  ASSERT_EQ(t.messages.size(), 1u) << t.messages.back();
  EXPECT_EQ(t.messages[0].rfind("Some changes could not be written to the settings file and are lost as the "
                                "program ends: the zoom.",
                                0),
            0u)
      << t.messages[0];
}

// The file can be written again: what was kept goes in with the next write,
// each change once, and the end has nothing to tell.
TEST_F(BlockedStart, KeptChangesAreWrittenWithTheNextWriteThatSucceeds) {
  t.program->Window()->ActualSizeAction()->trigger();
  test::Settle(*t.program);
  ASSERT_EQ(t.messages.size(), 1u);
  EXPECT_EQ(t.Settings(), "");

  ASSERT_TRUE(QFile::remove(Blocker()));
  t.program->Window()->NewDealAction()->trigger();
  LeaveAMatchAfterATrick(*t.program);
  test::Settle(*t.program);
  const QByteArray after = t.Settings();
  for (const char* line : {"StartCount=0\n", "Zoom=100\n", "Unfinished=1\n", "Won=0\n"})
    EXPECT_TRUE(after.contains(line)) << line << " in\n" << after.constData();
  EXPECT_EQ(after.count("StartCount="), 1);

  testing::internal::CaptureStderr();
  t.program->End();
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
  EXPECT_EQ(t.messages.size(), 1u);
  EXPECT_TRUE(t.dialogs.empty()) << "the introduction was decided at the start, by the counter's failure";
}

// The folder goes away mid-play, a file in its place, and comes back: the
// first change that cannot be written is told, once, with the file and the
// reason; what was kept then lands on the file as it stands when it is back.
TEST(StartUp, AFolderGoneMidPlayIsToldOnceAndWhatWasKeptLandsWhenItIsBack) {
  TestProgram t("[General]\nStartCount=7\n", Options{uint64_t{5}}, AtRatio1(), QStringLiteral("sub/Vesk.conf"));
  ASSERT_TRUE(t.program->Create());
  t.program->Show();
  QCoreApplication::processEvents();
  test::Settle(*t.program);
  ASSERT_TRUE(t.Settings().contains("StartCount=8\n")) << t.Settings().constData();
  ASSERT_GE(t.program->Form().data.PackPos, 6);

  QDir folder(t.dir.path());
  ASSERT_TRUE(folder.rename(QStringLiteral("sub"), QStringLiteral("away")));
  {
    QFile blocker(folder.filePath(QStringLiteral("sub")));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
  }
  LeaveAMatchAfterATrick(*t.program);
  t.program->Window()->ActualSizeAction()->trigger();
  test::Settle(*t.program);
  ASSERT_EQ(t.messages.size(), 1u);
  EXPECT_EQ(t.messages[0].rfind("The statistics could not be written.\n\nThe settings file \"" + t.Path() + "\"", 0),
            0u)
      << t.messages[0];
  EXPECT_NE(t.messages[0].find("What was counted is kept and written as soon as the settings file can be written."),
            std::string::npos)
      << t.messages[0];

  // Back, as another copy of the program left it meanwhile.
  ASSERT_TRUE(folder.remove(QStringLiteral("sub")));
  ASSERT_TRUE(folder.rename(QStringLiteral("away"), QStringLiteral("sub")));
  {
    QFile f(QString::fromStdString(t.Path()));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("[General]\nStartCount=9\n\n[Statistics]\nUnfinished=4\n");
  }
  LeaveAMatchAfterATrick(*t.program);
  test::Settle(*t.program);
  const QByteArray after = t.Settings();
  for (const char* line : {"StartCount=9\n", "Unfinished=6\n", "Zoom=100\n"})
    EXPECT_TRUE(after.contains(line)) << line << " in\n" << after.constData();
  EXPECT_EQ(t.messages.size(), 1u);
}

// Another copy of the program in the middle of a write, holding the file's
// lock: the window deals, plays, zooms and opens its dialogs meanwhile, and
// what it changed goes in once the lock is let go. Were the GUI thread to
// wait on the lock, the store would give up first and say so.
TEST(StartUp, AnotherCopyHoldingTheSettingsLockHoldsUpNothingOnTheScreen) {
  int held[2], go[2], where[2];
  ASSERT_EQ(pipe(held), 0);
  ASSERT_EQ(pipe(go), 0);
  ASSERT_EQ(pipe(where), 0);
  static constexpr SettingKey Other{"Other", "Copy", 0, 1, 0};
  // Forked before the program and its threads are made: a child forked while
  // another thread holds the allocator's lock would hang at its first malloc.
  std::fflush(nullptr);
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    char path[4096] = {};
    const ssize_t n = read(where[0], path, sizeof path - 1);
    if (n <= 0) _exit(4);
    const SettingsStore store(std::string(path, static_cast<size_t>(n)));
    const SettingsProblem failure = store.Update([&](const SettingsSnapshot&, SettingChanges& changes) {
      char c = 'h';
      if (write(held[1], &c, 1) != 1 || read(go[0], &c, 1) != 1) _exit(3);
      changes.Set(Other, 1);
      return SettingsProblem();
    });
    _exit(failure.empty() ? 0 : 1);
  }
  TestProgram t("[General]\nStartCount=0\n", Options{uint64_t{5}}, AtRatio1());
  const std::string path = t.Path();
  ASSERT_EQ(write(where[1], path.data(), path.size()), static_cast<ssize_t>(path.size()));
  close(where[0]);
  close(where[1]);
  char c = 0;
  ASSERT_EQ(read(held[0], &c, 1), 1) << "the other copy never took the lock";

  ASSERT_TRUE(t.program->Create());
  t.program->Show();
  QCoreApplication::processEvents();
  t.program->Window()->NewDealAction()->trigger();
  EXPECT_GE(t.program->Form().data.PackPos, 6) << "the player deals while the counter waits";
  LeaveAMatchAfterATrick(*t.program);
  t.program->Window()->ActualSizeAction()->trigger();
  t.program->Window()->AboutAction()->trigger();
  t.program->Window()->StatisticsAction()->trigger();
  QCoreApplication::processEvents();
  EXPECT_TRUE(t.messages.empty()) << t.messages.front();
  EXPECT_EQ(t.Settings(), "[General]\nStartCount=0\n") << "nothing written past the other copy's lock";

  ASSERT_EQ(write(go[1], "g", 1), 1);
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
  for (int fd : {held[0], held[1], go[0], go[1]}) close(fd);
  test::Settle(*t.program);
  const QByteArray after = t.Settings();
  for (const char* line : {"StartCount=1\n", "Copy=1\n", "Zoom=100\n", "Unfinished=1\n"})
    EXPECT_TRUE(after.contains(line)) << line << " in\n" << after.constData();
  EXPECT_TRUE(t.messages.empty()) << t.messages.front();
  EXPECT_EQ(t.dialogs, (std::vector<std::string>{"About Vesk", "Statistics"}));
  EXPECT_GE(t.program->Form().data.PackPos, 6);
}

}  // namespace
}  // namespace vesk
