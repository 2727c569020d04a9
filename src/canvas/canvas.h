// SPDX-License-Identifier: GPL-3.0-or-later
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

#include "rules/geometry.h"

namespace vesk {

inline const QColor TableGreen(0x00, 0x80, 0x00);

// On, a recorded canvas hands its operations to its recorder, which carries
// them out when the picture is looked at or read, leaving out what later ones
// cover; off, every operation writes every pixel it covers at once. The
// picture anyone sees is the same either way.
enum class Shortcuts : bool { Off, On };

// One drawing operation as a canvas does it, with the settings it is done with.
struct CanvasOp {
  enum class Kind : uint8_t { Reset, Rectangle, RoundRect, Pixel, Draw, Copy };
  Kind kind;
  uint8_t target;  // the recorder's number of the canvas drawn on
  uint8_t source;  // Copy: of the canvas read
  bool solid;
  QRgb brush, pen;  // Pixel: pen is its colour
  uint16_t picture;
  Rect area;  // Reset: the canvas's size; Draw: x, y and the picture's logical size
  Rect from;  // Copy
};

class Canvas;

// Told of a canvas's every operation before it is done.
class CanvasRecorder {
 public:
  // held: the recorder carries the operation out itself, before anything
  // looks at the canvas; picture is a Draw's. True when it holds enough for
  // the canvas to be settled now.
  virtual bool Record(const CanvasOp& op, bool held, const QImage& picture) = 0;
  // Carries out on `on` what it holds for its canvas number `index`.
  virtual void Settle(uint8_t index, Canvas& on) = 0;

 protected:
  ~CanvasRecorder() = default;
};

class Canvas {
 public:
  Canvas() = default;
  // White, unless white is false: then its pixels are undefined until drawn.
  Canvas(int width, int height, int dpr = 1, bool white = true, Shortcuts shortcuts = Shortcuts::On);
  // The same, recorded: number `index` of recorder's canvases, which hears of
  // its white first (even when white is false, for a caller that covers it
  // wholly before anything reads it) and then of every operation.
  Canvas(CanvasRecorder& recorder, uint8_t index, int width, int height, int dpr = 1, bool white = true,
         Shortcuts shortcuts = Shortcuts::On);

  int Width() const { return width_; }
  int Height() const { return height_; }
  int Dpr() const { return dpr_; }
  // The picture as every operation so far made it. Carrying out what the
  // recorder holds changes nothing anyone can see, so a const canvas does it too.
  const QImage& Image() const {
    const_cast<Canvas&>(*this).Settle();
    return image_;
  }

  QColor BrushColor = Qt::white;
  bool BrushSolid = true;
  QColor PenColor = Qt::black;

  // Outline with the pen, interior with the brush when it is solid.
  void Rectangle(int32_t l, int32_t t, int32_t r, int32_t b);
  // Outline only, corners of a 2 x 2 ellipse cut, interior with the brush when solid.
  void RoundRect(int32_t l, int32_t t, int32_t r, int32_t b);
  void SetPixel(int32_t x, int32_t y, const QColor& c);
  QColor Pixel(int32_t x, int32_t y) const;
  // Opaque: every pixel of the picture replaces the canvas under it. The id
  // is for the recorder, to paint the picture by again.
  void Draw(int32_t x, int32_t y, const QImage& picture, uint16_t pictureId = 0);
  // Copies src's rectangle s onto this canvas's rectangle d (same size). On a
  // recorded canvas, src is one of the same recorder's.
  void CopyRect(const Rect& d, Canvas& src, const Rect& s);

  Shortcuts ShortcutsTaken() const { return held_ ? Shortcuts::On : Shortcuts::Off; }
  // Takes painted's picture, at its ratio, as this canvas's own, keeping its
  // drawing settings and its recorder: for a recorder that painted it again.
  void Repainted(Canvas&& painted);

  // For a recorder: carries out an operation it held, or one colour over an area.
  void Carry(const CanvasOp& op, const QImage& picture);
  void Fill(int32_t l, int32_t t, int32_t r, int32_t b, QRgb value);

 private:
  void Settle() {
    if (recorder_) recorder_->Settle(index_, *this);
  }
  // Whether the recorder holds the operation, which is then not done here.
  bool Held(const CanvasOp& op, const QImage& picture = {}) {
    if (!recorder_) return false;
    if (recorder_->Record(op, held_, picture)) Settle();
    return held_;
  }
  void Shape(bool round, int32_t l, int32_t t, int32_t r, int32_t b, bool solid, QRgb brush, QRgb pen);
  void Blit(int32_t x, int32_t y, const QImage& picture);

  int width_ = 0, height_ = 0, dpr_ = 1;
  CanvasRecorder* recorder_ = nullptr;
  uint8_t index_ = 0;
  bool held_ = false;  // the recorder carries out the operations
  bool null_ = true;   // the image could not be made
  QImage image_;
};

}  // namespace vesk
