// SPDX-License-Identifier: GPL-3.0-or-later
// The broken window that marks a penalty, and the program's own picture.
#include "card_art/card_art_paint.h"

namespace vesk::art {

namespace {

// Paints two pictures in logical coordinates onto a painter the caller supplies, which already
// carries the device pixel ratio. The window is built back to front: shadow, wooden frame, four
// panes of glass, the break in the upper right pane, then the sill, each layer covering part of
// the one before. The program's picture lays three fanned cards over a rounded ground, in a
// 100-unit square scaled to the size asked for.
const QColor Wood(0x9C, 0x64, 0x2E);
const QColor WoodDark(0x4A, 0x2C, 0x10);

void PaintGlass(QPainter& p, const QRectF& pane, const QColor& colour) {
  p.setPen(Qt::NoPen);
  p.setBrush(colour);
  p.drawRect(pane);
  // A pale streak across the glass.
  p.save();
  p.setClipRect(pane);
  p.setBrush(QColor(255, 255, 255, 90));
  QPainterPath streak;
  streak.moveTo(pane.left() + 4, pane.bottom());
  streak.lineTo(pane.left() + 9, pane.bottom());
  streak.lineTo(pane.right() - 3, pane.top());
  // Both ends of the streak are 5 wide, so its sides run parallel: in a pane from x 12 to 34 it
  // goes from 16..21 at the bottom to 26..31 at the top.
  streak.lineTo(pane.right() - 8, pane.top());
  streak.closeSubpath();
  p.drawPath(streak);
  p.restore();
}

void PaintBreak(QPainter& p, const QRectF& pane) {
  const QPointF hit(pane.left() + 12.5, pane.top() + 8.5);
  // The hole, jagged as glass breaks.
  static constexpr QPointF Hole[] = {{0, -5.5},  {1.5, -2.5}, {5.5, -4.8}, {3.4, -0.8}, {8, 0.8},
                                     {3.2, 2.2},  {4.6, 6},    {0.6, 3.4},  {-2.8, 7},  {-2.4, 2.6},
                                     {-7.5, 3.2}, {-3.6, 0},   {-6.5, -4.4}, {-2, -2.4}};
  QPolygonF hole;
  for (const QPointF& v : Hole) hole << hit + v;
  p.setPen(QPen(QColor(0xF4, 0xF4, 0xF0), 0.7, Qt::SolidLine, Qt::RoundCap, Qt::MiterJoin));
  p.setBrush(QColor(0x14, 0x1C, 0x28));
  p.drawPolygon(hole);

  // Cracks running from the hole to the frame.
  p.save();
  p.setClipRect(pane);
  p.setPen(QPen(QColor(0x3A, 0x2A, 0x10), 0.7, Qt::SolidLine, Qt::RoundCap));
  // Offsets from the hit point. Each crack ends beyond the pane and the clip trims it at the
  // glass: the first stops at y 13.5 - 12 = 1.5, above the pane's top at 5.
  static constexpr QPointF Cracks[][3] = {
      {{0, -5.5}, {-1, -8}, {-2.5, -12}},   {{5.5, -4.8}, {8, -6.5}, {11, -9}},
      {{8, 0.8}, {11, 1.5}, {13, 4}},       {{4.6, 6}, {5.5, 8.5}, {7.5, 11}},
      {{-2.8, 7}, {-4, 9}, {-4.5, 12}},     {{-7.5, 3.2}, {-10, 4.5}, {-13, 4}},
      {{-6.5, -4.4}, {-9, -6}, {-11, -9}},  {{11, 1.5}, {12.5, -1}, {14, -3}}};
  for (const auto& crack : Cracks) {
    QPainterPath line;
    line.moveTo(hit + crack[0]);
    line.lineTo(hit + crack[1]);
    line.lineTo(hit + crack[2]);
    p.drawPath(line);
  }
  p.restore();
}

}  // namespace

void PaintBrokenWindow(QPainter& p) {
  p.setRenderHint(QPainter::Antialiasing);
  // Frame 53 x 45: three bars of 3 pixels around two rows and columns of panes.
  const QRectF frame(9, 2, 53, 45);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0, 0, 0, 60));
  p.drawRect(frame.translated(1.5, 1.5));
  p.setPen(QPen(WoodDark, 1));
  p.setBrush(Wood);
  p.drawRect(frame.adjusted(0.5, 0.5, -0.5, -0.5));

  const QRectF panes[4] = {{12, 5, 22, 18}, {37, 5, 22, 18}, {12, 26, 22, 18}, {37, 26, 22, 18}};
  const QColor colours[4] = {QColor(0x5E, 0xB8, 0xF0), QColor(0xFF, 0xD0, 0x40),
                             QColor(0xE8, 0x4A, 0x4A), QColor(0x9C, 0x6A, 0xD8)};
  for (int i = 0; i < 4; ++i) {
    PaintGlass(p, panes[i], colours[i]);
    // PaintGlass leaves the painter without a pen, so it is set again for every pane. The outline
    // sits half a pixel outside the glass, on the wood.
    p.setPen(QPen(WoodDark, 1));
    p.setBrush(Qt::NoBrush);
    p.drawRect(panes[i].adjusted(-0.5, -0.5, 0.5, 0.5));
  }
  // Only after the glass is laid, which would otherwise cover the hole.
  PaintBreak(p, panes[1]);

  // The sill.
  p.setPen(QPen(WoodDark, 1));
  p.setBrush(QColor(0xB8, 0x80, 0x48));
  p.drawRect(QRectF(6.5, 45.5, 58, 3));
}

void PaintProgram(QPainter& p, int size) {
  p.setRenderHint(QPainter::Antialiasing);
  // From here on everything is in hundredths of the picture's side, the gradient included.
  p.scale(size / 100.0, size / 100.0);

  QLinearGradient ground(0, 0, 0, 100);
  ground.setColorAt(0, QColor(0x22, 0xA0, 0x44));
  ground.setColorAt(1, QColor(0x0A, 0x66, 0x26));
  p.setPen(QPen(QColor(0x06, 0x50, 0x1C), 1.5));
  p.setBrush(ground);
  p.drawRoundedRect(QRectF(2, 2, 96, 96), 20, 20);

  // A fan of three cards held from below; the corner of each shows past the next.
  const int suits[3] = {0, 1, 2};
  const qreal angles[3] = {-22, 0, 22};
  for (int i = 0; i < 3; ++i) {
    p.save();
    // Turns the card about (50, 90), below its lower edge at 74, so the cards spread at the top
    // and stay together at the bottom.
    p.translate(50, 90);
    p.rotate(angles[i]);
    p.translate(-50, -90);
    const QRectF card(30, 20, 40, 54);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 64));
    p.drawRoundedRect(card.translated(1.5, 1.5), 4, 4);
    p.setPen(QPen(QColor(0x33, 0x33, 0x33), 1.2));
    p.setBrush(Qt::white);
    p.drawRoundedRect(card, 4, 4);
    PaintPip(p, suits[i], QPointF(37.5, 28.5), 10);
    PaintPip(p, suits[i], QPointF(62.5, 65.5), 10, true);
    // Only the last card, lying on top, has its middle in full view.
    if (i == 2) PaintPip(p, suits[i], QPointF(50, 47), 22);
    p.restore();
  }
}

}  // namespace vesk::art
