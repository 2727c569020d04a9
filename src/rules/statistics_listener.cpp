// SPDX-License-Identifier: GPL-3.0-or-later
#include "rules/statistics_listener.h"

#include "rules/data.h"
#include "rules/scoring.h"

namespace vesk {

void StatisticsListener::Forget() {
  moveEnded_ = false;
  decided_ = false;
}

void StatisticsListener::DealDealt(const Data& d, bool) {
  // The first deal of a match: whatever came before has been counted or left.
  if (d.DealNo == 0) Forget();
}

void StatisticsListener::MoveEnded(const Data&, const MoveTexts&) { moveEnded_ = true; }

void StatisticsListener::DealScored(const Data& d, const DealScore& score) {
  StatisticsChange change;
  change.dealScored = true;
  change.playerWindows = score.hisWindows;
  change.computerWindows = score.myWindows;
  // The verdict only follows at the next Continue, but the match is decided
  // here: leaving it now does not make it unfinished. The computer's loss is
  // the verdict when both sides are over the limit at once.
  if (!decided_ && (d.MyWindows >= LosingWindows || d.HisWindows >= LosingWindows)) {
    decided_ = true;
    change.outcome = d.MyWindows >= LosingWindows ? MatchOutcome::Won : MatchOutcome::Lost;
  }
  if (record_) record_(change);
}

void StatisticsListener::MatchEnded(const Data&, const StatusTexts&) { Forget(); }

void StatisticsListener::MatchAbandoned(const Data&, LeftBy, const std::string&) {
  if (moveEnded_ && !decided_ && record_) {
    StatisticsChange change;
    change.outcome = MatchOutcome::Unfinished;
    record_(change);
  }
  Forget();
}

}  // namespace vesk
