// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The primitive operations on cards and three-card hands that every other
// rule is written in. A hand is only ever rearranged by exchanging whole slots.
#include <cstdint>

#include "rules/data.h"

namespace vesk {

// First slot whose rank is exactly 5, or 0 when the hand is full.
uint8_t FirstEmptySlot(const Hand& hand);

// Whether a (the answering card) beats b (the led card) with trump suit `trump`.
bool Beats(Card a, Card b, uint8_t trump);

// The lower-ranked of two real cards goes first; an empty first slot goes behind.
void OrderByRank(Card& x, Card& y);

// Brings two cards of one suit into slots 1 and 2; true when it found them.
bool GroupSameSuit(Hand& hand);

// True for three cards of one suit, then sorted by rank; otherwise a pair of
// one suit, if any, stands in slots 1 and 2, lower rank first.
bool ArrangeHand(Hand& hand);

// Moves a trump into slot 3; true when the hand holds one.
bool TrumpToEnd(Hand& hand, uint8_t trump);

// Three aces, one of them the ace of trumps. The hand is not reordered.
bool IsMoscow(Hand hand, uint8_t trump);

}  // namespace vesk
