#pragma once
// The game trace: one JSON object per line, flushed as each event happens, so
// an outside checker can follow and verify every game. The window and the
// rules tell it what happens at fixed moments; it never changes play.
#include <cstdint>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "rules/data.h"

namespace vesk {

// "10H", "QS", "E" for EmptyCard, otherwise "?" and the word in hex.
std::string TraceCardName(Card card);

class TraceWriter {
 public:
  // The stream must outlive the writer; each line is flushed.
  explicit TraceWriter(std::ostream& out) : out_(out) {}

  // Every result of the random source, in order (hook it to Random::Observer).
  void RandomResult(uint32_t result) { random_.push_back(result); }

  // "&New deal": a match begins; abandons the one running, if any.
  void MatchStart(const std::string& status1);
  // InitThisDeal has begun, and has finished dealing.
  void DealStart();
  void Dealt(const Data& d, bool drawFollows);
  // WhoFirstResult has decided.
  void Drawn(const Data& d, int32_t clickX, int32_t clickY, uint8_t hisPick, uint8_t myPick,
             const std::string& status0, const std::string& status1);
  // MakeMove has begun (before it arranges the hands).
  void MoveStart(const Data& d, const std::string& status1);
  enum class Kind { Combination, MyLead, HisLead };
  void MoveKind(Kind kind) { kind_ = kind; }
  void CombinationShown(bool holderIsMine, const std::string& name, bool beaten,
                        const Hand& myCards, const Hand& hisCards);
  void ChoiceAccepted(const Data& d);
  void TrickCollected(const Data& d);
  void MoveEnded(const Data& d, const std::string& status0, const std::string& status1,
                 const std::string& myPts, const std::string& hisPts);
  void DealEnded(const Data& d, const std::string& status0, const std::string& status1);
  void MatchEnded(const Data& d, const std::string& status0, const std::string& status1);
  void ErrorLogWritten(const Data& d);

  // A line that cannot be written ends the trace: nothing more is written, and
  // OnFailure, when set, hears the reason once. Play goes on either way.
  std::function<void(const std::string& reason)> OnFailure;
  bool Failed() const { return failed_; }
  const std::string& FailureReason() const { return failure_; }

  int Match() const { return match_; }
  int Deal() const { return deal_; }
  int Move() const { return move_; }

 private:
  void Line(const std::string& body);
  std::string Head(const char* ev, bool withMove) const;
  std::string TakeRandom();

  std::ostream& out_;
  bool failed_ = false;
  std::string failure_;
  int match_ = 0, deal_ = 0, move_ = 0;
  bool matchRunning_ = false;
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
  Kind kind_ = Kind::HisLead;
};

}  // namespace vesk
