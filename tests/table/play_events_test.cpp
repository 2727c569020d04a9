// SPDX-License-Identifier: GPL-3.0-or-later
// The play listeners: told at the moments play reaches, several at once, and
// never able to change what is played.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "play/session.h"
#include "play/table_driver.h"
#include "rules/trace.h"
#include "table/tmainform.h"
#include "support/row_name.h"

namespace vesk {
namespace {

// Writes down every event it is told, with what it can see of the state.
class Recorder final : public PlayListener {
 public:
  std::vector<std::string> events;
  // Running sums of the windows each deal gives, mine at index 0 and his at index 1. MatchStarted
  // zeroes them and MatchEnded compares them with the totals in Data.
  int windowsGiven[2] = {0, 0};  // this match's, from DealScored

  // Counts by prefix: rfind with position 0 can only match at the start. So "MatchAbandoned"
  // counts both ways of leaving, while "MatchAbandoned new deal" counts one. No event name here is
  // the beginning of another, and a new one must keep to that.
  int Count(const std::string& name) const {
    int n = 0;
    for (const std::string& e : events) n += e.rfind(name, 0) == 0;
    return n;
  }

  void DealDealt(const Data& d, bool drawFollows) override {
    Note("DealDealt", std::to_string(d.PackPos) + (drawFollows ? " draw" : ""));
  }
  void DrawDecided(const Data& d, const DrawDecision& e) override {
    Note("DrawDecided", std::to_string(e.hisPick) + " " + std::to_string(e.myPick) + " " +
                            std::to_string(d.MyMove) + " " + e.texts.status0);
  }
  void ChoiceAccepted(const Data& d) override { Note("ChoiceAccepted", std::to_string(d.LeadCount)); }
  void MoveEnded(const Data& d, const MoveTexts& e) override {
    Note("MoveEnded", std::to_string(d.MyPoints) + " " + e.myPts + " " + e.status.status1);
  }
  // The sums grow by what this deal gave, but the text records the match totals from Data, so the
  // two sources stay apart until MatchEnded compares them.
  void DealScored(const Data& d, const DealScore& e) override {
    windowsGiven[0] += e.myWindows;
    windowsGiven[1] += e.hisWindows;
    Note("DealScored", std::to_string(d.MyWindows) + " " + std::to_string(d.HisWindows));
  }
  void MatchEnded(const Data& d, const StatusTexts& e) override {
    Note("MatchEnded", e.status0);
    // Judged at the verdict only, so a match that is abandoned leaves no entry.
    given.push_back(windowsGiven[0] == d.MyWindows && windowsGiven[1] == d.HisWindows);
  }
  void MatchAbandoned(const Data&, LeftBy by, const std::string& status1) override {
    Note("MatchAbandoned", std::string(by == LeftBy::NewDeal ? "new deal" : "closed") + " " + status1);
  }
  // Without this reset, the windows of an abandoned match would be added to the next one's.
  void MatchStarted() override {
    windowsGiven[0] = windowsGiven[1] = 0;
    Note("MatchStarted", "");
  }
  void DealStarted() override { Note("DealStarted", ""); }
  void MoveStarted(const Data& d, const std::string& status1) override {
    Note("MoveStarted", std::to_string(d.PackPos) + " " + status1);
  }
  void MoveKindChosen(MoveKind k) override { Note("MoveKindChosen", std::to_string(static_cast<int>(k))); }
  void CombinationShown(const Data&, const Combination& c) override { Note("CombinationShown", c.name); }
  void TrickCollected(const Data& d) override { Note("TrickCollected", std::to_string(d.LeadCount)); }
  void ErrorLogWritten(const Data&) override { Note("ErrorLogWritten", ""); }
  void RandomDrawn(uint32_t n, uint32_t r) override {
    Note("RandomDrawn", std::to_string(n) + " " + std::to_string(r));
  }

  std::vector<bool> given;  // per verdict: the deals' windows add up to the match's

 private:
  // The space is written even when what is empty, so "DealStarted" is stored with a trailing
  // space.
  void Note(const char* name, const std::string& what) { events.push_back(std::string(name) + " " + what); }
};

// Counts the trace lines of one kind. The closing quote is part of the search, so "deal" does not
// also count "deal_end".
int Lines(const std::string& trace, const std::string& ev) {
  int n = 0;
  for (auto at = trace.find("\"ev\":\"" + ev + "\""); at != std::string::npos;
       at = trace.find("\"ev\":\"" + ev + "\"", at + 1))
    ++n;
  return n;
}

TEST(PlayListeners, RecordingEveryEventChangesNeitherTheSignatureNorTheTrace) {
  // The first run has no listeners and is the measure for the second, which has two.
  Tally alone, watched;
  Recorder before, after;
  ASSERT_TRUE(PlaySignatureSessions(alone));
  ASSERT_TRUE(PlaySignatureSessions(watched, {&before, &after}));
  EXPECT_EQ(watched.signature, alone.signature);
  EXPECT_EQ(watched.moves, alone.moves);
  EXPECT_EQ(before.events, after.events) << "both listeners hear the same, in order";
  // Two empty recordings would be equal as well, so the comparison above needs at least one event.
  ASSERT_FALSE(before.events.empty());

  std::ostringstream plain, beside;
  {
    TraceWriter trace(plain);
    Tally t;
    Session s(5, {&trace}, t);
    ASSERT_TRUE(s.PlayMatches(4, 2));
  }
  Recorder first, last;
  {
    TraceWriter trace(beside);
    Tally t;
    // The writer stands between two recorders and the session gets the same numbers as the plain
    // one, so a listener told before or after the writer that disturbed play would show in the
    // text.
    Session s(5, {&first, &trace, &last}, t);
    ASSERT_TRUE(s.PlayMatches(4, 2));
  }
  EXPECT_EQ(beside.str(), plain.str());
  EXPECT_EQ(first.events, last.events);
}

// Each listener event stands for the trace line written at that moment.
TEST(PlayListeners, EventsComeAtTheMomentsOfTheTraceLines) {
  std::ostringstream out;
  TraceWriter trace(out);
  Recorder r;
  Tally t;
  {
    Session s(9, {&r, &trace}, t);
    ASSERT_TRUE(s.PlayMatches(6, 3));
  }
  const std::string text = out.str();
  struct Row {
    const char* event;
    const char* line;
  };
  // One loop: every row counts in the same recorded session.
  for (const Row& row : {Row{"DealDealt", "deal"}, Row{"DrawDecided", "draw"},
                         Row{"MoveEnded", "move"}, Row{"DealScored", "deal_end"},
                         Row{"MatchEnded", "match_end"}, Row{"MatchAbandoned new deal", "abort"},
                         Row{"ErrorLogWritten", "error_log"}})
    EXPECT_EQ(r.Count(row.event), Lines(text, row.line)) << row.event;
  // The row for "abort" would also hold at 0 == 0; this makes sure that a match really was left
  // for a new deal.
  EXPECT_GT(r.Count("MatchAbandoned new deal"), 0);
  int firstDeals = 0;
  // The comma after the 1 keeps deals 10 and up from counting as a match's first deal.
  for (auto at = text.find(",\"deal\":1,\"trump\""); at != std::string::npos;
       at = text.find(",\"deal\":1,\"trump\"", at + 1))
    ++firstDeals;
  EXPECT_EQ(r.Count("MatchStarted"), firstDeals);
  // A move is ended unless its match is left in the middle of it.
  EXPECT_GE(r.Count("MoveStarted"), r.Count("MoveEnded"));
  // With 3 matches abandoned, 50 moves started allow 47 to 50 ended.
  EXPECT_LE(r.Count("MoveStarted"), r.Count("MoveEnded") + r.Count("MatchAbandoned"));
  // The loop below would pass without checking anything if no match had reached its verdict.
  ASSERT_FALSE(r.given.empty());
  for (bool adds : r.given) EXPECT_TRUE(adds) << "DealScored's windows do not add up to the match's";
}

// How a match is left, and whether that abandons it.
enum class Until { Moves, DealEndAboveFive, Verdict };
enum class Leave { NewDeal, Exit, CloseBox };
// The abandoned field holds the expected events without their last part, the text of panel 1,
// which is known only when the test runs.
struct LeaveRow {
  const char* label;
  Until until;
  Leave leave;
  std::vector<std::string> abandoned;
};
const LeaveRow kLeaveRows[] = {
    {"new deal during play", Until::Moves, Leave::NewDeal, {"MatchAbandoned new deal"}},
    {"new deal at the deal end that decides", Until::DealEndAboveFive, Leave::NewDeal,
     {"MatchAbandoned new deal"}},
    {"new deal after the verdict", Until::Verdict, Leave::NewDeal, {}},
    {"exit during play", Until::Moves, Leave::Exit, {"MatchAbandoned closed"}},
    {"close box at the deal end that decides", Until::DealEndAboveFive, Leave::CloseBox,
     {"MatchAbandoned closed"}},
    {"close box after the verdict", Until::Verdict, Leave::CloseBox, {}},
};

// A match is abandoned only when left before its verdict.
class AbandonedIfUndecided : public ::testing::TestWithParam<LeaveRow> {};

TEST_P(AbandonedIfUndecided, Row) {
  const LeaveRow& row = GetParam();
  TMainForm f;
  ASSERT_TRUE(f.FormCreate(3));
  Recorder r;
  f.play.Listeners.Add(r);
  TableDriver drive(f);
  Random person(8);
  f.mnStartClick();
  for (int step = 0; step < 5000; ++step) {
    // More than five windows decides: 6 to 2 does, 5 to 5 does not. It is looked at before the
    // next step, so the match is left after the deciding deal is scored but before the verdict.
    const bool decided = drive.DealScored() && (f.data.MyWindows > 5 || f.data.HisWindows > 5);
    // Checked before the step is made, so steps 0 to 11, twelve in all, have been played.
    if (row.until == Until::Moves && step == 12) break;
    if (row.until == Until::DealEndAboveFive && decided) break;
    const std::string problem = drive.Step(person);
    // Must come before the assertion, which takes any text but the empty one as a failure.
    if (problem == "idle") break;  // the verdict is shown
    ASSERT_EQ(problem, "") << "step " << step;
  }
  // Confirms that the loop stopped on the intended side of the verdict.
  ASSERT_EQ(r.Count("MatchEnded"), row.until == Until::Verdict ? 1 : 0);
  // Read before leaving, because a new deal may write to the panel.
  const std::string panel1 = f.Status(1);
  switch (row.leave) {
    case Leave::NewDeal: f.mnStartClick(); break;
    case Leave::Exit: f.mnQuitClick(); break;
    case Leave::CloseBox: f.WindowClosing(); break;
  }
  // Skipped after a new deal, since closing would then abandon the match just begun and add a
  // second event.
  if (row.leave != Leave::NewDeal) f.WindowClosing();  // a closed window tells nothing more
  std::vector<std::string> abandoned, want;
  for (const std::string& e : r.events)
    if (e.rfind("MatchAbandoned", 0) == 0) abandoned.push_back(e);
  // Builds the text as Recorder does, for example "MatchAbandoned closed", a space, then panel 1.
  // Whole lists are compared, so an event told twice fails too.
  for (const std::string& w : row.abandoned) want.push_back(w + " " + panel1);
  EXPECT_EQ(abandoned, want) << "with panel 1 as it was when the match was left";
}
INSTANTIATE_TEST_SUITE_P(PlayListeners, AbandonedIfUndecided, ::testing::ValuesIn(kLeaveRows),
                         test::ByLabel());

}  // namespace
}  // namespace vesk
