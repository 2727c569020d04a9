// SPDX-License-Identifier: GPL-3.0-or-later
// Jack, queen and king: a framed panel with a double-ended figure, so the card
// reads the same whichever way up it is held.
#include <cmath>

#include "card_art/card_art_paint.h"

namespace vesk::art {

namespace {

const QColor Ink(0x2A, 0x22, 0x1E);
const QColor Gold(0xE9, 0xB8, 0x32);
const QColor GoldDark(0xA8, 0x7A, 0x12);
const QColor Skin(0xF7, 0xD5, 0xB0);
const QColor Cream(0xFC, 0xF5, 0xE1);
const QColor Red(0xC4, 0x22, 0x2A);
const QColor Blue(0x23, 0x4E, 0x9E);
const QColor Ermine(0xFA, 0xFA, 0xF6);

struct Palette {
  QColor robe, trim;
};

// Red suits dress in red with blue, black suits in blue with red.
Palette PaletteOf(int suit) { return IsRedSuit(suit) ? Palette{Red, Blue} : Palette{Blue, Red}; }

void Fill(QPainter& p, const QPainterPath& path, const QColor& fill, qreal line = 0.6) {
  p.setPen(QPen(Ink, line, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.setBrush(fill);
  p.drawPath(path);
}

QPainterPath Ellipse(qreal cx, qreal cy, qreal rx, qreal ry) {
  QPainterPath e;
  e.addEllipse(QPointF(cx, cy), rx, ry);
  return e;
}

constexpr qreal Cx = 20.5;  // the figure's axis within the 41-wide half

void PaintRobe(QPainter& p, const Palette& pal, int rank) {
  QPainterPath robe;
  robe.moveTo(8, 38.5);
  robe.lineTo(9.5, 27.5);
  robe.quadTo(10.5, 23.3, 15.5, 22.5);
  robe.lineTo(25.5, 22.5);
  robe.quadTo(30.5, 23.3, 31.5, 27.5);
  robe.lineTo(33, 38.5);
  robe.closeSubpath();
  Fill(p, robe, pal.robe);

  // Hems in gold down both sides of the robe.
  p.setPen(QPen(Gold, 1.1));
  p.drawLine(QPointF(10.6, 29), QPointF(9.4, 38.5));
  p.drawLine(QPointF(30.4, 29), QPointF(31.6, 38.5));

  // The front band: ermine for the king, gold for the others.
  QPainterPath band;
  band.addRect(QRectF(Cx - 2.6, 24, 5.2, 14.5));
  Fill(p, band, rank == King ? Ermine : Gold, 0.5);
  p.setPen(Qt::NoPen);
  p.setBrush(rank == King ? Ink : GoldDark);
  for (qreal y : {27.0, 30.5, 34.0}) p.drawEllipse(QPointF(Cx, y), 0.7, 0.7);

  // The right arm bent across the waist, the left one raised to hold the staff.
  QPainterPath across;
  across.moveTo(26, 23.2);
  across.quadTo(31.5, 24.5, 31.8, 30);
  across.lineTo(31, 35.5);
  across.quadTo(27, 37, 22.5, 35.5);
  across.lineTo(23.5, 32);
  across.quadTo(26.5, 32.5, 27.5, 31.5);
  across.lineTo(26.5, 27);
  across.closeSubpath();
  Fill(p, across, pal.trim);
  Fill(p, Ellipse(22.3, 33.8, 1.7, 1.6), Skin, 0.5);

  QPainterPath raised;
  raised.moveTo(15, 23.2);
  raised.quadTo(10, 24, 8.5, 27);
  raised.lineTo(6.5, 30.5);
  raised.lineTo(10, 32.5);
  raised.lineTo(13.5, 28);
  raised.closeSubpath();
  Fill(p, raised, pal.trim);

  // Collar.
  QPainterPath collar;
  collar.moveTo(Cx - 7, 22.8);
  collar.quadTo(Cx, 28, Cx + 7, 22.8);
  collar.quadTo(Cx, 24.8, Cx - 7, 22.8);
  collar.closeSubpath();
  Fill(p, collar, rank == Queen ? Ermine : Gold);
}

// The hand on the staff is drawn last, so it grips it.
void PaintHand(QPainter& p) { Fill(p, Ellipse(7, 30.2, 1.9, 1.7), Skin, 0.5); }

void PaintFaceAndHair(QPainter& p, int rank) {
  if (rank == Queen) {
    // Long hair falling behind the shoulders.
    QPainterPath hair;
    hair.moveTo(Cx - 5.5, 12);
    hair.quadTo(Cx - 8.5, 20, Cx - 7.5, 25);
    hair.lineTo(Cx + 7.5, 25);
    hair.quadTo(Cx + 8.5, 20, Cx + 5.5, 12);
    hair.closeSubpath();
    Fill(p, hair, QColor(0x8A, 0x52, 0x22));
  } else if (rank == Jack) {
    // The jack's hair, cut round at the level of his mouth.
    QPainterPath bob;
    bob.moveTo(Cx - 6, 19.5);
    bob.quadTo(Cx - 7, 9.5, Cx, 9.5);
    bob.quadTo(Cx + 7, 9.5, Cx + 6, 19.5);
    bob.closeSubpath();
    Fill(p, bob, QColor(0xD0, 0x8A, 0x2A));
  }
  QPainterPath neck;
  neck.addRect(QRectF(Cx - 2, 19, 4, 4));
  Fill(p, neck, Skin, 0.5);
  Fill(p, Ellipse(Cx, 16, 4.6, 5.4), Skin);

  // Eyes, nose and mouth: a few strokes are enough at this size.
  p.setPen(Qt::NoPen);
  p.setBrush(Ink);
  p.drawEllipse(QPointF(Cx - 1.8, 15.3), 0.6, 0.6);
  p.drawEllipse(QPointF(Cx + 1.8, 15.3), 0.6, 0.6);
  p.setPen(QPen(Ink, 0.5, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(QPointF(Cx, 15.8), QPointF(Cx - 0.5, 17.6));
  p.setPen(QPen(QColor(0xB0, 0x30, 0x30), 0.7, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(QPointF(Cx - 1.1, 19), QPointF(Cx + 1.1, 19));

  if (rank == King) {
    // The king's beard and moustache.
    QPainterPath beard;
    beard.moveTo(Cx - 4.6, 16.5);
    beard.quadTo(Cx - 4.2, 23.5, Cx, 25);
    beard.quadTo(Cx + 4.2, 23.5, Cx + 4.6, 16.5);
    beard.quadTo(Cx + 3, 20.5, Cx, 20.2);
    beard.quadTo(Cx - 3, 20.5, Cx - 4.6, 16.5);
    beard.closeSubpath();
    Fill(p, beard, QColor(0xC9, 0xC4, 0xBA), 0.5);
    QPainterPath moustache;
    moustache.moveTo(Cx - 2.8, 18.9);
    moustache.quadTo(Cx, 17.6, Cx + 2.8, 18.9);
    moustache.quadTo(Cx, 18.6, Cx - 2.8, 18.9);
    Fill(p, moustache, QColor(0xC9, 0xC4, 0xBA), 0.4);
  }
}

void PaintHeadwear(QPainter& p, const Palette& pal, int rank) {
  if (rank == King) {
    // A crown with three points and a jewel.
    QPainterPath crown;
    crown.moveTo(Cx - 5.5, 12);
    crown.lineTo(Cx - 6.5, 4.5);
    crown.lineTo(Cx - 3, 8);
    crown.lineTo(Cx, 3);
    crown.lineTo(Cx + 3, 8);
    crown.lineTo(Cx + 6.5, 4.5);
    crown.lineTo(Cx + 5.5, 12);
    crown.closeSubpath();
    Fill(p, crown, Gold);
    p.setPen(QPen(Ink, 0.4));
    p.setBrush(Gold);
    for (qreal x : {Cx - 6.5, Cx, Cx + 6.5}) p.drawEllipse(QPointF(x, x == Cx ? 2.8 : 4.3), 1, 1);
    p.setBrush(pal.trim);
    p.drawEllipse(QPointF(Cx, 9.8), 1.2, 1.2);
  } else if (rank == Queen) {
    // A low crown of rounded points.
    QPainterPath crown;
    crown.moveTo(Cx - 5, 11.5);
    crown.lineTo(Cx - 5, 8);
    for (int i = 0; i < 4; ++i) {
      const qreal x0 = Cx - 5 + i * 2.5;
      crown.quadTo(x0 + 1.25, 3.8, x0 + 2.5, 8);
    }
    crown.lineTo(Cx + 5, 11.5);
    crown.closeSubpath();
    Fill(p, crown, Gold);
    p.setPen(Qt::NoPen);
    p.setBrush(pal.robe);
    p.drawEllipse(QPointF(Cx, 9.6), 1, 1);
  } else {
    // A soft cap with a feather.
    QPainterPath cap;
    cap.moveTo(Cx - 6.5, 12);
    cap.quadTo(Cx - 6, 4.5, Cx + 1, 5.5);
    cap.quadTo(Cx + 7, 6.5, Cx + 6.5, 12);
    cap.closeSubpath();
    Fill(p, cap, pal.trim);
    QPainterPath brim;
    brim.addRect(QRectF(Cx - 6.5, 10.5, 13, 2));
    Fill(p, brim, Gold, 0.5);
    QPainterPath feather;
    feather.moveTo(Cx + 2, 6);
    feather.quadTo(Cx + 7, 0.5, Cx + 10.5, 1.5);
    feather.quadTo(Cx + 7, 3.5, Cx + 3.5, 7.5);
    feather.closeSubpath();
    Fill(p, feather, Ermine, 0.45);
  }
}

// What each figure holds at its side: a sceptre, a flower, a halberd.
void PaintAttribute(QPainter& p, const Palette& pal, int rank) {
  const qreal x = 6;
  if (rank == King) {
    p.setPen(QPen(Ink, 2.2, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(x, 8), QPointF(x, 38.5));
    p.setPen(QPen(Gold, 1.3, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(x, 8), QPointF(x, 38.5));
    Fill(p, Ellipse(x, 6, 2.3, 2.3), Gold, 0.5);
    p.setPen(QPen(Ink, 0.5));
    p.drawLine(QPointF(x, 2.2), QPointF(x, 3.8));
    p.drawLine(QPointF(x - 0.9, 3), QPointF(x + 0.9, 3));
  } else if (rank == Queen) {
    p.setPen(QPen(QColor(0x2E, 0x7D, 0x32), 0.9, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    QPainterPath stem;
    stem.moveTo(x - 2, 30);
    stem.quadTo(x + 1, 24, x, 17);
    p.drawPath(stem);
    p.setPen(QPen(Ink, 0.4));
    p.setBrush(pal.robe);
    for (int i = 0; i < 5; ++i) {
      const qreal a = i * 2 * M_PI / 5 - M_PI / 2;
      p.drawEllipse(QPointF(x + 2.1 * std::cos(a), 15.5 + 2.1 * std::sin(a)), 1.5, 1.5);
    }
    p.setBrush(Gold);
    p.drawEllipse(QPointF(x, 15.5), 1.1, 1.1);
  } else {
    p.setPen(QPen(Ink, 1.8, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(x, 6), QPointF(x, 38.5));
    p.setPen(QPen(QColor(0x9A, 0x6A, 0x3A), 1, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(x, 6), QPointF(x, 38.5));
    QPainterPath blade;
    blade.moveTo(x, 1.5);
    blade.lineTo(x + 1.6, 6.5);
    blade.quadTo(x + 5, 7.5, x + 4.5, 11.5);
    blade.quadTo(x + 2, 9.5, x, 10);
    blade.lineTo(x - 1.6, 6.5);
    blade.closeSubpath();
    Fill(p, blade, QColor(0xD8, 0xDC, 0xE2), 0.5);
  }
}

QImage Half(int suit, int rank, int w, int h, int dpr) {
  QImage layer = NewLayer(w, h, dpr);
  QPainter p(&layer);
  p.setRenderHint(QPainter::Antialiasing);
  const Palette pal = PaletteOf(suit);
  PaintAttribute(p, pal, rank);
  PaintRobe(p, pal, rank);
  PaintFaceAndHair(p, rank);
  PaintHeadwear(p, pal, rank);
  PaintHand(p);
  PaintPip(p, suit, QPointF(35.5, 7), 7.5);
  p.end();
  return layer;
}

}  // namespace

void PaintCourt(QPainter& p, int suit, int rank, const QRect& panel, int dpr) {
  p.save();
  p.setPen(Qt::NoPen);
  p.setBrush(Cream);
  p.drawRect(panel);
  const int half = panel.height() / 2;
  const QImage top = Half(suit, rank, panel.width(), half, dpr);
  p.drawImage(panel.topLeft(), top);
  p.drawImage(QPoint(panel.left(), panel.top() + half), Turned(top));

  // A one-pixel frame on the panel's edge pixels, sharp at any ratio.
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(SuitColor(suit), 1));
  p.drawRect(QRectF(panel).adjusted(0.5, 0.5, -0.5, -0.5));
  p.restore();
}

}  // namespace vesk::art
