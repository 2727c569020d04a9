// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Canvases whose drawing is written down as it is done, so that a set of them
// can be painted again at another device pixel ratio exactly as if it had
// been painted at that ratio from the start. The table's pictures are
// retained, never redrawn from the game, and the window's zoom changes their
// ratio in the middle of a game.
//
// Canvases that copy from one another (the table and the pieces saved from
// under its cards) share one log: a copy needs its source as it was at that
// moment, so the log keeps their drawing in one order. It forgets drawing that
// later drawing has covered wholly before anything read it, so it stays about
// one deal long.
#include <QColor>
#include <QImage>

#include <cstdint>
#include <functional>
#include <span>
#include <utility>
#include <vector>

#include "canvas/canvas.h"

namespace vesk {

class PaintLog;

// A Canvas with the same operations, each recorded in its log before it is
// done. Pictures are drawn with an id the log's owner can paint them by again.
class RecordedCanvas {
 public:
  RecordedCanvas() = default;
  // A white canvas, number `index` of the log's canvases. Not white when
  // white is false, for a caller that covers it wholly before anything reads
  // it; the log still holds the white, as replays paint it. The shortcuts
  // are kept when the canvas is painted again.
  RecordedCanvas(PaintLog& log, uint8_t index, int width, int height, int dpr = 1, bool white = true,
                 Shortcuts shortcuts = Shortcuts::On);

  int Width() const { return canvas_.Width(); }
  int Height() const { return canvas_.Height(); }
  int Dpr() const { return canvas_.Dpr(); }
  const QImage& Image() { return canvas_.Image(); }
  QImage Image() const { return std::as_const(canvas_).Image(); }
  // Reading as a plain canvas is harmless; drawing on one would go unrecorded.
  operator const Canvas&() const { return canvas_; }

  // Shared drawing settings, as on a Canvas.
  QColor BrushColor = Qt::white;
  bool BrushSolid = true;
  QColor PenColor = Qt::black;

  void Rectangle(int32_t l, int32_t t, int32_t r, int32_t b);
  void RoundRect(int32_t l, int32_t t, int32_t r, int32_t b);
  void SetPixel(int32_t x, int32_t y, const QColor& c);
  QColor Pixel(int32_t x, int32_t y) { return canvas_.Pixel(x, y); }
  QColor Pixel(int32_t x, int32_t y) const { return std::as_const(canvas_).Pixel(x, y); }
  // picture is the one with this id at the canvas's ratio.
  void Draw(int32_t x, int32_t y, const QImage& picture, uint16_t pictureId);
  void CopyRect(const Rect& d, RecordedCanvas& src, const Rect& s);

 private:
  friend class PaintLog;
  void Settle();  // hands the shared settings to the canvas
  void Outline(bool round, const Rect& r);
  Canvas canvas_;
  PaintLog* log_ = nullptr;
  uint8_t index_ = 0;
  Shortcuts shortcuts_ = Shortcuts::On;
};

class PaintLog {
 public:
  // The picture with this id at the ratio being replayed.
  using PictureSource = std::function<QImage(uint16_t pictureId)>;

  // Paints canvases[i] (the log's canvas number i) again at dpr, from white
  // through every operation still recorded, with the pictures source gives.
  // Their drawing settings stay as they are. When source throws, so does
  // this, and every canvas stays as it was.
  void Replay(int dpr, std::span<RecordedCanvas* const> canvases, const PictureSource& source);

  // The ids of the pictures a replay of the first `canvases` canvases draws.
  std::vector<uint16_t> PicturesShown(std::size_t canvases) const;

  // Operations kept now; what Replay repeats.
  std::size_t Size() const { return ops_.size(); }

 private:
  friend class RecordedCanvas;
  enum class Kind : uint8_t { Reset, Rectangle, RoundRect, Pixel, Draw, Copy };
  struct Op {
    Kind kind;
    uint8_t target;
    uint8_t source;  // Copy
    bool solid;
    QRgb brush, pen;  // Pixel: pen is its colour
    uint16_t picture;
    Rect area;  // Draw: x, y and its logical size
    Rect from;  // Copy
  };
  void Add(const Op& op) {
    ops_.push_back(op);
    if (ops_.size() >= forgetAt_) Forget();
  }
  bool Covers(const Op& op) const;
  // Which operations a replay of the first `canvases` canvases must repeat:
  // not those whose every pixel later drawing writes over before a copy
  // reads it. Also whether each canvas's first white is covered wholly.
  std::vector<char> Shown(std::size_t canvases, std::vector<char>& whiteHidden) const;
  // Drops what nothing left can show. It looks at the whole log, so it waits
  // until the log has doubled.
  void Forget();

  std::vector<Op> ops_;
  std::vector<QSize> sizes_;  // by canvas index, logical
  std::size_t forgetAt_ = 1024;
};

}  // namespace vesk
