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
#include <string>
#include <utility>
#include <vector>

#include "rules/geometry.h"

namespace vesk {

inline const QColor TableGreen(0x00, 0x80, 0x00);

// On, green is not written where the canvas knows it is green already, a
// picture drawn again where it still lies whole is not copied again, and green
// over such a picture is written only when something looks at it or paints
// over it otherwise; off, every operation writes every pixel it covers. The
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

// Told of a canvas's every operation before it is done.
class CanvasRecorder {
 public:
  virtual void Record(const CanvasOp& op) = 0;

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
  // The picture as every operation so far made it: what is deferred is written first.
  const QImage& Image() {
    WriteDeferred();
    return image_;
  }
  // The same picture, leaving this canvas as it is: a copy with what is
  // deferred written on it, when anything is.
  QImage Image() const;
  // Nothing deferred: no green owed over occluded pictures, no redraw's fills left unmatched.
  bool Settled() const { return !clearDeferred_ && !redrawing_; }

  // Every rule of the shortcuts below that the canvas breaks now, each as
  // "<rule>: <what was found>". It only reads.
  std::vector<std::string> BrokenInvariants() const;

  QColor BrushColor = Qt::white;
  bool BrushSolid = true;
  QColor PenColor = Qt::black;

  // Outline with the pen, interior with the brush when it is solid.
  void Rectangle(int32_t l, int32_t t, int32_t r, int32_t b);
  // Outline only, corners of a 2 x 2 ellipse cut, interior with the brush when solid.
  void RoundRect(int32_t l, int32_t t, int32_t r, int32_t b);
  void SetPixel(int32_t x, int32_t y, const QColor& c);
  // As Image(): what is deferred written first, or read from the copy when const.
  QColor Pixel(int32_t x, int32_t y) {
    WriteDeferred();
    return std::as_const(*this).Pixel(x, y);
  }
  QColor Pixel(int32_t x, int32_t y) const;
  // Opaque: every pixel of the picture replaces the canvas under it. The id
  // is for the recorder, to paint the picture by again.
  void Draw(int32_t x, int32_t y, const QImage& picture, uint16_t pictureId = 0);
  // Copies src's rectangle s onto this canvas's rectangle d (same size).
  // src's deferred writes are made before it is read. On a recorded canvas,
  // src is one of the same recorder's.
  void CopyRect(const Rect& d, Canvas& src, const Rect& s);

  Shortcuts ShortcutsTaken() const { return skip_ ? Shortcuts::On : Shortcuts::Off; }
  // Takes painted's picture, at its ratio, as this canvas's own, keeping its
  // drawing settings and its recorder: for a recorder that painted it again.
  void Repainted(Canvas&& painted);

 private:
  void Record(const CanvasOp& op) const {
    if (recorder_) recorder_->Record(op);
  }
  // Takes its settings as values, once per operation.
  void Shape(bool round, int32_t l, int32_t t, int32_t r, int32_t b, bool solid, QRgb brush, QRgb pen);

  // A logical area: columns l..r-1, rows t..b-1.
  struct Box {
    int l = 0, t = 0, r = 0, b = 0;
    bool Empty() const { return r <= l || b <= t; }
  };
  static bool Inside(const Box& outer, const Box& inner) {
    return outer.l <= inner.l && outer.t <= inner.t && inner.r <= outer.r && inner.b <= outer.b;
  }
  static bool Meet(const Box& a, const Box& b) { return a.l < b.r && b.l < a.r && a.t < b.b && b.t < a.b; }
  static bool Same(const Box& a, const Box& b) { return a.l == b.l && a.t == b.t && a.r == b.r && a.b == b.b; }
  // A row's damage: the columns l..r-1 outside which it is known to be table green.
  struct Span {
    int l = 0, r = 0;
  };

  // A picture drawn whole at a place and still there, but for the small areas
  // filled over it since (its frame), in order; occluded when green was laid over
  // all of it and its clear is deferred.
  struct Placed {
    static constexpr int MaxOver = 8;
    Box area;
    QImage picture;
    qint64 key = 0;  // picture's cacheKey when drawn
    int overs = 0;
    Box over[MaxOver];
    QRgb value[MaxOver] = {};
    bool occluded = false;
  };
  static constexpr std::size_t MaxPlaced = 48;
  // The frame cache: a picture with what was filled over it the last time it
  // was drawn (its frame, relative to its corner), and the two together: drawn
  // anew, the picture costs one copy of that, and the same fills following are
  // left out.
  struct Framed {
    qint64 key = 0;
    int overs = 0;
    Box over[Placed::MaxOver];
    QRgb value[Placed::MaxOver] = {};
    QImage composite;
  };
  static constexpr std::size_t MaxCachedFrames = 48;
  static constexpr qsizetype MaxFrameCacheBytes = 4 << 20;
  // A card at ratio 2 is 108 KB: pictures larger than that get none, so that a
  // zoom's replay at a high ratio pays no copies made ahead, nor their memory.
  static constexpr qsizetype MaxCachedPicture = 128 << 10;
  static constexpr std::size_t None = static_cast<std::size_t>(-1);

  void Fill(int32_t l, int32_t t, int32_t r, int32_t b, QRgb value);
  // Writes value over a logical area of into, an image at ratio dpr.
  static void FillInto(QImage& into, const Box& logical, QRgb value, int dpr);
  // Puts p's picture back into into under the fills after the first `matched`,
  // with those laid over it again.
  static void PutBack(QImage& into, const Placed& p, int matched, int dpr);
  void FillGreen(const Box& area);
  void FillGreenAround(const Box& area);
  void WritePixels(const Box& logical, QRgb value);
  void Damage(const Box& logical);
  static Box Reached(const QRect& device, int dpr);
  // Whether a write reaches every pixel of its area.
  enum class Reach : bool { Part, Whole };
  // What writes: a fill of one colour may lie over a picture as part of its frame.
  enum class Source : bool { Fill, Picture };
  // Keeps the placed pictures true before area is written. Green over whole
  // placed pictures occludes them instead: their clear is deferred and they are
  // left out of the write (occludedHere_).
  enum class Verdict {
    Write,
    LeftOut,      // it repeats what lies there already
    OverPicture,  // a fill inside the picture drawn last, remembered with it
  };
  Verdict BeforeWrite(const Box& area, QRgb value, Reach reach, Source source);
  void Unplace(std::size_t i);
  void WriteDeferred();
  void EndRedraw();
  bool RedrawInPlace(const Box& area, qint64 key);
  const Framed* CachedFrame(qint64 key, const QImage& picture);

  int width_ = 0, height_ = 0, dpr_ = 1;
  CanvasRecorder* recorder_ = nullptr;
  uint8_t index_ = 0;
  bool null_ = true;  // the image could not be made
  // Behind by the deferred writes until something looks at it.
  QImage image_;
  bool skip_ = true;
  std::vector<Span> damage_;  // by logical row
  // The area of the last picture drawn, while every row's damage still holds it.
  Box lastDrawn_;
  // Disjoint: a picture drawn over part of another ends that one's record.
  std::vector<Placed> placed_;
  std::size_t last_ = None;  // the one drawn last, while nothing else was written since
  bool clearDeferred_ = false;  // some placed picture may be occluded
  // The redraw: a picture drawn again over itself with its fills still there: while the same
  // fills follow in the same order they are left out; anything else first puts
  // the picture back under the fills not repeated (matched_ of them were).
  bool redrawing_ = false;
  int matched_ = 0;
  std::vector<Box> occludedHere_;
  // Never more than MaxCachedFrames, nor more bytes than MaxFrameCacheBytes: past that none are added.
  std::vector<Framed> frameCache_;
  qsizetype frameCacheBytes_ = 0;
  // Kept between calls so that green around occluded pictures allocates nothing.
  std::vector<int> rows_;
  std::vector<std::pair<int, int>> cuts_, pieces_;
};

}  // namespace vesk
