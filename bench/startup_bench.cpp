// SPDX-License-Identifier: GPL-3.0-or-later
// Start-up to the first painted frame and resident memory of `vesk`, side by
// side with a minimal Qt Widgets window of the same shape, under the X server
// named by DISPLAY (bench/run.sh starts a private Xvfb). Both programs are
// started in turn, several rounds; the first frame is the moment the table's
// green first shows on the screen row through the middle of the screen, where
// both windows open centred. Memory is VmRSS once the first deal has settled.
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QScreen>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <signal.h>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

#include "first_frame.h"


namespace {

namespace fs = std::filesystem;
using vesk::bench::GreenOnMiddleRow;
using vesk::bench::Median;

struct Sample {
  double ms = 0;
  double rssMb = 0;
};

fs::path BinDir() { return fs::read_symlink("/proc/self/exe").parent_path(); }

// The settings folder of the measured program: a start count that shows no introduction.
fs::path ConfigHome() { return vesk::bench::QuietConfigHome("startup-bench"); }

double RssMb(pid_t pid) {
  std::ifstream status("/proc/" + std::to_string(pid) + "/status");
  std::string key;
  while (status >> key) {
    if (key == "VmRSS:") {
      double kb = 0;
      status >> kb;
      return kb / 1024.0;
    }
    status.ignore(1 << 12, '\n');
  }
  return 0;
}

// Starts the program, waits for its first frame, reads its memory, ends it.
bool Measure(const fs::path& program, Sample& out, std::string& why) {
  const vesk::bench::Shown shown = vesk::bench::StartShown(program.string(), {}, ConfigHome(), why);
  if (shown.pid == 0) return false;
  out.ms = shown.ms;
  std::this_thread::sleep_for(std::chrono::milliseconds(700));
  out.rssMb = RssMb(shown.pid);
  vesk::bench::EndShown(shown.pid);
  return shown.ms >= 0;
}

struct Result {
  double vesk_ms = 0, minimal_ms = 0, vesk_mb = 0, minimal_mb = 0;
} result;

void BM_StartUpSideBySide(benchmark::State& state) {
  if (qgetenv("DISPLAY").isEmpty()) {
    state.SkipWithError("needs an X server in DISPLAY (bench/run.sh starts one)");
    return;
  }
  const fs::path vesk = BinDir() / "vesk", minimal = BinDir() / "minimal_window";
  const int rounds = static_cast<int>(state.range(0));
  for (auto _ : state) {
    std::vector<double> vt, mt, vm, mm;
    for (int i = 0; i < rounds; ++i) {
      // Alternate the order, so neither program always starts on a warmer cache.
      for (int j = 0; j < 2; ++j) {
        const bool veskTurn = (i + j) % 2 == 0;
        Sample s;
        std::string why;
        if (!Measure(veskTurn ? vesk : minimal, s, why)) {
          state.SkipWithError(why.c_str());
          return;
        }
        (veskTurn ? vt : mt).push_back(s.ms);
        (veskTurn ? vm : mm).push_back(s.rssMb);
      }
    }
    result = {Median(vt), Median(mt), Median(vm), Median(mm)};
    state.SetIterationTime(result.vesk_ms / 1000.0);
  }
  state.counters["vesk_ms"] = result.vesk_ms;
  state.counters["minimal_ms"] = result.minimal_ms;
  state.counters["startup_ratio"] = result.vesk_ms / result.minimal_ms;
  state.counters["vesk_rss_mb"] = result.vesk_mb;
  state.counters["minimal_rss_mb"] = result.minimal_mb;
  state.counters["memory_ratio"] = result.vesk_mb / result.minimal_mb;
}

BENCHMARK(BM_StartUpSideBySide)->Arg(11)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  if (!qgetenv("DISPLAY").isEmpty()) qputenv("QT_QPA_PLATFORM", "xcb");
  else qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  if (result.minimal_ms > 0 && result.minimal_mb > 0) {
    const double t = result.vesk_ms / result.minimal_ms, m = result.vesk_mb / result.minimal_mb;
    std::printf("start-up to first frame: vesk %.1f ms, minimal window %.1f ms, ratio %.2f (target 1.2 or less: %s)\n",
                result.vesk_ms, result.minimal_ms, t, t <= 1.2 ? "met" : "missed");
    std::printf("resident memory: vesk %.1f MB, minimal window %.1f MB, ratio %.2f (target 1.15 or less: %s)\n",
                result.vesk_mb, result.minimal_mb, m, m <= 1.15 ? "met" : "missed");
  }
  vesk::bench::RemoveConfigHome("startup-bench");
  return 0;
}
