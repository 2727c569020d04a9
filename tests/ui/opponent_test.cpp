// SPDX-License-Identifier: GPL-3.0-or-later
// The opponent as the player chooses and keeps it: restored at the start, a
// bad value told and the standard computer playing, a choice kept for the
// next match; and the honest computer's matches counted in a group of their
// own, shown in the column beside the standard's.
#include <gtest/gtest.h>

#include <QAction>
#include <QCoreApplication>
#include <QDialog>
#include <QLabel>
#include <string>
#include <vector>

#include "play/table_driver.h"
#include "support/row_name.h"
#include "support/settings_file.h"
#include "support/settled.h"
#include "rules/random.h"
#include "ui/main_window.h"
#include "ui/opponent_choice.h"
#include "ui/start_up.h"
#include "ui/statistics_dlg.h"
#include "ui/statistics_keeper.h"

namespace vesk {
namespace {

using test::SettingsFile;

StartUpSeams SeamsOn(const SettingsFile& file, std::vector<std::string>& messages) {
  return test::SeamsOn(file, [&messages](const std::string& m) { messages.push_back(m); });
}

struct KeptRow {
  const char* label;
  QByteArray general;  // the [General] lines after StartCount
  Opponent restored;
  bool told;  // a bad value is told once the window shows
};

class OpponentKept : public ::testing::TestWithParam<KeptRow> {};

TEST_P(OpponentKept, IsRestoredAtTheStartAndPlaysFromTheFirstMatch) {
  const KeptRow& row = GetParam();
  SettingsFile file;
  file.Put("[General]\nStartCount=3\n" + row.general);
  std::vector<std::string> messages;
  Program program(Options{uint64_t{4}}, SeamsOn(file, messages));
  ASSERT_TRUE(program.Create());
  test::FormShown(program);
  EXPECT_EQ(program.Form().CurrentOpponent(), row.restored);
  EXPECT_EQ(program.Window()->HonestOpponentAction()->isChecked(), row.restored == Opponent::Honest);
  EXPECT_EQ(program.Window()->StandardOpponentAction()->isChecked(), row.restored == Opponent::Standard);
  if (row.told) {
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_NE(messages[0].find("The opponent could not be restored."), std::string::npos) << messages[0];
    EXPECT_NE(messages[0].find(file.Path()), std::string::npos) << "names the file: " << messages[0];
    EXPECT_NE(messages[0].find("The standard computer plays, and the file is left as it is"), std::string::npos) << messages[0];
    EXPECT_TRUE(file.Get().contains(row.general)) << "the bad value is left as the player wrote it";
  } else {
    EXPECT_TRUE(messages.empty()) << messages[0];
  }
}

const KeptRow KeptRows[] = {
    {"none kept", "", Opponent::Standard, false},
    {"standard", "Opponent=0\n", Opponent::Standard, false},
    {"honest", "Opponent=1\n", Opponent::Honest, false},
    {"out of range", "Opponent=2\n", Opponent::Standard, true},
    {"no number", "Opponent=honest\n", Opponent::Standard, true},
};
INSTANTIATE_TEST_SUITE_P(, OpponentKept, ::testing::ValuesIn(KeptRows), test::ByLabel());

TEST(OpponentMenu, TakesEffectAtTheNextMatchAndIsKept) {
  SettingsFile file;
  file.Put("[General]\nStartCount=3\n");
  std::vector<std::string> messages;
  Program program(Options{uint64_t{4}}, SeamsOn(file, messages));
  ASSERT_TRUE(program.Create());
  test::FormShown(program);
  MainWindow& w = *program.Window();
  const std::string status0 = program.Form().Status(0), title = w.windowTitle().toStdString();
  w.HonestOpponentAction()->trigger();
  test::Settle(program);
  EXPECT_TRUE(file.Get().contains("Opponent=1\n")) << file.Get().constData();
  EXPECT_EQ(program.Form().CurrentOpponent(), Opponent::Standard) << "not under the player's feet";
  EXPECT_EQ(program.Form().Status(0), status0);
  EXPECT_EQ(w.windowTitle().toStdString(), title);
  w.NewDealAction()->trigger();
  EXPECT_EQ(program.Form().CurrentOpponent(), Opponent::Honest);
  EXPECT_EQ(w.windowTitle().toStdString(), title) << "the title never names the opponent";
  w.StandardOpponentAction()->trigger();
  test::Settle(program);
  EXPECT_TRUE(file.Get().contains("Opponent=0\n")) << file.Get().constData();
  EXPECT_TRUE(messages.empty());
}

// A whole match against the honest computer goes into its own group; the
// dialog shows it in the honest column and the standard column stays empty.
TEST(OpponentStatistics, HonestMatchesAreCountedApartAndShownBeside) {
  SettingsFile file;
  file.Put("[General]\nStartCount=3\nOpponent=1\n");
  std::vector<std::string> messages;
  StartUpSeams seams = SeamsOn(file, messages);
  std::string honestPlayed, standardPlayed;
  seams.execDialog = [&](QDialog& d) {
    if (auto* s = qobject_cast<StatisticsDialog*>(&d)) {
      honestPlayed = s->Honest.Played->text().toStdString();
      standardPlayed = s->Played->text().toStdString();
    }
  };
  Program program(Options{uint64_t{4}}, std::move(seams));
  ASSERT_TRUE(program.Create());
  program.Form().Honest.Samples = 8;  // quick under the sanitizers
  test::FormShown(program);
  TableDriver drive(program.Form());
  Random person(9);
  std::string step;
  for (int i = 0; i < 5000 && step.empty(); ++i) step = drive.Step(person);
  ASSERT_EQ(step, "idle") << "the match was not played to its verdict";
  test::Settle(program);
  program.Window()->StatisticsAction()->trigger();
  QCoreApplication::processEvents();  // the dialog opens queued
  EXPECT_EQ(honestPlayed, "1");
  EXPECT_EQ(standardPlayed, "0");

  SettingsStore store(file.Path());
  const SettingsSnapshot now = store.Read();
  const Statistics honest = ReadStatistics(now, HonestStatisticsGroup).figures;
  EXPECT_EQ(honest.Won + honest.Lost, 1);
  EXPECT_GT(honest.Deals, 0);
  EXPECT_EQ(ReadStatistics(now).figures, Statistics{});
  EXPECT_TRUE(messages.empty());
}

}  // namespace
}  // namespace vesk
