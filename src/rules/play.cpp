// SPDX-License-Identifier: GPL-3.0-or-later
#include "rules/play.h"

namespace vesk {

// Passes each event on through Tell, which calls the same PlayListener member on every entry of
// the list, one after another, before the rules go on. The state goes by const reference, so a
// listener that wants it later must copy it. No handler may add or remove listeners, since Tell is
// still walking the vector then.
void PlayListeners::DealDealt(const Data& d, bool drawFollows) {
  Tell(&PlayListener::DealDealt, d, drawFollows);
}
void PlayListeners::DrawDecided(const Data& d, const DrawDecision& e) {
  Tell(&PlayListener::DrawDecided, d, e);
}
void PlayListeners::ChoiceAccepted(const Data& d) { Tell(&PlayListener::ChoiceAccepted, d); }
void PlayListeners::MoveEnded(const Data& d, const MoveTexts& e) {
  Tell(&PlayListener::MoveEnded, d, e);
}
void PlayListeners::DealScored(const Data& d, const DealScore& e) {
  Tell(&PlayListener::DealScored, d, e);
}
void PlayListeners::MatchEnded(const Data& d, const StatusTexts& e) {
  Tell(&PlayListener::MatchEnded, d, e);
}
void PlayListeners::MatchAbandoned(const Data& d, LeftBy by, const std::string& status1) {
  Tell(&PlayListener::MatchAbandoned, d, by, status1);
}
void PlayListeners::MatchStarted() { Tell(&PlayListener::MatchStarted); }
void PlayListeners::DealStarted() { Tell(&PlayListener::DealStarted); }
void PlayListeners::MoveStarted(const Data& d, const std::string& status1) {
  Tell(&PlayListener::MoveStarted, d, status1);
}
void PlayListeners::MoveKindChosen(MoveKind kind) { Tell(&PlayListener::MoveKindChosen, kind); }
void PlayListeners::CombinationShown(const Data& d, const Combination& c) {
  Tell(&PlayListener::CombinationShown, d, c);
}
void PlayListeners::TrickCollected(const Data& d) { Tell(&PlayListener::TrickCollected, d); }
void PlayListeners::ErrorLogWritten(const Data& d) { Tell(&PlayListener::ErrorLogWritten, d); }
// Play::Draw calls this once the result is fixed, so listeners hear its draws in the order they
// were made.
void PlayListeners::RandomDrawn(uint32_t n, uint32_t result) {
  Tell(&PlayListener::RandomDrawn, n, result);
}

}  // namespace vesk
