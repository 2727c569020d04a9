// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// How the computer answers the human's lead, looking at the next two pack cards.
#include "rules/data.h"
#include "rules/play.h"

namespace vesk {

void MakeMyAnswer(Data& d, Play& play);
void DiscardToFront(Data& d);
void AnswerWithDiscard(Data& d, Play& play);
void AnswerWithTrump(Data& d, Play& play);

}  // namespace vesk
