// SPDX-License-Identifier: GPL-3.0-or-later
#include "rules/deal.h"

#include "rules/hand.h"

namespace vesk {

void InitPack(Data& d) {
  // The lead fields serve as the suit and rank counters; they end at 4 and 6.
  d.LeadSuit = 0;
  d.LeadRank = 6;
  for (std::size_t i = 1; i <= 36; ++i) {
    d.Pack[i] = Card{d.LeadSuit, d.LeadRank};
    if (++d.LeadRank > Ace) {
      d.LeadRank = 6;
      ++d.LeadSuit;
    }
  }
  for (std::size_t k = 37; k <= 42; ++k) d.Pack[k] = EmptyCard;
}

void ShufflePack(Data& d, Play& play) {
  for (int n = 0; n < 256; ++n) {
    const std::size_t a = play.Draw(36) + 1;
    const std::size_t b = play.Draw(36) + 1;
    SwapCards(d.Pack[a], d.Pack[b]);
  }
}

void DealHands(Data& d, Play& play) {
  for (;;) {
    ShufflePack(d, play);
    for (std::size_t k = 1; k <= 3; ++k) {
      d.HisHand[k] = d.Pack[2 * k - 1];
      d.MyHand[k] = d.Pack[2 * k];
    }
    // The turned-up card is never an ace; the dealt cards and the card above
    // the trump stay where they are.
    do {
      const std::size_t r = play.Draw(28) + 7;
      SwapCards(d.Pack[36], d.Pack[r]);
    } while (d.Pack[36].Rank == Ace);
    d.Trump = d.Pack[36].Suit;
    if (ArrangeHand(d.HisHand) && d.HisHand[1].Suit == d.Trump) continue;
    if (ArrangeHand(d.MyHand) && d.MyHand[1].Suit == d.Trump) continue;
    return;
  }
}

}  // namespace vesk
