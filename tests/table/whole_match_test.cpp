// SPDX-License-Identifier: GPL-3.0-or-later
// Whole matches played only through what a person reaches: "&New deal",
// releases on the table and Continue, with the state checked after every
// event. "&New deal" chosen in the middle of a deal or of the draw for the
// lead must leave the table exactly as a fresh start does.
#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "play/invariants.h"
#include "play/plain_player.h"
#include "play/table_driver.h"
#include "table/table_snapshot.h"
#include "table/tmainform.h"
#include "support/row_name.h"

namespace vesk {
namespace {

// Independent of the code under test.
std::string Ordinal(int n) {
  const char* ending = n == 1 ? "-st" : n == 2 ? "-nd" : n == 3 ? "-rd" : "-th";
  return std::to_string(n) + ending + " play is finished";
}
int WindowsFor(int points, bool tookTrick) {
  if (points == 0) return tookTrick ? 2 : 3;
  if (points <= 1 || points >= 60) return 0;
  return points <= 30 ? 2 : 1;
}

// The plain player with every rule checked after each of its events.
class Player {
 public:
  explicit Player(TMainForm& f, uint64_t seed) : f_(f), plain_(f, seed) {}

  void NewDeal() {
    f_.mnStartClick();
    plain_.Reset();
    Checked(Event::NewDeal);
  }

  // One event as a person takes it; false when nothing answers any more.
  bool Act() {
    Event made = Event::Continue;
    if (!plain_.Act(made)) {
      if (!plain_.Problem.empty()) problems.push_back(plain_.Problem);
      return false;
    }
    Checked(made);
    return true;
  }

  std::vector<std::string> problems;

 private:
  void Checked(Event e) {
    static const char* const names[] = {"a release", "Continue", "New deal"};
    const std::string what = names[static_cast<int>(e)];
    for (const std::string& p : watch_.After(f_, e)) problems.push_back(what + ": " + p);
    for (const std::string& p : CheckInvariants(f_)) problems.push_back(what + ": " + p);
  }

  TMainForm& f_;
  PlainPlayer plain_;
  InvariantWatch watch_;
};

// What a played match looked like at its deal ends.
struct MatchRecord {
  int deals = 0;
  bool draw = false;
  std::vector<std::string> faults;
};

// Plays the match under way to its verdict, checking every deal end.
MatchRecord PlayToVerdict(TMainForm& f, Player& p, int dealsBefore = 0) {
  MatchRecord m;
  m.deals = dealsBefore;
  TableDriver drive(f);
  int lastWinner = -1;
  for (int event = 0; event < 20000; ++event) {
    const bool wasScored = drive.DealScored();
    const uint16_t myBefore = f.data.MyWindows, hisBefore = f.data.HisWindows;
    if (drive.Drawing()) m.draw = true;
    if (!p.Act()) break;
    if (!wasScored && drive.DealScored()) {
      ++m.deals;
      const Data& d = f.data;
      const std::string at = "deal " + std::to_string(m.deals) + ": ";
      if (d.MyPoints + d.HisPoints != 120) m.faults.push_back(at + "points do not make 120");
      if (d.MyWindows != myBefore + WindowsFor(d.MyPoints, d.MyTookTrick) ||
          d.HisWindows != hisBefore + WindowsFor(d.HisPoints, d.HisTookTrick))
        m.faults.push_back(at + "windows " + std::to_string(d.MyWindows) + "/" +
                           std::to_string(d.HisWindows) + " after " +
                           std::to_string(d.MyPoints) + " to " + std::to_string(d.HisPoints));
      if (f.Status(0) != Ordinal(m.deals)) m.faults.push_back(at + "panel 0 \"" + f.Status(0) + "\"");
      const std::string eggs = d.MyPoints == 60 ? "We've got the eggs! Replaying..." : " ";
      if (f.Status(1) != eggs) m.faults.push_back(at + "panel 1 \"" + f.Status(1) + "\"");
      lastWinner = d.MyMove;
    } else if (wasScored && !drive.DealScored() && f.MyPts.Visible) {
      // The next deal: no draw, led by the taker of the last trick.
      if (drive.Drawing()) m.faults.push_back("a later deal opened the draw");
      if (f.data.DealNo != m.deals) m.faults.push_back("DealNo lost count");
      if (f.data.MoveWasMine != lastWinner) m.faults.push_back("the next deal changed the leader");
    }
  }
  const Data& d = f.data;
  const bool iLost = d.MyWindows > 5;
  if (!iLost && d.HisWindows <= 5) m.faults.push_back("play stopped before the verdict");
  if (f.Status(0) != (iLost ? "I HAVE LOST" : "YOU HAVE LOST"))
    m.faults.push_back("verdict \"" + f.Status(0) + "\"");
  const bool extra = d.MyWindows > 6 || d.HisWindows > 6;
  if (f.Status(1) != (extra ? "WITH ADDITIONAL WINDOWS!" : " "))
    m.faults.push_back("panel 1 at the verdict \"" + f.Status(1) + "\"");
  if (f.Button3.Visible || f.MyPts.Visible || f.HisPts.Visible)
    m.faults.push_back("Continue or a counter still shown after the verdict");
  for (int y = 0; y < 390; ++y)
    for (int x = 0; x < 522; ++x)
      if (f.PaintBox.Picture.Pixel(x, y) != TableGreen) {
        m.faults.push_back("the table is not plain green after the verdict");
        y = 390;
        break;
      }
  if (d.DealNo != m.deals) m.faults.push_back("DealNo " + std::to_string(d.DealNo));
  return m;
}

std::string Join(const std::vector<std::string>& items) {
  std::string out;
  for (std::size_t i = 0; i < items.size() && i < 8; ++i) out += "\n  " + items[i];
  return out;
}

// A fresh window with the match started by "&New deal".
MatchRecord PlayMatch(uint64_t seed, const char* artifact = nullptr) {
  TMainForm f;
  EXPECT_TRUE(f.FormCreate(seed));
  f.play.ErrorLog.Path = std::string(VESK_ARTIFACTS) + "/VeskErr.Log";
  Player p(f, seed);
  p.NewDeal();
  MatchRecord m = PlayToVerdict(f, p);
  for (const std::string& problem : p.problems) m.faults.push_back(problem);
  if (artifact) {
    EXPECT_TRUE(f.PaintBox.Picture.Image().save(QString(VESK_ARTIFACTS) + "/" + artifact));
  }
  return m;
}

class PlaysFromNewDealToTheVerdict : public ::testing::TestWithParam<uint64_t> {};

TEST_P(PlaysFromNewDealToTheVerdict, Seed) {
  const uint64_t seed = GetParam();
  const MatchRecord m = PlayMatch(seed, seed == 1 ? "whole_match_verdict.png" : nullptr);
  EXPECT_TRUE(m.faults.empty()) << Join(m.faults);
  EXPECT_GE(m.deals, 2);
}
INSTANTIATE_TEST_SUITE_P(WholeMatch, PlaysFromNewDealToTheVerdict, ::testing::Values(1u, 2u, 3u, 4u, 5u, 6u));

TEST(WholeMatch, SomeMatchOpensWithTheDrawForTheLead) {
  bool draw = false;
  for (uint64_t seed = 1; seed <= 6 && !draw; ++seed) draw = PlayMatch(seed).draw;
  EXPECT_TRUE(draw) << "no match of seeds 1 to 6 opened with the draw for the lead";
}

// A form whose state is the same as f's but whose window is fresh: what
// "&New deal" must leave behind is then the same on both.
void ExpectCleanRestart(TMainForm& f, uint64_t seed, const char* label) {
  TMainForm fresh;
  ASSERT_TRUE(fresh.FormCreate(seed));
  fresh.data = f.data;
  fresh.play.ErrorLog.Path = f.play.ErrorLog.Path;
  const bool countersShown = f.MyPts.Visible;
  f.random.Seed(seed);
  fresh.random.Seed(seed);
  fresh.mnStartClick();
  Player(f, seed).NewDeal();

  EXPECT_EQ(f.data.DealNo, 0) << label;
  EXPECT_EQ(f.data.MyWindows + f.data.HisWindows, 0) << label;
  const std::vector<std::string> diff = TableSnapshot(f).Differences(TableSnapshot(fresh));
  EXPECT_TRUE(diff.empty()) << label << ": differs from a fresh start in " << Join(diff);
  EXPECT_EQ(f.Label1.Visible, fresh.Label1.Visible) << label << ": the draw's label";
  // The draw leaves the counters up when the match it interrupts had shown them.
  EXPECT_EQ(f.MyPts.Visible, fresh.MyPts.Visible || countersShown) << label << ": the counters";
  EXPECT_EQ(f.Button3.Focused, fresh.Button3.Focused) << label;
}

struct MidDealRow {
  const char* label;
  int dealsFirst;  // deals to play out before the interruption
  int eventsInto;  // then this many events into the next deal
};
const MidDealRow kMidDealRows[] = {{"first deal, a few moves in", 0, 9}, {"second deal, under way", 1, 14}};

class NewDealInTheMiddleOfADealStartsAfresh : public ::testing::TestWithParam<MidDealRow> {};

TEST_P(NewDealInTheMiddleOfADealStartsAfresh, Row) {
  const MidDealRow& r = GetParam();
  TMainForm f;
  ASSERT_TRUE(f.FormCreate(21));
  f.play.ErrorLog.Path = std::string(VESK_ARTIFACTS) + "/VeskErr.Log";
  Player p(f, 21);
  p.NewDeal();
  TableDriver drive(f);
  int ended = 0;
  for (int event = 0; ended < r.dealsFirst && event < 5000; ++event) {
    const bool wasScored = drive.DealScored();
    ASSERT_TRUE(p.Act());
    if (!wasScored && drive.DealScored()) ++ended;
  }
  for (int event = 0; event < r.eventsInto; ++event) ASSERT_TRUE(p.Act());
  ASSERT_FALSE(drive.DealScored()) << "still inside a deal";
  ExpectCleanRestart(f, 77, r.label);

  Player again(f, 5);
  const MatchRecord m = PlayToVerdict(f, again);
  EXPECT_TRUE(m.faults.empty()) << Join(m.faults);
  EXPECT_TRUE(p.problems.empty() && again.problems.empty()) << Join(p.problems) << Join(again.problems);
}
INSTANTIATE_TEST_SUITE_P(WholeMatch, NewDealInTheMiddleOfADealStartsAfresh, ::testing::ValuesIn(kMidDealRows),
                         test::ByLabel());

struct DrawRow {
  const char* label;
  bool picked;  // interrupted after the pick, with both cards shown
};
const DrawRow kDrawRows[] = {{"waiting for the pick", false}, {"both cards shown", true}};

// Restart seeds that open the draw again and ones that do not.
class NewDealInTheDrawStartsAfresh
    : public ::testing::TestWithParam<std::tuple<DrawRow, uint64_t>> {};

TEST_P(NewDealInTheDrawStartsAfresh, Row) {
  const auto& [r, seed] = GetParam();
  TMainForm f;
  ASSERT_TRUE(f.FormCreate(8));
  f.play.ErrorLog.Path = std::string(VESK_ARTIFACTS) + "/VeskErr.Log";
  Player p(f, 8);
  TableDriver drive(f);
  for (int tries = 0; tries < 40 && !drive.Drawing(); ++tries) p.NewDeal();
  ASSERT_TRUE(drive.Drawing());
  if (r.picked) {
    ASSERT_TRUE(p.Act());
    ASSERT_EQ(f.Button3OnClick, &TMainForm::WhoFirstPress);
  }
  ExpectCleanRestart(f, seed, r.label);

  Player again(f, seed);
  const MatchRecord m = PlayToVerdict(f, again);
  EXPECT_TRUE(m.faults.empty()) << Join(m.faults);
  EXPECT_TRUE(p.problems.empty() && again.problems.empty()) << Join(p.problems) << Join(again.problems);
}
INSTANTIATE_TEST_SUITE_P(
    WholeMatch, NewDealInTheDrawStartsAfresh,
    ::testing::Combine(::testing::ValuesIn(kDrawRows), ::testing::Values(3u, 4u, 5u, 6u)),
    [](const ::testing::TestParamInfo<std::tuple<DrawRow, uint64_t>>& p) {
      return test::RowName(std::string(std::get<0>(p.param).label) + " restart seed " +
                           std::to_string(std::get<1>(p.param)));
    });

}  // namespace
}  // namespace vesk
