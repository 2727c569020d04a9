// SPDX-License-Identifier: GPL-3.0-or-later
// The rules the canvas's shortcuts rest on, checked from its state. Each
// names the rule it guards, so a failure says which shortcut broke.
#include <algorithm>
#include <string>
#include <vector>

#include "canvas/canvas.h"

namespace vesk {

namespace {
// Checks what the canvas remembers about its image against the image's own pixels and returns a
// line of text for each failure, so an empty list means no broken rule was found. It goes from the
// damage spans to the placed pictures, the redraw in progress and the frame cache. The order
// matters, as early results decide whether later steps may index by row or by fill. Boxes and
// spans are half open and in logical pixels, and are multiplied by dpr_ where device pixels are
// compared.
std::string Text(int l, int t, int r, int b) {
  return "(" + std::to_string(l) + ", " + std::to_string(t) + ", " + std::to_string(r) + ", " +
         std::to_string(b) + ")";
}
}  // namespace

std::vector<std::string> Canvas::BrokenInvariants() const {
  std::vector<std::string> out;
  // Failures are collected rather than ending the run; where one would make later checks unusable,
  // a separate return or continue follows.
  const auto rule = [&out](bool holds, const char* name, const std::string& found) {
    if (!holds) out.push_back(std::string(name) + ": " + found);
  };
  if (null_) return out;
  const QRgb green = TableGreen.rgb();
  const auto box = [](const Box& a) { return Text(a.l, a.t, a.r, a.b); };
  const auto insideCanvas = [this](const Box& a) {
    return 0 <= a.l && a.l <= a.r && a.r <= width_ && 0 <= a.t && a.t <= a.b && a.b <= height_;
  };
  // Whether every row of area lies inside its damage: a deferred clear and a
  // fill that trusts the rows' damage both write only there.
  const auto damaged = [this](const Box& a) {
    // A row passes when its span reaches at least as far as the area on both sides: span 2..10
    // holds an area with l = 3 and r = 9. An area without rows passes.
    for (int y = a.t; y < a.b; ++y) {
      const Span s = damage_[static_cast<std::size_t>(y)];
      if (s.l > a.l || s.r < a.r) return false;
    }
    return true;
  };

  rule(damage_.size() == static_cast<std::size_t>(height_), "one damage span per row",
       std::to_string(damage_.size()) + " for " + std::to_string(height_) + " rows");
  // The loops below index damage_ by row, so a wrong count ends the check here.
  if (damage_.size() != static_cast<std::size_t>(height_)) return out;
  for (int y = 0; y < height_; ++y) {
    const Span s = damage_[static_cast<std::size_t>(y)];
    // Such a span marks a row with no damage, whatever its two values are.
    if (s.l >= s.r) continue;
    rule(0 <= s.l && s.r <= width_, "damage lies inside the canvas",
         "row " + std::to_string(y) + ": " + std::to_string(s.l) + ".." + std::to_string(s.r));
  }
  // Rows known green: outside its damage a row is table green in the image itself.
  for (int y = 0; y < height_ && out.empty(); ++y) {
    // The loop runs only while nothing has been reported, so a span already found out of range is
    // not used here.
    const Span s = damage_[static_cast<std::size_t>(y)];
    for (int dy = 0; dy < dpr_; ++dy) {
      const QRgb* row = reinterpret_cast<const QRgb*>(image_.constScanLine(y * dpr_ + dy));
      for (int x = 0; x < width_ * dpr_; ++x) {
        // With l = 2 and r = 5 at ratio 2, device columns 4 to 9 may hold anything and the rest
        // must be green. A row with no damage must be green throughout.
        const bool known = s.l >= s.r || x < s.l * dpr_ || x >= s.r * dpr_;
        if (known && row[x] != green) {
          rule(false, "a row is table green outside its damage",
               "device pixel (" + std::to_string(x) + ", " + std::to_string(y * dpr_ + dy) + ")");
          // Ends the loop over device rows, and the report just made ends the loop over y, so one
          // bad pixel is named instead of every one.
          dy = dpr_;
          break;
        }
      }
    }
  }
  // The inside test comes first because damaged uses the area's rows as indexes.
  rule(lastDrawn_.Empty() || (insideCanvas(lastDrawn_) && damaged(lastDrawn_)),
       "the picture drawn last lies inside its rows' damage", box(lastDrawn_));

  if (!skip_) {
    rule(placed_.empty() && frameCache_.empty() && lastDrawn_.Empty() && !redrawing_ && !clearDeferred_,
         "without the shortcuts nothing is remembered or deferred",
         std::to_string(placed_.size()) + " placed, " + std::to_string(frameCache_.size()) + " frames");
    return out;
  }

  // Placed pictures.
  rule(placed_.size() <= MaxPlaced, "at most MaxPlaced pictures are placed", std::to_string(placed_.size()));
  for (std::size_t i = 0; i < placed_.size(); ++i) {
    const Placed& p = placed_[i];
    const std::string which = "placed " + std::to_string(i) + " at " + box(p.area);
    rule(insideCanvas(p.area) && !p.area.Empty(), "a placed picture lies inside the canvas", which);
    rule(damaged(p.area), "a placed picture lies inside its rows' damage", which);
    // A QImage's cacheKey changes when its pixels are altered, so an equal key shows that the kept
    // picture is still the one the key was taken from. At ratio 2 an area 3 wide needs a picture 6
    // wide.
    rule(p.picture.cacheKey() == p.key && p.picture.width() == (p.area.r - p.area.l) * dpr_ &&
             p.picture.height() == (p.area.b - p.area.t) * dpr_,
         "a placed picture is the image drawn, at its area's size", which);
    // This holds one way only: a deferred clear does not require an occluded picture.
    rule(!p.occluded || clearDeferred_, "an occluded picture has its clear deferred", which);
    rule(0 <= p.overs && p.overs <= Placed::MaxOver, "a placed picture has at most MaxOver fills over it",
         which + ": " + std::to_string(p.overs));
    for (std::size_t j = i + 1; j < placed_.size(); ++j)
      rule(!Meet(p.area, placed_[j].area), "placed pictures are disjoint",
           which + " and " + std::to_string(j) + " at " + box(placed_[j].area));
    // These failures are already reported; going on would use a bad count or area as an index.
    if (!insideCanvas(p.area) || p.overs < 0 || p.overs > Placed::MaxOver || p.picture.isNull()) continue;
    bool fillsInside = true;
    for (int k = 0; k < p.overs; ++k) fillsInside = fillsInside && Inside(p.area, p.over[k]);
    rule(fillsInside, "the fills over a placed picture lie inside it", which);
    // Pixels are compared as QRgb words, which needs both images in the same format.
    if (!fillsInside || p.picture.format() != image_.format()) continue;
    // What the image holds there, deferred clear or not: the picture with its fills in order.
    bool shows = true;
    for (int y = 0; y < p.picture.height() && shows; ++y) {
      const QRgb* from = reinterpret_cast<const QRgb*>(p.picture.constScanLine(y));
      const QRgb* at = reinterpret_cast<const QRgb*>(image_.constScanLine(p.area.t * dpr_ + y)) + p.area.l * dpr_;
      for (int x = 0; x < p.picture.width() && shows; ++x) {
        QRgb want = from[x];
        // Back to logical pixels, in which the fills are given: with the area at l = 10 and ratio
        // 2, x = 5 lies in column 12.
        const int lx = p.area.l + x / dpr_, ly = p.area.t + y / dpr_;
        // There is no break on a match, because a later fill lies over an earlier one and the last
        // match decides.
        for (int k = 0; k < p.overs; ++k)
          if (Inside(p.over[k], Box{lx, ly, lx + 1, ly + 1})) want = p.value[k];
        shows = at[x] == want;
      }
    }
    rule(shows, "the image shows a placed picture with its fills over it", which);
  }

  // last_ is compared with the size before it is used as an index.
  rule(last_ == None || (last_ < placed_.size() && !placed_[last_].occluded),
       "the picture drawn last is placed and not occluded", std::to_string(last_));
  // The redraw mode.
  if (redrawing_) {
    const bool named = last_ != None && last_ < placed_.size();
    rule(named, "a redraw is of the picture drawn last", "none is");
    // With 3 fills matched_ may be 0, 1 or 2, as 3 would leave nothing to match. A picture with no
    // fills cannot be in a redraw.
    if (named)
      rule(0 <= matched_ && matched_ < placed_[last_].overs, "a redraw has fills left to match",
           std::to_string(matched_) + " of " + std::to_string(placed_[last_].overs));
  }

  // The frame cache.
  rule(frameCache_.size() <= MaxCachedFrames, "at most MaxCachedFrames frames are cached",
       std::to_string(frameCache_.size()));
  qsizetype bytes = 0;
  for (std::size_t i = 0; i < frameCache_.size(); ++i) {
    const Framed& f = frameCache_[i];
    const std::string which = "cached frame " + std::to_string(i);
    // Added before the continue below, so the total covers skipped frames too.
    bytes += f.composite.sizeInBytes();
    rule(f.composite.sizeInBytes() <= MaxCachedPicture, "a cached frame's picture is at most MaxCachedPicture",
         which + ": " + std::to_string(f.composite.sizeInBytes()));
    rule(0 < f.overs && f.overs <= Placed::MaxOver, "a cached frame has 1 to MaxOver fills",
         which + ": " + std::to_string(f.overs));
    for (std::size_t j = i + 1; j < frameCache_.size(); ++j)
      rule(f.key != frameCache_[j].key, "a picture has one cached frame", which);
    if (f.overs <= 0 || f.overs > Placed::MaxOver) continue;
    // A frame's fills are measured from the picture's own corner, unlike those over placed
    // pictures, which use canvas coordinates.
    const Box whole{0, 0, f.composite.width() / dpr_, f.composite.height() / dpr_};
    bool holds = true;
    for (int k = 0; k < f.overs && holds; ++k) {
      const Box& o = f.over[k];
      // Tested before any pixel is read, so the rows and columns below stay inside the composite.
      holds = Inside(whole, o);
      // The last fill over a pixel is what the composite holds there.
      for (int y = o.t * dpr_; holds && y < o.b * dpr_; ++y)
        for (int x = o.l * dpr_; holds && x < o.r * dpr_; ++x) {
          // Where fills 0 and 1 overlap, the pass for fill 0 expects the value of fill 1. Pixels
          // under no fill are not checked.
          QRgb want = f.value[k];
          for (int m = k + 1; m < f.overs; ++m)
            if (Inside(f.over[m], Box{x / dpr_, y / dpr_, x / dpr_ + 1, y / dpr_ + 1})) want = f.value[m];
          holds = reinterpret_cast<const QRgb*>(f.composite.constScanLine(y))[x] == want;
        }
    }
    rule(holds, "a cached frame's picture holds its fills", which);
  }
  // The limit is tested on the fresh sum, which the running counter must also equal.
  rule(bytes == frameCacheBytes_ && bytes <= MaxFrameCacheBytes, "the frame cache's bytes are counted and bounded",
       std::to_string(frameCacheBytes_) + " counted, " + std::to_string(bytes) + " held");
  return out;
}

}  // namespace vesk
