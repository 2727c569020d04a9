// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Scoring a deal in penalty windows and the texts of a deal's end and of a
// match's end.
#include <cstdint>
#include <string>

#include "rules/data.h"

namespace vesk {

// Windows a side earns for its points in a deal: 30 or fewer cost two (three
// when it took no trick at all), 31 to 59 one, 60 or more none. No card is
// worth 1, so a total of 1 never happens; it costs nothing.
uint16_t WindowsFor(uint16_t points, uint8_t tookTrick);

// "-st", "-nd", "-rd" for 1, 2, 3 and "-th" for every other count.
const char* OrdinalEnding(uint8_t n);

// "1-st play is finished" and so on.
std::string DealEndText(uint8_t dealNo);

inline constexpr const char* EggsText = "We've got the eggs! Replaying...";

// A side with more than five windows has lost the match; more than six is a
// loss with windows to spare.
inline constexpr uint16_t LosingWindows = 6, AdditionalWindows = 7;

}  // namespace vesk
