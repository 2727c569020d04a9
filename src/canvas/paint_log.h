// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The drawing of canvases written down as it is done, so that a set of them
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

// Records the canvases made with it; pictures are drawn with an id the log's
// owner can paint them by again. The operations of canvases that take the
// shortcuts are held here and carried out when the canvas is looked at or
// read, all but those that later ones cover wholly; a one-colour rectangle
// covered in part writes only what stays uncovered.
class PaintLog final : public CanvasRecorder {
 public:
  bool Record(const CanvasOp& op, bool held, const QImage& picture) override;
  void Settle(uint8_t index, Canvas& on) override;

  // The picture with this id at the ratio being replayed.
  using PictureSource = std::function<QImage(uint16_t pictureId)>;

  // Paints canvases[i] (the log's canvas number i) again at dpr, from white
  // through every operation still recorded, with the pictures source gives.
  // Their drawing settings stay as they are. When source throws, so does
  // this, and every canvas stays as it was.
  void Replay(int dpr, std::span<Canvas* const> canvases, const PictureSource& source);

  // The ids of the pictures a replay of the first `canvases` canvases draws.
  std::vector<uint16_t> PicturesShown(std::size_t canvases) const;

 private:
  using Kind = CanvasOp::Kind;
  using Op = CanvasOp;
  bool Covers(const Op& op) const;
  // Which operations a replay of the first `canvases` canvases must repeat:
  // not those whose every pixel later drawing writes over before a copy
  // reads it. Also whether each canvas's first white is covered wholly.
  std::vector<char> Shown(std::size_t canvases, std::vector<char>& whiteHidden) const;
  // Drops what nothing left can show. It looks at the whole log, so it waits
  // until the log has doubled.
  void Forget();

  struct Held {
    Op op;
    QImage picture;
  };
  // A logical area: columns l..r-1, rows t..b-1.
  struct Box {
    int l = 0, t = 0, r = 0, b = 0;
    bool Empty() const { return r <= l || b <= t; }
  };

  std::vector<Op> ops_;
  std::vector<std::vector<Held>> held_;  // by canvas index, in order
  // Past this a canvas is settled: what is held stays small whoever looks.
  static constexpr std::size_t MaxHeld = 512;
  // Kept between settles so that one allocates nothing; a copy of the log starts without.
  struct Scratch {
    Scratch() = default;
    Scratch(const Scratch&) {}
    Scratch& operator=(const Scratch&) { return *this; }
    std::vector<Box> covers, pieces, next, rest;
    std::vector<std::pair<uint32_t, uint32_t>> shown;  // per held operation: its pieces, or none
  } scratch_;
  std::vector<QSize> sizes_;  // by canvas index, logical
  std::size_t forgetAt_ = 1024;
};

}  // namespace vesk
