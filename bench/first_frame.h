// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the start-up benchmarks share: how they start a program and see its
// first frame on the screen, and the median they report.
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QScreen>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>
#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

extern char** environ;

namespace vesk::bench {

// Whether table green shows on the screen's middle row: the first frame of
// the table, or of the minimal window's green area.
inline bool GreenOnMiddleRow() {
  QScreen* screen = QGuiApplication::primaryScreen();
  const QRect g = screen->geometry();
  const QImage row = screen->grabWindow(0, 0, g.height() / 2, g.width(), 1).toImage();
  for (int x = 0; x < row.width(); ++x)
    if ((row.pixel(x, 0) & 0xFFFFFF) == 0x008000) return true;
  return false;
}

// A program started by StartShown: its pid, and the milliseconds from its
// start to its first frame (< 0 when none came within the limit).
struct Shown {
  pid_t pid = 0;
  double ms = -1;
};

// Starts the program with its arguments and its settings under configHome,
// and waits for its first frame, up to limit. A pid of 0 means it did not run to a frame
// or could not be started (why says which); otherwise it is still running.
inline Shown StartShown(std::string path, std::vector<std::string> args,
                        const std::filesystem::path& configHome, std::string& why,
                        std::chrono::seconds limit = std::chrono::seconds(20)) {
  using Clock = std::chrono::steady_clock;
  std::vector<std::string> env;
  for (char** e = environ; *e; ++e)
    if (std::string(*e).rfind("XDG_CONFIG_HOME=", 0) != 0) env.emplace_back(*e);
  env.push_back("XDG_CONFIG_HOME=" + configHome.string());
  env.push_back("QT_QPA_PLATFORM=xcb");
  std::vector<char*> envp;
  for (std::string& e : env) envp.push_back(e.data());
  envp.push_back(nullptr);
  std::vector<char*> argv{path.data()};
  for (std::string& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);

  Shown shown;
  if (GreenOnMiddleRow()) {
    why = "the screen shows green before the start";
    return shown;
  }
  const auto t0 = Clock::now();
  if (posix_spawn(&shown.pid, path.c_str(), nullptr, nullptr, argv.data(), envp.data()) != 0) {
    why = "cannot start " + path;
    shown.pid = 0;
    return shown;
  }
  while (Clock::now() - t0 < limit) {
    if (GreenOnMiddleRow()) {
      shown.ms = std::chrono::duration<double, std::milli>(Clock::now() - t0).count();
      return shown;
    }
    int st = 0;
    if (waitpid(shown.pid, &st, WNOHANG) == shown.pid) {
      why = path + " ended before its first frame";
      shown.pid = 0;
      return shown;
    }
  }
  why = path + " showed no frame within " + std::to_string(limit.count()) + " s";
  return shown;
}

// Ends a program StartShown started; its window is gone before the next start is timed.
inline void EndShown(pid_t pid) {
  using Clock = std::chrono::steady_clock;
  kill(pid, SIGTERM);
  int st = 0;
  waitpid(pid, &st, 0);
  const auto t1 = Clock::now();
  while (GreenOnMiddleRow() && Clock::now() - t1 < std::chrono::seconds(5))
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
}

// The settings folder the programs of benchmark `name` start with, under the
// temporary folder and this run's pid: a start count that shows no introduction.
inline std::filesystem::path QuietConfigHome(const std::string& name) {
  const std::filesystem::path dir =
      std::filesystem::temp_directory_path() / ("vesk-" + name + "-" + std::to_string(getpid()));
  std::filesystem::create_directories(dir / "Xol software");
  std::ofstream(dir / "Xol software" / "Vesk.conf") << "[General]\nStartCount=5\n";
  return dir;
}

inline void RemoveConfigHome(const std::string& name) {
  std::error_code ec;
  std::filesystem::remove_all(std::filesystem::temp_directory_path() / ("vesk-" + name + "-" + std::to_string(getpid())), ec);
}

inline double Median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v.empty() ? 0 : v[v.size() / 2];
}

}  // namespace vesk::bench
