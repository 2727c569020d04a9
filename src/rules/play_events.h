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
  // (status1 is panel 1's text when it was chosen) or by closing the window.
  virtual void MatchAbandoned(const Data&, LeftBy, const std::string& /*status1*/) {}
};

}  // namespace vesk
