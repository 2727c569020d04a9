// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Turns the events of play into statistics changes: which deals are scored,
// which matches are won, lost or left unfinished. It only observes play; each
// change goes out at once to whoever keeps the figures.
#include <functional>

#include "rules/play_events.h"
#include "rules/statistics.h"

namespace vesk {

class StatisticsListener : public PlayListener {
 public:
  using Record = std::function<void(const StatisticsChange&)>;
  explicit StatisticsListener(Record record) : record_(std::move(record)) {}

  void DealDealt(const Data& d, bool drawFollows) override;
  void MoveEnded(const Data& d, const MoveTexts& texts) override;
  void DealScored(const Data& d, const DealScore& score) override;
  void MatchEnded(const Data& d, const StatusTexts& texts) override;
  void MatchAbandoned(const Data& d, LeftBy by, const std::string& status1) override;

 private:
  void Forget();

  Record record_;
  bool moveEnded_ = false;  // a move of the running match has ended
  bool decided_ = false;    // its deciding deal has been scored and counted
};

}  // namespace vesk
