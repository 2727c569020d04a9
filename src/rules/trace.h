// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The game trace: one JSON object per line, flushed as each event happens, so
// an outside checker can follow and verify every game. It is one listener of
// play: it only writes what it is told.
#include <cstdint>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "rules/data.h"
#include "rules/play_events.h"

namespace vesk {

// "10H", "QS", "E" for EmptyCard, otherwise "?" and the word in hex.
std::string TraceCardName(Card card);

class TraceWriter final : public PlayListener {
 public:
  // The stream must outlive the writer; each line is flushed.
  explicit TraceWriter(std::ostream& out) : out_(out) {}

  void DealDealt(const Data& d, bool drawFollows) override;
  void DrawDecided(const Data& d, const DrawDecision& draw) override;
  void ChoiceAccepted(const Data& d) override;
  void MoveEnded(const Data& d, const MoveTexts& texts) override;
  void DealScored(const Data& d, const DealScore& score) override;
  void MatchEnded(const Data& d, const StatusTexts& texts) override;
  // Only "&New deal" writes a line: a closed window leaves the trace as it was.
  void MatchAbandoned(const Data& d, LeftBy by, const std::string& status1) override;

  void MatchStarted() override;
  void DealStarted() override;
  void MoveStarted(const Data& d, const std::string& status1) override;
  void MoveKindChosen(MoveKind kind) override { kind_ = kind; }
  void CombinationShown(const Data& d, const Combination& c) override;
  void TrickCollected(const Data& d) override;
  void ErrorLogWritten(const Data& d) override;
  void RandomDrawn(uint32_t, uint32_t result) override { random_.push_back(result); }

  // A line that cannot be written ends the trace: nothing more is written, and
  // OnFailure, when set, hears the reason once. Play goes on either way.
  std::function<void(const std::string& reason)> OnFailure;
  bool Failed() const { return failed_; }
  const std::string& FailureReason() const { return failure_; }

  int Match() const { return match_; }
  int Deal() const { return deal_; }

 private:
  void Line(const std::string& body);
  std::string Head(const char* ev, bool withMove) const;
  std::string TakeRandom();

  std::ostream& out_;
  bool failed_ = false;
  std::string failure_;
  int match_ = 0, deal_ = 0, move_ = 0;
  std::vector<uint32_t> random_;

  // The move being played, as MakeMove found it.
  struct MoveRecord {
    uint8_t leader = 0;
    Hand myHand{}, hisHand{};
    uint16_t packPos = 0;
    Card packNext[2]{};
    std::string status1Before;
    std::string combination = "null";
    bool chosen = false;
    Hand hisHandChosen{};
    bool trickSeen = false;
    uint8_t leadCount = 0;
    std::vector<Card> myTable, hisTable;
  } move{};
  MoveKind kind_ = MoveKind::HisLead;
};

}  // namespace vesk
