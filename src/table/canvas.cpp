#include "table/canvas.h"

#include <QPainter>

#include <algorithm>
#include <cstring>

namespace vesk {

namespace {
const QRgb GreenValue = TableGreen.rgb();

template <typename B>
bool Inside(const B& outer, const B& inner) {
  return outer.l <= inner.l && outer.t <= inner.t && inner.r <= outer.r && inner.b <= outer.b;
}
}  // namespace

Canvas::Canvas(int width, int height, int dpr, bool white)
    : width_(width), height_(height), dpr_(dpr < 1 ? 1 : dpr),
      image_(width * dpr_, height * dpr_, QImage::Format_RGB32) {
  image_.setDevicePixelRatio(dpr_);
  if (white) image_.fill(Qt::white);
  notGreen_.assign(static_cast<std::size_t>(height_), Span{0, width_});
}

Canvas::Box Canvas::Reached(const QRect& device, int dpr) {
  if (device.isEmpty()) return {};
  return {device.left() / dpr, device.top() / dpr, device.right() / dpr + 1,
          device.bottom() / dpr + 1};
}

void Canvas::SkipUnchanged(bool on) {
  skip_ = on;
  std::fill(notGreen_.begin(), notGreen_.end(), Span{0, width_});
  lastDrawn_ = {};
}

void Canvas::WritePixels(const Box& logical, QRgb value) {
  const int width = (logical.r - logical.l) * dpr_, height = (logical.b - logical.t) * dpr_;
  const qsizetype stride = image_.bytesPerLine();
  uchar* first = image_.bits() + logical.t * dpr_ * stride +
                 logical.l * dpr_ * static_cast<qsizetype>(sizeof(QRgb));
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

// Something other than green may now lie in the area.
void Canvas::Written(const Box& area) {
  if (!skip_ || area.Empty()) return;
  for (int y = area.t; y < area.b; ++y) {
    Span& s = notGreen_[static_cast<std::size_t>(y)];
    s = s.l >= s.r ? Span{area.l, area.r} : Span{std::min(s.l, area.l), std::max(s.r, area.r)};
  }
}

// Green over an area: each row is written only where it may not be green yet,
// and rows written alike are written as one area.
void Canvas::FillGreen(const Box& a) {
  if (Inside(lastDrawn_, a) && (a.r - a.l <= 2 || a.b - a.t <= 2)) {
    // A frame's corner: written, and the spans may stay wider than they need be.
    return WritePixels(a, GreenValue);
  }
  lastDrawn_ = {};
  Box run{};
  for (int y = a.t; y < a.b; ++y) {
    Span& s = notGreen_[static_cast<std::size_t>(y)];
    const int l = std::max(a.l, s.l), r = std::min(a.r, s.r);
    if (l < r && run.b == y && run.l == l && run.r == r) {
      run.b = y + 1;
    } else {
      if (!run.Empty()) WritePixels(run, GreenValue);
      run = l < r ? Box{l, y, r, y + 1} : Box{};
    }
    // What stays of the row's span: the fill may cover it, or one end of it.
    if (s.l >= s.r) continue;
    if (a.l <= s.l && s.r <= a.r)
      s = Span{};
    else if (a.l <= s.l && a.r > s.l)
      s.l = a.r;
    else if (a.r >= s.r && a.l < s.r)
      s.r = a.l;
  }
  if (!run.Empty()) WritePixels(run, GreenValue);
}

void Canvas::Fill(int32_t l, int32_t t, int32_t r, int32_t b, const QColor& c) {
  if (r <= l || b <= t || image_.isNull()) return;
  const Box area{std::max(l, 0), std::max(t, 0), std::min(r, width_), std::min(b, height_)};
  if (area.Empty()) return;
  const QRgb value = c.rgb();
  if (skip_ && value == GreenValue) return FillGreen(area);
  WritePixels(area, value);
  // A frame's edge over the picture just drawn: its rows' spans hold it already.
  if (!Inside(lastDrawn_, area)) Written(area);
}

void Canvas::Rectangle(int32_t l, int32_t t, int32_t r, int32_t b) {
  if (r <= l || b <= t) return;
  // Outline and interior of one colour are one fill, remembered as one area.
  if (skip_ && BrushSolid && BrushColor.rgb() == PenColor.rgb()) return Fill(l, t, r, b, PenColor);
  if (BrushSolid) Fill(l + 1, t + 1, r - 1, b - 1, BrushColor);
  Fill(l, t, r, t + 1, PenColor);
  Fill(l, b - 1, r, b, PenColor);
  Fill(l, t, l + 1, b, PenColor);
  Fill(r - 1, t, r, b, PenColor);
}

void Canvas::RoundRect(int32_t l, int32_t t, int32_t r, int32_t b) {
  if (r - l < 3 || b - t < 3) return Rectangle(l, t, r, b);
  if (BrushSolid) Fill(l + 1, t + 1, r - 1, b - 1, BrushColor);
  Fill(l + 1, t, r - 1, t + 1, PenColor);
  Fill(l + 1, b - 1, r - 1, b, PenColor);
  Fill(l, t + 1, l + 1, b - 1, PenColor);
  Fill(r - 1, t + 1, r, b - 1, PenColor);
}

void Canvas::SetPixel(int32_t x, int32_t y, const QColor& c) { Fill(x, y, x + 1, y + 1, c); }

QColor Canvas::Pixel(int32_t x, int32_t y) const {
  const int px = x * dpr_, py = y * dpr_;
  if (px < 0 || py < 0 || px >= image_.width() || py >= image_.height()) return {};
  return QColor(image_.pixel(px, py));
}

void Canvas::Draw(int32_t x, int32_t y, const QImage& picture) {
  if (image_.isNull() || picture.isNull()) return;
  const QRect target = QRect(x * dpr_, y * dpr_, picture.width(), picture.height())
                           .intersected(QRect(0, 0, image_.width(), image_.height()));
  if (target.isEmpty()) return;
  if (picture.format() == image_.format()) {
    // Same pixel format: an opaque draw is a plain copy of rows.
    uchar* bits = image_.bits();
    const qsizetype stride = image_.bytesPerLine();
    const int dx = target.left() - x * dpr_, dy = target.top() - y * dpr_;
    const uchar* src = picture.constBits();
    const qsizetype srcStride = picture.bytesPerLine();
    for (int row = 0; row < target.height(); ++row)
      std::copy_n(reinterpret_cast<const QRgb*>(src + (dy + row) * srcStride) + dx, target.width(),
                  reinterpret_cast<QRgb*>(bits + (target.top() + row) * stride) + target.left());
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
  Written(Reached(target, dpr_));
  if (skip_) lastDrawn_ = Reached(target, dpr_);
}

void Canvas::CopyRect(const Rect& d, const Canvas& src, const Rect& s) {
  if (image_.isNull() || src.image_.isNull()) return;
  const QRect from(s.Left * src.dpr_, s.Top * src.dpr_, (s.Right - s.Left) * src.dpr_,
                   (s.Bottom - s.Top) * src.dpr_);
  const QRect to(d.Left * dpr_, d.Top * dpr_, (d.Right - d.Left) * dpr_, (d.Bottom - d.Top) * dpr_);
  const QRect bounds(0, 0, image_.width(), image_.height());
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
  Written(Reached(to.intersected(bounds), dpr_));
}

}  // namespace vesk
