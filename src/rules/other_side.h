// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The rules are written for the computer's seat. Swapping the two sides of the
// state lets the same rules play the human's seat: the default play of both
// sides in the honest computer's play-outs, and the seeing player of self-play.
#include "rules/data.h"

namespace vesk {

// Exchanges every "My" field with its "His" one; MyMove and MoveWasMine turn over.
void SwapSides(Data& d);

// Runs f with the sides swapped, then swaps them back.
template <typename F>
void AsOtherSide(Data& d, F&& f) {
  SwapSides(d);
  f();
  SwapSides(d);
}

}  // namespace vesk
