// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The standard computer in the human's seat: what it would lay, seeing the
// computer's hand and the pack as it does from its own seat. Self-play and the
// benchmarks set it against the honest computer.
#include <vector>

#include "rules/data.h"
#include "rules/random.h"

namespace vesk {

// The cards to lay now: the answer to the computer's lead when d.MyMove is
// set, otherwise a lead. random stands in for the game's source in the
// plain-pair draw. d is left as it is.
std::vector<Card> StandardChoiceForHim(const Data& d, Random& random);

}  // namespace vesk
