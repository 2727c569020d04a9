// SPDX-License-Identifier: GPL-3.0-or-later
// Time per call of the handlers that do the most work: ChooseCard (a release
// that lays a card or takes it back), EndChoosing (Continue after a choice:
// the computer answers or the answer is judged, the trick is collected and
// the move ends), EndParty (Continue after a trick: the next move, or the deal
// scored) and InitThisDeal (a whole deal dealt and its first move begun).
// Each call is timed alone, between events a person makes, with every picture
// painted; the median and the 99th percentile of single calls are reported.
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <algorithm>
#include <chrono>
#include <vector>

#include "bench_driver.h"

namespace {

using vesk::Phase;
using vesk::TMainForm;
using Clock = std::chrono::steady_clock;

using Driver = vesk::bench::Driver;

// Times act() alone each iteration, once ready() says the table has come to it.
template <typename Ready, typename Act>
void TimeCalls(benchmark::State& state, Driver& drv, Ready ready, Act act) {
  std::vector<double> us;
  us.reserve(1 << 16);
  for (auto _ : state) {
    while (!ready()) drv.Advance();
    const auto t0 = Clock::now();
    act();
    const auto t1 = Clock::now();
    const double s = std::chrono::duration<double>(t1 - t0).count();
    state.SetIterationTime(s);
    us.push_back(s * 1e6);
  }
  std::sort(us.begin(), us.end());
  if (!us.empty()) {
    state.counters["median_us"] = us[us.size() / 2];
    state.counters["p99_us"] = us[std::min(us.size() - 1, us.size() * 99 / 100)];
  }
}

void BM_ChooseCard(benchmark::State& state) {
  Driver drv(1);
  // A release on the first card of the hand; on the next, on the card just laid.
  bool takeBack = false;
  vesk::Point at{};
  TimeCalls(
      state, drv, [&] { return drv.phase() == Phase::Choosing; },
      [&] {
        if (!takeBack) {
          at = drv.NextCard();
          drv.form.PaintBoxMouseUp(at.X, at.Y);
        } else {
          const vesk::Point t = drv.form.data.CardPos[4];
          drv.form.PaintBoxMouseUp(t.X + 35, t.Y + 48);
        }
        takeBack = !takeBack;
      });
}

void BM_EndChoosing(benchmark::State& state) {
  Driver drv(2);
  TimeCalls(
      state, drv, [&] { return drv.phase() == Phase::Choosing && drv.ChoiceLaid(); },
      [&] { drv.form.Button3Click(); });
}

void BM_EndParty(benchmark::State& state) {
  Driver drv(3);
  TimeCalls(
      state, drv, [&] { return drv.phase() == Phase::TrickShown; },
      [&] { drv.form.Button3Click(); });
}

void BM_InitThisDeal(benchmark::State& state) {
  Driver drv(4);
  // Past the first deal of the match, as most deals are: no draw, the first move begins.
  TimeCalls(
      state, drv, [&] { return drv.form.data.DealNo > 0; }, [&] { drv.form.InitThisDeal(); });
}

BENCHMARK(BM_ChooseCard)->UseManualTime()->MinTime(1.0);
BENCHMARK(BM_EndChoosing)->UseManualTime()->MinTime(1.0);
BENCHMARK(BM_EndParty)->UseManualTime()->MinTime(1.0);
BENCHMARK(BM_InitThisDeal)->UseManualTime()->MinTime(1.0);

}  // namespace

int main(int argc, char** argv) { return vesk::bench::RunBenchmarks(argc, argv); }
