// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Collecting tricks: who takes them, their points, the refill from the pack
// with the taker first, and the shrinking pack picture.
#include "rules/data.h"
#include "rules/play.h"

namespace vesk {

// The human answered the computer's lead: judge, collect, end the move.
void JudgeHisAnswer(Data& d, Play& play);
// Collects MyTable/HisTable[1..LeadCount] for the side MyMove names.
void FinishTrick(Data& d, Play& play);
// One pair of the trick: points, one card from the pack to each hand, the pack picture.
void TakePair(Data& d, Play& play, uint8_t i);

}  // namespace vesk
