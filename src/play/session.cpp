// SPDX-License-Identifier: GPL-3.0-or-later
#include "play/session.h"

#include <cstdio>

#include "play/seeing_choice.h"

namespace vesk {

namespace {

// A "&New deal" in every K-th match falls on one of this many events from its start.
constexpr uint32_t AbortSpan = 250;
// No match of a correct game comes near this many events.
constexpr long EventLimit = 200000;


// Everything a move decided: the hands it began and ended with, the hands
// after the trick went to the table, who took it and the points.
void SignMove(Tally& t, const Data& d) {
  // The signature depends on the order and byte width of every value mixed in, so reordering,
  // adding or resizing a line here changes the result even when play is the same.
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

}  // namespace

// form_ is declared before player_, so it already exists when the player binds to it. The
// listeners are attached last, in the order given. player_ is built even when seeing_ takes the
// human's seat, because the abort points are still drawn from it.
Session::Session(uint64_t seed, const std::vector<PlayListener*>& listeners, Tally& tally,
                 Seats seats)
    : player_(form_, seed ^ 0x9E3779B97F4A7C15ull), tally_(tally) {
  form_.FormCreate(seed);
  form_.NextOpponent = seats.opponent;
  if (seats.standardInHisSeat) {
    seeing_.emplace(form_, seed ^ 0x9E3779B97F4A7C15ull);
    seeing_->Chooser = StandardChoiceForHim;
  }
  for (PlayListener* l : listeners) form_.play.Listeners.Add(*l);
}

bool Session::PlayMatches(long matches, long abortEvery) {
  bool started = false;  // an abort has already begun the next match
  for (long m = 1; m <= matches; ++m) {
    if (!started && !Act(Event::NewDeal)) return false;
    started = false;
    ++tally_.matches;
    // Zero means no abort; otherwise 1 to 250 events are played first. With abortEvery 3, matches
    // 3, 6 and so on get a point, but a match that ends before reaching it is not abandoned.
    const uint32_t abortAt =
        abortEvery > 0 && m % abortEvery == 0 ? 1 + player_.Draw(AbortSpan) : 0;
    for (long events = 0;; ++events) {
      if (events == abortAt && abortAt != 0) {
        ++tally_.aborted;
        player_.Reset();
        if (seeing_) seeing_->Reset();
        if (!Act(Event::NewDeal)) return false;
        // The "&New deal" just made has begun the next match, so the loop must not start another.
        // After the last match it leaves a new one begun but neither played nor counted.
        started = true;
        break;
      }
      if (events > EventLimit) return Fail("a match ends within a bounded number of events");
      const Phase before = CurrentPhase(form_);
      Event made = Event::Continue;
      if (seeing_ ? !seeing_->Act(made) : !player_.Step(made)) {
        // Act also returns false when it has a problem to report, so a non-empty Problem is what
        // tells a failure from a finished match.
        if (seeing_ && !seeing_->Problem.empty()) return Fail(seeing_->Problem);
        break;  // the verdict is shown
      }
      if (!Checked(before, made)) return false;
    }
  }
  return true;
}

bool Session::Act(Event e) {
  const Phase before = CurrentPhase(form_);
  form_.mnStartClick();
  return Checked(before, e);
}

bool Session::Checked(Phase before, Event made) {
  ++events_;
  const Phase now = CurrentPhase(form_);
  const Data& d = form_.data;
  // A stray release while the trick is shown leaves the phase as it was and must not count the
  // same move twice. A Continue that leads from one shown trick to the next does count.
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
  // Cleared so that each problem is reported only after the event that caused it.
  player_.Problems.clear();
  if (broken.empty()) return true;
  tally_.violations += static_cast<long>(broken.size());
  // Indexed by the numeric value of Event, so the order must follow that enum.
  static const char* const names[] = {"a release on the table", "Continue", "\"&New deal\""};
  std::fprintf(stderr, "selfplay: violation at match %ld, event %ld, after %s (%s -> %s):\n",
               tally_.matches, events_, names[static_cast<int>(made)], PhaseName(before),
               PhaseName(now));
  for (const std::string& s : broken) std::fprintf(stderr, "  %s\n", s.c_str());
  std::fprintf(stderr, "%s", DescribeState(form_).c_str());
  return false;
}

bool Session::Fail(const std::string& rule) {
  ++tally_.violations;
  std::fprintf(stderr, "selfplay: violation at match %ld, event %ld: %s\n%s", tally_.matches,
               events_, rule.c_str(), DescribeState(form_).c_str());
  return false;
}

bool PlaySignatureSessions(Tally& tally, const std::vector<PlayListener*>& listeners) {
  for (uint64_t seed = 1; seed <= 24; ++seed) {
    // Each seed plays four matches and only the third can be abandoned. All sessions mix into one
    // tally, so changing these numbers changes the signature.
    Session s(seed, listeners, tally);
    if (!s.PlayMatches(4, 3)) return false;
  }
  return true;
}

}  // namespace vesk
