#pragma once
// How the computer answers the human's lead, looking at the next two pack cards.
#include "rules/data.h"

namespace vesk {

void MakeMyAnswer(Data& d);
void DiscardToFront(Data& d);
void AnswerWithDiscard(Data& d);
void AnswerWithTrump(Data& d);

}  // namespace vesk
