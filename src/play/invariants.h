// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The invariant checker of the game state. It is run after every event in
// tests and self-play; each check names the rule it guards, so a failure says
// what broke. It only reads the state: nothing here changes play.
#include <string>
#include <vector>

#include "table/tmainform.h"

namespace vesk {

// Where the play stands, judged from the handlers bound and the button.
enum class Phase {
  BeforeFirstMatch,  // nothing has been dealt in this process yet
  DrawPick,          // the fan is out, waiting for the human's pick
  DrawShown,         // both drawn cards are shown, Continue goes on
  Choosing,          // the human lays and takes back cards
  TrickShown,        // a move has ended, Continue starts the next
  DealScored,        // the hands are empty and the deal is scored
  MatchOver,         // the verdict is shown
  Stalled,           // no handler can move the play on: always a fault
};

Phase CurrentPhase(const TMainForm& form);
const char* PhaseName(Phase phase);

// Every rule the state breaks right now, each as "<rule>: <what was found>".
std::vector<std::string> CheckInvariants(const TMainForm& form);

// The three things a person can do to the table.
enum class Event { Release, Continue, NewDeal };

// Rules between two events: what may change from one state to the next.
// Call After() once after every event, naming it; it remembers what it needs.
class InvariantWatch {
 public:
  std::vector<std::string> After(const TMainForm& form, Event event);

 private:
  struct Seen {
    Phase phase = Phase::BeforeFirstMatch;
    uint16_t packPos = 0, myPoints = 0, hisPoints = 0;
    uint16_t myWindows = 0, hisWindows = 0;
    uint8_t dealNo = 0;
    uint8_t myTookTrick = 0, hisTookTrick = 0;
  };
  bool seen_ = false;
  Seen last_{};
};

// The whole state in readable form, for the report of a violation.
std::string DescribeState(const TMainForm& form);

}  // namespace vesk
