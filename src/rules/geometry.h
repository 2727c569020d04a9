// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where things lie on the table picture, in its logical pixels: the card and
// back sizes, the pack's layers and the trump card, the fan of the draw and
// its hit areas, the penalty-window marks. Plain numbers, no Qt, so the rules,
// the table and the players all read them from here.
#include <cstdint>

namespace vesk {

struct Point {
  int32_t X = 0;
  int32_t Y = 0;
  constexpr bool operator==(const Point&) const = default;
};

// Columns Left..Right-1 and rows Top..Bottom-1 when painted.
struct Rect {
  int32_t Left, Top, Right, Bottom;
  constexpr bool operator==(const Rect&) const = default;
};

// A release hits an area with its edges included, the right and bottom ones too.
constexpr bool Hits(Rect area, int32_t X, int32_t Y) {
  return area.Left <= X && X <= area.Right && area.Top <= Y && Y <= area.Bottom;
}

// A card picture, and the sideways back of the pack and the fan.
inline constexpr int32_t CardWidth = 71, CardHeight = 96;
inline constexpr int32_t BackWidth = 96, BackHeight = 71;
inline constexpr Rect CardRect{0, 0, CardWidth, CardHeight};
constexpr Rect CardAt(Point corner) {
  return {corner.X, corner.Y, corner.X + CardWidth, corner.Y + CardHeight};
}

// The trump card lies face up under the pack.
inline constexpr Point TrumpCardCorner{37, 45};

// Layer n of the pack, counted from the bottom card up (28 the top one after
// the deal). Two layers share a place and each next place lies one pixel
// further left, every second one also one higher; rounded towards minus
// infinity, so the layers below 0 go on to the right and down.
inline constexpr int PackLayers = 29;
constexpr int32_t FloorDiv(int32_t a, int32_t b) { return a / b - (a % b != 0 && a < 0 ? 1 : 0); }
constexpr Point PackLayerCorner(int n) { return {25 - FloorDiv(n, 2), 10 - FloorDiv(n, 4)}; }

// The fan of the draw: FanBacks sideways backs FanStep apart from
// (FanLeft, FanTop), the last one whole. A release on the strips picks by
// column, one on the last back picks pack position 7.
inline constexpr int32_t FanLeft = 25, FanTop = 10, FanStep = 12, FanBacks = 29;
inline constexpr Rect FanStrips{FanLeft, FanTop, FanLeft + FanStep * (FanBacks - 1), FanTop + BackHeight};
inline constexpr Rect FanLastBack{FanStrips.Right, FanTop, FanStrips.Right + BackWidth, FanTop + BackHeight};

// A penalty-window mark, and the top left corner of the i-th one (1-based) of
// a side whose first mark row starts at rowOrigin + (-10, 0): four to a row,
// 80 apart, rows 55 apart.
inline constexpr int32_t WindowMarkWidth = 70, WindowMarkHeight = 50;
constexpr Point WindowMarkCorner(Point rowOrigin, uint16_t i) {
  const int32_t k = static_cast<int32_t>(i) - 1;
  return {rowOrigin.X - 10 + 80 * (k % 4), rowOrigin.Y + 55 * (k / 4)};
}

}  // namespace vesk
