// SPDX-License-Identifier: GPL-3.0-or-later
// Looks pictures up by name and paints them at the screen's pixel ratio.
#include "card_art/card_art.h"

#include <optional>

#include "rules/geometry.h"
#include "canvas/canvas.h"
#include "card_art/card_art_paint.h"

namespace vesk {

namespace {

// "CARD" + n exactly as the face is named: decimal, no sign, no leading zero.
std::optional<int> FaceNumber(const std::string& name) {
  if (name.rfind("CARD", 0) != 0) return std::nullopt;
  const std::string digits = name.substr(4);
  if (digits.empty() || digits.size() > 2 || (digits.size() == 2 && digits[0] == '0'))
    return std::nullopt;
  int n = 0;
  for (char ch : digits) {
    if (ch < '0' || ch > '9') return std::nullopt;
    n = n * 10 + (ch - '0');
  }
  if (n > 38 || n % 10 > 8) return std::nullopt;
  return n;
}

// An opaque picture on a plain ground; the painter is done before it is handed out.
template <typename Paint>
QImage Picture(int w, int h, int dpr, const QColor& ground, Paint paint) {
  QImage img(w * dpr, h * dpr, QImage::Format_RGB32);
  img.setDevicePixelRatio(dpr);
  img.fill(ground);
  QPainter p(&img);
  paint(p);
  p.end();
  return img;
}

}  // namespace

QImage PaintPicture(const std::string& name, int dpr) {
  if (dpr < 1) return {};
  if (auto n = FaceNumber(name))
    return Picture(CardWidth, CardHeight, dpr, Qt::white,
                   [&](QPainter& p) { art::PaintFace(p, *n / 10, *n % 10 + 6, dpr); });
  if (name == "SKIN0") return Picture(CardWidth, CardHeight, dpr, Qt::white, art::PaintBack);
  if (name == "EMPTY0") return Picture(CardWidth, CardHeight, dpr, Qt::white, art::PaintEmptySlot);
  if (name == "SKINT0") {
    // The pack lies sideways: the upright back, turned a quarter, pixel for pixel.
    QImage turned = PaintPicture("SKIN0", dpr).transformed(QTransform().rotate(90));
    turned.setDevicePixelRatio(dpr);
    return turned;
  }
  if (name == "BRKWIN")
    return Picture(WindowMarkWidth, WindowMarkHeight, dpr, TableGreen, art::PaintBrokenWindow);
  return {};
}

QImage PaintProgramPicture(int size, int dpr) {
  if (size < 1 || dpr < 1) return {};
  // An icon keeps its rounded corners clear, so this one picture has alpha.
  QImage img = art::NewLayer(size, size, dpr);
  QPainter p(&img);
  art::PaintProgram(p, size);
  p.end();
  return img;
}

}  // namespace vesk
