#pragma once
// How the computer leads: one card or two of one suit, chosen with sight of
// the human's hand and, for a plain pair, one random draw.
#include "rules/data.h"

namespace vesk {

void MakeMyLead(Data& d);
void PlayMyCard(Data& d, uint8_t slot);
void PlayMyTwo(Data& d);

}  // namespace vesk
