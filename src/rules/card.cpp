// SPDX-License-Identifier: GPL-3.0-or-later
#include "rules/card.h"

#include <utility>

namespace vesk {

// Maps a rank to its points with a plain switch, where any rank outside 5 to 14 falls through to
// 255.
uint8_t CardPoints(Card c) {
  switch (c.Rank) {
    case 5: return 1;
    case 6: case 7: case 8: case 9: return 0;
    case Jack: return 2;
    case Queen: return 3;
    case King: return 4;
    case Ten: return 10;
    case Ace: return 11;
    default: return 255;
  }
}

void SwapCards(Card& a, Card& b) { std::swap(a, b); }

}  // namespace vesk
