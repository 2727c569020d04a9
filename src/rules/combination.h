// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A hand of three cards of one suit, or three aces with the ace of trumps, is
// laid on the table whole at the start of a move and played out.
#include "rules/data.h"
#include "rules/play.h"

namespace vesk {

// other: the hand that has to beat it; holder: the hand that shows it.
void ShowCombination(Data& d, Play& play, Hand& other, Hand& holder, bool holderIsMine);

}  // namespace vesk
