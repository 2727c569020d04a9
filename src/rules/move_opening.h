// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// How a move opens: both hands are arranged, then a hand of one suit is shown
// before three aces, and the leader's before the other's; without one the
// side that has the lead leads. The table and the honest computer's play-outs
// both open every move through here.
#include "rules/data.h"

namespace vesk {

enum class MoveOpening { MyCombination, HisCombination, MyLead, HisLead };

MoveOpening ArrangeForMove(Data& d);

}  // namespace vesk
