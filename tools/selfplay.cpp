// vesk-selfplay: whole matches without a display, through the handlers a
// person reaches, with the invariants checked after every event.
#include <QGuiApplication>
#include <chrono>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <memory>
#include <optional>
#include <string>

#include "rules/trace.h"
#include "selfplay_player.h"
#include "table/invariants.h"
#include "table/tmainform.h"

namespace vesk {
namespace {

const char* const Usage =
    "usage: vesk-selfplay [--matches N] [--seed S] [--trace FILE] [--abort-every K]\n"
    "       vesk-selfplay --signature";

// A "&New deal" in every K-th match falls on one of this many events from its start.
constexpr uint32_t AbortSpan = 250;
// No match of a correct game comes near this many events.
constexpr long EventLimit = 200000;

struct Options {
  long matches = 1;
  uint64_t seed = 1;
  std::string trace;
  long abortEvery = 0;
  bool signature = false;
};

struct Tally {
  long matches = 0, deals = 0, moves = 0, computerWins = 0, aborted = 0, violations = 0;
  uint64_t signature = 0xcbf29ce484222325ull;  // FNV-1a 64 offset basis

  void Mix(uint64_t v, int bytes) {
    for (int i = 0; i < bytes; ++i) {
      signature ^= (v >> (8 * i)) & 0xFF;
      signature *= 0x100000001b3ull;
    }
  }
  void Mix(const Hand& h) {
    for (const Card& c : h) Mix(c.Word(), 2);
  }
};

// Everything a move decided: the hands it began and ended with, the hands
// after the trick went to the table, who took it and the points.
void SignMove(Tally& t, const Data& d) {
  t.Mix(d.MyHandAtMove);
  t.Mix(d.HisHandAtMove);
  t.Mix(d.MyHandAfterTrick);
  t.Mix(d.HisHandAfterTrick);
  t.Mix(d.MyHand);
  t.Mix(d.HisHand);
  t.Mix(d.MyMove, 1);
  t.Mix(d.PackPos, 2);
  t.Mix(d.MyPoints, 2);
  t.Mix(d.HisPoints, 2);
}

class Session {
 public:
  Session(uint64_t seed, TraceWriter* trace, Tally& tally)
      : player_(form_, seed ^ 0x9E3779B97F4A7C15ull), tally_(tally) {
    form_.FormCreate(seed);
    if (trace) {
      form_.data.Trace = trace;
      form_.random.Observer = [trace](uint32_t, uint32_t result) { trace->RandomResult(result); };
    }
  }

  // Plays `matches` matches; every abortEvery-th is abandoned by "&New deal".
  // False at the first violation, which has been reported.
  bool Play(long matches, long abortEvery) {
    bool started = false;  // an abort has already begun the next match
    for (long m = 1; m <= matches; ++m) {
      if (!started && !Act(Event::NewDeal)) return false;
      started = false;
      ++tally_.matches;
      const uint32_t abortAt =
          abortEvery > 0 && m % abortEvery == 0 ? 1 + player_.Draw(AbortSpan) : 0;
      for (long events = 0;; ++events) {
        if (events == abortAt && abortAt != 0) {
          ++tally_.aborted;
          player_.Reset();
          if (!Act(Event::NewDeal)) return false;
          started = true;
          break;
        }
        if (events > EventLimit) return Fail("a match ends within a bounded number of events");
        const Phase before = CurrentPhase(form_);
        Event made = Event::Continue;
        if (!player_.Step(made)) break;  // the verdict is shown
        if (!Checked(before, made)) return false;
      }
    }
    return true;
  }

 private:
  bool Act(Event e) {
    const Phase before = CurrentPhase(form_);
    form_.mnStartClick();
    return Checked(before, e);
  }

  // Counts what the event finished and checks every rule after it.
  bool Checked(Phase before, Event made) {
    ++events_;
    const Phase now = CurrentPhase(form_);
    const Data& d = form_.data;
    if (now == Phase::TrickShown && !(before == Phase::TrickShown && made == Event::Release)) {
      ++tally_.moves;
      SignMove(tally_, d);
    }
    if (now == Phase::DealScored && before != Phase::DealScored) {
      ++tally_.deals;
      tally_.Mix(d.MyWindows, 2);
      tally_.Mix(d.HisWindows, 2);
    }
    if (now == Phase::DrawShown && before != Phase::DrawShown) tally_.Mix(d.MyMove, 1);
    if (now == Phase::MatchOver && before != Phase::MatchOver && d.HisWindows > 5)
      ++tally_.computerWins;

    std::vector<std::string> broken = CheckInvariants(form_);
    for (std::string& s : watch_.After(form_, made)) broken.push_back(std::move(s));
    for (std::string& s : player_.Problems) broken.push_back("the click did what it must not: " + s);
    player_.Problems.clear();
    if (broken.empty()) return true;
    tally_.violations += static_cast<long>(broken.size());
    static const char* const names[] = {"a release on the table", "Continue", "\"&New deal\""};
    std::fprintf(stderr, "selfplay: violation at match %ld, event %ld, after %s (%s -> %s):\n",
                 tally_.matches, events_, names[static_cast<int>(made)], PhaseName(before),
                 PhaseName(now));
    for (const std::string& s : broken) std::fprintf(stderr, "  %s\n", s.c_str());
    std::fprintf(stderr, "%s", DescribeState(form_).c_str());
    return false;
  }

  bool Fail(const std::string& rule) {
    ++tally_.violations;
    std::fprintf(stderr, "selfplay: violation at match %ld, event %ld: %s\n%s", tally_.matches,
                 events_, rule.c_str(), DescribeState(form_).c_str());
    return false;
  }

  TMainForm form_;
  SelfPlayer player_;
  InvariantWatch watch_;
  Tally& tally_;
  long events_ = 0;
};

bool ParseNumber(const char* text, long min, long& out) {
  char* end = nullptr;
  errno = 0;
  const long long v = std::strtoll(text, &end, 10);
  if (errno || end == text || *end || v < min) return false;
  out = static_cast<long>(v);
  return true;
}

int BadArguments(const std::string& why) {
  std::fprintf(stderr, "vesk-selfplay: %s\n%s\n", why.c_str(), Usage);
  return 2;
}

std::optional<int> Parse(int argc, char** argv, Options& o) {
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    auto value = [&]() -> const char* { return i + 1 < argc ? argv[++i] : nullptr; };
    if (a == "--signature") {
      o.signature = true;
    } else if (a == "--matches" || a == "--seed" || a == "--abort-every" || a == "--trace") {
      const char* v = value();
      if (!v) return BadArguments(a + " needs a value");
      long n = 0;
      if (a == "--trace") {
        o.trace = v;
      } else if (a == "--matches") {
        if (!ParseNumber(v, 1, n)) return BadArguments("--matches needs a whole number of 1 or more");
        o.matches = n;
      } else if (a == "--abort-every") {
        if (!ParseNumber(v, 1, n)) return BadArguments("--abort-every needs a whole number of 1 or more");
        o.abortEvery = n;
      } else {
        if (!ParseNumber(v, 0, n)) return BadArguments("--seed needs a whole number of 0 or more");
        o.seed = static_cast<uint64_t>(n);
      }
    } else {
      return BadArguments("unknown argument \"" + a + "\"");
    }
  }
  if (o.signature && argc > 2) return BadArguments("--signature takes no other argument");
  return std::nullopt;
}

int Main(int argc, char** argv) {
  Options o;
  if (auto rc = Parse(argc, argv, o)) return *rc;

  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  int qargc = 1;
  QGuiApplication app(qargc, argv);  // the card art is painted with fonts

  Tally tally;
  const auto start = std::chrono::steady_clock::now();
  bool ok = true;
  bool traceLost = false;
  if (o.signature) {
    // A fixed set of seeds, one session each, some matches abandoned on the way.
    for (uint64_t seed = 1; seed <= 24 && ok; ++seed) {
      Session s(seed, nullptr, tally);
      ok = s.Play(4, 3);
    }
  } else {
    std::ofstream file;
    std::unique_ptr<TraceWriter> trace;
    if (!o.trace.empty()) {
      file.open(o.trace, std::ios::out | std::ios::trunc | std::ios::binary);
      if (!file) {
        std::fprintf(stderr, "vesk-selfplay: cannot write the trace file \"%s\"\n", o.trace.c_str());
        return 2;
      }
      trace = std::make_unique<TraceWriter>(file);
      trace->OnFailure = [&o](const std::string& reason) {
        std::fprintf(stderr, "vesk-selfplay: the trace stopped being written to \"%s\": %s\n",
                     o.trace.c_str(), reason.c_str());
      };
    }
    Session s(o.seed, trace.get(), tally);
    ok = s.Play(o.matches, o.abortEvery);
    traceLost = trace && trace->Failed();
  }
  const double seconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();

  if (o.signature && ok) std::printf("%llu\n", static_cast<unsigned long long>(tally.signature));
  std::fprintf(o.signature ? stderr : stdout,
               "selfplay: %ld matches, %ld deals, %ld moves, %ld computer wins, %ld aborted, "
               "%ld violations, %.1f deals/s\n",
               tally.matches, tally.deals, tally.moves, tally.computerWins, tally.aborted,
               tally.violations, seconds > 0 ? static_cast<double>(tally.deals) / seconds : 0.0);
  if (!ok || tally.violations != 0) return 1;
  return traceLost ? 2 : 0;
}

}  // namespace
}  // namespace vesk

int main(int argc, char** argv) { return vesk::Main(argc, argv); }
