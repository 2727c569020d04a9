// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The honest computer: it sees only what a player at the table sees. At each
// of its choices it deals the cards it has not seen into many worlds that fit
// everything it has seen, plays every choice the rules allow out to the end
// of the deal in each world with the standard play for both seats, and takes
// the choice that leaves the match best on average, windows first. It draws
// only from a random stream of its own, so the game's seed still pins it.
#include <cstdint>

#include "rules/card_sight.h"
#include "rules/data.h"
#include "rules/play.h"
#include "rules/random.h"

namespace vesk {

class HonestOpponent {
 public:
  // Worlds dealt for each choice; the strength and time against it are in
  // the benchmarks.
  static constexpr int DefaultSamples = 320;
  int Samples = DefaultSamples;

  // Must hear the play of every deal it plays in.
  CardSight Sight;

  // Its stream starts again here; the table seeds it from the game's source
  // at the start of every match.
  void Reseed(uint64_t seed) { stream_.Seed(seed); }

  // In place of the standard lead: the cards go to the table and the human is asked.
  void Lead(Data& d, Play& play);
  // In place of the standard answer: the cards go to the table, the trick is
  // collected and the move ends.
  void Answer(Data& d, Play& play);

  // Choices it has weighed (a forced one is none), for the benchmarks.
  long Decisions() const { return decisions_; }

 private:
  struct Choice {
    uint8_t count = 1, first = 1, second = 0;  // hand slots
  };
  Choice Decide(const Data& d, bool answering);

  Random stream_;
  long decisions_ = 0;
};

// How good a played-out deal leaves the match for the computer, from -1 (the
// match lost) to 1 (won): the windows of both sides, a little the points.
double MatchValue(const Data& d);

}  // namespace vesk
