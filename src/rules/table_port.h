// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the rules may ask of the card table: draw, write status texts, end a
// move, hand the choice to the human, tell the player and close. The table
// implements it; tests can implement it with a recorder.
#include <cstdint>
#include <string>

#include "rules/card.h"

namespace vesk {

class TablePort {
 public:
  virtual ~TablePort() = default;

  // Drawing on the table picture.
  virtual void DrawCard(int32_t x, int32_t y, Card card) = 0;
  virtual void MoveCard(uint8_t player, uint8_t handSlot, uint8_t tableSlot, Card card) = 0;
  virtual void DrawMy() = 0;
  // Brush solid table green, pen table green, then the rectangle: the area
  // (left..right-1, top..bottom-1) becomes plain green.
  virtual void FillGreen(int32_t left, int32_t top, int32_t right, int32_t bottom) = 0;
  // The sideways back, opaque, no frame.
  virtual void DrawPackBack(int32_t x, int32_t y) = 0;

  // Status panels 0 and 1.
  virtual void SetStatus(int panel, const std::string& text) = 0;
  virtual std::string Status(int panel) const = 0;

  // Turn flow of the window.
  virtual void EndMove() = 0;
  virtual void PromptHisMove() = 0;

  // A modal message with an OK button, then the "&Exit" command.
  virtual void ShowMessage(const std::string& text) = 0;
  virtual void Quit() = 0;
};

}  // namespace vesk
