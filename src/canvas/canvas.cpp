// SPDX-License-Identifier: GPL-3.0-or-later
#include "canvas/canvas.h"

#include <QPainter>

#include <algorithm>
#include <cstring>

namespace vesk {

namespace {
const QRgb GreenValue = TableGreen.rgb();

}  // namespace

Canvas::Canvas(int width, int height, int dpr, bool white, Shortcuts shortcuts)
    : width_(width), height_(height), dpr_(dpr < 1 ? 1 : dpr),
      image_(width * dpr_, height * dpr_, QImage::Format_RGB32), skip_(shortcuts == Shortcuts::On) {
  null_ = image_.isNull();
  image_.setDevicePixelRatio(dpr_);
  if (white) image_.fill(Qt::white);
  damage_.assign(static_cast<std::size_t>(height_), Span{0, width_});
  placed_.reserve(MaxPlaced);
}

Canvas::Canvas(CanvasRecorder& recorder, uint8_t index, int width, int height, int dpr, bool white,
               Shortcuts shortcuts)
    : Canvas(width, height, dpr, white, shortcuts) {
  recorder_ = &recorder;
  index_ = index;
  Record({CanvasOp::Kind::Reset, index, 0, true, 0, 0, 0, Rect{0, 0, width, height}, {}});
}

void Canvas::Repainted(Canvas&& painted) {
  CanvasRecorder* const recorder = recorder_;
  const uint8_t index = index_;
  const QColor brush = BrushColor, pen = PenColor;
  const bool solid = BrushSolid;
  *this = std::move(painted);
  recorder_ = recorder, index_ = index;
  BrushColor = brush, PenColor = pen, BrushSolid = solid;
}

Canvas::Box Canvas::Reached(const QRect& device, int dpr) {
  if (device.isEmpty()) return {};
  if (dpr == 1) return {device.left(), device.top(), device.right() + 1, device.bottom() + 1};
  return {device.left() / dpr, device.top() / dpr, device.right() / dpr + 1,
          device.bottom() / dpr + 1};
}

void Canvas::FillInto(QImage& into, const Box& logical, QRgb value, int dpr) {
  const int width = (logical.r - logical.l) * dpr, height = (logical.b - logical.t) * dpr;
  const qsizetype stride = into.bytesPerLine();
  uchar* first = into.bits() + logical.t * dpr * stride + logical.l * dpr * static_cast<qsizetype>(sizeof(QRgb));
  if (width <= 8) {
    // Frame edges and corners: a call per row would cost more than the stores.
    for (int y = 0; y < height; ++y) {
      QRgb* row = reinterpret_cast<QRgb*>(first + y * stride);
      for (int x = 0; x < width; ++x) row[x] = value;
    }
    return;
  }
  // One row filled, the rest copied from it: fills are most of the table's painting.
  std::fill_n(reinterpret_cast<QRgb*>(first), width, value);
  const std::size_t bytes = static_cast<std::size_t>(width) * sizeof(QRgb);
  for (int y = 1; y < height; ++y) std::memcpy(first + y * stride, first, bytes);
}

void Canvas::WritePixels(const Box& logical, QRgb value) { FillInto(image_, logical, value, dpr_); }

// Something other than green may now lie in the area.
void Canvas::Damage(const Box& logical) {
  // A copy: the spans written below might otherwise be the area read again each row.
  const Box area = logical;
  if (!skip_ || area.Empty()) return;
  for (int y = area.t; y < area.b; ++y) {
    Span& s = damage_[static_cast<std::size_t>(y)];
    s = s.l >= s.r ? Span{area.l, area.r} : Span{std::min(s.l, area.l), std::max(s.r, area.r)};
  }
}

// Green over an area: each row is written only where it may not be green yet,
// and rows written alike are written as one area.
void Canvas::FillGreen(const Box& area) {
  const Box a = area;
  if (Inside(lastDrawn_, a) && (a.r - a.l <= 2 || a.b - a.t <= 2)) {
    // A frame's corner: written, and the spans may stay wider than they need be.
    return WritePixels(a, GreenValue);
  }
  lastDrawn_ = {};
  Box run{};
  // In runs of rows whose spans are alike: they write the same columns and keep the same span.
  for (int y = a.t; y < a.b;) {
    const Span first = damage_[static_cast<std::size_t>(y)];
    int end = y + 1;
    while (end < a.b && damage_[static_cast<std::size_t>(end)].l == first.l &&
           damage_[static_cast<std::size_t>(end)].r == first.r)
      ++end;
    const int l = std::max(a.l, first.l), r = std::min(a.r, first.r);
    if (l < r && run.b == y && run.l == l && run.r == r) {
      run.b = end;
    } else {
      if (!run.Empty()) WritePixels(run, GreenValue);
      run = l < r ? Box{l, y, r, end} : Box{};
    }
    // What stays of the rows' span: the fill may cover it, or one end of it.
    if (first.l < first.r) {
      Span s = first;
      if (a.l <= s.l && s.r <= a.r)
        s = Span{};
      else if (a.l <= s.l && a.r > s.l)
        s.l = a.r;
      else if (a.r >= s.r && a.l < s.r)
        s.r = a.l;
      if (s.l != first.l || s.r != first.r)
        std::fill(damage_.begin() + y, damage_.begin() + end, s);
    }
    y = end;
  }
  if (!run.Empty()) WritePixels(run, GreenValue);
}

void Canvas::Unplace(std::size_t i) {
  const std::size_t back = placed_.size() - 1;
  if (i != back) placed_[i] = std::move(placed_[back]);
  placed_.pop_back();
  if (last_ == i)
    last_ = None;
  else if (last_ == back)
    last_ = i;
}

void Canvas::PutBack(QImage& into, const Placed& p, int matched, int dpr) {
  const Box& area = p.area;
  uchar* bits = into.bits();
  const uchar* from = p.picture.constBits();
  const qsizetype stride = into.bytesPerLine(), srcStride = p.picture.bytesPerLine();
  for (int k = matched; k < p.overs; ++k) {
    const Box& o = p.over[k];
    const int dx = (o.l - area.l) * dpr, dy = (o.t - area.t) * dpr, w = (o.r - o.l) * dpr;
    const uchar* src = from + dy * srcStride + dx * static_cast<qsizetype>(sizeof(QRgb));
    uchar* dst = bits + o.t * dpr * stride + o.l * dpr * static_cast<qsizetype>(sizeof(QRgb));
    for (int row = 0; row < (o.b - o.t) * dpr; ++row, src += srcStride, dst += stride)
      std::copy_n(reinterpret_cast<const QRgb*>(src), w, reinterpret_cast<QRgb*>(dst));
    // The fills repeated so far lie over the picture put back.
    for (int m = 0; m < matched; ++m) {
      const Box& f = p.over[m];
      const Box both{std::max(f.l, o.l), std::max(f.t, o.t), std::min(f.r, o.r), std::min(f.b, o.b)};
      if (!both.Empty()) FillInto(into, both, p.value[m], dpr);
    }
  }
}

void Canvas::EndRedraw() {
  if (!redrawing_) return;
  redrawing_ = false;
  Placed& p = placed_[last_];
  PutBack(image_, p, matched_, dpr_);
  // The green written there since is gone again: the rows' damage must say so.
  for (int k = matched_; k < p.overs; ++k) Damage(p.over[k]);
  p.overs = matched_;
}

QImage Canvas::Image() const {
  if (Settled()) return image_;
  QImage settled = image_.copy();
  if (redrawing_) PutBack(settled, placed_[last_], matched_, dpr_);
  if (clearDeferred_)
    for (const Placed& p : placed_)
      if (p.occluded) FillInto(settled, p.area, GreenValue, dpr_);
  return settled;
}

// Green over the occluded pictures, which nobody has seen since it was asked for.
void Canvas::WriteDeferred() {
  if (Settled()) return;
  EndRedraw();
  if (!clearDeferred_) return;
  clearDeferred_ = false;
  for (std::size_t i = placed_.size(); i-- > 0;)
    if (placed_[i].occluded) {
      FillGreen(placed_[i].area);
      Unplace(i);
    }
}

Canvas::Verdict Canvas::BeforeWrite(const Box& a, QRgb value, Reach reach, Source source) {
  const bool covered = reach == Reach::Whole, placing = source == Source::Picture;
  occludedHere_.clear();
  const bool green = value == GreenValue;
  if (redrawing_) {
    Placed& p = placed_[last_];
    if (!placing && matched_ < p.overs && Same(p.over[matched_], a) && p.value[matched_] == value) {
      if (++matched_ == p.overs) redrawing_ = false;
      return Verdict::LeftOut;
    }
    EndRedraw();
  }
  // A picture placed inside another must end that one's record: records stay disjoint.
  if (!placing && last_ != None && !placed_[last_].occluded && Inside(placed_[last_].area, a)) {
    // The frame over the picture just drawn: remembered, to be undone if it is drawn again.
    Placed& p = placed_[last_];
    if (p.overs < Placed::MaxOver) {
      p.value[p.overs] = value;
      p.over[p.overs++] = a;
      return Verdict::OverPicture;
    }
    Unplace(last_);
    return Verdict::Write;
  }
  for (std::size_t i = placed_.size(); i-- > 0;) {
    Placed& p = placed_[i];
    if (!Meet(p.area, a)) continue;
    if (green && Inside(a, p.area)) {
      p.occluded = clearDeferred_ = true;
      occludedHere_.push_back(p.area);
      if (last_ == i) last_ = None;
      continue;
    }
    // Written over in part: its deferred clear first, unless all of it is written anyway.
    if (p.occluded && !(covered && Inside(a, p.area))) FillGreen(p.area);
    Unplace(i);
  }
  return Verdict::Write;
}

// Green over an area but for the pictures occluded in it, band by band of rows.
// A band's pieces are walked together, in runs of rows whose spans are alike.
void Canvas::FillGreenAround(const Box& area) {
  const Box a = area;
  std::vector<int>& rows = rows_;
  rows.assign({a.t, a.b});
  for (const Box& o : occludedHere_) {
    rows.push_back(o.t);
    rows.push_back(o.b);
  }
  std::sort(rows.begin(), rows.end());
  rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
  // Spans may shrink below.
  lastDrawn_ = {};
  std::vector<std::pair<int, int>>& cuts = cuts_;
  std::vector<std::pair<int, int>>& pieces = pieces_;
  for (std::size_t k = 0; k + 1 < rows.size(); ++k) {
    const int t = rows[k], b = rows[k + 1];
    cuts.clear();
    for (const Box& o : occludedHere_)
      if (o.t <= t && b <= o.b) cuts.emplace_back(o.l, o.r);
    std::sort(cuts.begin(), cuts.end());
    pieces.clear();
    int x = a.l;
    for (const auto& [l, r] : cuts) {
      if (l > x) pieces.emplace_back(x, l);
      x = std::max(x, r);
    }
    if (x < a.r) pieces.emplace_back(x, a.r);
    if (pieces.empty()) continue;
    for (int y = t; y < b;) {
      const Span first = damage_[static_cast<std::size_t>(y)];
      int end = y + 1;
      while (end < b && damage_[static_cast<std::size_t>(end)].l == first.l &&
             damage_[static_cast<std::size_t>(end)].r == first.r)
        ++end;
      // Rows y..end-1 alike: each piece writes the same columns in all of them, in order.
      Span s = first;
      for (const auto& [pl, pr] : pieces) {
        if (s.l >= s.r) break;
        const int l = std::max(pl, s.l), r = std::min(pr, s.r);
        if (l < r) WritePixels(Box{l, y, r, end}, GreenValue);
        if (pl <= s.l && s.r <= pr)
          s = Span{};
        else if (pl <= s.l && pr > s.l)
          s.l = pr;
        else if (pr >= s.r && pl < s.r)
          s.r = pl;
      }
      if (s.l != first.l || s.r != first.r)
        std::fill(damage_.begin() + y, damage_.begin() + end, s);
      y = end;
    }
  }
}

void Canvas::Fill(int32_t l, int32_t t, int32_t r, int32_t b, QRgb value) {
  if (r <= l || b <= t || null_) return;
  const Box area{std::max(l, 0), std::max(t, 0), std::min(r, width_), std::min(b, height_)};
  if (area.Empty()) return;
  if (skip_ && value == GreenValue) {
    if (placed_.empty()) return FillGreen(area);
    const Verdict v = BeforeWrite(area, value, Reach::Whole, Source::Fill);
    if (v == Verdict::LeftOut) return;
    // Over a placed picture the rows stay damaged: the picture may be put back under it.
    if (v == Verdict::OverPicture) return WritePixels(area, value);
    return occludedHere_.empty() ? FillGreen(area) : FillGreenAround(area);
  }
  if (!placed_.empty() && BeforeWrite(area, value, Reach::Whole, Source::Fill) == Verdict::LeftOut) return;
  WritePixels(area, value);
  // A frame's edge over the picture just drawn: its rows' spans hold it already.
  if (!Inside(lastDrawn_, area)) Damage(area);
}

void Canvas::Shape(bool round, int32_t l, int32_t t, int32_t r, int32_t b, bool solid, QRgb brush,
                   QRgb pen) {
  if (r <= l || b <= t) return;
  if (!round || r - l < 3 || b - t < 3) {
    // Outline and interior of one colour are one fill, remembered as one area.
    if (skip_ && solid && brush == pen) return Fill(l, t, r, b, pen);
    if (solid) Fill(l + 1, t + 1, r - 1, b - 1, brush);
    Fill(l, t, r, t + 1, pen);
    Fill(l, b - 1, r, b, pen);
    Fill(l, t, l + 1, b, pen);
    Fill(r - 1, t, r, b, pen);
    return;
  }
  // The corners of a 2 x 2 ellipse are cut.
  if (solid) Fill(l + 1, t + 1, r - 1, b - 1, brush);
  Fill(l + 1, t, r - 1, t + 1, pen);
  Fill(l + 1, b - 1, r - 1, b, pen);
  Fill(l, t + 1, l + 1, b - 1, pen);
  Fill(r - 1, t + 1, r, b - 1, pen);
}

void Canvas::Rectangle(int32_t l, int32_t t, int32_t r, int32_t b) {
  const QRgb brush = BrushColor.rgb(), pen = PenColor.rgb();
  Record({CanvasOp::Kind::Rectangle, index_, 0, BrushSolid, brush, pen, 0, Rect{l, t, r, b}, {}});
  Shape(false, l, t, r, b, BrushSolid, brush, pen);
}

void Canvas::RoundRect(int32_t l, int32_t t, int32_t r, int32_t b) {
  const QRgb brush = BrushColor.rgb(), pen = PenColor.rgb();
  Record({CanvasOp::Kind::RoundRect, index_, 0, BrushSolid, brush, pen, 0, Rect{l, t, r, b}, {}});
  Shape(true, l, t, r, b, BrushSolid, brush, pen);
}

void Canvas::SetPixel(int32_t x, int32_t y, const QColor& c) {
  const QRgb value = c.rgb();
  Record({CanvasOp::Kind::Pixel, index_, 0, true, 0, value, 0, Rect{x, y, x + 1, y + 1}, {}});
  Fill(x, y, x + 1, y + 1, value);
}

QColor Canvas::Pixel(int32_t x, int32_t y) const {
  const QImage image = Image();
  const int px = x * dpr_, py = y * dpr_;
  if (px < 0 || py < 0 || px >= image.width() || py >= image.height()) return {};
  return QColor(image.pixel(px, py));
}

// The same picture again where it still lies: nothing is copied now, and only what
// was filled over it since and is not filled again is copied back.
bool Canvas::RedrawInPlace(const Box& area, qint64 key) {
  for (std::size_t i = 0; i < placed_.size(); ++i) {
    Placed& p = placed_[i];
    if (p.key != key || !Same(p.area, area)) continue;
    p.occluded = false;
    last_ = i;
    matched_ = 0;
    redrawing_ = p.overs > 0;
    return true;
  }
  return false;
}

// The picture with the fills laid over it where it lies, or lay, elsewhere.
const Canvas::Framed* Canvas::CachedFrame(qint64 key, const QImage& picture) {
  for (const Framed& f : frameCache_)
    if (f.key == key) return &f;
  const qsizetype bytes = picture.sizeInBytes();
  if (frameCache_.size() == MaxCachedFrames || bytes > MaxCachedPicture || frameCacheBytes_ + bytes > MaxFrameCacheBytes)
    return nullptr;
  for (const Placed& p : placed_) {
    if (p.key != key || p.overs == 0) continue;
    Framed f;
    f.key = key;
    f.overs = p.overs;
    f.composite = picture.copy();
    uchar* bits = f.composite.bits();
    const qsizetype stride = f.composite.bytesPerLine();
    for (int k = 0; k < p.overs; ++k) {
      const Box& o = p.over[k];
      const Box rel{o.l - p.area.l, o.t - p.area.t, o.r - p.area.l, o.b - p.area.t};
      f.over[k] = rel;
      f.value[k] = p.value[k];
      for (int y = rel.t * dpr_; y < rel.b * dpr_; ++y)
        std::fill_n(reinterpret_cast<QRgb*>(bits + y * stride) + rel.l * dpr_, (rel.r - rel.l) * dpr_,
                    p.value[k]);
    }
    frameCacheBytes_ += f.composite.sizeInBytes();
    frameCache_.push_back(std::move(f));
    return &frameCache_.back();
  }
  return nullptr;
}

void Canvas::Draw(int32_t x, int32_t y, const QImage& picture, uint16_t pictureId) {
  if (recorder_) {
    const Rect area{x, y, x + picture.width() / dpr_, y + picture.height() / dpr_};
    recorder_->Record({CanvasOp::Kind::Draw, index_, 0, true, 0, 0, pictureId, area, {}});
  }
  if (null_ || picture.isNull()) return;
  const QRect target = QRect(x * dpr_, y * dpr_, picture.width(), picture.height())
                           .intersected(QRect(0, 0, image_.width(), image_.height()));
  if (target.isEmpty()) return;
  if (redrawing_) EndRedraw();
  // Whole, in whole logical pixels, of our format: such a picture is remembered where it lies.
  const bool keep = skip_ && picture.format() == image_.format() && picture.width() % dpr_ == 0 &&
                    picture.height() % dpr_ == 0 && target.width() == picture.width() &&
                    target.height() == picture.height();
  const Box area = Reached(target, dpr_);
  const qint64 key = keep ? picture.cacheKey() : 0;
  if (keep && RedrawInPlace(area, key)) {
    // Its rows' spans hold it still: green written since was never over it.
    lastDrawn_ = area;
    return;
  }
  // Drawn anew: with its frame of last time, if that is known, which the same fills then repeat.
  const Framed* framed = keep ? CachedFrame(key, picture) : nullptr;
  if (!placed_.empty()) BeforeWrite(area, 0, keep ? Reach::Whole : Reach::Part, Source::Picture);
  if (picture.format() == image_.format()) {
    // Same pixel format: an opaque draw is a plain copy of rows.
    uchar* bits = image_.bits();
    const qsizetype stride = image_.bytesPerLine();
    const int dx = target.left() - x * dpr_, dy = target.top() - y * dpr_;
    const QImage& from = framed ? framed->composite : picture;
    const qsizetype srcStride = from.bytesPerLine();
    const uchar* src = from.constBits() + dy * srcStride + dx * static_cast<qsizetype>(sizeof(QRgb));
    uchar* dst = bits + target.top() * stride + target.left() * static_cast<qsizetype>(sizeof(QRgb));
    const std::size_t bytes = static_cast<std::size_t>(target.width()) * sizeof(QRgb);
    for (int row = target.height(); row > 0; --row, src += srcStride, dst += stride)
      std::memcpy(dst, src, bytes);
  } else {
    QPainter p(&image_);
    p.setCompositionMode(QPainter::CompositionMode_Source);
    p.resetTransform();
    // Work in device pixels so a picture made at this ratio lands unscaled.
    p.scale(1.0 / dpr_, 1.0 / dpr_);
    QImage device = picture;
    device.setDevicePixelRatio(1.0);
    p.drawImage(QPoint(x * dpr_, y * dpr_), device);
  }
  Damage(area);
  if (skip_) lastDrawn_ = area;
  if (keep) {
    if (placed_.size() == MaxPlaced) {
      if (placed_.front().occluded) FillGreen(placed_.front().area);
      Unplace(0);
    }
    Placed& p = placed_.emplace_back();
    p.area = area;
    p.picture = picture;
    p.key = key;
    if (framed) {
      p.overs = framed->overs;
      for (int k = 0; k < p.overs; ++k) {
        const Box& o = framed->over[k];
        p.over[k] = Box{o.l + area.l, o.t + area.t, o.r + area.l, o.b + area.t};
        p.value[k] = framed->value[k];
      }
    }
    last_ = placed_.size() - 1;
    // The frame lies there already: while the same fills follow they are left out.
    matched_ = 0;
    redrawing_ = framed != nullptr;
  }
}

void Canvas::CopyRect(const Rect& d, Canvas& src, const Rect& s) {
  Record({CanvasOp::Kind::Copy, index_, src.index_, true, 0, 0, 0, d, s});
  if (null_ || src.null_) return;
  src.WriteDeferred();
  const QRect from(s.Left * src.dpr_, s.Top * src.dpr_, (s.Right - s.Left) * src.dpr_,
                   (s.Bottom - s.Top) * src.dpr_);
  const QRect to(d.Left * dpr_, d.Top * dpr_, (d.Right - d.Left) * dpr_, (d.Bottom - d.Top) * dpr_);
  const QRect bounds(0, 0, image_.width(), image_.height());
  if (!placed_.empty()) BeforeWrite(Reached(to.intersected(bounds), dpr_), 0, Reach::Part, Source::Picture);
  if (from.size() == to.size() && src.image_.format() == image_.format() &&
      src.image_.rect().contains(from) && bounds.contains(to)) {
    // Unscaled and inside both pictures: the rows are copied as they are.
    uchar* bits = image_.bits();
    const qsizetype stride = image_.bytesPerLine();
    const uchar* from0 = src.image_.constBits();
    const qsizetype fromStride = src.image_.bytesPerLine();
    for (int row = 0; row < to.height(); ++row)
      std::copy_n(reinterpret_cast<const QRgb*>(from0 + (from.top() + row) * fromStride) + from.left(),
                  to.width(), reinterpret_cast<QRgb*>(bits + (to.top() + row) * stride) + to.left());
  } else {
    QImage piece = src.image_.copy(from);
    piece.setDevicePixelRatio(1.0);
    QPainter p(&image_);
    p.setCompositionMode(QPainter::CompositionMode_Source);
    p.scale(1.0 / dpr_, 1.0 / dpr_);
    p.drawImage(to, piece);
  }
  Damage(Reached(to.intersected(bounds), dpr_));
}

}  // namespace vesk

