// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The window's zoom: the steps it offers, the size of things at a step and the
// pixel ratio the table is painted at for it. The client area at a step is
// the table's 522 x 410 times the step, in whole logical pixels.
#include <functional>
#include <optional>
#include <string>

#include "settings/settings_store.h"

namespace vesk {

inline constexpr int64_t ZoomSteps[] = {100, 150, 200, 250, 300};  // percent, smallest first
inline constexpr SettingKey ZoomKey{"", "Zoom", 100, 300, 100, ZoomSteps};

bool IsZoomStep(int percent);

// The nearest step above (direction > 0) or below (direction < 0) percent
// that allowed takes, or nothing.
std::optional<int> NextZoom(int percent, int direction, const std::function<bool(int)>& allowed);

// A length or an edge of the table at percent: 16 at 150 % is 24, and 137 is
// 206 (halves round up), so things that touch at 100 % touch at every step.
int Zoomed(int length, int percent);

// The whole pixel ratio the table is painted at: zoom times the screen's
// ratio, rounded up where it is fractional (the picture is then shown a
// little smaller, smoothly).
int TableRatio(int percent, double screenRatio);

}  // namespace vesk
