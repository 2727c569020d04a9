// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The draw for the first lead: which pack position a release on the fan picks,
// and what a drawn card is worth. The lower value leads.
#include <cstdint>

#include "rules/geometry.h"

namespace vesk {


// The pack position the strips give for column X (25..361): 36 - v with
// v = (X - 25) / 12 rounded to the nearest, an exact half to the even one.
uint8_t StripPick(int32_t X);

// Ace 1, jack 2, queen 3, king 4, six to nine themselves, ten 10.
// 0 for a rank that is no card.
uint8_t DrawValue(uint8_t rank);

}  // namespace vesk
