// SPDX-License-Identifier: GPL-3.0-or-later
// The honest computer's strength and speed, side by side in one run: whole
// matches through the table's handlers, the honest computer in the
// computer's seat against the standard one in the human's (which sees the
// other hand and the pack), and the standard against itself as the yardstick
// of the seats. For each number of worlds per choice: the share of matches
// the computer's seat wins, and the time of every weighed choice on this core
// (the handler that makes it, painting included), median and 99th percentile,
// both as the clock on the wall passes and as this thread's processor time:
// on a shared machine the wall clock also counts the time others took the core.
//
//   honest_bench [--matches N] [--samples 10,20,40] [--seed S] [--no-standard]
#include <QGuiApplication>
#include <algorithm>
#include <chrono>
#include <ctime>
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "play/invariants.h"
#include "play/plain_player.h"
#include "play/seeing_choice.h"
#include "table/tmainform.h"

namespace {

struct Result {
  long matches = 0, wins = 0, deals = 0;
  std::vector<double> ms, cpuMs;  // one per weighed choice
};

double ThreadMs() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

Result Play(vesk::Opponent opponent, int samples, long matches, uint64_t seed) {
  using Clock = std::chrono::steady_clock;
  vesk::TMainForm form;
  form.FormCreate(seed);
  form.NextOpponent = opponent;
  form.Honest.Samples = samples;
  vesk::PlainPlayer seeing(form, seed * 7 + 3);
  seeing.Chooser = vesk::StandardChoiceForHim;
  Result r;
  form.mnStartClick();
  while (r.matches < matches) {
    const long before = form.Honest.Decisions();
    const vesk::Phase was = vesk::CurrentPhase(form);
    vesk::Event made = vesk::Event::Continue;
    const auto start = Clock::now();
    const double cpuStart = ThreadMs();
    const bool acted = seeing.Act(made);
    const double cpu = ThreadMs() - cpuStart;
    const auto took = Clock::now() - start;
    if (form.Honest.Decisions() != before) {
      r.ms.push_back(std::chrono::duration<double, std::milli>(took).count());
      r.cpuMs.push_back(cpu);
    }
    const vesk::Phase now = vesk::CurrentPhase(form);
    if (now == vesk::Phase::DealScored && was != now) ++r.deals;
    if (acted) continue;
    if (!seeing.Problem.empty()) {
      std::fprintf(stderr, "honest_bench: the player is stuck: %s\n", seeing.Problem.c_str());
      std::exit(1);
    }
    ++r.matches;
    if (form.data.HisWindows > 5) ++r.wins;
    seeing.Reset();
    form.mnStartClick();
  }
  return r;
}

double Quantile(std::vector<double> v, double q) {
  if (v.empty()) return 0;
  std::sort(v.begin(), v.end());
  return v[static_cast<std::size_t>(q * static_cast<double>(v.size() - 1) + 0.5)];
}

void Print(const char* who, int samples, const Result& r) {
  const double share = r.matches ? 100.0 * static_cast<double>(r.wins) / static_cast<double>(r.matches) : 0;
  std::printf("%-9s %7d %8ld %7ld %7.1f %%  %9zu %9.3f %9.3f %9.3f %9.3f %9.3f\n", who, samples, r.matches,
              r.deals, share, r.ms.size(), Quantile(r.ms, 0.5), Quantile(r.ms, 0.99), Quantile(r.ms, 1.0),
              Quantile(r.cpuMs, 0.5), Quantile(r.cpuMs, 0.99));
  std::fflush(stdout);
}

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  int qargc = 1;
  QGuiApplication app(qargc, argv);  // the card art is painted with fonts
  long matches = 10000;
  uint64_t seed = 1;
  bool standard = true;
  std::vector<int> samples{vesk::HonestOpponent::DefaultSamples};
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    const char* v = i + 1 < argc ? argv[i + 1] : nullptr;
    if (a == "--matches" && v) {
      matches = std::atol(v), ++i;
    } else if (a == "--seed" && v) {
      seed = std::strtoull(v, nullptr, 10), ++i;
    } else if (a == "--samples" && v) {
      samples.clear();
      std::stringstream list(v);
      for (std::string n; std::getline(list, n, ',');) samples.push_back(std::atoi(n.c_str()));
      ++i;
    } else if (a == "--no-standard") {
      standard = false;
    } else {
      std::fprintf(stderr, "usage: honest_bench [--matches N] [--samples 10,20,40] [--seed S] [--no-standard]\n");
      return 2;
    }
  }
  std::printf("                                                          wall clock, ms            processor, ms\n");
  std::printf("computer  samples  matches   deals  its wins    choices    median       p99       max    median       p99\n");
  if (standard) Print("standard", 0, Play(vesk::Opponent::Standard, 0, matches, seed));
  for (const int s : samples) Print("honest", s, Play(vesk::Opponent::Honest, s, matches, seed));
  return 0;
}
