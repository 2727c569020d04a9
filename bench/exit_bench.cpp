// SPDX-License-Identifier: GPL-3.0-or-later
// The end of the program: the time from its last window closing to the end of
// its process, under the X server named by DISPLAY (bench/run.sh starts a
// private Xvfb), in named cases: each way of closing (the close box as a window
// manager sends it, WM_DELETE_WINDOW; Ctrl+Q; "&Exit" from the menu; SIGTERM),
// closed soon after the first frame while the start's writes may be under
// way, with a window or dialog open, right after a zoom step or a card played,
// and with another copy holding the settings file's lock. A window counts as
// closed when the server reports it unmapped; the last one closed starts the
// clock. Several rounds of fresh starts each; median and worst.
//
// VESK_BENCH_VESK names another vesk to measure (an older build); a case whose
// keys that build lacks is reported as skipped. VESK_BENCH_EXIT_ROUNDS sets
// the rounds (default 11), VESK_BENCH_EACH prints every round.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <poll.h>
#include <sys/syscall.h>
#include <xcb/xcb.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "first_frame.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

// A descriptor that becomes readable when the process ends.
int PidFd(pid_t pid) { return static_cast<int>(syscall(SYS_pidfd_open, pid, 0)); }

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

std::string Title(xcb_connection_t* c, xcb_window_t w) {
  Owned<xcb_get_property_reply_t> name(
      xcb_get_property_reply(c, xcb_get_property(c, 0, w, XCB_ATOM_WM_NAME, XCB_ATOM_STRING, 0, 64), nullptr));
  if (!name) return {};
  return std::string(static_cast<const char*>(xcb_get_property_value(name.get())),
                     static_cast<std::size_t>(xcb_get_property_value_length(name.get())));
}

// The top-level window titled exactly "Vesk" (the main window), or 0.
xcb_window_t MainWindow(xcb_connection_t* c, xcb_window_t root) {
  Owned<xcb_query_tree_reply_t> tree(xcb_query_tree_reply(c, xcb_query_tree(c, root), nullptr));
  if (!tree) return 0;
  const xcb_window_t* kids = xcb_query_tree_children(tree.get());
  for (int i = 0; i < xcb_query_tree_children_length(tree.get()); ++i)
    if (Title(c, kids[i]) == "Vesk") return kids[i];
  return 0;
}

// The children of root that are mapped now: on the private server, the program's.
std::set<xcb_window_t> Mapped(xcb_connection_t* c, xcb_window_t root) {
  std::set<xcb_window_t> shown;
  Owned<xcb_query_tree_reply_t> tree(xcb_query_tree_reply(c, xcb_query_tree(c, root), nullptr));
  if (!tree) return shown;
  const xcb_window_t* kids = xcb_query_tree_children(tree.get());
  for (int i = 0; i < xcb_query_tree_children_length(tree.get()); ++i) {
    Owned<xcb_get_window_attributes_reply_t> a(
        xcb_get_window_attributes_reply(c, xcb_get_window_attributes(c, kids[i]), nullptr));
    if (a && a->map_state != XCB_MAP_STATE_UNMAPPED) shown.insert(kids[i]);
  }
  return shown;
}

// Keeps the set of the program's mapped windows up to date from the server's
// events, and when the last of them went.
class Windows {
 public:
  Windows(xcb_connection_t* c, xcb_window_t root) : c_(c), root_(root) {
    const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(c_, root_, XCB_CW_EVENT_MASK, &mask);
    xcb_flush(c_);
    shown_ = Mapped(c_, root_);
  }
  ~Windows() {
    const uint32_t none = 0;
    xcb_change_window_attributes(c_, root_, XCB_CW_EVENT_MASK, &none);
    xcb_flush(c_);
  }
  // Handles the events that have come; false when the server went away.
  bool Drain() {
    while (Owned<xcb_generic_event_t> e{xcb_poll_for_event(c_)}) {
      const uint8_t type = e->response_type & 0x7f;
      if (type == XCB_MAP_NOTIFY) {
        shown_.insert(reinterpret_cast<xcb_map_notify_event_t*>(e.get())->window);
        if (lastGone_ != Clock::time_point{} && cameAfter_ < 0)
          cameAfter_ = std::chrono::duration<double, std::milli>(Clock::now() - lastGone_).count();
      } else if (type == XCB_UNMAP_NOTIFY || type == XCB_DESTROY_NOTIFY) {
        const xcb_window_t w = type == XCB_UNMAP_NOTIFY ? reinterpret_cast<xcb_unmap_notify_event_t*>(e.get())->window
                                                        : reinterpret_cast<xcb_destroy_notify_event_t*>(e.get())->window;
        if (shown_.erase(w) && shown_.empty()) lastGone_ = Clock::now();
      }
    }
    return !xcb_connection_has_error(c_);
  }
  std::size_t Count() const { return shown_.size(); }
  xcb_window_t Any() const { return shown_.empty() ? 0 : *shown_.begin(); }
  Clock::time_point LastGone() const { return lastGone_; }
  // Milliseconds from all windows first gone to the next one mapped, or < 0.
  double CameAfter() const { return cameAfter_; }
  int Fd() const { return xcb_get_file_descriptor(c_); }

 private:
  xcb_connection_t* c_;
  xcb_window_t root_;
  std::set<xcb_window_t> shown_;
  Clock::time_point lastGone_{};
  double cameAfter_ = -1;
};

// Runs xdotool with args and waits for it; false when it failed.
bool Xdotool(std::vector<std::string> args) {
  std::vector<std::string> all{"xdotool"};
  all.insert(all.end(), args.begin(), args.end());
  std::vector<char*> argv;
  for (std::string& a : all) argv.push_back(a.data());
  argv.push_back(nullptr);
  pid_t pid = 0;
  if (posix_spawnp(&pid, "xdotool", nullptr, nullptr, argv.data(), environ) != 0) return false;
  int st = 0;
  waitpid(pid, &st, 0);
  return WIFEXITED(st) && WEXITSTATUS(st) == 0;
}

bool Keys(xcb_window_t main, const std::vector<std::string>& keys) {
  const std::string w = std::to_string(main);
  if (!Xdotool({"windowfocus", "--sync", w})) Xdotool({"windowfocus", w});
  for (const std::string& k : keys)
    if (!Xdotool({"key", "--clearmodifiers", "--delay", "0", k})) return false;
  return true;
}

// Waits until cond holds or the limit passes, handling the server's events.
template <typename Cond>
bool WaitFor(Windows& windows, Cond cond, std::chrono::milliseconds limit) {
  const auto until = Clock::now() + limit;
  while (Clock::now() < until) {
    if (!windows.Drain()) return false;
    if (cond()) return true;
    pollfd p{windows.Fd(), POLLIN, 0};
    poll(&p, 1, 2);
  }
  windows.Drain();
  return cond();
}

// A private session bus for one case, with a service owning names it never
// answers on, as a hung desktop service does (bench/deaf_bus_name.cpp).
// While it lives, programs started get it as their session bus.
class PrivateBus {
 public:
  PrivateBus(const fs::path& deafProgram, const std::vector<std::string>& deafNames) {
    const char* had = std::getenv("DBUS_SESSION_BUS_ADDRESS");
    if (had) before_ = had;
    hadBefore_ = had != nullptr;
    std::string line;
    if (!Spawn({"dbus-daemon", "--session", "--nofork", "--print-address=1"}, daemon_, line) || line.empty()) {
      why_ = "cannot start dbus-daemon";
      return;
    }
    address_ = line;
    setenv("DBUS_SESSION_BUS_ADDRESS", address_.c_str(), 1);
    if (!deafNames.empty()) {
      std::vector<std::string> args{deafProgram.string()};
      args.insert(args.end(), deafNames.begin(), deafNames.end());
      if (!Spawn(args, deaf_, line) || line != "owned") why_ = "the deaf service did not take its names";
    }
  }
  ~PrivateBus() {
    for (pid_t pid : {deaf_, daemon_})
      if (pid > 0) {
        kill(pid, SIGTERM);
        int st = 0;
        waitpid(pid, &st, 0);
      }
    if (hadBefore_)
      setenv("DBUS_SESSION_BUS_ADDRESS", before_.c_str(), 1);
    else
      unsetenv("DBUS_SESSION_BUS_ADDRESS");
  }
  const std::string& Why() const { return why_; }

 private:
  // Starts args with stdout on a pipe and reads its first line.
  static bool Spawn(std::vector<std::string> args, pid_t& pid, std::string& line) {
    int out[2];
    if (pipe2(out, O_CLOEXEC) != 0) return false;
    posix_spawn_file_actions_t fa;
    posix_spawn_file_actions_init(&fa);
    posix_spawn_file_actions_adddup2(&fa, out[1], 1);
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    const bool started = posix_spawnp(&pid, argv[0], &fa, nullptr, argv.data(), environ) == 0;
    posix_spawn_file_actions_destroy(&fa);
    ::close(out[1]);
    line.clear();
    char ch = 0;
    while (started && ::read(out[0], &ch, 1) == 1 && ch != '\n') line += ch;
    ::close(out[0]);
    if (!started) pid = 0;
    return started;
  }
  pid_t daemon_ = 0, deaf_ = 0;
  std::string address_, before_, why_;
  bool hadBefore_ = false;
};

enum class Close { CloseBox, CtrlQ, MenuExit, Sigterm };

struct Case {
  const char* name;
  Close close;
  int afterMs;                     // from the first frame to what is done before the close
  std::vector<std::string> before;  // keys pressed first
  int opensWindows = 0;             // windows those keys leave open (waited for)
  bool lockHeld = false;            // another copy holds the settings file's lock at the close
  // A private session bus, with these names owned by a service that never answers.
  bool privateBus = false;
  std::vector<std::string> deafNames = {};
};

const std::vector<Case>& Cases() {
  static const std::vector<Case> cases{
      {"CloseBox_500ms", Close::CloseBox, 500, {}},
      {"CloseBox_0ms", Close::CloseBox, 0, {}},
      {"CloseBox_50ms", Close::CloseBox, 50, {}},
      {"CloseBox_100ms", Close::CloseBox, 100, {}},
      {"CloseBox_200ms", Close::CloseBox, 200, {}},
      {"CtrlQ", Close::CtrlQ, 500, {}},
      {"MenuExit", Close::MenuExit, 500, {}},
      {"Sigterm", Close::Sigterm, 500, {}},
      // The help window is the table's child and not modal: it goes with the table.
      {"HelpOpen_CloseBox", Close::CloseBox, 500, {"F1"}, 1},
      {"ZoomStep_CloseBox", Close::CloseBox, 500, {"ctrl+plus"}},
      {"ZoomStep_CtrlQ", Close::CtrlQ, 500, {"ctrl+plus"}},
      // A card laid and the computer's answer on its way: the match is then unfinished.
      {"CardPlayed_CloseBox", Close::CloseBox, 500, {"1", "Return"}},
      {"LockHeld_ZoomStep_CtrlQ", Close::CtrlQ, 500, {"ctrl+plus"}, 0, true},
      {"SessionBus_CloseBox", Close::CloseBox, 500, {}, 0, false, true},
      // A global menu's registrar that has hung: Qt's calls to it block.
      {"MenuRegistrarHung_CloseBox", Close::CloseBox, 500, {}, 0, false, true, {"com.canonical.AppMenu.Registrar"}},
      {"A11yBusHung_CloseBox", Close::CloseBox, 500, {}, 0, false, true, {"org.a11y.Bus"}},
  };
  return cases;
}

// Holds the settings writer's lock as another copy would while writing.
class OtherCopysLock {
 public:
  explicit OtherCopysLock(const fs::path& lockFile) {
    fd_ = ::open(lockFile.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (fd_ < 0) return;
    struct flock range {};
    range.l_type = F_WRLCK;
    range.l_whence = SEEK_SET;
    range.l_start = 1;
    range.l_len = 1;
    if (fcntl(fd_, F_OFD_SETLK, &range) != 0) {
      ::close(fd_);
      fd_ = -1;
    }
  }
  ~OtherCopysLock() {
    if (fd_ >= 0) ::close(fd_);
  }
  bool Held() const { return fd_ >= 0; }

 private:
  int fd_ = -1;
};

struct Round {
  double ms = -1;
  std::string why;  // when ms < 0
  std::string after;  // what showed after the table closed, if anything
};

Round OneRound(xcb_connection_t* c, xcb_window_t root, const std::string& vesk, const Case& k, int seed,
               const fs::path& home) {
  Round r;
  std::string why;
  const vesk::bench::Shown shown = vesk::bench::StartShown(vesk, {"--seed", std::to_string(seed)}, home, why,
                                                                std::chrono::seconds(60));
  if (shown.pid == 0) {
    r.why = why;
    return r;
  }
  const int pidfd = PidFd(shown.pid);
  const auto end = [&](int sig) {
    kill(shown.pid, sig);
    int st = 0;
    waitpid(shown.pid, &st, 0);
    if (pidfd >= 0) ::close(pidfd);
  };
  xcb_window_t main = 0;
  for (int i = 0; i < 2000 && !(main = MainWindow(c, root)); ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  if (!main || pidfd < 0) {
    r.why = main ? "no pidfd" : "no window titled Vesk";
    end(SIGKILL);
    return r;
  }
  Windows windows(c, root);
  std::this_thread::sleep_for(std::chrono::milliseconds(k.afterMs));
  std::unique_ptr<OtherCopysLock> lock;
  if (k.lockHeld) {
    lock = std::make_unique<OtherCopysLock>(home / "Xol software" / "Vesk.conf.writer-lock");
    if (!lock->Held()) {
      r.why = "could not take the settings lock";
      end(SIGKILL);
      return r;
    }
  }
  if (!k.before.empty()) {
    const std::size_t was = windows.Count();
    if (!Keys(main, k.before)) {
      r.why = "xdotool failed";
      end(SIGKILL);
      return r;
    }
    if (k.opensWindows > 0 &&
        !WaitFor(windows, [&] { return windows.Count() >= was + k.opensWindows; }, std::chrono::seconds(3))) {
      r.why = "the keys opened no window (not in this build?)";
      end(SIGKILL);
      return r;
    }
  }
  Clock::time_point closed{};
  switch (k.close) {
    case Close::CloseBox: {
      xcb_client_message_event_t close{};
      close.response_type = XCB_CLIENT_MESSAGE;
      close.format = 32;
      close.window = main;
      close.type = Atom(c, "WM_PROTOCOLS");
      close.data.data32[0] = Atom(c, "WM_DELETE_WINDOW");
      close.data.data32[1] = XCB_CURRENT_TIME;
      xcb_send_event(c, 0, main, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char*>(&close));
      xcb_flush(c);
      break;
    }
    case Close::CtrlQ:
      Keys(main, {"ctrl+q"});
      break;
    case Close::MenuExit:
      Keys(main, {"alt+g", "e"});
      break;
    case Close::Sigterm:
      closed = Clock::now();
      kill(shown.pid, SIGTERM);
      break;
  }
  // Until the process ends; a window that comes after the table closed (a
  // message box) is told and dismissed with Return, as a player would.
  const auto limit = Clock::now() + std::chrono::seconds(60);
  bool ended = false;
  Clock::time_point pressed{};
  while (!ended && Clock::now() < limit) {
    pollfd p[2] = {{windows.Fd(), POLLIN, 0}, {pidfd, POLLIN, 0}};
    poll(p, 2, 100);
    const auto now = Clock::now();
    if (!windows.Drain()) break;
    if (p[1].revents & POLLIN) {
      ended = true;
      if (closed == Clock::time_point{}) closed = windows.LastGone();
      r.ms = closed == Clock::time_point{} ? -1 : std::chrono::duration<double, std::milli>(now - closed).count();
      if (r.ms < 0) r.why = "the process ended before its windows closed";
    } else if (windows.Count() > 0 && windows.LastGone() != Clock::time_point{} && now - pressed > std::chrono::milliseconds(300)) {
      // Pressed again until it goes: a key sent as it maps may find no focus yet.
      const xcb_window_t box = windows.Any();
      if (r.after.empty()) {
        char ms[32];
        std::snprintf(ms, sizeof ms, "%.0f ms", windows.CameAfter());
        r.after = "'" + Title(c, box) + "' came " + ms + " after the table closed; the time is from its going";
      }
      Keys(box, {"Return"});
      pressed = Clock::now();
    }
  }
  if (!ended) {
    r.ms = -1;
    r.why = "the process did not end within 60 s of the close";
    end(SIGKILL);
    return r;
  }
  siginfo_t info{};
  waitid(P_PIDFD, static_cast<id_t>(pidfd), &info, WEXITED);
  ::close(pidfd);
  if (k.close != Close::Sigterm && !(info.si_code == CLD_EXITED && info.si_status == 0)) {
    r.why = "vesk did not end with status 0";
    r.ms = -1;
  }
  return r;
}

int Rounds() {
  const char* e = std::getenv("VESK_BENCH_EXIT_ROUNDS");
  const int n = e ? std::atoi(e) : 11;
  return n > 0 ? n : 11;
}

struct Result {
  double median = -1, worst = -1;
  std::string note;
};
std::map<std::string, Result> results;

void BM_Exit(benchmark::State& state, const Case& k) {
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
  const char* other = std::getenv("VESK_BENCH_VESK");
  const std::string vesk =
      other && *other ? std::string(other) : (fs::read_symlink("/proc/self/exe").parent_path() / "vesk").string();
  const fs::path home = vesk::bench::QuietConfigHome("exit-bench");
  std::unique_ptr<PrivateBus> bus;
  if (k.privateBus) {
    bus = std::make_unique<PrivateBus>(fs::read_symlink("/proc/self/exe").parent_path() / "deaf_bus_name", k.deafNames);
    if (!bus->Why().empty()) {
      state.SkipWithError(bus->Why().c_str());
      results[k.name].note = bus->Why();
      xcb_disconnect(c);
      return;
    }
  }
  for (auto _ : state) {
    std::vector<double> ms;
    std::string after;
    for (int i = 0; i < Rounds(); ++i) {
      const Round r = OneRound(c, root, vesk, k, i + 1, home);
      if (r.ms < 0) {
        state.SkipWithError(r.why.c_str());
        results[k.name].note = r.why;
        break;
      }
      if (!r.after.empty()) after = r.after;
      ms.push_back(r.ms);
      if (std::getenv("VESK_BENCH_EACH"))
        std::fprintf(stderr, "%s round %d: %.1f ms%s%s\n", k.name, i + 1, r.ms, r.after.empty() ? "" : ", ",
                     r.after.c_str());
    }
    if (ms.size() != static_cast<std::size_t>(Rounds())) break;
    Result& res = results[k.name];
    res.median = vesk::bench::Median(ms);
    res.worst = *std::max_element(ms.begin(), ms.end());
    res.note = after;
    state.SetIterationTime(res.median / 1000.0);
    state.counters["median_ms"] = res.median;
    state.counters["worst_ms"] = res.worst;
  }
  xcb_disconnect(c);
}

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", qgetenv("DISPLAY").isEmpty() ? "offscreen" : "xcb");
  QGuiApplication app(argc, argv);
  for (const Case& k : Cases())
    benchmark::RegisterBenchmark(k.name, BM_Exit, k)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  bool met = true;
  for (const Case& k : Cases()) {
    const auto found = results.find(k.name);
    if (found == results.end()) continue;
    const Result& r = found->second;
    if (r.median < 0) {
      std::printf("%-26s skipped: %s\n", k.name, r.note.c_str());
      continue;
    }
    met = met && r.worst < 200;
    std::printf("%-26s last window closed to process end: median %7.1f ms, worst %7.1f ms%s%s\n", k.name, r.median,
                r.worst, r.note.empty() ? "" : "; ", r.note.c_str());
  }
  std::printf("target under 200 ms in every case measured: %s\n", met ? "met" : "missed");
  vesk::bench::RemoveConfigHome("exit-bench");
  return 0;
}
