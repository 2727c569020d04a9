// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One world the computer cannot tell from the real one: the cards it has not
// seen dealt at random to the human's unknown cards and to the pack's unknown
// positions, the cards it knows left where it knows them, and never a hand
// for the human that he would have had to show as a combination.
#include "rules/card_sight.h"
#include "rules/data.h"
#include "rules/random.h"

namespace vesk {

// d is the real state; only what lies open in it is kept. Throws
// std::logic_error when the unseen cards do not fill the unknown places.
Data DealUnseen(const Data& d, const Unseen& u, Random& random);

}  // namespace vesk
