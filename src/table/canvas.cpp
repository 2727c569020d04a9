#include "table/canvas.h"

#include <QPainter>

#include <algorithm>
#include <cstring>

namespace vesk {

Canvas::Canvas(int width, int height, int dpr)
    : width_(width), height_(height), dpr_(dpr < 1 ? 1 : dpr),
      image_(width * dpr_, height * dpr_, QImage::Format_RGB32) {
  image_.setDevicePixelRatio(dpr_);
  image_.fill(Qt::white);
}

void Canvas::Fill(int32_t l, int32_t t, int32_t r, int32_t b, const QColor& c) {
  if (r <= l || b <= t || image_.isNull()) return;
  const QRect area = QRect(QPoint(l * dpr_, t * dpr_), QPoint(r * dpr_ - 1, b * dpr_ - 1))
                         .intersected(QRect(0, 0, image_.width(), image_.height()));
  if (area.isEmpty()) return;
  // One detach, one row filled, the rest copied from it: fills are most of
  // the table's painting.
  uchar* bits = image_.bits();
  const qsizetype stride = image_.bytesPerLine();
  QRgb* first = reinterpret_cast<QRgb*>(bits + area.top() * stride) + area.left();
  std::fill_n(first, area.width(), c.rgb());
  const std::size_t bytes = static_cast<std::size_t>(area.width()) * sizeof(QRgb);
  for (int y = area.top() + 1; y <= area.bottom(); ++y)
    std::memcpy(reinterpret_cast<QRgb*>(bits + y * stride) + area.left(), first, bytes);
}

void Canvas::Rectangle(int32_t l, int32_t t, int32_t r, int32_t b) {
  if (r <= l || b <= t) return;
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
    return;
  }
  QPainter p(&image_);
  p.setCompositionMode(QPainter::CompositionMode_Source);
  p.resetTransform();
  // Work in device pixels so a picture made at this ratio lands unscaled.
  p.scale(1.0 / dpr_, 1.0 / dpr_);
  QImage device = picture;
  device.setDevicePixelRatio(1.0);
  p.drawImage(QPoint(x * dpr_, y * dpr_), device);
}

void Canvas::CopyRect(const Rect& d, const Canvas& src, const Rect& s) {
  if (image_.isNull() || src.image_.isNull()) return;
  const QRect from(s.Left * src.dpr_, s.Top * src.dpr_, (s.Right - s.Left) * src.dpr_,
                   (s.Bottom - s.Top) * src.dpr_);
  QImage piece = src.image_.copy(from);
  piece.setDevicePixelRatio(1.0);
  QPainter p(&image_);
  p.setCompositionMode(QPainter::CompositionMode_Source);
  p.scale(1.0 / dpr_, 1.0 / dpr_);
  p.drawImage(QRect(d.Left * dpr_, d.Top * dpr_, (d.Right - d.Left) * dpr_,
                    (d.Bottom - d.Top) * dpr_),
              piece);
}

}  // namespace vesk
