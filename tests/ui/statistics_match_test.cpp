// SPDX-License-Identifier: GPL-3.0-or-later
// Whole matches played through the table's handlers, as a person plays them,
// with the statistics kept in a settings file of their own: the keys in the
// file must say what the table showed. What the test expects it counts from
// what the table shows (a trick shown, a deal scored, the windows), not from
// the play events.
#include <gtest/gtest.h>

#include "support/row_name.h"

#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <cstdint>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "rules/random.h"
#include "rules/statistics_listener.h"
#include "rules/trace.h"
#include "play/table_driver.h"
#include "table/tmainform.h"
#include "ui/statistics_keeper.h"

namespace vesk {
namespace {

// What a person keeping score by hand would have written down.
struct Tally {
  int won = 0, lost = 0, unfinished = 0, deals = 0, playerWindows = 0, computerWindows = 0;
  std::vector<bool> finished;  // true: won, in the order the matches were decided

  int Run() const {
    int run = 0;
    for (auto it = finished.rbegin(); it != finished.rend() && *it == finished.back(); ++it) ++run;
    return finished.empty() ? 0 : finished.back() ? run : -run;
  }
  int Longest(bool wonRun) const {
    int longest = 0, now = 0;
    for (bool w : finished) {
      now = w == wonRun ? now + 1 : 0;
      longest = std::max(longest, now);
    }
    return longest;
  }
};

class StatisticsTable {
 public:
  explicit StatisticsTable(uint64_t seed, std::ostream* trace = nullptr, bool keepStatistics = true)
      : store_(dir_.filePath(QStringLiteral("Vesk.conf")).toStdString()),
        writer_(store_),
        keeper_(writer_, [this](const std::string& why) { failures_ += why; }),
        listener_([this](const StatisticsChange& c) { keeper_.Record(c); }),
        drive_(form_),
        person_(seed) {
    if (trace) {
      trace_ = std::make_unique<TraceWriter>(*trace);
      form_.play.Listeners.Add(*trace_);
    }
    if (keepStatistics) form_.play.Listeners.Add(listener_);
    EXPECT_TRUE(form_.FormCreate(seed));
  }

  TMainForm& Form() { return form_; }
  TableDriver& Drive() { return drive_; }
  const Tally& Expected() const { return tally_; }

  void NewDeal() {
    Leaving();
    form_.mnStartClick();
    myBefore_ = hisBefore_ = 0;
  }
  // A match begun with windows already against a side: the random person
  // seldom beats the computer, which sees his hand, unless it starts behind.
  void Handicap(uint16_t myWindows, uint16_t hisWindows) {
    form_.data.MyWindows = myBefore_ = myWindows;
    form_.data.HisWindows = hisBefore_ = hisWindows;
  }
  void Close() {
    Leaving();
    form_.mnQuitClick();
  }

  // Steps as a person would until done() holds; false when the match ended
  // (or play stuck) first.
  bool PlayUntil(const std::function<bool()>& done) {
    for (int step = 0; step < 20000; ++step) {
      if (done()) return true;
      const bool shown = drive_.TrickShown(), scored = drive_.DealScored();
      const std::string failed = drive_.Step(person_);
      if (!failed.empty()) {
        EXPECT_EQ(failed, "idle") << "step " << step;
        return done();
      }
      if (!shown && drive_.TrickShown()) moveEnded_ = true;
      if (!scored && drive_.DealScored()) Scored();
    }
    ADD_FAILURE() << "play did not come to an end";
    return false;
  }
  // To the verdict.
  void PlayMatch() { PlayUntil([] { return false; }); }

  bool Decided() const { return decided_; }

  // Every key of the group as the file holds it, read without the keeper.
  void ExpectKeys(const char* where) {
    writer_.Flush();
    EXPECT_EQ(failures_, "") << where;
    QSettings file(Copy(), QSettings::IniFormat);
    const Tally& t = tally_;
    struct Key {
      const char* name;
      int expected;
    };
    const Key keys[] = {
        {"Won", t.won},
        {"Lost", t.lost},
        {"Unfinished", t.unfinished},
        {"Deals", t.deals},
        {"PlayerWindows", t.playerWindows},
        {"ComputerWindows", t.computerWindows},
        {"Run", t.Run()},
        {"BestRun", t.Longest(true)},
        {"WorstRun", t.Longest(false)},
    };
    for (const Key& k : keys)
      EXPECT_EQ(file.value(QStringLiteral("Statistics/") + k.name, 0).toInt(), k.expected)
          << where << ": " << k.name;
  }

  // True when the file holds no statistics at all.
  bool NothingKept() {
    writer_.Flush();
    QSettings file(Copy(), QSettings::IniFormat);
    return file.childGroups().indexOf(QStringLiteral("Statistics")) < 0;
  }

 private:
  // The file as it is now, under a name of its own: QSettings keeps what it
  // read of a path while its size and time stay the same, and two writes of
  // one size can fall within one tick of the file system's clock.
  QString Copy() {
    const QString copy = dir_.filePath(QStringLiteral("read-%1.conf").arg(++copies_));
    const QString file = QString::fromStdString(store_.Path());
    EXPECT_TRUE(QFile::copy(file, copy) || !QFile::exists(file)) << "cannot copy " << store_.Path();
    return copy;
  }
  void Scored() {
    const Data& d = form_.data;
    ++tally_.deals;
    tally_.playerWindows += d.HisWindows - hisBefore_;
    tally_.computerWindows += d.MyWindows - myBefore_;
    myBefore_ = d.MyWindows;
    hisBefore_ = d.HisWindows;
    if (!decided_ && (d.MyWindows > 5 || d.HisWindows > 5)) {
      decided_ = true;
      const bool won = d.MyWindows > 5;
      (won ? tally_.won : tally_.lost) += 1;
      tally_.finished.push_back(won);
    }
  }
  void Leaving() {
    if (moveEnded_ && !decided_) ++tally_.unfinished;
    moveEnded_ = decided_ = false;
  }

  QTemporaryDir dir_;
  SettingsStore store_;
  std::string failures_;  // told on the writer's thread, read once it is idle
  SettingsWriter writer_;
  StatisticsKeeper keeper_;
  StatisticsListener listener_;
  std::unique_ptr<TraceWriter> trace_;
  TMainForm form_;
  TableDriver drive_;
  Random person_;
  Tally tally_;
  uint16_t myBefore_ = 0, hisBefore_ = 0;
  bool moveEnded_ = false, decided_ = false;
  int copies_ = 0;
};

TEST(StatisticsMatches, WonAndLostMatchesAndTheirRuns) {
  StatisticsTable t(3);
  int matches = 0;
  while (matches < 40 && (t.Expected().won < 3 || t.Expected().lost < 3)) {
    t.NewDeal();
    // Runs of two or three matches with the computer five windows behind.
    if (matches % 5 < 3) t.Handicap(5, 0);
    t.PlayMatch();
    ASSERT_TRUE(t.Decided()) << "match " << matches;
    ++matches;
    t.ExpectKeys(("after match " + std::to_string(matches)).c_str());
  }
  ASSERT_GE(t.Expected().won, 3) << "no three wins in " << matches << " matches";
  ASSERT_GE(t.Expected().lost, 3) << "no three losses in " << matches << " matches";
  EXPECT_GE(t.Expected().Longest(true), 2) << "no run of wins to count";
  EXPECT_GE(t.Expected().Longest(false), 2) << "no run of losses to count";
  EXPECT_GT(t.Expected().deals, matches) << "every match took one deal only";
}

TEST(StatisticsMatches, TiedDealIsOneScoredDealAndPlayGoesOn) {
  // The first seed whose play brings a 60-60 deal within a few matches.
  for (uint64_t seed = 1; seed <= 200; ++seed) {
    StatisticsTable t(seed);
    for (int match = 0; match < 5; ++match) {
      t.NewDeal();
      bool tied = false;
      t.PlayUntil([&] { return (tied = t.Drive().DealScored() && t.Form().data.MyPoints == 60); });
      if (!tied) continue;
      const Tally before = t.Expected();
      t.ExpectKeys("at the tied deal");
      t.Drive().Continue();
      EXPECT_FALSE(t.Drive().DealScored()) << "the tied deal is dealt again";
      t.PlayMatch();
      EXPECT_TRUE(t.Decided());
      EXPECT_GT(t.Expected().deals, before.deals) << "the replay was scored as a deal of its own";
      t.ExpectKeys("after the match with the tie");
      return;
    }
  }
  FAIL() << "no 60-60 deal came up";
}

struct LeaveRow {
  const char* label;
  int dealsFirst;  // deals scored before leaving
  enum When { BeforeAnyMove, AfterAMove, AtTheDecidingDealEnd } when;
  bool byClosing;
};

class StatisticsLeaving : public ::testing::TestWithParam<LeaveRow> {};

// Counts what the match had come to.
TEST_P(StatisticsLeaving, CountsWhatItCameTo) {
  const LeaveRow& r = GetParam();
  // The first seed whose second match comes to the point (not every first
  // deal has the draw for the lead).
  for (uint64_t seed = 11; seed < 60; ++seed) {
    StatisticsTable t(seed);
    // A match before it, decided, so there is a run to keep or to break.
    t.NewDeal();
    t.PlayMatch();
    ASSERT_TRUE(t.Decided());
    t.NewDeal();
    const int dealsBefore = t.Expected().deals;
    const bool there = t.PlayUntil([&] {
      const int scored = t.Expected().deals - dealsBefore;
      switch (r.when) {
        case LeaveRow::BeforeAnyMove: return t.Drive().Drawing();
        case LeaveRow::AfterAMove: return scored == r.dealsFirst && t.Drive().TrickShown();
        case LeaveRow::AtTheDecidingDealEnd: return t.Decided() && t.Drive().DealScored();
      }
      return false;
    });
    if (!there) continue;
    const Tally before = t.Expected();
    if (r.byClosing)
      t.Close();
    else
      t.NewDeal();
    t.ExpectKeys("after leaving");
    EXPECT_EQ(t.Expected().won + t.Expected().lost, before.won + before.lost);
    EXPECT_EQ(t.Expected().unfinished, before.unfinished + (r.when == LeaveRow::AfterAMove ? 1 : 0));
    if (!r.byClosing) {
      // The next match is counted afresh.
      t.PlayMatch();
      t.ExpectKeys("after the next match");
    }
    return;
  }
  FAIL() << "no match came to that point";
}

const LeaveRow LeaveRows[] = {
    {"MidDrawByNewDeal", 0, LeaveRow::BeforeAnyMove, false},
    {"MidDrawByClosing", 0, LeaveRow::BeforeAnyMove, true},
    {"AfterTheFirstTrickByNewDeal", 0, LeaveRow::AfterAMove, false},
    {"AfterTheFirstTrickByClosing", 0, LeaveRow::AfterAMove, true},
    {"MidSecondDealByNewDeal", 1, LeaveRow::AfterAMove, false},
    {"MidSecondDealByClosing", 1, LeaveRow::AfterAMove, true},
    {"AfterTheDecidingDealEndByNewDeal", 0, LeaveRow::AtTheDecidingDealEnd, false},
    {"AfterTheDecidingDealEndByClosing", 0, LeaveRow::AtTheDecidingDealEnd, true},
};

INSTANTIATE_TEST_SUITE_P(, StatisticsLeaving, ::testing::ValuesIn(LeaveRows), test::ByLabel());

TEST(StatisticsMatches, NothingIsKeptForMatchesLeftBeforeAnyMove) {
  StatisticsTable t(11);
  for (int i = 0; i < 3; ++i) {
    t.NewDeal();
    ASSERT_TRUE(t.PlayUntil([&] { return t.Drive().Drawing() || t.Drive().Choosing(); }));
  }
  t.Close();
  EXPECT_TRUE(t.NothingKept());
}

// Keeping statistics changes nothing in play: the same person playing the
// same seeds, leaving matches at the same points, writes the same trace.
TEST(StatisticsMatches, PlayIsTheSameWithAndWithoutThem) {
  auto play = [](bool keep) {
    std::ostringstream trace;
    StatisticsTable t(5, &trace, keep);
    for (int match = 0; match < 6; ++match) {
      t.NewDeal();
      int tricks = 0;
      bool shown = false;
      t.PlayUntil([&] {
        const bool now = t.Drive().TrickShown();
        if (now && !shown) ++tricks;
        shown = now;
        return match % 3 == 1 && tricks == 4;
      });
    }
    t.Close();
    return trace.str();
  };
  const std::string with = play(true), without = play(false);
  EXPECT_GT(with.size(), 1000u);
  EXPECT_EQ(with, without);
}

}  // namespace
}  // namespace vesk
