#pragma once
// A retained picture and the few drawing operations the table uses, with the
// drawing settings (brush colour, solid or hollow, pen colour) shared between
// operations. Coordinates are logical pixels; a rectangle (l, t, r, b) covers
// columns l..r-1 and rows t..b-1 and pens are one pixel wide. At device pixel
// ratio d every logical pixel is a d x d block of the image, and pictures are
// drawn at full resolution.
#include <QColor>
#include <QImage>
#include <cstdint>
#include <vector>

#include "rules/geometry.h"

namespace vesk {

inline const QColor TableGreen(0x00, 0x80, 0x00);

class Canvas {
 public:
  Canvas() = default;
  // White, unless white is false: then its pixels are undefined until drawn.
  Canvas(int width, int height, int dpr = 1, bool white = true);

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

  // On (the default), green is not written where the canvas knows it is green
  // already; off, every operation writes every pixel it covers. The picture is
  // the same either way.
  void SkipUnchanged(bool on);

 private:
  // A logical area: columns l..r-1, rows t..b-1.
  struct Box {
    int l = 0, t = 0, r = 0, b = 0;
    bool Empty() const { return r <= l || b <= t; }
  };
  // Per logical row, the columns l..r-1 outside which the row is known to be table green.
  struct Span {
    int l = 0, r = 0;
  };

  void Fill(int32_t l, int32_t t, int32_t r, int32_t b, const QColor& c);
  void FillGreen(const Box& area);
  void WritePixels(const Box& logical, QRgb value);
  void Written(const Box& logical);
  static Box Reached(const QRect& device, int dpr);

  int width_ = 0, height_ = 0, dpr_ = 1;
  QImage image_;
  bool skip_ = true;
  std::vector<Span> notGreen_;
  // The area of the last picture drawn, while every row's span still holds it.
  Box lastDrawn_;
};

}  // namespace vesk
