// SPDX-License-Identifier: GPL-3.0-or-later
// A zoom step in the window: the table painted again at the new ratio from
// its recorded drawing, the controls laid out at the new size and the window
// repainted, with a deal in the middle of a move (cards of both on the
// table). "first": the pictures at the new ratio have never been made;
// "again": zooming back to the step just left. Offscreen, on a screen of
// 2048 x 1536 at ratio 1 unless VESK_BENCH_RATIO names another.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>

#include <chrono>
#include <memory>
#include <string>

#include "rules/random.h"
#include "table/keyboard.h"
#include "table/tmainform.h"
#include "ui/main_window.h"

namespace {

using namespace vesk;
using Clock = std::chrono::steady_clock;

// A window at `from` with the computer's lead and a card of his laid.
struct Table {
  TMainForm form{1};
  std::unique_ptr<MainWindow> window;

  explicit Table(int from) {
    form.FormCreate(3);
    window = std::make_unique<MainWindow>(form);
    window->show();
    form.mnStartClick();
    Random inputs(77);
    for (int i = 0; i < 2000; ++i) {
      if (form.PaintBoxOnMouseUp == &TMainForm::ChooseCard && form.data.HisChosen > 0 && form.data.MyMove) break;
      const uint32_t input = inputs(100);
      const bool drawing = form.PaintBoxOnMouseUp == &TMainForm::WhoFirstClick;
      if (input < 60) {
        if (const auto p = KeyPoint(form, {static_cast<int>(input % (drawing ? 9 : 3)) + 1, input >= 50}))
          form.PaintBoxMouseUp(p->X, p->Y);
      } else {
        form.Button3Click();
      }
    }
    window->SetZoom(from);
    window->repaint();
  }

  double StepMs(int to) {
    const auto t0 = Clock::now();
    window->SetZoom(to);
    window->repaint();
    return std::chrono::duration<double, std::milli>(Clock::now() - t0).count();
  }
};

void BM_ZoomStepFirst(benchmark::State& state) {
  const int from = static_cast<int>(state.range(0)), to = static_cast<int>(state.range(1));
  for (auto _ : state) {
    state.PauseTiming();
    Table t(from);
    state.ResumeTiming();
    state.SetIterationTime(t.StepMs(to) / 1000.0);
    if (t.window->Zoom() != to) state.SkipWithError("the step does not fit the screen");
  }
}

void BM_ZoomStepAgain(benchmark::State& state) {
  const int from = static_cast<int>(state.range(0)), to = static_cast<int>(state.range(1));
  Table t(from);
  t.StepMs(to);
  for (auto _ : state) {
    state.PauseTiming();
    t.StepMs(from);
    state.ResumeTiming();
    state.SetIterationTime(t.StepMs(to) / 1000.0);
  }
}

void Steps(benchmark::internal::Benchmark* b) {
  for (auto [from, to] : {std::pair{100, 150}, {150, 200}, {200, 250}, {250, 300}, {300, 250},
                          {200, 150}, {150, 100}, {300, 100}})
    b->Args({from, to});
}

BENCHMARK(BM_ZoomStepFirst)->Apply(Steps)->Iterations(15)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ZoomStepAgain)->Apply(Steps)->Iterations(30)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  // A screen with room for every step.
  QTemporaryDir dir;
  const QString config = dir.filePath("screens.json");
  QFile f(config);
  f.open(QIODevice::WriteOnly);
  const QByteArray ratio = qEnvironmentVariableIsSet("VESK_BENCH_RATIO") ? qgetenv("VESK_BENCH_RATIO") : "1";
  f.write("{\"screens\": [{\"name\": \"bench\", \"x\": 0, \"y\": 0, \"width\": 2048, \"height\": 1536, "
          "\"logicalDpi\": 96, \"dpr\": " + ratio + "}]}");
  f.close();
  qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + config.toUtf8());
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
