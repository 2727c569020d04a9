// SPDX-License-Identifier: GPL-3.0-or-later
// The invariant checker: real play passes it in every phase, and each kind of
// broken state is caught and named by the rule it breaks.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "rules/random.h"
#include "play/invariants.h"
#include "table/tmainform.h"
#include "play/table_driver.h"

namespace vesk {
namespace {

// Drives a form through play with CheckInvariants run after each event, then damages the state on
// purpose and looks for the matching rule in the findings. The fixture starts a match in SetUp,
// and PlayTo advances it to a wanted position. The cases in the breakage test share that one
// match, so each must undo its damage before the next plays on. InvariantWatch judges changes from
// one event to the next, so it is handed states in order together with the event that led to each.
std::string Joined(const std::vector<std::string>& v) {
  std::string s;
  for (const std::string& x : v) s += x + "\n";
  return s;
}

class InvariantsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(f.FormCreate(5));
    f.mnStartClick();
  }

  // Plays on, person-like, until the phase is reached.
  void PlayTo(const std::function<bool()>& there) {
    // The condition is tested before each event, so a position that already fits costs no event.
    // The limit of 5000 turns a position that never comes into a failure at the end instead of an
    // endless loop.
    for (int i = 0; i < 5000 && !there(); ++i) {
      if (CurrentPhase(f) == Phase::Choosing) {
        // One card at a time, so a choice half laid can be stopped at.
        const int needed = f.data.MyMove ? f.data.LeadCount : 1;
        // An answer takes LeadCount cards, while one card is enough when the human leads. With a
        // lead of two, two passes click a card and the third continues, so a caller can stop while
        // HisChosen is 1.
        if (f.data.HisChosen >= needed) {
          drv.Continue();
        } else {
          // Hand slots count from 1. The search has no upper bound and relies on the hand holding
          // a real card while fewer than the needed cards are chosen.
          std::size_t k = 1;
          while (!IsRealCard(f.data.HisHand[k])) ++k;
          ASSERT_TRUE(drv.Click(f.data.HisHand[k]));
        }
      } else if (CurrentPhase(f) == Phase::MatchOver) {
        f.mnStartClick();
      } else {
        ASSERT_EQ(drv.Step(rnd), "");
      }
      ASSERT_EQ(Joined(CheckInvariants(f)), "") << "after event " << i;
    }
    // A failed ASSERT here or above leaves only PlayTo, not the test that called it, so callers
    // check the position or the invariants again themselves.
    ASSERT_TRUE(there());
  }

  TMainForm f;
  // Must stay declared after f: members are initialised in declaration order, and the driver is
  // built from the form.
  TableDriver drv{f};
  Random rnd{9};
};

TEST_F(InvariantsTest, RealPlayHoldsInEveryPhase) {
  std::vector<Phase> seen;
  InvariantWatch watch;
  // Gives the watch its starting state, the new deal made in SetUp, before the first step is
  // judged against it.
  watch.After(f, Event::NewDeal);
  for (int i = 0; i < 3000 && seen.size() < 6; ++i) {
    const Phase p = CurrentPhase(f);
    if (std::find(seen.begin(), seen.end(), p) == seen.end()) seen.push_back(p);
    // The event is settled from the phase before the step, because the step may change the phase.
    // A pick in the draw is a Release, a new match a NewDeal, and the rest count as Continue.
    Event made = Event::Continue;
    if (p == Phase::DrawPick) made = Event::Release;
    if (p == Phase::MatchOver) {
      f.mnStartClick();
      made = Event::NewDeal;
    } else {
      ASSERT_EQ(drv.Step(rnd), "");
    }
    ASSERT_EQ(Joined(CheckInvariants(f)), "") << DescribeState(f);
    ASSERT_EQ(Joined(watch.After(f, made)), "") << DescribeState(f);
  }
  for (Phase p : {Phase::DrawPick, Phase::DrawShown, Phase::TrickShown, Phase::DealScored,
                  Phase::MatchOver})
    EXPECT_NE(std::find(seen.begin(), seen.end(), p), seen.end()) << PhaseName(p);
}

struct Breakage {
  const char* label;
  Phase at;  // where play is stopped before the state is broken
  std::function<void(TMainForm&)> breakIt;
  // Looked for as a part of all the findings joined, so one breakage may break further rules as
  // well without failing its case.
  const char* rule;  // words of the rule the checker must name
};

TEST_F(InvariantsTest, EachBrokenRuleIsNamed) {
  // Neighbouring cases with the same phase are tried on the same position: once the damage is
  // mended, PlayTo finds its condition met and plays nothing. A new entry must therefore change
  // only what the loop below saves and puts back.
  const std::vector<Breakage> cases = {
      {"a card in two hands", Phase::TrickShown,
       [](TMainForm& m) { m.data.MyHand[1] = m.data.HisHand[2]; }, "every card in exactly one place"},
      {"a card gone from a hand", Phase::TrickShown,
       [](TMainForm& m) { m.data.HisHand[3] = EmptyCard; }, "both hands are refilled"},
      {"a value that is no card", Phase::TrickShown,
       [](TMainForm& m) { m.data.MyHand[2] = Card::FromWord(0x0100); }, "a hand slot holds a card or is empty"},
      {"points that no card carries", Phase::TrickShown,
       [](TMainForm& m) { m.data.HisPoints += 2; }, "the points of collected cards equal MyPoints + HisPoints"},
      {"an odd pack position", Phase::TrickShown, [](TMainForm& m) { m.data.PackPos += 1; },
       "PackPos is 6 after the deal and grows by 2"},
      {"a drawn pack position not emptied", Phase::TrickShown,
       [](TMainForm& m) { m.data.Pack[7] = m.data.Pack[m.data.PackPos + 1u]; },
       "a card drawn from the pack leaves the empty slot"},
      {"the trump suit unlike the trump card", Phase::TrickShown,
       [](TMainForm& m) { m.data.Trump = static_cast<uint8_t>((m.data.Trump + 1) % 4); },
       "the trump card sets the trump suit"},
      {"an error-log entry", Phase::TrickShown, [](TMainForm& m) { m.play.ErrorLog.Entries = 1; },
       "no impossible card is ever collected"},
      {"an empty panel 1", Phase::TrickShown, [](TMainForm& m) { m.SetStatus(1, ""); },
       "status panel 1 is never empty"},
      {"a counter behind the points", Phase::TrickShown,
       [](TMainForm& m) { m.MyPts.Caption = "I've got 999 points"; }, "the counters show the points"},
      {"Continue gone after a trick", Phase::TrickShown, [](TMainForm& m) { m.HideButton3(); },
       "play always has a way forward"},
      {"HisChosen off the table", Phase::Choosing, [](TMainForm& m) { m.data.HisChosen += 1; },
       "HisChosen counts the human's cards on the table"},
      {"a deal end short of 120", Phase::DealScored,
       [](TMainForm& m) { m.data.MyPoints = static_cast<uint16_t>(m.data.MyPoints - 1); },
       "a played-out deal holds 120 points"},
      {"a deal end misnamed", Phase::DealScored, [](TMainForm& m) { m.SetStatus(0, "1-th play is finished"); },
       "the deal end names the deal"},
  };
  for (const Breakage& c : cases) {
    SCOPED_TRACE(c.label);
    PlayTo([&] {
      if (CurrentPhase(f) != c.at) return false;
      if (c.at == Phase::Choosing) return f.data.HisChosen == 1;
      // After a trick the pack must still hold cards. PackPos starts at 6 and grows by 2, so below
      // 36 it is at most 34, and the case that copies Pack[PackPos + 1] reads position 35 at the
      // furthest. For Choosing, exactly one card lies on the table, so raising HisChosen to 2
      // contradicts it.
      return c.at != Phase::TrickShown || f.data.PackPos < 36;
    });
    ASSERT_EQ(Joined(CheckInvariants(f)), "");
    TMainForm::MouseUpHandler mouseUp = f.PaintBoxOnMouseUp;
    TMainForm::ClickHandler click = f.Button3OnClick;
    const Data saved = f.data;
    const ErrorLogFile savedLog = f.play.ErrorLog;
    const auto panels = f.StBar.Panels;
    const std::string myPts = f.MyPts.Caption;
    const bool shown = f.Button3.Visible;
    c.breakIt(f);
    EXPECT_NE(Joined(CheckInvariants(f)).find(c.rule), std::string::npos)
        << "found instead:\n" << Joined(CheckInvariants(f));
    // Mend it, so the next case plays on from a sound state.
    f.data = saved;
    f.play.ErrorLog = savedLog;
    f.StBar.Panels = panels;
    f.MyPts.Caption = myPts;
    // Only a button that was visible needs mending, as no case shows a hidden one. The handlers
    // are put back after this call, so the saved bindings stand whatever it does to them.
    if (shown) f.ShowButton3();
    f.PaintBoxOnMouseUp = mouseUp;
    f.Button3OnClick = click;
    ASSERT_EQ(Joined(CheckInvariants(f)), "");
  }
}

TEST_F(InvariantsTest, WindowsOfADealAreChecked) {
  InvariantWatch watch;
  watch.After(f, Event::NewDeal);
  // This is the last trick of a deal: 36 cards make 18 pairs, and 6 + 18 * 2 = 42. The next
  // Continue scores the deal.
  PlayTo([&] { return CurrentPhase(f) == Phase::TrickShown && f.data.PackPos == 42; });
  // The watch saw nothing of the events inside PlayTo, so it gets the state just before scoring
  // here. The findings of this call are not looked at.
  watch.After(f, Event::Continue);
  drv.Continue();
  ASSERT_EQ(CurrentPhase(f), Phase::DealScored);
  const uint16_t windows = f.data.MyWindows;
  // One window more than the points give. The state alone does not show this; it takes the count
  // from before the scoring to tell.
  f.data.MyWindows = static_cast<uint16_t>(windows + 1);
  EXPECT_NE(Joined(watch.After(f, Event::Continue)).find("a deal adds windows by the points of each side"),
            std::string::npos);
  f.data.MyWindows = windows;
}

}  // namespace
}  // namespace vesk
