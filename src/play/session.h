// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Self-play's sessions: whole matches through the handlers a person reaches,
// played by the self player, with every rule checked after every event and
// what play decided summed up in one signature.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "play/invariants.h"
#include "play/plain_player.h"
#include "play/self_player.h"
#include "rules/opponent.h"
#include "rules/play_events.h"
#include "table/tmainform.h"

namespace vesk {

// What sessions have played, and the signature of it.
struct Tally {
  long matches = 0, deals = 0, moves = 0, computerWins = 0, aborted = 0, violations = 0;
  uint64_t signature = 0xcbf29ce484222325ull;  // FNV-1a 64 offset basis

  void Mix(uint64_t v, int bytes) {
    for (int i = 0; i < bytes; ++i) {
      signature ^= (v >> (8 * i)) & 0xFF;
      signature *= 0x100000001b3ull;
    }
  }
  void Mix(const Hand& h) {
    for (const Card& c : h) Mix(c.Word(), 2);
  }
};


// Who sits where: the computer's seat, and in the human's either the self
// player or the standard computer (which sees the other hand and the pack).
struct Seats {
  Opponent opponent = Opponent::Standard;
  bool standardInHisSeat = false;
};

class Session {
 public:
  // listeners are told of play in this order; they must outlive the session.
  Session(uint64_t seed, const std::vector<PlayListener*>& listeners, Tally& tally,
          Seats seats = {});

  // Plays `matches` matches; every abortEvery-th is abandoned by "&New deal".
  // False at the first violation, which has been reported on stderr.
  bool PlayMatches(long matches, long abortEvery);

 private:
  bool Act(Event e);
  // Counts what the event finished and checks every rule after it.
  bool Checked(Phase before, Event made);
  bool Fail(const std::string& rule);

  TMainForm form_;
  SelfPlayer player_;
  std::optional<PlainPlayer> seeing_;  // the standard computer in the human's seat
  InvariantWatch watch_;
  Tally& tally_;
  long events_ = 0;
};

// The signature's fixed seeds, one session each, some matches abandoned on
// the way; false at a violation.
bool PlaySignatureSessions(Tally& tally, const std::vector<PlayListener*>& listeners = {});

}  // namespace vesk
