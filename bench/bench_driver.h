#pragma once
// A plain player for the benchmarks: legal choices only, one event at a time,
// so a handler can be timed on its own and a deal costs what the game costs.
#include <QGuiApplication>
#include <benchmark/benchmark.h>

#include "rules/random.h"
#include "table/invariants.h"
#include "table/tmainform.h"

namespace vesk::bench {

class Driver {
 public:
  explicit Driver(uint64_t seed) : rnd_(seed * 7 + 3) {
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
      if (IsRealCard(form.data.HisHand[k])) {
        const Point p = form.data.CardPos[k];
        return {p.X + 35, p.Y + 48};
      }
    return {0, 0};
  }

  // One event towards the next move; a new match after the verdict.
  void Advance() {
    switch (phase()) {
      case Phase::DrawPick: form.PaintBoxMouseUp(25 + static_cast<int32_t>(rnd_(433)), 40); break;
      case Phase::Choosing:
        if (ChoiceLaid()) {
          form.Button3Click();
        } else {
          const Point p = NextCard();
          form.PaintBoxMouseUp(p.X, p.Y);
        }
        break;
      case Phase::MatchOver: form.mnStartClick(); break;
      default: form.Button3Click(); break;
    }
  }

  TMainForm form;

 private:
  Random rnd_;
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
