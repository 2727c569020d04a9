// SPDX-License-Identifier: GPL-3.0-or-later
#include "canvas/canvas.h"

#include <QPainter>

#include <algorithm>
#include <cstring>

namespace vesk {

// Paints rectangles, pixels and pictures into an image that has dpr x dpr device pixels for every
// logical one. A drawing operation packs its coordinates and the current colours into a CanvasOp
// and offers it to the recorder. If the recorder holds it, nothing is painted until a settle
// brings it back through Carry; otherwise it goes on at once to Shape, Blit or Fill. Reading a
// pixel or copying from a canvas settles it first, so that held operations are in the image by
// then.
Canvas::Canvas(int width, int height, int dpr, bool white, Shortcuts shortcuts)
    : width_(width), height_(height), dpr_(dpr < 1 ? 1 : dpr), held_(shortcuts == Shortcuts::On),
      image_(width * dpr_, height * dpr_, QImage::Format_RGB32) {
  null_ = image_.isNull();
  image_.setDevicePixelRatio(dpr_);
  if (white) image_.fill(Qt::white);
}

Canvas::Canvas(CanvasRecorder& recorder, uint8_t index, int width, int height, int dpr, bool white,
               Shortcuts shortcuts)
    : Canvas(width, height, dpr, white, shortcuts) {
  recorder_ = &recorder;
  index_ = index;
  // Recorded as not held, because the delegated constructor has already done the work. It gives
  // the recorder the logical size, and PaintLog drops whatever it still held under this index.
  recorder.Record({CanvasOp::Kind::Reset, index, 0, true, 0, 0, 0, Rect{0, 0, width, height}, {}}, false, {});
}

// The move replaces every member, including the recorder, which a canvas painted by
// PaintLog::Replay does not have. Without the saved copies this canvas would stop recording and
// lose its colours.
void Canvas::Repainted(Canvas&& painted) {
  CanvasRecorder* const recorder = recorder_;
  const uint8_t index = index_;
  const bool held = held_;
  const QColor brush = BrushColor, pen = PenColor;
  const bool solid = BrushSolid;
  *this = std::move(painted);
  recorder_ = recorder, index_ = index, held_ = held;
  BrushColor = brush, PenColor = pen, BrushSolid = solid;
}

void Canvas::Fill(int32_t l, int32_t t, int32_t r, int32_t b, QRgb value) {
  if (null_) return;
  // Clipping comes before scaling, so no write leaves the image. At ratio 2 on a canvas 10 wide, l
  // = -1 and r = 3 become 0 and 3, which is 6 device pixels.
  l = std::max(l, 0), t = std::max(t, 0), r = std::min(r, width_), b = std::min(b, height_);
  if (r <= l || b <= t) return;
  const int width = (r - l) * dpr_, height = (b - t) * dpr_;
  const qsizetype stride = image_.bytesPerLine();
  uchar* first = image_.bits() + t * dpr_ * stride + l * dpr_ * static_cast<qsizetype>(sizeof(QRgb));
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

void Canvas::Shape(bool round, int32_t l, int32_t t, int32_t r, int32_t b, bool solid, QRgb brush,
                   QRgb pen) {
  if (r <= l || b <= t) return;
  // With its corners cut, a 2 x 2 shape would have no edge pixels left, so a round shape under 3
  // pixels in either direction is drawn square.
  if (!round || r - l < 3 || b - t < 3) {
    // Outline and interior of one colour are one fill.
    if (solid && brush == pen) return Fill(l, t, r, b, pen);
    // For a shape 1 or 2 pixels wide the interior is empty or inverted, and Fill drops it.
    if (solid) Fill(l + 1, t + 1, r - 1, b - 1, brush);
    Fill(l, t, r, t + 1, pen);
    Fill(l, b - 1, r, b, pen);
    Fill(l, t, l + 1, b, pen);
    Fill(r - 1, t, r, b, pen);
    return;
  }
  // The corners of a 2 x 2 ellipse are cut.
  if (solid) Fill(l + 1, t + 1, r - 1, b - 1, brush);
  // Each edge stops one pixel short at both ends and leaves the corners as they were: a 5 x 4
  // shape gets 3 pixels along the top and 2 down each side. PaintLog depends on this when it
  // counts only the interior as surely written.
  Fill(l + 1, t, r - 1, t + 1, pen);
  Fill(l + 1, b - 1, r - 1, b, pen);
  Fill(l, t + 1, l + 1, b - 1, pen);
  Fill(r - 1, t + 1, r, b - 1, pen);
}

void Canvas::Rectangle(int32_t l, int32_t t, int32_t r, int32_t b) {
  const QRgb brush = BrushColor.rgb(), pen = PenColor.rgb();
  // The op carries the colours as they are now, so changing BrushColor or PenColor later does not
  // alter an operation still held.
  if (Held({CanvasOp::Kind::Rectangle, index_, 0, BrushSolid, brush, pen, 0, Rect{l, t, r, b}, {}})) return;
  Shape(false, l, t, r, b, BrushSolid, brush, pen);
}

void Canvas::RoundRect(int32_t l, int32_t t, int32_t r, int32_t b) {
  const QRgb brush = BrushColor.rgb(), pen = PenColor.rgb();
  if (Held({CanvasOp::Kind::RoundRect, index_, 0, BrushSolid, brush, pen, 0, Rect{l, t, r, b}, {}})) return;
  Shape(true, l, t, r, b, BrushSolid, brush, pen);
}

void Canvas::SetPixel(int32_t x, int32_t y, const QColor& c) {
  const QRgb value = c.rgb();
  // The colour travels in the pen slot, where Carry and the replay look for it; PenColor itself is
  // not used.
  if (Held({CanvasOp::Kind::Pixel, index_, 0, true, 0, value, 0, Rect{x, y, x + 1, y + 1}, {}})) return;
  Fill(x, y, x + 1, y + 1, value);
}

// Reads the top left device pixel of the logical pixel's block, at ratio 2 (6, 2) for (3, 1).
// Outside the canvas the result is an invalid QColor.
QColor Canvas::Pixel(int32_t x, int32_t y) const {
  const QImage& image = Image();
  const int px = x * dpr_, py = y * dpr_;
  if (px < 0 || py < 0 || px >= image.width() || py >= image.height()) return {};
  return QColor(image.pixel(px, py));
}

void Canvas::Draw(int32_t x, int32_t y, const QImage& picture, uint16_t pictureId) {
  // The division rounds down: a picture 5 device pixels wide at ratio 2 is recorded as 2 logical
  // pixels, though Blit writes all 5. PaintLog::Settle therefore works out the reach again from
  // the picture.
  const Rect area{x, y, x + picture.width() / dpr_, y + picture.height() / dpr_};
  if (Held({CanvasOp::Kind::Draw, index_, 0, true, 0, 0, pictureId, area, {}}, picture)) return;
  Blit(x, y, picture);
}

// Calls the painting helpers directly, since going through Rectangle or Draw would record the
// operation a second time. Colours come from the op, not from the canvas's present settings.
void Canvas::Carry(const CanvasOp& op, const QImage& picture) {
  const Rect& a = op.area;
  switch (op.kind) {
    case CanvasOp::Kind::Rectangle: return Shape(false, a.Left, a.Top, a.Right, a.Bottom, op.solid, op.brush, op.pen);
    case CanvasOp::Kind::RoundRect: return Shape(true, a.Left, a.Top, a.Right, a.Bottom, op.solid, op.brush, op.pen);
    case CanvasOp::Kind::Pixel: return Fill(a.Left, a.Top, a.Left + 1, a.Top + 1, op.pen);
    case CanvasOp::Kind::Draw: return Blit(a.Left, a.Top, picture);
    case CanvasOp::Kind::Reset:
    case CanvasOp::Kind::Copy: return;  // never held
  }
}

void Canvas::Blit(int32_t x, int32_t y, const QImage& picture) {
  if (null_ || picture.isNull()) return;
  const QRect target = QRect(x * dpr_, y * dpr_, picture.width(), picture.height())
                           .intersected(QRect(0, 0, image_.width(), image_.height()));
  if (target.isEmpty()) return;
  if (picture.format() == image_.format()) {
    // Same pixel format: an opaque draw is a plain copy of rows.
    uchar* bits = image_.bits();
    const qsizetype stride = image_.bytesPerLine(), srcStride = picture.bytesPerLine();
    // What clipping cut off the picture's left and top. Drawn at x = -2 at ratio 1, the target
    // starts at 0 and copying starts at the picture's column 2.
    const int dx = target.left() - x * dpr_, dy = target.top() - y * dpr_;
    const uchar* src = picture.constBits() + dy * srcStride + dx * static_cast<qsizetype>(sizeof(QRgb));
    uchar* dst = bits + target.top() * stride + target.left() * static_cast<qsizetype>(sizeof(QRgb));
    const std::size_t bytes = static_cast<std::size_t>(target.width()) * sizeof(QRgb);
    for (int row = target.height(); row > 0; --row, src += srcStride, dst += stride) std::memcpy(dst, src, bytes);
    return;
  }
  QPainter p(&image_);
  // Source mode replaces pixels, where the default mode would blend a picture that has alpha.
  p.setCompositionMode(QPainter::CompositionMode_Source);
  p.resetTransform();
  // Work in device pixels so a picture made at this ratio lands unscaled.
  p.scale(1.0 / dpr_, 1.0 / dpr_);
  QImage device = picture;
  device.setDevicePixelRatio(1.0);
  p.drawImage(QPoint(x * dpr_, y * dpr_), device);
}

void Canvas::CopyRect(const Rect& d, Canvas& src, const Rect& s) {
  // A copy reads its source as it is now: both are settled, and it is done at once.
  src.Settle();
  // Operations held earlier must reach the image before the copy does, or the next settle would
  // paint them over it.
  if (recorder_) {
    Settle();
    recorder_->Record({CanvasOp::Kind::Copy, index_, src.index_, true, 0, 0, 0, d, s}, false, {});
  }
  if (null_ || src.null_) return;
  const QRect from(s.Left * src.dpr_, s.Top * src.dpr_, (s.Right - s.Left) * src.dpr_,
                   (s.Bottom - s.Top) * src.dpr_);
  const QRect to(d.Left * dpr_, d.Top * dpr_, (d.Right - d.Left) * dpr_, (d.Bottom - d.Top) * dpr_);
  const QRect bounds(0, 0, image_.width(), image_.height());
  if (from.size() == to.size() && src.image_.format() == image_.format() && src.image_.rect().contains(from) &&
      bounds.contains(to)) {
    // Unscaled and inside both pictures: the rows are copied as they are.
    uchar* bits = image_.bits();
    const qsizetype stride = image_.bytesPerLine();
    const uchar* from0 = src.image_.constBits();
    const qsizetype fromStride = src.image_.bytesPerLine();
    for (int row = 0; row < to.height(); ++row)
      std::copy_n(reinterpret_cast<const QRgb*>(from0 + (from.top() + row) * fromStride) + from.left(),
                  to.width(), reinterpret_cast<QRgb*>(bits + (to.top() + row) * stride) + to.left());
    return;
  }
  // Reached when the ratios differ or a rectangle sticks out. Copying 3 x 3 logical pixels from
  // ratio 1 to ratio 2 stretches 3 x 3 device pixels over 6 x 6.
  QImage piece = src.image_.copy(from);
  piece.setDevicePixelRatio(1.0);
  QPainter p(&image_);
  p.setCompositionMode(QPainter::CompositionMode_Source);
  p.scale(1.0 / dpr_, 1.0 / dpr_);
  p.drawImage(to, piece);
}

}  // namespace vesk
