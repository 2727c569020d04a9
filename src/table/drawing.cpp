// SPDX-License-Identifier: GPL-3.0-or-later
// The four drawing operations of the table and the primitives the rules use.
#include "table/tmainform.h"

namespace vesk {

namespace {
// Picture index: real cards by suit and rank, then the back and the empty slot.
std::size_t PictureIndex(Card card) {
  if (card.Rank == 1) return 36;
  if (card.Rank == 5) return 37;
  return static_cast<std::size_t>(card.Suit) * 9 + (card.Rank - 6);
}

// A black frame with its corners cut against the green table.
void Frame(Canvas& c, int32_t x, int32_t y, int32_t w, int32_t h) {
  c.RoundRect(x, y, x + w, y + h);
  c.SetPixel(x, y, TableGreen);
  c.SetPixel(x, y + h - 1, TableGreen);
  c.SetPixel(x + w - 1, y, TableGreen);
  c.SetPixel(x + w - 1, y + h - 1, TableGreen);
}
}  // namespace

void TMainForm::DrawCard(int32_t x, int32_t y, Card card) {
  Canvas& c = Table();
  const std::size_t index = PictureIndex(card);
  if (index < CardIL().size()) c.Draw(x, y, CardIL()[index], static_cast<uint16_t>(index));
  c.BrushColor = TableGreen;
  c.BrushSolid = false;
  c.PenColor = Qt::black;
  Frame(c, x, y, CardWidth, CardHeight);
}

void TMainForm::MoveCard(uint8_t player, uint8_t handSlot, uint8_t tableSlot, Card card) {
  const Point from = data.CardPos[player * 6 + handSlot];
  const Point to = data.CardPos[player * 6 + 3 + tableSlot];
  DrawCard(from.X, from.Y, EmptyCard);
  DrawCard(to.X, to.Y, card);
}

void TMainForm::DrawPack() {
  DrawCard(TrumpCardCorner.X, TrumpCardCorner.Y, data.Pack[36]);
  // The frames use the settings DrawCard left: hollow brush, black pen.
  Canvas& c = Table();
  for (int n = 0; n < PackLayers; ++n) {
    const Point p = PackLayerCorner(n);
    c.Draw(p.X, p.Y, PackBack(), PackBackId);
    Frame(c, p.X, p.Y, BackWidth, BackHeight);
  }
}

void TMainForm::DrawMy() {
  for (int k = 1; k <= 3; ++k) {
    const Point p = data.CardPos[6 + k];
    DrawCard(p.X, p.Y, data.MyHand[k].Rank > 5 ? data.BackCard : EmptyCard);
  }
}

void TMainForm::FillGreen(int32_t left, int32_t top, int32_t right, int32_t bottom) {
  Canvas& c = Table();
  c.BrushColor = TableGreen;
  c.BrushSolid = true;
  c.PenColor = TableGreen;
  c.Rectangle(left, top, right, bottom);
}

void TMainForm::DrawPackBack(int32_t x, int32_t y) { Table().Draw(x, y, PackBack(), PackBackId); }

}  // namespace vesk
