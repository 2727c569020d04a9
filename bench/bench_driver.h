// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The benchmarks' player: the plain player, one event at a time, so a
// handler can be timed on its own and a deal costs what the game costs.
#include <QGuiApplication>
#include <benchmark/benchmark.h>

#include "play/invariants.h"
#include "play/plain_player.h"
#include "table/tmainform.h"

namespace vesk::bench {

// The plain player on a form of its own, starting a new match after each verdict.
class Driver {
 public:
  explicit Driver(uint64_t seed) : player_(form, seed * 7 + 3) {
    form.FormCreate(seed);
    form.mnStartClick();
  }

  Phase phase() const { return CurrentPhase(form); }

  // Whether the human's choice is complete on the table.
  bool ChoiceLaid() const {
    const Data& d = form.data;
    return d.HisChosen == (d.MyMove ? d.LeadCount : 1);
  }

  // The middle of the first card of the human's hand, where a release lays it.
  Point NextCard() const {
    for (std::size_t k = 1; k <= 3; ++k)
      if (IsRealCard(form.data.HisHand[k])) return TableDriver::Middle(form.data.CardPos[k]);
    return {0, 0};
  }

  // One event towards the next move; a new match after the verdict.
  void Advance() {
    Event made = Event::Continue;
    if (player_.Act(made)) return;
    form.mnStartClick();
    player_.Reset();
  }

  TMainForm form;

 private:
  PlainPlayer player_;
};

// The main of a table benchmark: offscreen, since the card art needs fonts
// but no display.
inline int RunBenchmarks(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}

}  // namespace vesk::bench
