// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the rules are handed beside the game state: the table they draw on,
// the random source, the listeners told of what happens, and the error log's
// file. None of it is game state, so a Data copies as a plain value.
#include <cstdint>
#include <string>
#include <vector>

#include "rules/play_events.h"
#include "rules/random.h"
#include "rules/table_port.h"

namespace vesk {

// Tells every listener added, in the order they were added.
class PlayListeners final : public PlayListener {
 public:
  // The listener must outlive its place in the list.
  void Add(PlayListener& listener) { list_.push_back(&listener); }
  void Remove(const PlayListener& listener) { std::erase(list_, &listener); }

  void DealDealt(const Data&, bool drawFollows) override;
  void DrawDecided(const Data&, const DrawDecision&) override;
  void ChoiceAccepted(const Data&) override;
  void MoveEnded(const Data&, const MoveTexts&) override;
  void DealScored(const Data&, const DealScore&) override;
  void MatchEnded(const Data&, const StatusTexts&) override;
  void MatchAbandoned(const Data&, LeftBy, const std::string& status1) override;

  void MatchStarted() override;
  void DealStarted() override;
  void MoveStarted(const Data&, const std::string& status1) override;
  void MoveKindChosen(MoveKind) override;
  void CombinationShown(const Data&, const Combination&) override;
  void TrickCollected(const Data&) override;
  void ErrorLogWritten(const Data&) override;
  void RandomDrawn(uint32_t n, uint32_t result) override;

 private:
  template <typename Event, typename... Args>
  void Tell(Event event, const Args&... args) {
    for (PlayListener* l : list_) (l->*event)(args...);
  }
  std::vector<PlayListener*> list_;
};

// The error log the rules append to; the path is the current folder's file
// unless a test or the window names another.
struct ErrorLogFile {
  std::string Path = "VeskErr.Log";
  int Entries = 0;  // entries written this process, for checks
};

class Play {
 public:
  // Both must outlive the context.
  Play(TablePort& table, Random& random) : Table(table), random_(random) {}
  Play(const Play&) = delete;
  Play& operator=(const Play&) = delete;

  TablePort& Table;
  PlayListeners Listeners;
  ErrorLogFile ErrorLog;

  // One call of the random source, 0 to n - 1; the listeners hear its result.
  // The source itself, for a context of its own that draws from it unheard.
  Random& Source() { return random_; }

  uint32_t Draw(uint32_t n) {
    const uint32_t result = random_(n);
    Listeners.RandomDrawn(n, result);
    return result;
  }

 private:
  Random& random_;
};

}  // namespace vesk
