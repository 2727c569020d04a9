// SPDX-License-Identifier: GPL-3.0-or-later
// Start-up to the first painted frame of `vesk` with the zoom stored at 300 %
// against the same start at 100 %, side by side: 11 rounds in alternating
// order under a private Xvfb of 2048 x 1536, large enough for every step.
// The first frame is the moment the table's green first shows on the screen's
// middle row, which both windows cross, opening centred.
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QScreen>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fcntl.h>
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

fs::path BinDir() { return fs::read_symlink("/proc/self/exe").parent_path(); }

fs::path Scratch() {
  static const fs::path dir = fs::temp_directory_path() / ("vesk-zoom-bench-" + std::to_string(getpid()));
  return dir;
}

// A settings folder whose file shows no introduction and holds this zoom.
fs::path ConfigHome(int zoom) {
  const fs::path dir = Scratch() / ("config-" + std::to_string(zoom));
  fs::create_directories(dir / "Xol software");
  std::ofstream(dir / "Xol software" / "Vesk.conf") << "[General]\nStartCount=5\nZoom=" << zoom << "\n";
  return dir;
}

// Milliseconds from the start of vesk at this zoom (or of the minimal window
// at its size) to its first frame; < 0 on failure.
double FirstFrameMs(int zoom, std::string& why, bool minimal = false) {
  std::vector<std::string> args;
  if (minimal) args.push_back("--zoom=" + std::to_string(zoom));
  const vesk::bench::Shown shown =
      vesk::bench::StartShown((BinDir() / (minimal ? "minimal_window" : "vesk")).string(), args,
                              ConfigHome(zoom), why);
  if (shown.pid != 0) vesk::bench::EndShown(shown.pid);
  return shown.pid == 0 ? -1 : shown.ms;
}

double at100 = 0, at300 = 0, minimal100 = 0, minimal300 = 0;

// Rounds of both zooms in alternating order; the medians at 100 and 300 %.
void Alternate(benchmark::State& state, bool minimal, double& m100, double& m300) {
  const int rounds = static_cast<int>(state.range(0));
  for (auto _ : state) {
    std::vector<double> a, b;
    for (int i = 0; i < rounds; ++i)
      for (int j = 0; j < 2; ++j) {
        const int zoom = (i + j) % 2 == 0 ? 300 : 100;
        std::string why;
        const double ms = FirstFrameMs(zoom, why, minimal);
        if (ms < 0) {
          state.SkipWithError(why.c_str());
          return;
        }
        (zoom == 300 ? b : a).push_back(ms);
      }
    m100 = Median(a);
    m300 = Median(b);
    state.SetIterationTime(m300 / 1000.0);
  }
  state.counters["at100_ms"] = m100;
  state.counters["at300_ms"] = m300;
  state.counters["ratio"] = m300 / m100;
}

void BM_StartUpAt300Against100(benchmark::State& state) { Alternate(state, false, at100, at300); }

// The floor that comes with the window's size: the minimal window at the
// sizes of the two zooms, nine times the pixels at 300 %.
void BM_MinimalAt300Against100(benchmark::State& state) { Alternate(state, true, minimal100, minimal300); }

BENCHMARK(BM_MinimalAt300Against100)->Arg(11)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StartUpAt300Against100)->Arg(11)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

// Starts Xvfb with a screen of 2048 x 1536 on a free display; its pid, or 0.
pid_t StartXvfb(std::string& display) {
  int fds[2];
  if (pipe(fds) != 0) return 0;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, fds[1], 3);
  posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
  std::string prog = "Xvfb", fd = "-displayfd", three = "3", screen = "-screen", zero = "0",
              size = "2048x1536x24", listen = "-nolisten", tcp = "tcp";
  char* argv[] = {prog.data(), fd.data(), three.data(), screen.data(), zero.data(), size.data(),
                  listen.data(), tcp.data(), nullptr};
  pid_t pid = 0;
  const int failed = posix_spawnp(&pid, "Xvfb", &actions, nullptr, argv, environ);
  posix_spawn_file_actions_destroy(&actions);
  close(fds[1]);
  if (failed) {
    close(fds[0]);
    return 0;
  }
  // The server writes its display number once it is ready.
  std::string number;
  char c = 0;
  while (read(fds[0], &c, 1) == 1 && c != '\n') number += c;
  close(fds[0]);
  if (number.empty()) {
    kill(pid, SIGTERM);
    waitpid(pid, nullptr, 0);
    return 0;
  }
  display = ":" + number;
  return pid;
}

}  // namespace

int main(int argc, char** argv) {
  std::string display;
  const pid_t xvfb = StartXvfb(display);
  if (!xvfb) {
    std::fprintf(stderr, "zoom_startup_bench: Xvfb could not be started\n");
    return 1;
  }
  setenv("DISPLAY", display.c_str(), 1);
  qputenv("QT_QPA_PLATFORM", "xcb");
  int status = 0;
  {
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) status = 1;
    else benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
  }
  if (at100 > 0)
    std::printf("start-up to first frame: Zoom=300 %.1f ms, Zoom=100 %.1f ms, ratio %.2f (target 1.2 or less: %s)\n",
                at300, at100, at300 / at100, at300 / at100 <= 1.2 ? "met" : "missed");
  if (minimal100 > 0)
    std::printf("minimal window at those sizes: %.1f ms against %.1f ms, ratio %.2f\n", minimal300, minimal100,
                minimal300 / minimal100);
  kill(xvfb, SIGTERM);
  waitpid(xvfb, nullptr, 0);
  std::error_code ec;
  fs::remove_all(Scratch(), ec);
  return status;
}
