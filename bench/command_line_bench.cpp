// SPDX-License-Identifier: GPL-3.0-or-later
// What the program does before the application exists so that the command
// line speaks the desktop's language: the desktop's languages looked up and
// our translation found and loaded, for English (none to load) and for
// German; and --help said through it. No application object is made, as in
// the program at that moment. The first call of a process, which finds the
// locale and the resources for the first time, is timed on its own first.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "ui/command_line.h"
#include "ui/language.h"

namespace {

using namespace vesk;

void Early(benchmark::State& state, const char* language) {
  setenv("LANGUAGE", language, 1);
  for (auto _ : state) {
    const EarlyTranslation early(DesktopLanguages());
    const Translate said = early.In("CommandLine");
    benchmark::DoNotOptimize(said("Options:"));
  }
}

void BM_EarlyTranslationEnglish(benchmark::State& state) { Early(state, "C"); }
void BM_EarlyTranslationGerman(benchmark::State& state) { Early(state, "de"); }

void BM_HelpInGerman(benchmark::State& state) {
  setenv("LANGUAGE", "de", 1);
  const EarlyTranslation early(DesktopLanguages());
  const Translate said = early.In("CommandLine");
  for (auto _ : state) benchmark::DoNotOptimize(ParseCommandLine({"--help"}, said).out);
}

BENCHMARK(BM_EarlyTranslationEnglish);
BENCHMARK(BM_EarlyTranslationGerman);
BENCHMARK(BM_HelpInGerman);

}  // namespace

int main(int argc, char** argv) {
  // As the program starts: once, with the language the environment names.
  const auto begin = std::chrono::steady_clock::now();
  {
    const EarlyTranslation early(DesktopLanguages());
    benchmark::DoNotOptimize(early.In("CommandLine")("Options:"));
  }
  const auto took = std::chrono::steady_clock::now() - begin;
  std::printf("first EarlyTranslation in this process (LANGUAGE=%s): %.1f us\n",
              std::getenv("LANGUAGE") ? std::getenv("LANGUAGE") : "",
              std::chrono::duration<double, std::micro>(took).count());
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
