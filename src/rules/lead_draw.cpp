// SPDX-License-Identifier: GPL-3.0-or-later
#include "rules/lead_draw.h"

#include "rules/card.h"

namespace vesk {

// Turns a release on the fan into a pack position and a drawn rank into its value, by plain
// arithmetic with no state.
uint8_t StripPick(int32_t X) {
  const int32_t d = X - FanLeft;
  int32_t v = d / FanStep;
  const int32_t rest = d % FanStep;
  // X = 43 leaves v = 1 and rest = 6, an exact half, so the odd v goes up to 2: position 34.
  if (rest * 2 > FanStep || (rest * 2 == FanStep && v % 2 == 1)) ++v;
  return static_cast<uint8_t>(36 - v);
}

uint8_t DrawValue(uint8_t rank) {
  switch (rank) {
    case Ace: return 1;
    case Jack: return 2;
    case Queen: return 3;
    case King: return 4;
    case Ten: return 10;
    case 6: case 7: case 8: case 9: return rank;
    default: return 0;
  }
}

}  // namespace vesk
