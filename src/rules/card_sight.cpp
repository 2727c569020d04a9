// SPDX-License-Identifier: GPL-3.0-or-later
#include "rules/card_sight.h"

#include <algorithm>

namespace vesk {

namespace {

// Follows play events to keep what one side can know: cards gone, pack positions seen, and cards
// known to be in the other hand. DealDealt resets these lists, DrawDecided and TrickCollected
// update them, and Look combines them with the current hand and table without changing them.
template <typename T>
bool Holds(const std::vector<T>& v, const T& x) {
  return std::find(v.begin(), v.end(), x) != v.end();
}

uint8_t Held(const Hand& h) {
  uint8_t n = 0;
  for (const Card& c : h) n = static_cast<uint8_t>(n + (IsRealCard(c) ? 1 : 0));
  return n;
}

}  // namespace

void CardSight::DealDealt(const Data& d, bool) {
  gone_.clear();
  hisKnown_.clear();
  // The card at position 36 is known from the start of the deal.
  packKnown_ = {{36, d.Pack[36]}};
}

void CardSight::DrawDecided(const Data& d, const DrawDecision& e) {
  for (const uint16_t pos : {uint16_t{e.hisPick}, uint16_t{e.myPick}}) {
    const std::pair<uint16_t, Card> placed{pos, d.Pack[pos]};
    // A pick may be position 36, which is already listed.
    if (!Holds(packKnown_, placed)) packKnown_.push_back(placed);
  }
}

void CardSight::TrickCollected(const Data& d) {
  for (uint8_t i = 1; i <= d.LeadCount; ++i) {
    for (const Card c : {d.MyTable[i], d.HisTable[i]}) {
      gone_.push_back(c);
      hisKnown_.erase(std::remove(hisKnown_.begin(), hisKnown_.end(), c), hisKnown_.end());
    }
  }
  // Pair i hands the taker position PackPos + 2i - 1 and the other side the next.
  const uint16_t taken = static_cast<uint16_t>(d.PackPos + 2 * d.LeadCount);
  // PackPos must still be the value from before the refill. With PackPos 6 and LeadCount 2,
  // positions 7 to 10 leave the pack: 7 and 9 go to the taker, 8 and 10 to the other side.
  for (auto it = packKnown_.begin(); it != packKnown_.end();) {
    if (it->first > taken) {
      ++it;
      continue;
    }
    const bool toTaker = (it->first - d.PackPos) % 2 == 1;
    // MyMove set means this side took the trick, so the other hand gets the even offsets;
    // otherwise it gets the odd ones.
    if (toTaker != static_cast<bool>(d.MyMove)) hisKnown_.push_back(it->second);
    it = packKnown_.erase(it);
  }
}

Unseen CardSight::Look(const Data& d, bool answering) const {
  Unseen u;
  if (answering)
    for (uint8_t i = 1; i <= d.LeadCount; ++i) u.led[i] = d.HisTable[i];
  for (const auto& placed : packKnown_)
    if (placed.first > d.PackPos) u.packKnown.push_back(placed);
  // A known card he has just led is on the table, no longer in his hand.
  for (const Card c : hisKnown_)
    if (std::find(u.led.begin(), u.led.end(), c) == u.led.end()) u.hisKnown.push_back(c);

  // Both sides held as many cards when the move began.
  const uint8_t his = static_cast<uint8_t>(Held(d.MyHand) - (answering ? d.LeadCount : 0));
  // With three cards in MyHand, a lead of one to answer and one known card, 3 - 1 - 1 leaves one
  // hidden.
  u.hisHidden = static_cast<uint8_t>(his - u.hisKnown.size());

  for (uint8_t suit = 0; suit < 4; ++suit)
    for (uint8_t rank = 6; rank <= Ace; ++rank) {
      const Card c{suit, rank};
      const bool seen = Holds(gone_, c) || Holds(u.hisKnown, c) ||
                        std::find(d.MyHand.begin(), d.MyHand.end(), c) != d.MyHand.end() ||
                        std::find(u.led.begin(), u.led.end(), c) != u.led.end() ||
                        std::any_of(u.packKnown.begin(), u.packKnown.end(),
                                    [c](const auto& p) { return p.second == c; });
      // What remains of the 36 cards lies either hidden in his hand or at an unknown pack
      // position.
      if (!seen) u.cards.push_back(c);
    }
  return u;
}

}  // namespace vesk
