// SPDX-License-Identifier: GPL-3.0-or-later
// The four suit signs, drawn as curves so they stay smooth at any size, and
// the text helper shared by indices and court letters.
#include <QFont>
#include <QHash>
#include <algorithm>

#include "card_art/card_art_paint.h"

namespace vesk::art {

namespace {

QPainterPath Spade() {
  QPainterPath s;
  s.moveTo(50, 2);
  s.cubicTo(40, 20, 2, 36, 2, 60);
  s.cubicTo(2, 76, 14, 84, 27, 84);
  s.cubicTo(36, 84, 43, 79, 46, 72);
  s.cubicTo(45, 84, 40, 93, 30, 98);
  s.lineTo(70, 98);
  s.cubicTo(60, 93, 55, 84, 54, 72);
  s.cubicTo(57, 79, 64, 84, 73, 84);
  s.cubicTo(86, 84, 98, 76, 98, 60);
  s.cubicTo(98, 36, 60, 20, 50, 2);
  s.closeSubpath();
  return s;
}

QPainterPath Heart() {
  QPainterPath h;
  h.moveTo(50, 24);
  h.cubicTo(46, 10, 37, 4, 27, 4);
  h.cubicTo(12, 4, 2, 16, 2, 32);
  h.cubicTo(2, 56, 30, 72, 50, 96);
  h.cubicTo(70, 72, 98, 56, 98, 32);
  h.cubicTo(98, 16, 88, 4, 73, 4);
  h.cubicTo(63, 4, 54, 10, 50, 24);
  h.closeSubpath();
  return h;
}

QPainterPath Club() {
  QPainterPath c;
  c.setFillRule(Qt::WindingFill);
  c.addEllipse(QPointF(50, 26), 22, 22);
  c.addEllipse(QPointF(25, 58), 22, 22);
  c.addEllipse(QPointF(75, 58), 22, 22);
  c.addEllipse(QPointF(50, 52), 12, 12);
  QPainterPath stem;
  stem.moveTo(45, 56);
  stem.cubicTo(44, 78, 40, 91, 30, 98);
  stem.lineTo(70, 98);
  stem.cubicTo(60, 91, 56, 78, 55, 56);
  stem.closeSubpath();
  c.addPath(stem.toReversed());  // wound as the circles are, so the overlap stays filled
  return c;
}

QPainterPath Diamond() {
  QPainterPath d;
  d.moveTo(50, 2);
  d.quadTo(62, 32, 88, 50);
  d.quadTo(62, 68, 50, 98);
  d.quadTo(38, 68, 12, 50);
  d.quadTo(38, 32, 50, 2);
  d.closeSubpath();
  return d;
}

// The outline of a text at pixel size 100, kept: nine labels serve the 36
// faces, and laying out a text costs more than filling its outline. Kept per
// thread, as the suits are: at a new ratio faces are also painted on other
// threads, and a path's copies share a cache.
QPainterPath TextOutline(const QString& text) {
  static thread_local QHash<QString, QPainterPath> outlines;
  auto it = outlines.find(text);
  if (it != outlines.end()) return *it;
  QFont font;
  font.setFamilies({"DejaVu Sans", "Liberation Sans", "FreeSans", "sans-serif"});
  font.setPixelSize(100);
  font.setBold(true);
  font.setHintingPreference(QFont::PreferNoHinting);
  QPainterPath path;
  path.addText(0, 0, font, text);
  outlines.insert(text, path);
  return path;
}

}  // namespace

QPainterPath SuitPath(int suit) {
  // Made once per thread: every picture reuses the same four outlines, and
  // drawing a path fills a cache its copies share, so threads keep their own.
  static thread_local const QPainterPath paths[4] = {Spade(), Heart(), Club(), Diamond()};
  return paths[suit & 3];
}

bool IsRedSuit(int suit) { return suit == 1 || suit == 3; }

QColor SuitColor(int suit) { return IsRedSuit(suit) ? QColor(0xCC, 0x10, 0x1C) : QColor(0x16, 0x16, 0x1A); }

void PaintPip(QPainter& p, int suit, QPointF c, qreal width, bool turned) {
  p.save();
  p.translate(c);
  if (turned) p.rotate(180);
  p.scale(width / 100.0, width / 100.0);
  p.translate(-50, -50);
  p.setPen(Qt::NoPen);
  p.setBrush(SuitColor(suit));
  p.drawPath(SuitPath(suit));
  p.restore();
}

void PaintFittedText(QPainter& p, const QString& text, const QRectF& box, const QColor& colour) {
  const QPainterPath path = TextOutline(text);
  const QRectF ink = path.boundingRect();
  if (ink.isEmpty()) return;
  // Fit the ink itself, so "J" and "Q", which reach below the line, stay in the box.
  const qreal scaleY = box.height() / ink.height();
  const qreal scaleX = std::min(scaleY, box.width() / ink.width());
  p.save();
  p.translate(box.center().x() - ink.center().x() * scaleX, box.center().y() - ink.center().y() * scaleY);
  p.scale(scaleX, scaleY);
  p.setPen(Qt::NoPen);
  p.setBrush(colour);
  p.drawPath(path);
  p.restore();
}

QImage NewLayer(int w, int h, int dpr) {
  QImage layer(w * dpr, h * dpr, QImage::Format_ARGB32_Premultiplied);
  layer.setDevicePixelRatio(dpr);
  layer.fill(Qt::transparent);
  return layer;
}

QImage Turned(const QImage& layer) {
  QImage t = layer.mirrored(true, true);
  t.setDevicePixelRatio(layer.devicePixelRatio());
  return t;
}

}  // namespace vesk::art
