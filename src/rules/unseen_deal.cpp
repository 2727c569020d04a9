// SPDX-License-Identifier: GPL-3.0-or-later
#include "rules/unseen_deal.h"

#include <stdexcept>
#include <utility>

#include "rules/hand.h"

namespace vesk {

namespace {

// A hand the rules would have shown at the start of the move.
bool WouldShow(Hand h, uint8_t trump) { return ArrangeHand(h) || IsMoscow(h, trump); }

// Works from the last place down, swapping each with one of the first i cards; it relies on
// random(i) giving 0 to i - 1.
void Shuffle(std::vector<Card>& cards, Random& random) {
  for (std::size_t i = cards.size(); i > 1; --i)
    std::swap(cards[i - 1], cards[random(static_cast<uint32_t>(i))]);
}

// Few deals are refused; after this many the last one stands.
constexpr int Tries = 64;

}  // namespace

Data DealUnseen(const Data& d, const Unseen& u, Random& random) {
  // With PackPos 30 six places are left; two hidden cards and one known pack place then need seven
  // unseen cards, as 2 + 6 = 7 + 1.
  const std::size_t packPlaces = d.PackPos < 36 ? 36u - d.PackPos : 0u;
  if (u.hisHidden + packPlaces != u.cards.size() + u.packKnown.size() ||
      u.hisKnown.size() + u.hisHidden > 3)
    throw std::logic_error("the unseen cards do not fill the places unknown");

  Data w = d;
  std::vector<Card> cards = u.cards;
  for (int attempt = 0; attempt < Tries; ++attempt) {
    Shuffle(cards, random);
    w.HisHand = EmptyHand();
    std::size_t k = 1;
    for (const Card c : u.hisKnown) w.HisHand[k++] = c;
    for (std::size_t i = 0; i < u.hisHidden; ++i) w.HisHand[k++] = cards[i];
    // Cards he has already led were in his hand when the move began, so the check gets them back
    // in a copy while w.HisHand stays without them.
    Hand atMoveStart = w.HisHand;
    for (const Card c : u.led)
      if (IsRealCard(c)) atMoveStart[k++] = c;
    if (!WouldShow(atMoveStart, d.Trump)) break;
  }
  // The first hisHidden shuffled cards are in his hand; the pack takes the rest.
  std::size_t next = u.hisHidden;
  for (std::size_t pos = d.PackPos + 1u; pos <= 36; ++pos) {
    Card c = EmptyCard;
    for (const auto& placed : u.packKnown)
      if (placed.first == pos) c = placed.second;
    w.Pack[pos] = IsRealCard(c) ? c : cards.at(next++);
  }
  return w;
}

}  // namespace vesk
