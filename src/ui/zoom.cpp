#include "ui/zoom.h"

#include <algorithm>
#include <cmath>

namespace vesk {

bool IsZoomStep(int percent) {
  return std::find(ZoomSteps.begin(), ZoomSteps.end(), percent) != ZoomSteps.end();
}

std::optional<int> NextZoom(int percent, int direction, const std::function<bool(int)>& allowed) {
  if (direction > 0) {
    for (int step : ZoomSteps)
      if (step > percent && allowed(step)) return step;
  } else if (direction < 0) {
    for (auto it = ZoomSteps.rbegin(); it != ZoomSteps.rend(); ++it)
      if (*it < percent && allowed(*it)) return *it;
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

std::string ZoomStepsText() {
  std::string out;
  for (std::size_t i = 0; i < ZoomSteps.size(); ++i) {
    if (i > 0) out += i + 1 == ZoomSteps.size() ? " and " : ", ";
    out += std::to_string(ZoomSteps[i]);
  }
  return out;
}

}  // namespace vesk
