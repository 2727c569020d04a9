// SPDX-License-Identifier: GPL-3.0-or-later
#include "rules/hand.h"

namespace vesk {

uint8_t FirstEmptySlot(const Hand& hand) {
  for (uint8_t k = 1; k <= 3; ++k)
    if (hand[k].Rank == 5) return k;
  return 0;
}

bool Beats(Card a, Card b, uint8_t trump) {
  // An empty slot has rank 5, so it neither beats a card nor is beaten by one.
  if (a.Rank <= 5 || b.Rank <= 5) return false;
  return (a.Suit == b.Suit && a.Rank > b.Rank) || (a.Suit == trump && b.Suit != trump);
}

void OrderByRank(Card& x, Card& y) {
  if (y.Rank <= 5) return;
  if (x.Rank > y.Rank || x.Rank == 5) SwapCards(x, y);
}

bool GroupSameSuit(Hand& hand) {
  // Suits A, B, B become B, B, A here; A, B, A become A, A, B in the next step. Two empty slots
  // share a suit as well, so they count as a pair.
  if (hand[2].Suit == hand[3].Suit) SwapCards(hand[1], hand[3]);
  if (hand[1].Suit == hand[3].Suit) SwapCards(hand[2], hand[3]);
  return hand[1].Suit == hand[2].Suit;
}

bool ArrangeHand(Hand& hand) {
  // Three empty slots also share one suit; the rank test keeps them from passing as a combination.
  if (hand[1].Suit == hand[2].Suit && hand[2].Suit == hand[3].Suit && hand[1].Rank != 5) {
    OrderByRank(hand[1], hand[2]);
    OrderByRank(hand[1], hand[3]);
    OrderByRank(hand[2], hand[3]);
    return true;
  }
  if (GroupSameSuit(hand)) OrderByRank(hand[1], hand[2]);
  return false;
}

bool TrumpToEnd(Hand& hand, uint8_t trump) {
  if (hand[1].Suit == trump) SwapCards(hand[1], hand[3]);
  // If slot 3 already holds a trump, this only exchanges one trump for another.
  if (hand[2].Suit == trump) SwapCards(hand[2], hand[3]);
  return hand[3].Suit == trump;
}

bool IsMoscow(Hand hand, uint8_t trump) {
  return hand[1].Rank == Ace && hand[2].Rank == Ace && hand[3].Rank == Ace &&
         TrumpToEnd(hand, trump);
}

}  // namespace vesk
