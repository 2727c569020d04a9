// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What happens in play, told to every listener at fixed moments: the trace is
// one listener, the statistics another. A listener only observes: it never
// draws from the random source and never changes the game state.
#include <cstdint>
#include <string>

namespace vesk {

struct Data;

// The texts of both status panels at the moment of an event.
struct StatusTexts {
  std::string status0, status1;
};

// The draw for the lead has decided (d.MyMove names the leader).
struct DrawDecision {
  int32_t clickX = 0, clickY = 0;  // the release that made the human's pick
  uint8_t hisPick = 0, myPick = 0;  // pack positions
  StatusTexts texts;
};

// A move has ended: the texts EndMove has set.
struct MoveTexts {
  StatusTexts status;
  std::string myPts, hisPts;
};

// A deal has been scored: the windows given in this deal (0 and 0 for a
// 60-60 deal, which is dealt again). d.MyWindows and d.HisWindows hold the
// match totals after it, d.MyPoints and d.HisPoints the deal's points.
struct DealScore {
  uint16_t myWindows = 0, hisWindows = 0;
  StatusTexts texts;
};

// How a match was left before its verdict was shown.
enum class LeftBy { NewDeal, WindowClosed };

// Which continuation of MakeMove runs.
enum class MoveKind { Combination, MyLead, HisLead };

// A combination laid whole on the table (d.MyHand and d.HisHand hold its
// cards as laid, slot 1 first; d.MyMove names the taker).
struct Combination {
  bool holderIsMine = false;
  std::string name;  // "VESK", "MOLODKA" or "MOSCOW VESK"
  bool beaten = false;
};

class PlayListener {
 public:
  virtual ~PlayListener() = default;

  // InitThisDeal has dealt and set PackPos to 6; drawFollows: the draw for
  // the lead comes next.
  virtual void DealDealt(const Data&, bool /*drawFollows*/) {}
  virtual void DrawDecided(const Data&, const DrawDecision&) {}
  // Continue has accepted the cards the human laid.
  virtual void ChoiceAccepted(const Data&) {}
  virtual void MoveEnded(const Data&, const MoveTexts&) {}
  virtual void DealScored(const Data&, const DealScore&) {}
  // EndGame has shown the verdict.
  virtual void MatchEnded(const Data&, const StatusTexts&) {}
  // A match that had begun was left before its verdict: by "&New deal"
  // (before the new match starts) or by closing the window ("&Exit", the
  // close box, the error log's fatal path). status1 is panel 1's text then.
  // A deal end that gave a side more than five windows is not yet a verdict.
  virtual void MatchAbandoned(const Data&, LeftBy, const std::string& /*status1*/) {}

  // Finer steps, for listeners that follow every move (the trace).
  // "&New deal" begins a match (after any MatchAbandoned).
  virtual void MatchStarted() {}
  // InitThisDeal begins (a 60-60 deal dealt again too).
  virtual void DealStarted() {}
  // MakeMove has drawn the hands and named the mover, before it arranges
  // them; status1 is panel 1's text then.
  virtual void MoveStarted(const Data&, const std::string& /*status1*/) {}
  virtual void MoveKindChosen(MoveKind) {}
  virtual void CombinationShown(const Data&, const Combination&) {}
  // A lead's trick is about to be collected (LeadCount pairs on the table);
  // a combination's two collections are told too.
  virtual void TrickCollected(const Data&) {}
  // WriteErrorLog has appended an entry (or tried to).
  virtual void ErrorLogWritten(const Data&) {}
  // One call of the game's random source and its result, 0 to n - 1.
  virtual void RandomDrawn(uint32_t /*n*/, uint32_t /*result*/) {}
};

}  // namespace vesk
