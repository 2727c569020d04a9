// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The game state: one object, owned by the main window for the life of the
// process. Field names and widths are those the rules are written in; "My" is
// the computer and "His" the human. State only: what the rules reach the
// outside through is handed beside it (rules/play.h), so a copy is a plain
// value.
#include <cstdint>

#include "rules/card.h"
#include "rules/geometry.h"
#include "rules/slots.h"

namespace vesk {

using Hand = Slots<Card, 3>;
using PackCards = Slots<Card, 42>;

// Three empty slots.
inline Hand EmptyHand() {
  Hand h;
  for (Card& c : h) c = EmptyCard;
  return h;
}

struct Data {
  PackCards Pack{};
  uint16_t PackPos = 0;
  uint8_t Trump = 0;
  Hand MyHand{}, HisHand{};
  Hand MyTable{}, HisTable{};
  Hand MyHandAtMove{}, HisHandAtMove{};
  Hand MyHandAfterTrick{}, HisHandAfterTrick{};
  uint8_t MyMove = 0;
  uint8_t MoveWasMine = 0;
  uint8_t MyTookTrick = 0, HisTookTrick = 0;
  uint8_t LeadCount = 0;
  uint8_t HisChosen = 0;
  uint8_t MyPlayed = 0;
  uint8_t LeadSuit = 0, LeadRank = 0;
  uint16_t MyPoints = 0, HisPoints = 0;
  uint16_t MyWindows = 0, HisWindows = 0;
  uint8_t DealNo = 0;
  Slots<Point, 12> CardPos{};
  Card BackCard{};  // its rank becomes 1 when the window is created
};

}  // namespace vesk
