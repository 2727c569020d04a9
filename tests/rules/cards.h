// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Cards written as the rules' examples write them: "10H", "QS", "E".
#include <stdexcept>
#include <string>

#include "rules/data.h"

namespace vesk::test {

inline Card C(const std::string& s) {
  if (s == "E") return EmptyCard;
  if (s.size() < 2) throw std::invalid_argument("card " + s);
  const std::string rank = s.substr(0, s.size() - 1);
  const char suit = s.back();
  Card c;
  switch (suit) {
    case 'S': c.Suit = Spades; break;
    case 'H': c.Suit = Hearts; break;
    case 'C': c.Suit = Clubs; break;
    case 'D': c.Suit = Diamonds; break;
    default: throw std::invalid_argument("card " + s);
  }
  if (rank == "J") c.Rank = Jack;
  else if (rank == "Q") c.Rank = Queen;
  else if (rank == "K") c.Rank = King;
  else if (rank == "10") c.Rank = Ten;
  else if (rank == "A") c.Rank = Ace;
  else if (rank.size() == 1 && rank[0] >= '6' && rank[0] <= '9') c.Rank = static_cast<uint8_t>(rank[0] - '0');
  else throw std::invalid_argument("card " + s);
  return c;
}

inline std::string Name(Card c) {
  if (c == EmptyCard) return "E";
  static const char* ranks[] = {"6", "7", "8", "9", "J", "Q", "K", "10", "A"};
  static const char suits[] = {'S', 'H', 'C', 'D'};
  if (!IsRealCard(c)) return "?" + std::to_string(c.Word());
  return std::string(ranks[c.Rank - 6]) + suits[c.Suit];
}

// The pack in building order: position k holds a card that names k, so a
// test can say which position a drawn card came from.
inline Card Ordered(std::size_t k) {
  return Card{static_cast<uint8_t>((k - 1) / 9), static_cast<uint8_t>(6 + (k - 1) % 9)};
}

inline Hand H(const std::string& a, const std::string& b, const std::string& c) {
  Hand h;
  h[1] = C(a), h[2] = C(b), h[3] = C(c);
  return h;
}

inline std::string Name(const Hand& h) {
  return "[" + Name(h[1]) + ", " + Name(h[2]) + ", " + Name(h[3]) + "]";
}

}  // namespace vesk::test
