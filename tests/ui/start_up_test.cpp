#include "ui/start_up.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QFile>
#include <QLabel>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QTimer>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <sstream>

#include "rules/error_log.h"
#include "card_art/card_art.h"
#include "table/tmainform.h"
#include "ui/first_start_dlg.h"
#include "ui/help_window.h"
#include "ui/main_window.h"

namespace vesk {
namespace {

// A program whose outside is answered here: settings in a private file,
// message boxes and modal dialogs recorded instead of shown.
struct TestProgram {
  QTemporaryDir dir;
  std::vector<std::string> messages;
  std::vector<std::string> dialogs;  // titles of the dialogs opened modally
  std::vector<uint16_t> packPosAtDialog;
  std::unique_ptr<Program> program;

  explicit TestProgram(const QByteArray& settings = {}, Options options = {},
                       std::ostream* trace = nullptr) {
    const QString path = dir.filePath("Vesk.conf");
    if (!settings.isEmpty()) {
      QFile f(path);
      f.open(QIODevice::WriteOnly);
      f.write(settings);
    }
    StartUpSeams seams;
    seams.messageBox = [this](const std::string& m) { messages.push_back(m); };
    seams.execDialog = [this](QDialog& d) {
      dialogs.push_back(d.windowTitle().toStdString());
      packPosAtDialog.push_back(program->Form().data.PackPos);
    };
    seams.store = std::make_unique<SettingsStore>(path.toStdString());
    seams.totalMemory = [] { return std::optional<uint64_t>(1 << 30); };
    seams.dpr = 1;
    seams.trace = trace;
    program = std::make_unique<Program>(options, std::move(seams));
  }
  QByteArray Settings() const {
    QFile f(dir.filePath("Vesk.conf"));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
  }
};

bool AnyWindowVisible() {
  for (QWidget* w : QApplication::topLevelWidgets())
    if (w->isVisible()) return true;
  return false;
}

TEST(StartUp, PicturesThatCannotBeMadeAreToldAndNothingIsShown) {
  std::vector<std::string> messages;
  StartUpSeams seams;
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

TEST(StartUp, FirstShowCountsShowsTheIntroductionThenDeals) {
  struct Row {
    const char* label;
    QByteArray settings;
    bool introduction;
    const char* counter;
  };
  const Row rows[] = {
      {"very first start", {}, true, "StartCount=0"},
      {"second start", "[General]\nStartCount=0\n", false, "StartCount=1"},
      {"thirtieth start", "[General]\nStartCount=29\n", true, "StartCount=0"},
  };
  for (const Row& r : rows) {
    TestProgram t(r.settings, Options{uint64_t{5}});
    ASSERT_TRUE(t.program->Create()) << r.label;
    EXPECT_FALSE(t.program->Window()->isVisible()) << r.label;
    EXPECT_FALSE(t.program->AboutDlg()->isVisible()) << r.label;
    EXPECT_FALSE(t.program->FirstStartDlg()->isVisible()) << r.label;
    t.program->Show();
    EXPECT_TRUE(t.program->Window()->isVisible()) << r.label;
    QCoreApplication::processEvents();
    t.program->Window()->hide();
    t.program->Show();  // shown again: the counter is not stepped twice
    QCoreApplication::processEvents();

    EXPECT_TRUE(t.Settings().contains(r.counter)) << r.label << ": " << t.Settings().constData();
    if (r.introduction) {
      EXPECT_EQ(t.dialogs, std::vector<std::string>{"Introduction"}) << r.label;
      EXPECT_EQ(t.packPosAtDialog, std::vector<uint16_t>{0}) << r.label << ": dealt before the introduction";
    } else {
      EXPECT_TRUE(t.dialogs.empty()) << r.label;
    }
    EXPECT_GE(t.program->Form().data.PackPos, 6) << r.label << ": the first deal has not started";
    EXPECT_TRUE(t.messages.empty()) << r.label;
  }
}

TEST(StartUp, BadCounterIsToldAndNoMatchStarts) {
  TestProgram t("[General]\nStartCount=many\n", Options{uint64_t{5}});
  ASSERT_TRUE(t.program->Create());
  t.program->FormShow();
  ASSERT_EQ(t.messages.size(), 1u);
  EXPECT_NE(t.messages[0].find("not a whole number"), std::string::npos) << t.messages[0];
  EXPECT_TRUE(t.dialogs.empty());
  EXPECT_EQ(t.program->Form().data.PackPos, 0);
  EXPECT_EQ(t.Settings(), "[General]\nStartCount=many\n");
  // The window stays and "New deal" still starts a match.
  t.program->Window()->NewDealAction()->trigger();
  EXPECT_GE(t.program->Form().data.PackPos, 6);
}

TEST(StartUp, MenuCommandsOpenAboutAndTheRules) {
  TestProgram t;
  ASSERT_TRUE(t.program->Create());
  t.program->Window()->AboutAction()->trigger();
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

TEST(StartUp, ExitAndTheCloseBoxEndTheProgramWithStatusZero) {
  struct Row {
    const char* label;
    std::function<void(Program&)> close;
  };
  const Row rows[] = {
      {"Exit", [](Program& p) { p.Window()->ExitAction()->trigger(); }},
      {"close box", [](Program& p) { p.Window()->close(); }},
  };
  for (const Row& r : rows) {
    TestProgram t;
    ASSERT_TRUE(t.program->Create());
    t.program->Show();
    // An open help window must not keep the program alive.
    t.program->Window()->ContentsAction()->trigger();
    QTimer::singleShot(0, t.program->Window(), [&] { r.close(*t.program); });
    QTimer watchdog;
    watchdog.setSingleShot(true);
    QObject::connect(&watchdog, &QTimer::timeout, [] { QCoreApplication::exit(99); });
    watchdog.start(10000);
    EXPECT_EQ(QApplication::exec(), 0) << r.label;
    EXPECT_FALSE(t.program->Window()->isVisible()) << r.label;
  }
}

TEST(StartUp, ATraceThatCannotBeWrittenIsToldOnceAndPlayGoesOn) {
  std::ofstream full("/dev/full", std::ios::out | std::ios::binary);
  if (!full) GTEST_SKIP() << "no /dev/full here";
  Options options{uint64_t{3}};
  options.trace = "/dev/full";
  TestProgram t("[General]\nStartCount=0\n", options, &full);
  ASSERT_TRUE(t.program->Create());
  testing::internal::CaptureStderr();
  t.program->Show();
  QCoreApplication::processEvents();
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
  TestProgram t;
  ASSERT_TRUE(t.program->Create());
  t.program->Show();
  QCoreApplication::processEvents();
  TMainForm& f = t.program->Form();
  f.play.ErrorLog.Path = t.dir.filePath("VeskErr.Log").toStdString();
  WriteErrorLog(f.data, f.play);
  ASSERT_EQ(t.messages.size(), 1u);
  EXPECT_EQ(t.messages[0].rfind("Critical error!  Send file \"VeskErr.Log\" to ", 0), 0u) << t.messages[0];
  EXPECT_TRUE(t.program->Form().Closed);
  EXPECT_FALSE(t.program->Window()->isVisible());
  EXPECT_TRUE(QFile::exists(t.dir.filePath("VeskErr.Log")));
}

}  // namespace
}  // namespace vesk
