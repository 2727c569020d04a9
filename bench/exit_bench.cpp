// SPDX-License-Identifier: GPL-3.0-or-later
// The end of the program: the time from its last window closing to the end of
// its process, under the X server named by DISPLAY (bench/run.sh starts a
// private Xvfb). The window is closed as a window manager closes it when its
// close box is clicked (WM_DELETE_WINDOW), once the first deal has settled;
// the window is closed when the server reports it unmapped. Several rounds.
#include <benchmark/benchmark.h>
#include <xcb/xcb.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "first_frame.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

struct Reply {
  void operator()(void* p) const { std::free(p); }
};
template <typename T>
using Owned = std::unique_ptr<T, Reply>;

xcb_atom_t Atom(xcb_connection_t* c, const char* name) {
  Owned<xcb_intern_atom_reply_t> r(
      xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, static_cast<uint16_t>(std::strlen(name)), name), nullptr));
  return r ? r->atom : xcb_atom_t{XCB_ATOM_NONE};
}

// The top-level window titled exactly "Vesk" (the main window), or 0.
xcb_window_t MainWindow(xcb_connection_t* c, xcb_window_t root) {
  Owned<xcb_query_tree_reply_t> tree(xcb_query_tree_reply(c, xcb_query_tree(c, root), nullptr));
  if (!tree) return 0;
  const xcb_window_t* kids = xcb_query_tree_children(tree.get());
  for (int i = 0; i < xcb_query_tree_children_length(tree.get()); ++i) {
    Owned<xcb_get_property_reply_t> name(xcb_get_property_reply(
        c, xcb_get_property(c, 0, kids[i], XCB_ATOM_WM_NAME, XCB_ATOM_STRING, 0, 64), nullptr));
    if (name && xcb_get_property_value_length(name.get()) == 4 &&
        std::memcmp(xcb_get_property_value(name.get()), "Vesk", 4) == 0)
      return kids[i];
  }
  return 0;
}

// Milliseconds from the window's unmapping to the process's end, or < 0 (why says).
double CloseAndTime(xcb_connection_t* c, xcb_window_t root, pid_t pid, std::string& why) {
  xcb_window_t w = 0;
  for (int i = 0; i < 2000 && !(w = MainWindow(c, root)); ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  if (!w) {
    why = "no window titled Vesk";
    return -1;
  }
  const uint32_t mask = XCB_EVENT_MASK_STRUCTURE_NOTIFY;
  xcb_change_window_attributes(c, w, XCB_CW_EVENT_MASK, &mask);
  xcb_client_message_event_t close{};
  close.response_type = XCB_CLIENT_MESSAGE;
  close.format = 32;
  close.window = w;
  close.type = Atom(c, "WM_PROTOCOLS");
  close.data.data32[0] = Atom(c, "WM_DELETE_WINDOW");
  close.data.data32[1] = XCB_CURRENT_TIME;
  xcb_send_event(c, 0, w, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char*>(&close));
  xcb_flush(c);
  Clock::time_point closed{};
  while (closed == Clock::time_point{}) {
    Owned<xcb_generic_event_t> e(xcb_wait_for_event(c));
    if (!e) {
      why = "the X server went away";
      return -1;
    }
    const uint8_t type = e->response_type & 0x7f;
    if (type == XCB_UNMAP_NOTIFY || type == XCB_DESTROY_NOTIFY) closed = Clock::now();
  }
  int status = 0;
  waitpid(pid, &status, 0);
  const double ms = std::chrono::duration<double, std::milli>(Clock::now() - closed).count();
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
    why = "vesk did not end with status 0";
    return -1;
  }
  return ms;
}

double medianMs = -1, worstMs = -1;

void BM_LastWindowToProcessEnd(benchmark::State& state) {
  if (qgetenv("DISPLAY").isEmpty()) {
    state.SkipWithError("needs an X server in DISPLAY (bench/run.sh starts one)");
    return;
  }
  int screen = 0;
  xcb_connection_t* c = xcb_connect(nullptr, &screen);
  if (xcb_connection_has_error(c)) {
    state.SkipWithError("cannot reach the X server");
    return;
  }
  const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
  const std::string vesk = (fs::read_symlink("/proc/self/exe").parent_path() / "vesk").string();
  for (auto _ : state) {
    std::vector<double> ms;
    for (int i = 0; i < state.range(0); ++i) {
      std::string why;
      const vesk::bench::Shown shown = vesk::bench::StartShown(vesk, {"--seed", std::to_string(i + 1)}, vesk::bench::QuietConfigHome("exit-bench"), why);
      if (shown.pid == 0) {
        state.SkipWithError(why.c_str());
        break;
      }
      // The first deal dealt and painted, as a player sees it before closing.
      std::this_thread::sleep_for(std::chrono::milliseconds(500));
      const double t = CloseAndTime(c, root, shown.pid, why);
      if (t < 0) {
        state.SkipWithError(why.c_str());
        break;
      }
      ms.push_back(t);
      if (std::getenv("VESK_BENCH_EACH")) std::fprintf(stderr, "round %d: %.1f ms\n", i + 1, t);
    }
    if (ms.empty()) break;
    medianMs = vesk::bench::Median(ms);
    worstMs = *std::max_element(ms.begin(), ms.end());
    state.SetIterationTime(medianMs / 1000.0);
  }
  xcb_disconnect(c);
  state.counters["median_ms"] = medianMs;
  state.counters["worst_ms"] = worstMs;
}

BENCHMARK(BM_LastWindowToProcessEnd)->Arg(11)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", qgetenv("DISPLAY").isEmpty() ? "offscreen" : "xcb");
  QGuiApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  if (medianMs >= 0)
    std::printf("last window closed to process end: median %.1f ms, worst %.1f ms (target under 200 ms: %s)\n",
                medianMs, worstMs, worstMs < 200 ? "met" : "missed");
  vesk::bench::RemoveConfigHome("exit-bench");
  return 0;
}
