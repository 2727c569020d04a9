// SPDX-License-Identifier: GPL-3.0-or-later
#include "rules/other_side.h"

#include <utility>

namespace vesk {

// Exchanges the paired fields in place, so a second call puts the sides back; a flag that is not
// zero comes back as 1.
void SwapSides(Data& d) {
  std::swap(d.MyHand, d.HisHand);
  std::swap(d.MyTable, d.HisTable);
  std::swap(d.MyHandAtMove, d.HisHandAtMove);
  std::swap(d.MyHandAfterTrick, d.HisHandAfterTrick);
  std::swap(d.MyTookTrick, d.HisTookTrick);
  std::swap(d.MyPoints, d.HisPoints);
  std::swap(d.MyWindows, d.HisWindows);
  d.MyMove = d.MyMove ? 0 : 1;
  d.MoveWasMine = d.MoveWasMine ? 0 : 1;
}

}  // namespace vesk
