// SPDX-License-Identifier: GPL-3.0-or-later
// Deals per second of self-play on one core, every picture painted: the
// self-play player acting through the table's handlers as vesk-selfplay does
// (with and without the invariant checks after every event, and with the
// table's picture taken after every event as the window paints it), and a
// plain player that makes legal choices only, for what a deal itself costs.
#include <benchmark/benchmark.h>

#include <QGuiApplication>

#include "bench_driver.h"
#include "play/self_player.h"
#include "play/invariants.h"
#include "table/tmainform.h"

namespace {

using vesk::Phase;

template <bool Checked, bool Shown = false>
void BM_SelfPlay(benchmark::State& state) {
  vesk::TMainForm form;
  form.FormCreate(1);
  vesk::SelfPlayer player(form, 2);
  form.mnStartClick();
  long deals = 0, events = 0, broken = 0;
  for (auto _ : state) {
    // One iteration: play on until one more deal has been scored.
    for (;;) {
      const Phase before = vesk::CurrentPhase(form);
      vesk::Event made = vesk::Event::Continue;
      if (!player.Step(made)) {
        player.Reset();
        form.mnStartClick();
        continue;
      }
      ++events;
      if constexpr (Shown) benchmark::DoNotOptimize(form.PaintBox.Picture.Image().constBits());
      if constexpr (Checked) broken += static_cast<long>(vesk::CheckInvariants(form).size());
      if (vesk::CurrentPhase(form) == Phase::DealScored && before != Phase::DealScored) break;
    }
    ++deals;
  }
  state.counters["deals_per_s"] = benchmark::Counter(static_cast<double>(deals), benchmark::Counter::kIsRate);
  state.counters["events_per_deal"] = static_cast<double>(events) / static_cast<double>(deals);
  if (broken || !player.Problems.empty()) state.SkipWithError("an invariant or a click check failed");
}

void BM_PlainDeals(benchmark::State& state) {
  vesk::bench::Driver drv(1);
  long deals = 0, events = 0;
  for (auto _ : state) {
    for (;;) {
      const Phase before = drv.phase();
      drv.Advance();
      ++events;
      if (drv.phase() == Phase::DealScored && before != Phase::DealScored) break;
    }
    ++deals;
  }
  state.counters["deals_per_s"] = benchmark::Counter(static_cast<double>(deals), benchmark::Counter::kIsRate);
  state.counters["events_per_deal"] = static_cast<double>(events) / static_cast<double>(deals);
}

BENCHMARK_TEMPLATE(BM_SelfPlay, false)->Name("BM_SelfPlayDeals")->MinTime(3.0);
BENCHMARK_TEMPLATE(BM_SelfPlay, true)->Name("BM_SelfPlayDealsChecked")->MinTime(3.0);
BENCHMARK_TEMPLATE(BM_SelfPlay, false, true)->Name("BM_SelfPlayDealsShown")->MinTime(3.0);
BENCHMARK(BM_PlainDeals)->MinTime(3.0);

}  // namespace

int main(int argc, char** argv) { return vesk::bench::RunBenchmarks(argc, argv); }
