// SPDX-License-Identifier: GPL-3.0-or-later
// vesk-selfplay: whole matches without a display, through the handlers a
// person reaches, with the invariants checked after every event.
#include <QGuiApplication>
#include <chrono>
#include <cerrno>
#include <cstdio>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iostream>
#include <memory>
#include <optional>
#include <string>

#include "play/session.h"
#include "rules/arguments.h"
#include "rules/trace.h"

namespace vesk {
namespace {

const char* const Usage =
    "usage: vesk-selfplay [--matches N] [--seed S] [--trace FILE] [--abort-every K]\n"
    "                     [--opponent standard|honest] [--player self|standard]\n"
    "       vesk-selfplay --signature";


// The defaults play one match with seed 1. An empty trace means no trace file, and an abortEvery
// of 0 means the option was not given, since the parser refuses 0.
struct Options {
  long matches = 1;
  uint64_t seed = 1;
  std::string trace;
  long abortEvery = 0;
  bool signature = false;
  Seats seats;
};

// Read as the game reads its seed, so both refuse the same texts.
bool ParseNumber(const char* text, long min, long& out) {
  const std::optional<uint64_t> v = ReadWholeNumber(text);
  // min must not be negative, as the cast would turn it into a huge number. The upper limit keeps
  // the cast to long exact where long has only 32 bits. On refusal out stays as it was.
  if (!v || *v < static_cast<uint64_t>(min) || *v > static_cast<uint64_t>(LONG_MAX)) return false;
  out = static_cast<long>(*v);
  return true;
}

int BadArguments(const std::string& why) {
  std::fprintf(stderr, "vesk-selfplay: %s\n%s\n", why.c_str(), Usage);
  return 2;
}

// Returns nothing when the run may go on, otherwise the exit code, with the message already
// printed. Of a repeated option the last value counts.
std::optional<int> Parse(int argc, char** argv, Options& o) {
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    // Moves i onto the value, so the loop does not read it as an option: for "--seed 7" it returns
    // "7" and leaves i at 2. Returns null when the option is the last argument.
    auto value = [&]() -> const char* { return i + 1 < argc ? argv[++i] : nullptr; };
    if (a == "--signature") {
      o.signature = true;
    } else if (a == "--opponent" || a == "--player") {
      const char* v = value();
      if (!v) return BadArguments(a + " needs a value");
      const std::string name = v;
      if (a == "--opponent") {
        const std::optional<Opponent> o2 = OpponentNamed(name);
        if (!o2) return BadArguments("--opponent is \"standard\" or \"honest\"");
        o.seats.opponent = *o2;
      } else if (name == "standard" || name == "self") {
        o.seats.standardInHisSeat = name == "standard";
      } else {
        return BadArguments("--player is \"self\" or \"standard\"");
      }
    } else if (a == "--matches" || a == "--seed" || a == "--abort-every" || a == "--trace") {
      const char* v = value();
      if (!v) return BadArguments(a + " needs a value");
      long n = 0;
      const std::string refused = "'" + Echoed(v) + "' is not ";
      if (a == "--trace") {
        o.trace = v;
      } else if (a == "--matches") {
        if (!ParseNumber(v, 1, n)) return BadArguments("--matches needs a whole number of 1 or more");
        o.matches = n;
      } else if (a == "--abort-every") {
        if (!ParseNumber(v, 1, n)) return BadArguments("--abort-every needs a whole number of 1 or more");
        o.abortEvery = n;
      } else {
        // Not through ParseNumber, whose LONG_MAX limit would refuse the upper part of the 64-bit
        // range.
        const std::optional<uint64_t> seed = ReadWholeNumber(v);
        if (!seed) return BadArguments("--seed: " + refused + SeedRange);
        o.seed = *seed;
      }
    } else {
      return BadArguments("unknown argument \"" + Echoed(a) + "\"");
    }
  }
  // Checked after the loop, so the order of the arguments does not matter. argc counts the
  // program's name, so 2 is --signature alone.
  if (o.signature && argc > 2) return BadArguments("--signature takes no other argument");
  return std::nullopt;
}

int Main(int argc, char** argv) {
  Options o;
  if (auto rc = Parse(argc, argv, o)) return *rc;
  // Before anything else starts, so that a bad file is all the run says.
  std::ofstream file;
  if (!o.trace.empty() && !o.signature) {
    // Opening a stream need not set errno, so a leftover value could name a wrong cause. If it is
    // still 0 after a failure, the general text is printed.
    errno = 0;
    file.open(o.trace, std::ios::out | std::ios::trunc | std::ios::binary);
    if (!file) {
      const int why = errno;
      std::fprintf(stderr, "vesk-selfplay: cannot write the trace file \"%s\": %s\n", Echoed(o.trace).c_str(),
                   why ? std::strerror(why) : "it cannot be opened");
      return 2;
    }
  }

  // Must come before the application object, which picks its platform when built. A platform
  // already set in the environment is kept.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  // Qt sees only the program's name, not the options parsed above. It keeps a reference to this
  // variable, which must outlive app.
  int qargc = 1;
  QGuiApplication app(qargc, argv);  // the card art is painted with fonts

  Tally tally;
  const auto start = std::chrono::steady_clock::now();
  bool ok = true;
  bool traceLost = false;
  if (o.signature) {
    ok = PlaySignatureSessions(tally);
  } else {
    std::unique_ptr<TraceWriter> trace;
    if (!o.trace.empty()) {
      trace = std::make_unique<TraceWriter>(file);
      // The lambda holds o by reference, which is sound because o lives until Main returns.
      trace->OnFailure = [&o](const std::string& reason) {
        std::fprintf(stderr, "vesk-selfplay: the trace stopped being written to \"%s\": %s\n",
                     o.trace.c_str(), reason.c_str());
      };
    }
    // These are plain pointers. trace is declared before the session and so is destroyed after it.
    std::vector<PlayListener*> listeners;
    if (trace) listeners.push_back(trace.get());
    Session s(o.seed, listeners, tally, o.seats);
    ok = s.PlayMatches(o.matches, o.abortEvery);
    // Kept for the exit code, as the writer is gone after this block.
    traceLost = trace && trace->Failed();
  }
  const double seconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();

  if (o.signature && ok) std::printf("%llu\n", static_cast<unsigned long long>(tally.signature));
  // With --signature, standard output carries the signature alone, so a script can read it
  // directly, and the summary goes to standard error.
  std::fprintf(o.signature ? stderr : stdout,
               "selfplay: %ld matches, %ld deals, %ld moves, %ld computer wins, %ld aborted, "
               "%ld violations, %.1f deals/s\n",
               tally.matches, tally.deals, tally.moves, tally.computerWins, tally.aborted,
               tally.violations, seconds > 0 ? static_cast<double>(tally.deals) / seconds : 0.0);
  // A failed run or a violation outranks a lost trace: with both, the exit code is 1, not 2.
  if (!ok || tally.violations != 0) return 1;
  return traceLost ? 2 : 0;
}

}  // namespace
}  // namespace vesk

int main(int argc, char** argv) { return vesk::Main(argc, argv); }
