// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The pieces our card art is made of. Every painter works in logical pixels;
// the caller's painter carries the device pixel ratio, so the same code paints
// sharp pictures on dense screens.
#include <QColor>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QString>

#include "rules/card.h"

namespace vesk::art {

// Suit signs as outlines in a 100 x 100 box, centre (50, 50).
QPainterPath SuitPath(int suit);
QColor SuitColor(int suit);
bool IsRedSuit(int suit);
// One suit sign of the given width, centred on c, upright or turned.
void PaintPip(QPainter& p, int suit, QPointF c, qreal width, bool turned = false);

// Bold text as a filled outline, fitted into the box: its ink fills the box
// height and is narrowed only when it would not fit the width.
void PaintFittedText(QPainter& p, const QString& text, const QRectF& box, const QColor& colour);

// A transparent layer of w x h logical pixels at the ratio dpr.
QImage NewLayer(int w, int h, int dpr);
// The layer turned half a turn, pixel for pixel.
QImage Turned(const QImage& layer);

// Card face (71 x 96), suit 0..3 and rank 6..14, on a fresh white picture.
void PaintFace(QPainter& p, int suit, int rank, int dpr);
// The court picture of a jack, queen or king into the panel rectangle.
void PaintCourt(QPainter& p, int suit, int rank, const QRect& panel, int dpr);

void PaintBack(QPainter& p);           // 71 x 96
void PaintEmptySlot(QPainter& p);      // 71 x 96
void PaintBrokenWindow(QPainter& p);   // 70 x 50
void PaintProgram(QPainter& p, int size);

}  // namespace vesk::art
