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

struct Rect {
  int32_t Left, Top, Right, Bottom;
  constexpr bool operator==(const Rect&) const = default;
};

// One card picture: 71 wide, 96 high.
inline constexpr Rect CardRect{0, 0, 71, 96};

// A real card has a suit 0..3 and a rank 6..14.
constexpr bool IsRealCard(Card c) { return c.Rank >= 6 && c.Rank <= 14 && c.Suit <= 3; }

// Points by rank: 1 marks an empty slot and 255 a value that is no card, so the
// trick collection can tell an impossible table card from a real one.
uint8_t CardPoints(Card c);

void SwapCards(Card& a, Card& b);

}  // namespace vesk
