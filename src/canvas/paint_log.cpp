// SPDX-License-Identifier: GPL-3.0-or-later
#include "canvas/paint_log.h"

#include <QRegion>

#include <algorithm>

namespace vesk {

bool PaintLog::Record(const Op& op, bool held, const QImage& picture) {
  if (op.kind == Kind::Reset) {
    if (sizes_.size() <= op.target) sizes_.resize(op.target + 1u);
    sizes_[op.target] = QSize(op.area.Right, op.area.Bottom);
    if (held_.size() <= op.target) held_.resize(op.target + 1u);
    held_[op.target].clear();
  }
  ops_.push_back(op);
  if (ops_.size() >= forgetAt_) Forget();
  if (!held) return false;
  held_[op.target].push_back({op, picture});
  return held_[op.target].size() >= MaxHeld;
}

namespace {
constexpr uint32_t Whole = 0xFFFFFFFFu;
// Past this many pieces a one-colour rectangle is written whole.
constexpr std::size_t MaxPieces = 16;
}  // namespace

void PaintLog::Settle(uint8_t index, Canvas& on) {
  if (index >= held_.size() || held_[index].empty()) return;
  std::vector<Held>& held = held_[index];
  auto& [covers, pieces, next, rest, shown] = scratch_;
  const int dpr = on.Dpr();
  const Box canvas{0, 0, on.Width(), on.Height()};
  const auto clip = [&canvas](Box a) {
    return Box{std::max(a.l, canvas.l), std::max(a.t, canvas.t), std::min(a.r, canvas.r), std::min(a.b, canvas.b)};
  };
  // Backwards: what later operations surely write hides what earlier ones would.
  covers.clear();
  pieces.clear();
  shown.assign(held.size(), {0, 0});
  for (std::size_t i = held.size(); i-- > 0;) {
    const Op& op = held[i].op;
    const Rect& a = op.area;
    Box reach{a.Left, a.Top, a.Right, a.Bottom}, surely{};
    if (op.kind == Kind::Draw) {
      // A picture of no whole logical pixels reaches into its last ones.
      const QImage& p = held[i].picture;
      reach = Box{a.Left, a.Top, a.Left + (p.width() + dpr - 1) / dpr, a.Top + (p.height() + dpr - 1) / dpr};
      surely = Box{a.Left, a.Top, a.Left + p.width() / dpr, a.Top + p.height() / dpr};
    } else if (op.kind == Kind::Pixel || (op.kind == Kind::Rectangle && op.solid)) {
      surely = reach;
    } else if (op.kind == Kind::RoundRect && op.solid) {
      surely = Box{a.Left + 1, a.Top + 1, a.Right - 1, a.Bottom - 1};
    }
    reach = clip(reach);
    if (reach.Empty()) continue;
    // What stays of reach outside the covers.
    next.assign(1, reach);
    bool cut = false;
    for (const Box& c : covers) {
      if (c.l >= reach.r || reach.l >= c.r || c.t >= reach.b || reach.t >= c.b) continue;
      if (!cut && c.l <= reach.l && c.t <= reach.t && reach.r <= c.r && reach.b <= c.b) {
        next.clear();  // inside one cover
        break;
      }
      cut = true;
      rest.clear();
      for (const Box& p : next) {
        if (c.l >= p.r || p.l >= c.r || c.t >= p.b || p.t >= c.b) {
          rest.push_back(p);
          continue;
        }
        // Up to four pieces of p around c: above, below, left, right.
        if (p.t < c.t) rest.push_back({p.l, p.t, p.r, c.t});
        if (c.b < p.b) rest.push_back({p.l, c.b, p.r, p.b});
        const int t = std::max(p.t, c.t), b = std::min(p.b, c.b);
        if (p.l < c.l) rest.push_back({p.l, t, c.l, b});
        if (c.r < p.r) rest.push_back({c.r, t, p.r, b});
      }
      next.swap(rest);
      if (next.empty()) break;
    }
    if (next.empty()) continue;  // hidden
    const bool oneColour = op.kind == Kind::Rectangle && op.solid && op.brush == op.pen;
    if (cut && oneColour && next.size() <= MaxPieces) {
      shown[i] = {static_cast<uint32_t>(pieces.size()), static_cast<uint32_t>(next.size())};
      pieces.insert(pieces.end(), next.begin(), next.end());
    } else {
      shown[i] = {Whole, 0};
    }
    surely = clip(surely);
    // Small covers hide little and cost every earlier operation a test.
    if (surely.r - surely.l >= 4 && surely.b - surely.t >= 4) covers.push_back(surely);
  }
  for (std::size_t i = 0; i < held.size(); ++i) {
    const auto [first, count] = shown[i];
    if (first == Whole) {
      on.Carry(held[i].op, held[i].picture);
    } else {
      for (uint32_t k = first; k < first + count; ++k)
        on.Fill(pieces[k].l, pieces[k].t, pieces[k].r, pieces[k].b, held[i].op.pen);
    }
  }
  held.clear();
}

bool PaintLog::Covers(const Op& op) const {
  const QSize size = sizes_[op.target];
  const bool whole = op.area.Left <= 0 && op.area.Top <= 0 && op.area.Right >= size.width() &&
                     op.area.Bottom >= size.height();
  switch (op.kind) {
    case Kind::Reset: return true;
    case Kind::Rectangle: return whole && op.solid;  // a hollow one leaves the inside
    case Kind::Draw:
    case Kind::Copy: return whole;  // both are opaque
    case Kind::RoundRect:            // its corners stay
    case Kind::Pixel: return false;
  }
  return false;
}

void PaintLog::Forget() {
  // Backwards from now: a canvas's drawing is needed until an operation that
  // covers it wholly, unless a copy still to come reads it. Once no canvas
  // needs any, nothing before is kept.
  std::vector<char> needed(sizes_.size(), 1);
  std::size_t needing = needed.size();
  std::vector<char> keep(ops_.size(), 0);
  std::size_t first = ops_.size();
  for (std::size_t i = ops_.size(); i-- > 0 && needing > 0;) {
    const Op& op = ops_[i];
    first = i;
    if (!needed[op.target]) continue;
    keep[i] = 1;
    if (Covers(op)) {
      needed[op.target] = 0;
      --needing;
    }
    if (op.kind == Kind::Copy && !needed[op.source]) {
      needed[op.source] = 1;
      ++needing;
    }
  }
  std::size_t out = 0;
  for (std::size_t i = first; i < ops_.size(); ++i)
    if (keep[i]) ops_[out++] = ops_[i];
  ops_.resize(out);
  forgetAt_ = std::max<std::size_t>(1024, 2 * out);
}

std::vector<char> PaintLog::Shown(std::size_t canvases, std::vector<char>& whiteHidden) const {
  const auto box = [](const Rect& r) { return QRect(QPoint(r.Left, r.Top), QPoint(r.Right - 1, r.Bottom - 1)); };
  std::vector<QRegion> hidden(canvases);
  std::vector<char> shown(ops_.size(), 0);
  for (std::size_t i = ops_.size(); i-- > 0;) {
    const Op& op = ops_[i];
    if (op.target >= canvases || (op.kind == Kind::Copy && op.source >= canvases)) continue;
    const QRect whole(QPoint(), sizes_[op.target]);
    const Rect& a = op.area;
    // Every pixel the operation may write, and those it surely writes.
    const QRect reach = op.kind == Kind::Reset ? whole : box(a).intersected(whole);
    QRect surely;
    switch (op.kind) {
      case Kind::Reset:
      case Kind::Pixel:
      case Kind::Draw:  // opaque
      case Kind::Copy: surely = reach; break;
      case Kind::Rectangle:
        if (op.solid) surely = reach;
        break;
      case Kind::RoundRect:  // its corners may stay
        if (op.solid) surely = box({a.Left + 1, a.Top + 1, a.Right - 1, a.Bottom - 1}).intersected(whole);
        break;
    }
    QRegion& h = hidden[op.target];
    if (reach.isEmpty() || QRegion(reach).subtracted(h).isEmpty()) continue;
    shown[i] = 1;
    if (op.kind == Kind::Reset)
      h = whole;  // nothing drawn on it before shows after it
    else if (!surely.isEmpty())
      h += surely;
    if (op.kind == Kind::Copy) hidden[op.source] -= box(op.from);
  }
  whiteHidden.assign(canvases, 0);
  for (std::size_t i = 0; i < canvases && i < sizes_.size(); ++i)
    whiteHidden[i] = QRegion(QRect(QPoint(), sizes_[i])).subtracted(hidden[i]).isEmpty();
  return shown;
}

std::vector<uint16_t> PaintLog::PicturesShown(std::size_t canvases) const {
  std::vector<char> whiteHidden;
  const std::vector<char> shown = Shown(std::min(canvases, sizes_.size()), whiteHidden);
  std::vector<uint16_t> ids;
  for (std::size_t i = 0; i < ops_.size(); ++i)
    if (shown[i] && ops_[i].kind == Kind::Draw &&
        std::find(ids.begin(), ids.end(), ops_[i].picture) == ids.end())
      ids.push_back(ops_[i].picture);
  return ids;
}

void PaintLog::Replay(int dpr, std::span<Canvas* const> canvases, const PictureSource& source) {
  // Painted aside and put in place at the end: a picture that cannot be
  // made (source throws) leaves every canvas as it was.
  // At ratio 6 a pass over the table is 29 MB: drawing that nothing shows
  // is left out, and so is the white under a canvas drawn over wholly.
  std::vector<char> whiteHidden;
  const std::vector<char> shown = Shown(std::min(canvases.size(), sizes_.size()), whiteHidden);
  std::vector<Canvas> fresh;
  fresh.reserve(canvases.size());
  const auto blank = [&](std::size_t i, int w, int h, bool white) {
    return Canvas(w, h, dpr, white, canvases[i]->ShortcutsTaken());  // unrecorded: painted at once
  };
  for (std::size_t i = 0; i < canvases.size(); ++i)
    fresh.push_back(blank(i, canvases[i]->Width(), canvases[i]->Height(),
                          i >= whiteHidden.size() || !whiteHidden[i]));
  for (std::size_t i = 0; i < ops_.size(); ++i) {
    const Op& op = ops_[i];
    if (op.target >= fresh.size() || !shown[i]) continue;
    Canvas& c = fresh[op.target];
    c.BrushColor = QColor(op.brush);
    c.BrushSolid = op.solid;
    c.PenColor = QColor(op.pen);
    const Rect& a = op.area;
    switch (op.kind) {
      case Kind::Reset: c = blank(op.target, a.Right, a.Bottom, true); break;
      case Kind::Rectangle: c.Rectangle(a.Left, a.Top, a.Right, a.Bottom); break;
      case Kind::RoundRect: c.RoundRect(a.Left, a.Top, a.Right, a.Bottom); break;
      case Kind::Pixel: c.SetPixel(a.Left, a.Top, QColor(op.pen)); break;
      case Kind::Draw: c.Draw(a.Left, a.Top, source(op.picture)); break;
      case Kind::Copy:
        if (op.source < fresh.size()) c.CopyRect(a, fresh[op.source], op.from);
        break;
    }
  }
  for (std::size_t i = 0; i < canvases.size(); ++i) {
    canvases[i]->Repainted(std::move(fresh[i]));
    // The replay carried out what was held too.
    if (i < held_.size()) held_[i].clear();
  }
}

}  // namespace vesk
