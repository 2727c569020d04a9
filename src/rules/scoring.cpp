// SPDX-License-Identifier: GPL-3.0-or-later
#include "rules/scoring.h"

namespace vesk {

// Prices a side's points in windows and words the end of a deal, from the arguments alone.
uint16_t WindowsFor(uint16_t points, uint8_t tookTrick) {
  if (points == 0) return tookTrick ? 2 : 3;
  if (points == 1) return 0;
  if (points <= 30) return 2;
  if (points <= 59) return 1;
  return 0;
}

const char* OrdinalEnding(uint8_t n) {
  switch (n) {
    case 1: return "-st";
    case 2: return "-nd";
    case 3: return "-rd";
    default: return "-th";
  }
}

// to_string takes the uint8_t as a number, not a character, so 3 gives "3-rd play is finished".
std::string DealEndText(uint8_t dealNo) {
  return std::to_string(dealNo) + OrdinalEnding(dealNo) + " play is finished";
}

}  // namespace vesk
