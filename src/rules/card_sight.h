// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the computer has seen of a deal, as a player at the table sees it: the
// cards played and shown, the face-up trump card, the two cards turned up in
// the draw for the lead, and which side drew each card it knows. It learns
// only from play as it happens; it never reads a hidden card.
#include <cstdint>
#include <utility>
#include <vector>

#include "rules/data.h"
#include "rules/play_events.h"

namespace vesk {

// At one decision of the computer: every card it has not seen and the places
// they may be in.
struct Unseen {
  std::vector<Card> cards;                          // in card order
  std::vector<Card> hisKnown;                       // cards it knows the human holds
  uint8_t hisHidden = 0;                            // the human's other cards
  std::vector<std::pair<uint16_t, Card>> packKnown;  // pack positions it knows, still in the pack
  Hand led = EmptyHand();      // what the human has led this move
};

class CardSight final : public PlayListener {
 public:
  void DealDealt(const Data& d, bool drawFollows) override;
  void DrawDecided(const Data& d, const DrawDecision& e) override;
  void TrickCollected(const Data& d) override;

  // Reads only what lies open: the computer's own hand, the pack's count,
  // the trump suit and, when answering, the human's lead.
  Unseen Look(const Data& d, bool answering) const;

 private:
  std::vector<Card> gone_;  // played or shown this deal
  std::vector<std::pair<uint16_t, Card>> packKnown_;
  std::vector<Card> hisKnown_;
};

}  // namespace vesk
