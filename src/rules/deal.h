// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Building, shuffling and dealing the pack.
#include "rules/data.h"
#include "rules/play.h"

namespace vesk {

void InitPack(Data& d);
void ShufflePack(Data& d, Play& play);
// Shuffles and deals until neither hand holds three trumps; sets Trump.
// Both hands are left as ArrangeHand leaves them.
void DealHands(Data& d, Play& play);

}  // namespace vesk
