// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/statistics_keeper.h"

#include <gtest/gtest.h>

#include "support/copies_at_once.h"
#include "support/row_name.h"
#include "support/settled.h"
#include "support/unprivileged.h"
#include "support/started.h"
#include "support/settings_file.h"
#include <sys/wait.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <cstdint>
#include <functional>
#include <future>
#include <mutex>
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

using StatisticsFile = test::SettingsFile;

const StatisticsChange DecidingWin{true, 0, 3, MatchOutcome::Won};
const StatisticsChange DecidingLoss{true, 6, 1, MatchOutcome::Lost};
const StatisticsChange LeftAfterAMove{false, 0, 0, MatchOutcome::Unfinished};

// The keeper as the program holds it: on its own writer, which tells here
// each time a change could not be written.
class Keeping {
 public:
  explicit Keeping(const std::string& path)
      : store_(path), writer_(store_), keeper_(writer_, [this](const std::string& why) {
          const std::lock_guard<std::mutex> hold(mutex_);
          kept_.push_back(why);
        }) {}
  StatisticsKeeper& Keeper() { return keeper_; }
  // Counts the change and waits for the writer: true when nothing is left unwritten.
  bool Record(const StatisticsChange& change) {
    keeper_.Record(change);
    return writer_.Flush();
  }
  std::string Reset() {
    const std::shared_future<std::string> outcome = keeper_.Reset();
    writer_.Flush();
    return outcome.get();
  }
  StatisticsReading Read() const { return keeper_.Read(); }
  std::vector<std::string> Kept() {
    const std::lock_guard<std::mutex> hold(mutex_);
    return kept_;
  }

 private:
  std::mutex mutex_;
  std::vector<std::string> kept_;  // why, at each try that failed
  SettingsStore store_;
  SettingsWriter writer_;
  StatisticsKeeper keeper_;
};

// --- what a file holds ------------------------------------------------------------------

struct ReadRow {
  const char* label;
  QByteArray file;  // empty: no file at all
  Statistics figures;
};

// A first start has no file, and other settings may exist without the statistics. Neither case is
// damage: absent keys read as 0 and no problem is reported.
class StatisticsRead : public ::testing::TestWithParam<ReadRow> {};

TEST_P(StatisticsRead, MissingValuesCountAsZero) {
  const ReadRow& r = GetParam();
  StatisticsFile file;
  if (!r.file.isEmpty()) file.Put(r.file);
  const StatisticsReading read = Keeping(file.Path()).Read();
  EXPECT_EQ(read.figures, r.figures);
  EXPECT_TRUE(read.unreadable.empty());
  EXPECT_EQ(read.problem, "");
}

// The figures follow the order of the keys in the EveryKey row. In SomeKeys two values are
// present, so the other seven stay 0. The last row holds both ends of the range allowed for Run
// and Won's upper end.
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
  Keeping keeper(file.Path());
  ASSERT_TRUE(keeper.Record(DecidingWin));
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
  Keeping keeper(file.Path());

  // The dialog is told which value in which file, and shows the others.
  const StatisticsReading read = keeper.Read();
  EXPECT_EQ(read.unreadable, std::vector<std::string>{r.key});
  EXPECT_NE(read.problem.find(std::string("\"") + r.key + "\""), std::string::npos) << read.problem;
  EXPECT_NE(read.problem.find(file.Path()), std::string::npos) << read.problem;
  EXPECT_NE(read.problem.find("until you reset"), std::string::npos) << read.problem;
  EXPECT_EQ(read.figures.Lost, 4);
  EXPECT_EQ(read.figures.Deals, 9);

  // Play goes on, but nothing in the statistics is written over, nor kept
  // to be written later: the player chooses when counting starts again.
  EXPECT_TRUE(keeper.Record(DecidingWin));
  EXPECT_TRUE(keeper.Record(LeftAfterAMove));
  EXPECT_EQ(file.Get(), before);
  EXPECT_EQ(keeper.Read().problem, read.problem) << "a refused change is no failure of its own";
  EXPECT_TRUE(keeper.Kept().empty());

  // Reset starts every figure again from 0; the rest of the file stays.
  ASSERT_EQ(keeper.Reset(), "");
  const StatisticsReading reset = keeper.Read();
  EXPECT_EQ(reset.figures, Statistics{});
  EXPECT_EQ(reset.problem, "");
  EXPECT_TRUE(file.Get().contains("StartCount=3\n"));
  EXPECT_TRUE(keeper.Record(DecidingWin));
  EXPECT_EQ(keeper.Read().figures, (Statistics{1, 0, 0, 1, 0, 3, 1, 1, 0}));
}

// Counts run from 0 to 2147483647, and Run down to -2147483647. The value -2147483648 would fit
// the type but is refused, since its length has no positive int32_t. A key with nothing after the
// equals sign is damaged, unlike a key that is absent, which counts as 0.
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
  Keeping keeper(file.Path());
  const StatisticsReading read = keeper.Read();
  EXPECT_NE(read.problem.find(file.Path()), std::string::npos) << read.problem;
  EXPECT_EQ(read.unreadable.size(), 9u);
  // The advice is one the player can follow: a reset is refused here too.
  EXPECT_NE(read.problem.find("until the settings file is mended or removed"), std::string::npos)
      << read.problem;
  EXPECT_TRUE(keeper.Record(DecidingWin)) << "refused, not kept";
  EXPECT_NE(keeper.Reset(), "") << "Reset cannot mend a file it could not read";
  EXPECT_EQ(file.Get(), before);
  EXPECT_TRUE(keeper.Kept().empty());
}

// A change that could not be written is kept, and written with the next that can.
TEST(StatisticsKeeper, AChangeNotWrittenIsKeptAndWrittenWithTheNextThatCan) {
  QTemporaryDir dir;
  const QString blocker = dir.filePath(QStringLiteral("blocker"));
  {
    QFile f(blocker);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("a file where the settings folder should be");
  }
  const std::string path = (blocker + QStringLiteral("/Vesk.conf")).toStdString();
  Keeping keeper(path);
  EXPECT_FALSE(keeper.Record(DecidingWin));
  const std::vector<std::string> kept = keeper.Kept();
  ASSERT_EQ(kept.size(), 1u);
  EXPECT_NE(kept[0].find(path), std::string::npos) << kept[0];
  const StatisticsReading read = keeper.Read();
  EXPECT_NE(read.problem.find("could not be written yet"), std::string::npos) << read.problem;
  EXPECT_NE(read.problem.find(kept[0]), std::string::npos) << read.problem;

  ASSERT_TRUE(QFile::remove(blocker));
  EXPECT_TRUE(keeper.Record(DecidingWin));
  EXPECT_EQ(keeper.Read().problem, "");
  EXPECT_EQ(keeper.Read().figures, (Statistics{2, 0, 0, 2, 0, 6, 2, 2, 0})) << "the kept change and the next";
}

// The folder read-only as a user that cannot write there: changes are kept
// while it is, and land on the figures as the file holds them when it is
// writable again, another copy's included, each once.
TEST(StatisticsKeeper, KeptChangesAddToWhatAnotherCopyWroteMeanwhile) {
  QTemporaryDir dir;
  const QString folder = dir.filePath(QStringLiteral("Xol software"));
  ASSERT_TRUE(QDir().mkpath(folder));
  const std::string path = (folder + QStringLiteral("/Vesk.conf")).toStdString();
  {
    QFile f(QString::fromStdString(path));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("[General]\nStartCount=4\n\n[Statistics]\nWon=2\nLost=1\nDeals=3\nRun=1\nBestRun=1\nWorstRun=1\n");
  }
  const QFileDevice::Permissions writable =
      QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner;
  test::AsUnprivilegedUser(dir.path().toStdString(), [&] {
    ASSERT_TRUE(QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::ExeOwner));
    QFile probe(folder + QStringLiteral("/probe"));
    if (probe.open(QIODevice::WriteOnly)) GTEST_SKIP() << "this user writes into a read-only folder";
    const QByteArray before = [&] {
      QFile f(QString::fromStdString(path));
      return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }();

    Keeping first(path);
    EXPECT_FALSE(first.Record(DecidingWin));
    EXPECT_FALSE(first.Record(DecidingLoss));
    EXPECT_EQ(first.Read().figures.Won, 2) << "nothing written while the folder is read-only";
    EXPECT_FALSE(first.Kept().empty());

    ASSERT_TRUE(QFile::setPermissions(folder, writable));
    Keeping second(path);
    EXPECT_TRUE(second.Record(DecidingWin));
    EXPECT_EQ(second.Read().figures.Won, 3);

    // The first copy's next change takes its kept ones along.
    EXPECT_TRUE(first.Record(LeftAfterAMove));
    EXPECT_TRUE(first.Record(DecidingWin));
    // Won 2, then the second copy's win, the first's win, loss, a match left, a win.
    EXPECT_EQ(first.Read().figures, (Statistics{5, 2, 1, 7, 6, 10, 1, 3, 1}));
    EXPECT_EQ(first.Read().problem, "");
    QFile f(QString::fromStdString(path));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_TRUE(f.readAll().contains("StartCount=4\n")) << before.constData();
  });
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
    // Of the remainders 0 to 3, 0 and 2 give a win, 1 a loss and 3 an abandoned match. The
    // abandoned one has had a move but no scored deal, so it adds to Unfinished and not to Deals.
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
    Keeping keeper(file.Path());
    bool written = true;
    StatisticsListener listener([&](const StatisticsChange& change) {
      if (!keeper.Record(change)) written = false;
    });
    PlayMatches(listener, matches);
    _exit(written ? 0 : 1);
  });
  const StatisticsReading read = Keeping(file.Path()).Read();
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

// The program on this settings file, at pixel ratio 1.
StartUpSeams SeamsOn(const StatisticsFile& file) {
  StartUpSeams seams;
  seams.store = std::make_unique<SettingsStore>(file.Path());
  seams.dpr = 1;
  return seams;
}

TEST(StatisticsProgram, TheMenuOpensTheFiguresAsTheFileHoldsThem) {
  StatisticsFile file;
  file.Put("[General]\nStartCount=3\n\n[Statistics]\nWon=2\nLost=1\n");
  std::vector<std::string> won;
  test::TestProgram t({}, Options{uint64_t{4}}, SeamsOn(file));
  t.onDialog = [&](QDialog& d) {
    if (auto* stats = qobject_cast<StatisticsDialog*>(&d)) won.push_back(stats->Won->text().toStdString());
  };
  ASSERT_TRUE(t.program->Create());
  t.Window().StatisticsAction()->trigger();
  QCoreApplication::processEvents();
  // Changed by another copy of the program meanwhile: the next opening shows it.
  file.Put("[General]\nStartCount=3\n\n[Statistics]\nWon=5\nLost=1\n");
  t.Window().StatisticsAction()->trigger();
  QCoreApplication::processEvents();
  EXPECT_EQ(t.dialogs, (std::vector<std::string>{"Statistics", "Statistics"}));
  EXPECT_EQ(won, (std::vector<std::string>{"2", "5"}));
  EXPECT_TRUE(t.messages.empty());
}

// The program counts its own play: a match left by "New deal" from the menu
// after a trick goes into the file as unfinished, the start counter beside it.
TEST(StatisticsProgram, PlayInTheWindowIsCounted) {
  StatisticsFile file;
  file.Put("[General]\nStartCount=3\n");
  test::TestProgram t({}, Options{uint64_t{4}}, SeamsOn(file));
  Program& program = *t.program;
  ASSERT_TRUE(program.Create());
  test::FormShown(program);
  TableDriver drive(program.Form());
  Random person(9);
  for (int step = 0; step < 200 && !drive.TrickShown(); ++step) ASSERT_EQ(drive.Step(person), "");
  ASSERT_TRUE(drive.TrickShown());
  program.Window()->NewDealAction()->trigger();
  test::Settle(program);
  const QByteArray after = file.Get();
  EXPECT_TRUE(after.contains("[Statistics]\n")) << after.constData();
  EXPECT_TRUE(after.contains("Unfinished=1\n")) << after.constData();
  EXPECT_TRUE(after.contains("Won=0\n")) << after.constData();
  EXPECT_TRUE(after.contains("StartCount=4\n")) << after.constData();
  EXPECT_TRUE(t.messages.empty());
}

// A damaged figure stops neither the start nor play: the counter steps, a
// match is dealt and played, and the figure stays as the player left it.
TEST(StatisticsProgram, DamagedFiguresLeavePlayAlone) {
  StatisticsFile file;
  file.Put("[General]\nStartCount=3\n\n[Statistics]\nWon=lots\nLost=2\n");
  test::TestProgram t({}, Options{uint64_t{4}}, SeamsOn(file));
  Program& program = *t.program;
  ASSERT_TRUE(program.Create());
  test::FormShown(program);
  TableDriver drive(program.Form());
  Random person(9);
  std::string step;
  for (int i = 0; i < 5000 && step.empty(); ++i) step = drive.Step(person);
  EXPECT_EQ(step, "idle") << "the match was not played to its verdict";
  test::Settle(program);
  const QByteArray after = file.Get();
  EXPECT_TRUE(after.contains("StartCount=4\n")) << after.constData();
  EXPECT_TRUE(after.contains("Won=lots\n")) << after.constData();
  EXPECT_TRUE(after.contains("Lost=2\n")) << after.constData();
  EXPECT_FALSE(after.contains("Deals=")) << after.constData();
  EXPECT_TRUE(t.messages.empty());
}

}  // namespace
}  // namespace vesk
