// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A plain player: legal choices only, one event at a time, through the
// handlers a person reaches. It lays each chosen card where the table picture
// shows it, so a card drawn in the wrong place stops it. The whole-match test
// checks every rule after each of its events; the benchmarks time them.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "play/invariants.h"
#include "play/table_driver.h"
#include "rules/lead_draw.h"
#include "rules/random.h"
#include "table/tmainform.h"

namespace vesk {

class PlainPlayer {
 public:
  PlainPlayer(TMainForm& form, uint64_t seed) : f_(form), drive_(form), rnd_(seed) {}

  // One event: a pick from the fan, one card laid, or a press of Continue.
  // False when nothing answers any more (the verdict is shown) or the
  // player is stuck; Problem then says why.
  bool Act(Event& made);
  // "&New deal" was chosen: the choice in progress is gone.
  void Reset() {
    pending_.clear();
    chose_ = false;
  }

  std::string Problem;
  // Set, it chooses the cards in place of the random legal choice.
  std::function<std::vector<Card>(const Data&, Random&)> Chooser;

 private:
  TMainForm& f_;
  TableDriver drive_;
  Random rnd_;
  std::vector<Card> pending_;  // chosen cards not laid yet
  bool chose_ = false;
};

}  // namespace vesk
