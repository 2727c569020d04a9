// Placeholder art: plain pictures of the right sizes until the real art lands.
#include "table/card_art.h"

#include <QPainter>

namespace vesk {

namespace {
// RGB32 is the canvas's own format, so Canvas::Draw can copy the rows directly; 71 x 96 at dpr 2
// holds 142 x 192 pixels.
QImage Blank(int w, int h, int dpr, QColor c) {
  QImage img(w * dpr, h * dpr, QImage::Format_RGB32);
  img.setDevicePixelRatio(dpr);
  img.fill(c);
  return img;
}
}  // namespace

QImage PaintPicture(const std::string& name, int dpr) {
  if (name == "SKIN0") return Blank(71, 96, dpr, Qt::blue);
  if (name == "EMPTY0") return Blank(71, 96, dpr, QColor(0, 64, 0));
  if (name == "SKINT0") return Blank(96, 71, dpr, Qt::blue);
  if (name == "BRKWIN") return Blank(70, 50, dpr, Qt::yellow);
  if (name.rfind("CARD", 0) == 0) {
    const int n = std::stoi(name.substr(4));
    // Numbers ending in 9 are gaps: 28 and 30 pass, 29 gives a null image.
    if (n < 0 || n > 38 || n % 10 > 8) return {};
    return Blank(71, 96, dpr, Qt::white);
  }
  // An unknown name gives a null image, which Canvas::Draw ignores.
  return {};
}

QImage PaintProgramPicture(int size, int dpr) { return Blank(size, size, dpr, Qt::darkGreen); }

}  // namespace vesk
