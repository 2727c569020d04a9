// SPDX-License-Identifier: GPL-3.0-or-later
// The card back and the empty slot.
#include "card_art/card_art_paint.h"

namespace vesk::art {

namespace {
const QColor BorderBlue(0x1B, 0x3C, 0x8C);
const QColor BorderEdge(0x10, 0x26, 0x5E);
const QColor FieldBlue(0x2F, 0x5E, 0xBC);
const QColor LatticeBlue(0x7C, 0x9F, 0xE0);
const QColor Navy(0x14, 0x2A, 0x6A);
const QColor Gold(0xE9, 0xB8, 0x32);
}  // namespace

void PaintBack(QPainter& p) {
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QPen(BorderEdge, 1));
  p.setBrush(BorderBlue);
  p.drawRoundedRect(QRectF(2.5, 2.5, 66, 91), 3, 3);

  const QRectF field(7, 7, 57, 82);
  p.setPen(QPen(Qt::white, 1));
  p.setBrush(FieldBlue);
  p.drawRect(field.adjusted(-0.5, -0.5, 0.5, 0.5));

  // A diagonal lattice centred on the card, so the back looks the same either way up.
  p.save();
  p.setClipRect(field);
  const QPointF c(35.5, 48);
  constexpr qreal step = 7;
  p.setPen(QPen(LatticeBlue, 0.8));
  for (int i = -12; i <= 12; ++i) {
    const qreal o = i * step;
    p.drawLine(QPointF(c.x() + o - 60, c.y() - 60), QPointF(c.x() + o + 60, c.y() + 60));
    p.drawLine(QPointF(c.x() + o + 60, c.y() - 60), QPointF(c.x() + o - 60, c.y() + 60));
  }
  // A white dot in every lattice cell.
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0xE4, 0xEC, 0xFA));
  for (int i = -12; i <= 12; ++i)
    for (int j = -12; j <= 12; ++j)
      p.drawEllipse(QPointF(c.x() + (i + j) * step / 2 + step / 2, c.y() + (i - j) * step / 2), 0.9, 0.9);
  p.restore();

  // The medallion: the four suits round a gold centre.
  p.setPen(QPen(Gold, 1.4));
  p.setBrush(Navy);
  p.drawEllipse(c, 15, 19);
  p.setPen(QPen(Qt::white, 0.6));
  p.setBrush(Qt::NoBrush);
  p.drawEllipse(c, 12.6, 16.6);
  const QPointF spots[4] = {{0, -9}, {7, 0}, {0, 9}, {-7, 0}};
  for (int suit = 0; suit < 4; ++suit) {
    p.save();
    p.translate(c + spots[suit]);
    p.scale(0.075, 0.075);
    p.translate(-50, -50);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawPath(SuitPath(suit));
    p.restore();
  }
  p.setPen(Qt::NoPen);
  p.setBrush(Gold);
  p.drawEllipse(c, 1.6, 1.6);
}

void PaintEmptySlot(QPainter& p) {
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QPen(Qt::black, 1));
  p.setBrush(QColor(0x00, 0x4E, 0x10));
  p.drawRoundedRect(QRectF(0.5, 0.5, 70, 95), 2, 2);
  p.setPen(QPen(QColor(0x5F, 0xC8, 0x5F), 2.5));
  p.setBrush(Qt::NoBrush);
  p.drawEllipse(QPointF(35.5, 48), 20, 20);
}

}  // namespace vesk::art
