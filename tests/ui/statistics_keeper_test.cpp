#include "ui/statistics_keeper.h"

#include <gtest/gtest.h>

#include "support/copies_at_once.h"
#include "support/row_name.h"
#include <sys/wait.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include <QAction>
#include <QLabel>

#include "play/table_driver.h"
#include "rules/data.h"
#include "rules/random.h"
#include "rules/statistics_listener.h"
#include "ui/main_window.h"
#include "ui/statistics_dlg.h"
#include "ui/start_up.h"

namespace vesk {
namespace {

class StatisticsFile {
 public:
  std::string Path() const { return dir_.filePath(QStringLiteral("Vesk.conf")).toStdString(); }
  void Put(const QByteArray& bytes) const {
    QFile f(QString::fromStdString(Path()));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
  }
  QByteArray Get() const {
    QFile f(QString::fromStdString(Path()));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
  }

 private:
  QTemporaryDir dir_;
};

const StatisticsChange DecidingWin{true, 0, 3, MatchOutcome::Won};

// --- what a file holds ------------------------------------------------------------------

struct ReadRow {
  const char* label;
  QByteArray file;  // empty: no file at all
  Statistics figures;
};

class StatisticsRead : public ::testing::TestWithParam<ReadRow> {};

TEST_P(StatisticsRead, MissingValuesCountAsZero) {
  const ReadRow& r = GetParam();
  StatisticsFile file;
  if (!r.file.isEmpty()) file.Put(r.file);
  SettingsStore store(file.Path());
  const StatisticsReading read = StatisticsKeeper(store).Read();
  EXPECT_EQ(read.figures, r.figures);
  EXPECT_TRUE(read.unreadable.empty());
  EXPECT_EQ(read.problem, "");
}

const ReadRow ReadRows[] = {
    {"NoFile", {}, {}},
    {"NoGroup", "[General]\nStartCount=4\n", {}},
    {"SomeKeys", "[General]\nStartCount=4\n\n[Statistics]\nWon=2\nRun=-3\n",
     {2, 0, 0, 0, 0, 0, -3, 0, 0}},
    {"EveryKey",
     "[Statistics]\nWon=7\nLost=5\nUnfinished=2\nDeals=61\nPlayerWindows=23\nComputerWindows=31\n"
     "Run=2\nBestRun=4\nWorstRun=3\n",
     {7, 5, 2, 61, 23, 31, 2, 4, 3}},
    {"LargestValues", "[Statistics]\nWon=2147483647\nRun=-2147483647\n",
     {2147483647, 0, 0, 0, 0, 0, -2147483647, 0, 0}},
};

INSTANTIATE_TEST_SUITE_P(Rows, StatisticsRead, ::testing::ValuesIn(ReadRows), test::ByLabel());

TEST(StatisticsKeeper, WritesTheWholeGroupAndKeepsTheRest) {
  StatisticsFile file;
  file.Put("[General]\nStartCount=7\n\n[Extra]\nName=kept\n\n[Statistics]\nLost=4\nRun=-1\nWorstRun=2\n");
  SettingsStore store(file.Path());
  StatisticsKeeper keeper(store);
  ASSERT_EQ(keeper.Record(DecidingWin), "");
  const QByteArray after = file.Get();
  for (const char* line : {"[Statistics]", "Won=1", "Lost=4", "Unfinished=0", "Deals=1", "PlayerWindows=0",
                           "ComputerWindows=3", "Run=1", "BestRun=1", "WorstRun=2", "[General]",
                           "StartCount=7", "[Extra]", "Name=kept"})
    EXPECT_TRUE(after.contains(QByteArray(line) + "\n")) << line << " in\n" << after.constData();
  EXPECT_EQ(keeper.Read().figures, (Statistics{1, 4, 0, 1, 0, 3, 1, 1, 2}));
}

// --- damaged and out-of-range values ------------------------------------------------------

struct DamageRow {
  const char* label;
  const char* line;  // in [Statistics]
  const char* key;
};

class StatisticsDamaged : public ::testing::TestWithParam<DamageRow> {};

TEST_P(StatisticsDamaged, AreToldAndNotWrittenOverUntilReset) {
  const DamageRow& r = GetParam();
  StatisticsFile file;
  const QByteArray before = QByteArray("[General]\nStartCount=3\n\n[Statistics]\nLost=4\nDeals=9\n") + r.line + "\n";
  file.Put(before);
  SettingsStore store(file.Path());
  StatisticsKeeper keeper(store);

  // The dialog is told which value in which file, and shows the others.
  const StatisticsReading read = keeper.Read();
  EXPECT_EQ(read.unreadable, std::vector<std::string>{r.key});
  EXPECT_NE(read.problem.find(std::string("\"") + r.key + "\""), std::string::npos) << read.problem;
  EXPECT_NE(read.problem.find(file.Path()), std::string::npos) << read.problem;
  EXPECT_NE(read.problem.find("until you reset"), std::string::npos) << read.problem;
  EXPECT_EQ(read.figures.Lost, 4);
  EXPECT_EQ(read.figures.Deals, 9);

  // Play goes on, but nothing in the statistics is written over.
  EXPECT_NE(keeper.Record(DecidingWin), "");
  EXPECT_NE(keeper.Record({false, 0, 0, MatchOutcome::Unfinished}), "");
  EXPECT_EQ(file.Get(), before);
  EXPECT_EQ(keeper.Read().problem, read.problem) << "a refused change is no failure of its own";

  // Reset starts every figure again from 0; the rest of the file stays.
  ASSERT_EQ(keeper.Reset(), "");
  const StatisticsReading reset = keeper.Read();
  EXPECT_EQ(reset.figures, Statistics{});
  EXPECT_EQ(reset.problem, "");
  EXPECT_TRUE(file.Get().contains("StartCount=3\n"));
  EXPECT_EQ(keeper.Record(DecidingWin), "");
  EXPECT_EQ(keeper.Read().figures.Won, 1);
}

const DamageRow DamageRows[] = {
    {"NotAWholeNumber", "Won=lots", "Won"},
    {"AFraction", "BestRun=1.5", "BestRun"},
    {"AList", "Unfinished=1, 2", "Unfinished"},
    {"Empty", "PlayerWindows=", "PlayerWindows"},
    {"NegativeCount", "ComputerWindows=-1", "ComputerWindows"},
    {"CountTooLarge", "WorstRun=2147483648", "WorstRun"},
    {"RunTooLong", "Run=-2147483648", "Run"},
    {"FarTooLarge", "Won=99999999999999999999", "Won"},
};

INSTANTIATE_TEST_SUITE_P(Rows, StatisticsDamaged, ::testing::ValuesIn(DamageRows), test::ByLabel());

TEST(StatisticsKeeper, FileThatDoesNotReadCleanlyIsNeverWritten) {
  StatisticsFile file;
  const QByteArray before = "[General]\nStartCount=1\n\n[Extra]\nno equals sign\n\n[Statistics]\nWon=4\n";
  file.Put(before);
  SettingsStore store(file.Path());
  StatisticsKeeper keeper(store);
  const StatisticsReading read = keeper.Read();
  EXPECT_NE(read.problem.find(file.Path()), std::string::npos) << read.problem;
  EXPECT_EQ(read.unreadable.size(), 9u);
  // The advice is one the player can follow: a reset is refused here too.
  EXPECT_NE(read.problem.find("until the settings file is mended or removed"), std::string::npos)
      << read.problem;
  EXPECT_NE(keeper.Record(DecidingWin), "");
  EXPECT_NE(keeper.Reset(), "") << "Reset cannot mend a file it could not read";
  EXPECT_EQ(file.Get(), before);
}

TEST(StatisticsKeeper, AChangeThatCouldNotBeWrittenIsToldUntilOneIs) {
  QTemporaryDir dir;
  const QString blocker = dir.filePath(QStringLiteral("blocker"));
  {
    QFile f(blocker);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("a file where the settings folder should be");
  }
  const std::string path = (blocker + QStringLiteral("/Vesk.conf")).toStdString();
  SettingsStore store(path);
  StatisticsKeeper keeper(store);
  const std::string failure = keeper.Record(DecidingWin);
  ASSERT_NE(failure, "");
  const StatisticsReading read = keeper.Read();
  EXPECT_NE(read.problem.find("could not be written"), std::string::npos) << read.problem;
  EXPECT_NE(read.problem.find(failure), std::string::npos) << read.problem;

  ASSERT_TRUE(QFile::remove(blocker));
  EXPECT_EQ(keeper.Record(DecidingWin), "");
  EXPECT_EQ(keeper.Read().problem, "");
  EXPECT_EQ(keeper.Read().figures.Won, 1) << "only what could be written counts";
}

// --- two copies of the program ---------------------------------------------------------------

// Plays matches against a listener as the table tells them: each match is one
// deal that gives a side six windows, and every fourth is left unfinished
// after a move instead: of each four, two are won, one lost, one left.
void PlayMatches(StatisticsListener& listener, int matches) {
  for (int m = 0; m < matches; ++m) {
    Data d;
    listener.DealDealt(d, true);
    listener.MoveEnded(d, {});
    if (m % 4 == 3) {
      listener.MatchAbandoned(d, LeftBy::NewDeal, " ");
      continue;
    }
    DealScore score;
    (m % 2 == 0 ? score.myWindows : score.hisWindows) = 6;
    d.MyWindows = score.myWindows;
    d.HisWindows = score.hisWindows;
    d.DealNo = 1;
    listener.DealScored(d, score);
    listener.MatchEnded(d, {});
  }
}

TEST(StatisticsKeeper, CopiesEndingMatchesAtTheSameMomentAllCount) {
  StatisticsFile file;
  file.Put("[General]\nStartCount=12\n");
  constexpr int copies = 2, matches = 100;  // a multiple of four
  test::RunCopiesAtOnce(copies, [&file] {
    SettingsStore store(file.Path());
    StatisticsKeeper keeper(store);
    bool written = true;
    StatisticsListener listener([&](const StatisticsChange& change) {
      if (!keeper.Record(change).empty()) written = false;
    });
    PlayMatches(listener, matches);
    _exit(written ? 0 : 1);
  });
  SettingsStore store(file.Path());
  const StatisticsReading read = StatisticsKeeper(store).Read();
  ASSERT_EQ(read.problem, "");
  constexpr int won = matches / 2, lost = matches / 4, left = matches / 4;
  EXPECT_EQ(read.figures.Won, copies * won);
  EXPECT_EQ(read.figures.Lost, copies * lost);
  EXPECT_EQ(read.figures.Unfinished, copies * left);
  EXPECT_EQ(read.figures.Deals, copies * (won + lost));
  EXPECT_EQ(read.figures.PlayerWindows, copies * lost * 6);
  EXPECT_EQ(read.figures.ComputerWindows, copies * won * 6);
  EXPECT_TRUE(file.Get().contains("StartCount=12\n"));
}

// --- in the program ---------------------------------------------------------------------------

// The program on this settings file: no message may come, dialogs close at once.
StartUpSeams SeamsOn(const StatisticsFile& file) {
  StartUpSeams seams;
  seams.messageBox = [](const std::string& m) { ADD_FAILURE() << m; };
  seams.execDialog = [](QDialog&) {};
  seams.store = std::make_unique<SettingsStore>(file.Path());
  seams.totalMemory = [] { return std::optional<uint64_t>(1 << 30); };
  seams.dpr = 1;
  return seams;
}

TEST(StatisticsProgram, TheMenuOpensTheFiguresAsTheFileHoldsThem) {
  StatisticsFile file;
  file.Put("[General]\nStartCount=3\n\n[Statistics]\nWon=2\nLost=1\n");
  std::vector<std::string> opened, won;
  StartUpSeams seams = SeamsOn(file);
  seams.execDialog = [&](QDialog& d) {
    opened.push_back(d.windowTitle().toStdString());
    if (auto* stats = qobject_cast<StatisticsDialog*>(&d)) won.push_back(stats->Won->text().toStdString());
  };
  Program program(Options{uint64_t{4}}, std::move(seams));
  ASSERT_TRUE(program.Create());
  program.Window()->StatisticsAction()->trigger();
  // Changed by another copy of the program meanwhile: the next opening shows it.
  file.Put("[General]\nStartCount=3\n\n[Statistics]\nWon=5\nLost=1\n");
  program.Window()->StatisticsAction()->trigger();
  EXPECT_EQ(opened, (std::vector<std::string>{"Statistics", "Statistics"}));
  EXPECT_EQ(won, (std::vector<std::string>{"2", "5"}));
}

// The program counts its own play: a match left by "New deal" from the menu
// after a trick goes into the file as unfinished, the start counter beside it.
TEST(StatisticsProgram, PlayInTheWindowIsCounted) {
  StatisticsFile file;
  file.Put("[General]\nStartCount=3\n");
  Program program(Options{uint64_t{4}}, SeamsOn(file));
  ASSERT_TRUE(program.Create());
  program.FormShow();
  TableDriver drive(program.Form());
  Random person(9);
  for (int step = 0; step < 200 && !drive.TrickShown(); ++step) ASSERT_EQ(drive.Step(person), "");
  ASSERT_TRUE(drive.TrickShown());
  program.Window()->NewDealAction()->trigger();
  const QByteArray after = file.Get();
  EXPECT_TRUE(after.contains("[Statistics]\n")) << after.constData();
  EXPECT_TRUE(after.contains("Unfinished=1\n")) << after.constData();
  EXPECT_TRUE(after.contains("Won=0\n")) << after.constData();
  EXPECT_TRUE(after.contains("StartCount=4\n")) << after.constData();
}

// A damaged figure stops neither the start nor play: the counter steps, a
// match is dealt and played, and the figure stays as the player left it.
TEST(StatisticsProgram, DamagedFiguresLeavePlayAlone) {
  StatisticsFile file;
  file.Put("[General]\nStartCount=3\n\n[Statistics]\nWon=lots\nLost=2\n");
  Program program(Options{uint64_t{4}}, SeamsOn(file));
  ASSERT_TRUE(program.Create());
  program.FormShow();
  TableDriver drive(program.Form());
  Random person(9);
  std::string step;
  for (int i = 0; i < 5000 && step.empty(); ++i) step = drive.Step(person);
  EXPECT_EQ(step, "idle") << "the match was not played to its verdict";
  const QByteArray after = file.Get();
  EXPECT_TRUE(after.contains("StartCount=4\n")) << after.constData();
  EXPECT_TRUE(after.contains("Won=lots\n")) << after.constData();
  EXPECT_TRUE(after.contains("Lost=2\n")) << after.constData();
  EXPECT_FALSE(after.contains("Deals=")) << after.constData();
}

}  // namespace
}  // namespace vesk
