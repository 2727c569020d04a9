// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A card is two bytes, Suit then Rank; read as one little-endian word it is
// Rank * 256 + Suit. Everything in the game passes cards around by value.
#include <cstdint>

namespace vesk {

struct Card {
  uint8_t Suit = 0;
  uint8_t Rank = 0;

  constexpr uint16_t Word() const { return static_cast<uint16_t>(Rank * 256 + Suit); }
  static constexpr Card FromWord(uint16_t w) {
    return Card{static_cast<uint8_t>(w & 0xFF), static_cast<uint8_t>(w >> 8)};
  }
  constexpr bool operator==(const Card&) const = default;
};

enum : uint8_t { Spades = 0, Hearts = 1, Clubs = 2, Diamonds = 3, NoSuit = 4 };
enum : uint8_t { Jack = 10, Queen = 11, King = 12, Ten = 13, Ace = 14 };

inline constexpr Card EmptyCard = Card::FromWord(0x0504);

// A real card has a suit 0..3 and a rank 6..14.
constexpr bool IsRealCard(Card c) { return c.Rank >= 6 && c.Rank <= 14 && c.Suit <= 3; }
// What a hand or table slot is tested for: the rank of a card, whatever the
// suit byte holds, or the empty slot's rank.
constexpr bool IsReal(Card c) { return c.Rank >= 6 && c.Rank <= 14; }
constexpr bool IsEmpty(Card c) { return c.Rank == EmptyCard.Rank; }

// Points by rank: 1 marks an empty slot and 255 a value that is no card, so the
// trick collection can tell an impossible table card from a real one.
uint8_t CardPoints(Card c);

void SwapCards(Card& a, Card& b);

}  // namespace vesk
