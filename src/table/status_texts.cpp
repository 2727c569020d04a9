/*
 * Builds the list from fixed literals plus one generated deal-end text for each counter value from
 * 1 to 255.
 */
#include "table/status_texts.h"

#include <cstdint>

#include "rules/scoring.h"

namespace vesk {

// The literals are kept by hand: a panel text missing here is not measured when the face is
// chosen.
std::vector<std::string> AllStatusTexts() {
  std::vector<std::string> texts = {
      "Dealing...",
      "We're choosing who's gonna lead first",
      "Click the pack to choose your card",
      "I am leading first",
      "You are leading first",
      "My turn",
      "Your turn",
      "Choose the card to play with",
      "Choose another card or cancel the lead",
      "The trick is mine",
      "The trick is yours",
      "I HAVE GOT VESK",
      "I HAVE GOT MOLODKA",
      "I HAVE GOT MOSCOW VESK",
      "YOU HAVE GOT VESK",
      "YOU HAVE GOT MOLODKA",
      "YOU HAVE GOT MOSCOW VESK",
      "BUT YOU HAVE BEATEN IT!",
      "BUT I HAVE BEATEN IT!",
      EggsText,
      "I HAVE LOST",
      "YOU HAVE LOST",
      "WITH ADDITIONAL WINDOWS!",
      " ",
  };
  // The deal counter is one byte.
  for (int n = 1; n <= 255; ++n) texts.push_back(DealEndText(static_cast<uint8_t>(n)));
  // 24 fixed entries and 255 generated ones make 279; n is an int because a uint8_t would wrap to
  // 0 and never end the loop.
  return texts;
}

}  // namespace vesk
