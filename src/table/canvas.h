#pragma once
// A retained picture and the few drawing operations the table uses, with the
// drawing settings (brush colour, solid or hollow, pen colour) shared between
// operations. Coordinates are logical pixels; a rectangle (l, t, r, b) covers
// columns l..r-1 and rows t..b-1 and pens are one pixel wide. At device pixel
// ratio d every logical pixel is a d x d block of the image, and pictures are
// drawn at full resolution.
#include <QColor>
#include <QImage>

#include "rules/geometry.h"

namespace vesk {

inline const QColor TableGreen(0x00, 0x80, 0x00);

class Canvas {
 public:
  Canvas() = default;
  Canvas(int width, int height, int dpr = 1);

  int Width() const { return width_; }
  int Height() const { return height_; }
  int Dpr() const { return dpr_; }
  const QImage& Image() const { return image_; }

  QColor BrushColor = Qt::white;
  bool BrushSolid = true;
  QColor PenColor = Qt::black;

  // Outline with the pen, interior with the brush when it is solid.
  void Rectangle(int32_t l, int32_t t, int32_t r, int32_t b);
  // Outline only, corners of a 2 x 2 ellipse cut, interior with the brush when solid.
  void RoundRect(int32_t l, int32_t t, int32_t r, int32_t b);
  void SetPixel(int32_t x, int32_t y, const QColor& c);
  QColor Pixel(int32_t x, int32_t y) const;
  // Opaque: every pixel of the picture replaces the canvas under it.
  void Draw(int32_t x, int32_t y, const QImage& picture);
  // Copies src's rectangle s onto this canvas's rectangle d (same size).
  void CopyRect(const Rect& d, const Canvas& src, const Rect& s);

 private:
  void Fill(int32_t l, int32_t t, int32_t r, int32_t b, const QColor& c);
  int width_ = 0, height_ = 0, dpr_ = 1;
  QImage image_;
};

}  // namespace vesk
