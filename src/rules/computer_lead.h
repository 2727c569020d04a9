// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// How the computer leads: one card or two of one suit, chosen with sight of
// the human's hand and, for a plain pair, one random draw.
#include "rules/data.h"
#include "rules/play.h"

namespace vesk {

void MakeMyLead(Data& d, Play& play);
void PlayMyCard(Data& d, Play& play, uint8_t slot);
void PlayMyTwo(Data& d, Play& play);

}  // namespace vesk
