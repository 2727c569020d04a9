// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/zoom.h"

#include <algorithm>
#include <cmath>
#include <iterator>

namespace vesk {

bool IsZoomStep(int percent) {
  return std::find(std::begin(ZoomSteps), std::end(ZoomSteps), percent) != std::end(ZoomSteps);
}

std::optional<int> NextZoom(int percent, int direction, const std::function<bool(int)>& allowed) {
  if (direction > 0) {
    for (const int64_t step : ZoomSteps)
      if (step > percent && allowed(static_cast<int>(step))) return static_cast<int>(step);
  } else if (direction < 0) {
    for (auto it = std::rbegin(ZoomSteps); it != std::rend(ZoomSteps); ++it)
      if (*it < percent && allowed(static_cast<int>(*it))) return static_cast<int>(*it);
  }
  return std::nullopt;
}

int Zoomed(int length, int percent) {
  // Floor of length * percent / 100 + 1/2, exact in integers for either sign.
  const long long twice = 2LL * length * percent + 100;
  return static_cast<int>(twice >= 0 ? twice / 200 : -((-twice + 199) / 200));
}

int TableRatio(int percent, double screenRatio) {
  const double wanted = percent / 100.0 * std::max(1.0, screenRatio);
  // A ratio a hair above a whole one is that whole one, not the next.
  return std::max(1, static_cast<int>(std::ceil(wanted - 1e-6)));
}

}  // namespace vesk
