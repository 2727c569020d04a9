// SPDX-License-Identifier: GPL-3.0-or-later
#include "rules/move_opening.h"

#include "rules/hand.h"

namespace vesk {

MoveOpening ArrangeForMove(Data& d) {
  // Both hands are arranged, whatever the first one shows.
  const bool mine = ArrangeHand(d.MyHand);
  const bool his = ArrangeHand(d.HisHand);
  if (mine && (!his || d.MyMove)) return MoveOpening::MyCombination;
  if (his) return MoveOpening::HisCombination;
  if (IsMoscow(d.MyHand, d.Trump)) return MoveOpening::MyCombination;
  if (IsMoscow(d.HisHand, d.Trump)) return MoveOpening::HisCombination;
  return d.MyMove ? MoveOpening::MyLead : MoveOpening::HisLead;
}

}  // namespace vesk
