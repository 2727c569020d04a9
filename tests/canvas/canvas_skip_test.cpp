// SPDX-License-Identifier: GPL-3.0-or-later
// A recorded canvas hands its operations to the paint log, which carries them
// out when the picture is looked at or read, leaving out what later ones
// cover. Painting so and painting every operation at once must give the same
// pixels: on small sequences aimed at the edges of what covers what, looked at
// after every operation or only at the end, and after every event of whole
// matches, at pixel ratio 1 and 2.
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "rules/random.h"
#include "canvas/canvas.h"
#include "canvas/paint_log.h"
#include "table/tmainform.h"
#include "play/table_driver.h"

namespace vesk::test {
namespace {

// Where two images first differ, or "" when they are the same.
std::string FirstDifference(const QImage& a, const QImage& b) {
  // Sizes are compared first so that the loops below, which run to a's bounds, also stay inside b.
  // Two pictures of different format count as different even where their colours agree.
  if (a.size() != b.size() || a.format() != b.format()) return "size or format";
  // Rows run from the top and columns from the left, so the pixel named is the topmost difference.
  // Its coordinates count device pixels: at ratio 2, logical (3, 3) is device columns and rows 6
  // and 7.
  for (int y = 0; y < a.height(); ++y)
    for (int x = 0; x < a.width(); ++x)
      if (a.pixel(x, y) != b.pixel(x, y))
        return "device pixel (" + std::to_string(x) + ", " + std::to_string(y) + ")";
  // An empty string means alike. The tests compare with "" instead of a bool so that a failure
  // prints the place where the pictures part.
  return {};
}

// Pictures and a second canvas to paint with, at one pixel ratio.
struct Kit {
  // One Kit serves both canvases of a comparison, so they draw from the same images and the same
  // second canvas, made for the same ratio.
  explicit Kit(int dpr) : other(12, 10, dpr) {
    // Every pixel its own colour, some of them table green.
    picture = QImage(8 * dpr, 6 * dpr, QImage::Format_RGB32);
    // Device pixels are set here, 16 x 12 of them at ratio 2. The green ones lie on diagonals,
    // with (0, 0) among them. qRgb keeps the low eight bits of a channel, so 40 * x wraps from x =
    // 7 on: 280 becomes 24.
    for (int y = 0; y < picture.height(); ++y)
      for (int x = 0; x < picture.width(); ++x)
        picture.setPixel(x, y, (x + y) % 3 == 0 ? TableGreen.rgb() : qRgb(40 * x, 30 * y, 200));
    // The picture measures 8 x 6 logical pixels at either ratio. Drawn at (3, 3) it ends at (11,
    // 9), the very box that Frame(3, 3, 8, 6) and Outline(3, 3, 11, 9) trace, so one list of
    // operations fits both ratios.
    picture.setDevicePixelRatio(dpr);
    // Not whole logical pixels at ratio 2.
    odd = QImage(7, 5, QImage::Format_RGB32);
    // A QImage made from a size has undefined pixels until it is filled. At ratio 2 these 7 x 5
    // device pixels come to 3.5 x 2.5 logical ones, so the last column and row cover half a
    // logical pixel.
    odd.fill(qRgb(250, 10, 10));
    oddToo = odd.copy();
    // Same size as odd but another colour, so that remains of the one show where the other should
    // have replaced them.
    oddToo.fill(qRgb(10, 250, 10));
    // Large enough to hide what lies under it, not whole at ratio 2.
    oddLarge = QImage(13, 11, QImage::Format_RGB32);
    // At ratio 2 this is 6.5 x 5.5 logical pixels. Drawn at (9, 9) over a red mark, it covers
    // logical columns 9 to 14 whole and only half of column 15, where red must still show beside
    // it.
    oddLarge.fill(qRgb(200, 200, 10));
    // The same size as picture, other pixels.
    second = picture.copy();
    // One flat colour that the patterned picture does not share as a whole: if one of the two were
    // taken for the other, the comparison would find it.
    second.fill(qRgb(10, 10, 250));
    second.setDevicePixelRatio(dpr);
    other.BrushColor = Qt::blue;
    other.PenColor = Qt::yellow;
    // The yellow edge around the canvas makes a copy visible as such, and shows if one of the two
    // compared canvases took it from a place one pixel off.
    other.Rectangle(0, 0, 12, 10);
  }
  // Operations receive the Kit as const. Those that need a changed picture change their own
  // QImage, so the canvas painted second starts from the same pixels as the first.
  QImage picture, odd, oddToo, oddLarge, second;
  // Copied from: reading a canvas settles it.
  mutable Canvas other;
};

using Op = std::function<void(Canvas&, const Kit&)>;

// Right and bottom are exclusive: Green(0, 0, 40, 30) fills the whole 40 x 30 canvas of the tests
// and serves as the clearing of it. The numbers are captured by value because the operation runs
// long after this call has returned.
Op Green(int l, int t, int r, int b) {
  return [=](Canvas& c, const Kit&) {
    // Pen and brush stay set on a canvas from one operation to the next, and Frame and Outline
    // leave the brush hollow. Each setting the fill relies on is therefore made again here; with a
    // hollow brush only an edge would be painted.
    c.BrushColor = TableGreen;
    c.BrushSolid = true;
    c.PenColor = TableGreen;
    c.Rectangle(l, t, r, b);
  };
}
Op Picture(int x, int y) {
  // The Kit comes in when the operation runs and is not captured, so the same list of sequences
  // can be painted at ratio 1 and at ratio 2.
  return [=](Canvas& c, const Kit& k) { c.Draw(x, y, k.picture); };
}
// The card frame: a black outline with its corners cut, then the corners green.
Op Frame(int x, int y, int w, int h) {
  return [=](Canvas& c, const Kit&) {
    c.BrushColor = TableGreen;
    // The hollow brush leaves the picture inside the frame standing; only its border pixels are
    // overwritten.
    c.BrushSolid = false;
    c.PenColor = Qt::black;
    c.RoundRect(x, y, x + w, y + h);
    // The last column is x + w - 1 and the last row y + h - 1. For Frame(3, 3, 8, 6) the outline
    // is RoundRect(3, 3, 11, 9) and the corners are (3, 3), (3, 8), (10, 3) and (10, 8).
    c.SetPixel(x, y, TableGreen);
    c.SetPixel(x, y + h - 1, TableGreen);
    c.SetPixel(x + w - 1, y, TableGreen);
    c.SetPixel(x + w - 1, y + h - 1, TableGreen);
  };
}

// Drawn where Picture was drawn, this covers it exactly, since both have the same size.
Op Second(int x, int y) {
  return [=](Canvas& c, const Kit& k) { c.Draw(x, y, k.second); };
}
// A hollow black outline, the first part of a frame.
Op Outline(int l, int t, int r, int b) {
  // Followed by anything but the four corner pixels, this is a frame broken off after its first
  // step. The sequences use it to interrupt the repetition of a frame seen before.
  return [=](Canvas& c, const Kit&) {
    c.BrushSolid = false;
    c.PenColor = Qt::black;
    c.RoundRect(l, t, r, b);
  };
}

// Red in an area: something not green, without a picture remembered.
Op Red(int l, int t, int r, int b) {
  return [=](Canvas& c, const Kit&) {
    c.BrushColor = Qt::red;
    c.BrushSolid = true;
    c.PenColor = Qt::red;
    c.Rectangle(l, t, r, b);
  };
}
// Red marks one column wide, every third column from x on, in rows t..b-1.
Op Marks(int x, int t, int b, int count) {
  return [=](Canvas& c, const Kit& k) {
    // Two columns stay free between marks: Marks(1, 2, 6, 12) paints columns 1, 4, 7 and so on to
    // 34, in rows 2 to 5.
    for (int n = 0; n < count; ++n) Red(x + 3 * n, t, x + 3 * n + 1, b)(c, k);
  };
}

struct Sequence {
  // CaseName builds the test's name from this, so it must be unique among the rows and hold only
  // letters, digits and underscores, as GoogleTest demands of parameter names.
  const char* label;  // the row's name
  // Shown with a failure, through the trace PaintAlike sets.
  const char* description;
  // Run in this order, once on each of the two canvases. An operation must therefore keep nothing
  // from one run to the next, or the second canvas would be painted differently from the first.
  std::vector<Op> ops;
};

// Coordinates are logical pixels on a canvas of 40 x 30. The list is built on first use and lives
// until the program ends, which the pointers in SequenceCase rely on. A row added here is run at
// both ratios by each of the three tests below.
const std::vector<Sequence>& Sequences() {
  static const std::vector<Sequence> all = {
      {"green_twice", "green over everything, twice", {Green(0, 0, 40, 30), Green(0, 0, 40, 30)}},
      {"green_right_then_left", "a picture, then green over its right part, then over its left part",
       {Green(0, 0, 40, 30), Picture(10, 10), Green(14, 0, 40, 30), Green(0, 0, 12, 30),
        Green(0, 0, 40, 30)}},
      {"green_between_two_pictures", "green inside the span between two pictures keeps both",
       {Green(0, 0, 40, 30), Picture(2, 5), Picture(26, 5), Green(12, 0, 24, 30), Picture(2, 8),
        Green(0, 0, 40, 30)}},
      {"framed_cleared_drawn_again", "a framed picture, cleared and drawn again",
       {Green(0, 0, 40, 30), Picture(3, 3), Frame(3, 3, 8, 6), Green(0, 0, 40, 30), Picture(3, 3),
        Frame(3, 3, 8, 6), Green(4, 4, 9, 7), Green(0, 0, 40, 30)}},
      {"frame_not_on_last_picture", "a frame whose picture is no longer the last one drawn",
       {Green(0, 0, 40, 30), Picture(3, 3), Picture(20, 3), Frame(3, 3, 8, 6), Green(0, 0, 40, 30)}},
      {"green_outline_then_middle", "a green outline over a picture, then green over its middle",
       {Green(0, 0, 40, 30),
        Picture(5, 5),
        [](Canvas& c, const Kit&) {
          c.BrushSolid = false;
          c.PenColor = TableGreen;
          // The outline takes columns 5 and 12 and rows 5 and 10 of the picture at (5, 5); the
          // green that follows takes columns 6 to 11 and rows 6 to 9. Only both together cover the
          // picture.
          c.Rectangle(5, 5, 13, 11);
        },
        Green(6, 6, 12, 10), Green(0, 0, 40, 30)}},
      {"pictures_cut_by_edges", "pictures cut by the edges",
       {Green(0, 0, 40, 30), Picture(-3, 26), Picture(36, -2), Green(0, 0, 40, 30)}},
      {"no_whole_pixels", "a picture of no whole logical pixels",
       {Green(0, 0, 40, 30), [](Canvas& c, const Kit& k) { c.Draw(9, 9, k.odd); },
        Green(0, 0, 40, 30)}},
      {"copy_then_green_over", "a copy from another canvas, then green around and over it",
       {Green(0, 0, 40, 30),
        [](Canvas& c, const Kit& k) { c.CopyRect(Rect{20, 15, 32, 25}, k.other, Rect{0, 0, 12, 10}); },
        Green(0, 0, 20, 30), Green(20, 0, 40, 30)}},
      {"other_colours_then_green", "outline and interior of other colours, then green",
       {Green(0, 0, 40, 30),
        [](Canvas& c, const Kit&) {
          c.BrushColor = Qt::white;
          c.BrushSolid = true;
          c.PenColor = Qt::black;
          // The black edge runs along columns 4 and 29 and rows 4 and 19. Green(5, 5, 29, 19) then
          // fills exactly the inside, so the edge must survive until the last green takes it.
          c.Rectangle(4, 4, 30, 20);
          c.SetPixel(35, 25, Qt::red);
        },
        Green(5, 5, 29, 19), Green(0, 0, 40, 30)}},
      {"green_outside_canvas", "green outside the canvas",
       {Green(-5, -5, 45, 35), Picture(0, 0), Green(-5, -5, 3, 35)}},
      {"again_with_its_frame", "a framed picture drawn again with its frame",
       {Green(0, 0, 40, 30), Picture(3, 3), Frame(3, 3, 8, 6), Picture(3, 3), Frame(3, 3, 8, 6)}},
      {"again_without_frame", "a framed picture drawn again without its frame",
       {Green(0, 0, 40, 30), Picture(3, 3), Frame(3, 3, 8, 6), Picture(3, 3)}},
      {"again_another_frame", "a framed picture drawn again with another frame",
       {Green(0, 0, 40, 30), Picture(3, 3), Frame(3, 3, 8, 6), Picture(3, 3), Frame(4, 3, 7, 6)}},
      {"again_part_frame_pixel",
       "a framed picture drawn again, its frame repeated in part, then a pixel inside",
       {Green(0, 0, 40, 30), Picture(3, 3), Frame(3, 3, 8, 6), Picture(3, 3), Outline(3, 3, 11, 9),
        [](Canvas& c, const Kit&) { c.SetPixel(5, 5, Qt::red); }}},
      {"again_part_frame_picture",
       "a framed picture drawn again, its frame repeated in part, then another picture",
       {Green(0, 0, 40, 30), Picture(3, 3), Frame(3, 3, 8, 6), Picture(3, 3), Outline(3, 3, 11, 9),
        Picture(20, 10), Frame(20, 10, 8, 6)}},
      {"red_on_outline_again", "a red pixel on an outline, drawn again with the outline only",
       {Green(0, 0, 40, 30), Picture(3, 3), Outline(3, 3, 11, 9),
        [](Canvas& c, const Kit&) { c.SetPixel(3, 5, Qt::red); }, Picture(3, 3), Outline(3, 3, 11, 9)}},
      {"again_then_cut_by_edge",
       "a picture drawn again, then another one cut by the edge where one lay over it",
       {Green(0, 0, 40, 30), Picture(0, 0), [](Canvas& c, const Kit& k) { c.Draw(-1, 1, k.odd); },
        Picture(0, 0), [](Canvas& c, const Kit& k) { c.Draw(-1, 1, k.oddToo); }}},
      {"framed_cleared_one_again", "framed pictures cleared, one drawn again",
       {Green(0, 0, 40, 30), Picture(3, 3), Frame(3, 3, 8, 6), Picture(20, 3), Frame(20, 3, 8, 6),
        Green(0, 0, 40, 30), Picture(3, 3), Frame(3, 3, 8, 6)}},
      {"cleared_green_part_again", "a cleared picture, green over a part of it, then drawn again",
       {Green(0, 0, 40, 30), Picture(3, 3), Green(0, 0, 40, 30), Green(5, 5, 7, 7), Picture(3, 3)}},
      {"cleared_black_part", "a cleared picture, black over a part of it",
       {Green(0, 0, 40, 30), Picture(3, 3), Green(0, 0, 40, 30),
        [](Canvas& c, const Kit&) { c.SetPixel(6, 6, Qt::black); }}},
      {"cleared_covered_first_again",
       "a cleared picture, another one drawn over all of it, then the first again",
       {Green(0, 0, 40, 30), Picture(3, 3), Frame(3, 3, 8, 6), Green(0, 0, 40, 30), Second(3, 3),
        Picture(3, 3)}},
      {"cleared_covered_in_part", "a cleared picture, another one drawn over part of it",
       {Green(0, 0, 40, 30), Picture(3, 3), Green(0, 0, 40, 30), Second(6, 5), Picture(20, 3)}},
      {"over_another_first_again", "a picture drawn over part of another, then the first again",
       {Green(0, 0, 40, 30), Picture(3, 3), Frame(3, 3, 8, 6), Picture(6, 5), Picture(3, 3)}},
      {"cleared_wider_green_again", "a cleared picture, green over a wider area, then drawn again",
       {Green(0, 0, 40, 30), Picture(3, 3), Green(0, 0, 20, 15), Green(0, 0, 40, 30), Picture(3, 3)}},
      {"image_changed_between_draws", "the same image changed between two draws",
       {Green(0, 0, 40, 30), [](Canvas& c, const Kit& k) {
          // p shares its pixels with the Kit's picture until setPixel gives it its own, so the
          // Kit's picture stays unchanged for the other canvas.
          QImage p = k.picture;
          c.Draw(3, 3, p);
          // One device pixel changes, from qRgb(40, 30, 200) to qRgb(1, 2, 3), while the object,
          // its size and the place drawn at stay the same. The second draw must not pass for a
          // repetition of the first.
          p.setPixel(1, 1, qRgb(1, 2, 3));
          c.Draw(3, 3, p);
        }}},
      {"green_rows_again_mark",
       "green across a picture's rows, drawn again with that green, a mark inside, then green over all",
       {Green(0, 0, 40, 30), Picture(3, 3), Green(3, 4, 11, 7), Picture(3, 3), Green(3, 4, 11, 7),
        Red(5, 5, 6, 6), Green(0, 0, 40, 30)}},
      {"green_within_again", "green within a picture, the picture drawn again, then green over all",
       {Green(0, 0, 40, 30), Picture(3, 3), Green(3, 4, 11, 7), Picture(3, 3), Green(0, 0, 40, 30)}},
      {"cleared_copied_from", "a cleared picture copied from",
       {Green(0, 0, 40, 30), Picture(3, 3), Green(0, 0, 40, 30),
        [](Canvas& c, const Kit&) { c.CopyRect(Rect{20, 15, 28, 21}, c, Rect{3, 3, 11, 9}); }}},
      {"again_copied_before_frame", "a picture drawn again, copied from before its frame is repeated",
       {Green(0, 0, 40, 30), Picture(3, 3), Frame(3, 3, 8, 6), Picture(3, 3),
        [](Canvas& c, const Kit&) { c.CopyRect(Rect{20, 15, 28, 21}, c, Rect{3, 3, 11, 9}); }}},
      {"copy_over_cleared", "a copy over a cleared picture",
       {Green(0, 0, 40, 30), Picture(3, 3), Green(0, 0, 40, 30),
        [](Canvas& c, const Kit& k) { c.CopyRect(Rect{5, 4, 9, 8}, k.other, Rect{0, 0, 4, 4}); }}},
      {"read_under_cleared", "a pixel read under a cleared picture and one drawn again",
       {Green(0, 0, 40, 30), Picture(3, 3), Frame(3, 3, 8, 6), Picture(20, 3), Frame(20, 3, 8, 6),
        Green(0, 0, 40, 30), Picture(20, 3),
        // A wrong read leaves a mark the comparison sees.
        [](Canvas& c, const Kit&) {
          // Pixel (4, 4) belonged to the picture at (3, 3), which the green has cleared. The marks
          // go to (35, 25) and (36, 25), outside both pictures, one for each read.
          if (c.Pixel(4, 4) != TableGreen) c.SetPixel(35, 25, Qt::red);
          // Green is right here although the picture has been drawn again: its own top left pixel
          // is one of the green ones, as (0 + 0) % 3 is 0.
          if (c.Pixel(20, 3) != QColor(TableGreen)) c.SetPixel(36, 25, Qt::red);
        }}},
      {"green_gap_between_marks", "green in the gap between two marks, then over each",
       {Green(0, 0, 40, 30), Red(2, 2, 6, 8), Red(12, 4, 16, 10), Green(6, 0, 12, 30),
        Green(0, 0, 4, 30), Green(14, 0, 40, 30), Green(0, 0, 40, 30)}},
      {"green_splits_mark", "green splits a mark, then a mark over the gap and green across it",
       {Green(0, 0, 40, 30), Red(5, 5, 30, 9), Green(10, 4, 20, 10), Red(14, 6, 16, 7),
        Green(12, 0, 13, 30), Green(15, 5, 25, 8), Green(0, 0, 40, 30)}},
      {"green_cuts_mark_ends", "green cutting the right end of one mark and the left end of the next",
       {Green(0, 0, 40, 30), Red(2, 3, 10, 6), Red(14, 3, 22, 6), Red(26, 3, 34, 6),
        Green(8, 2, 16, 7), Green(20, 4, 28, 5), Green(0, 0, 40, 30)}},
      {"marks_merge_green_seam", "marks touching and overlapping become one, then green at their seam",
       {Green(0, 0, 40, 30), Red(4, 4, 8, 8), Red(8, 4, 12, 8), Red(10, 6, 14, 9), Green(7, 0, 9, 30),
        Green(11, 5, 13, 9), Green(0, 0, 40, 30)}},
      {"many_marks_green_gaps", "more marks in a row than spans kept, green over every gap",
       {Green(0, 0, 40, 30), Marks(1, 2, 6, 12),
        [](Canvas& c, const Kit& k) {
          // The marks stand in columns 1, 4 and on to 34, and the green takes columns 2 and 3,
          // then 5 and 6, up to 35 and 36. It touches no mark, so all twelve must still be there.
          for (int n = 0; n < 12; ++n) Green(2 + 3 * n, 0, 4 + 3 * n, 30)(c, k);
        },
        Green(0, 0, 40, 30)}},
      {"many_marks_green_some",
       "more marks in a row than spans kept, green over some of them, then marks again",
       {Green(0, 0, 40, 30), Marks(0, 3, 7, 13), Green(5, 4, 20, 6), Marks(1, 5, 6, 13),
        Green(0, 0, 12, 30), Green(30, 2, 40, 8), Green(0, 0, 40, 30)}},
      {"side_by_side_cleared_again",
       "pictures side by side with gaps, cleared and drawn again with their frames",
       {Green(0, 0, 40, 30), Picture(1, 2), Frame(1, 2, 8, 6), Picture(11, 2), Frame(11, 2, 8, 6),
        Picture(21, 4), Frame(21, 4, 8, 6), Red(31, 3, 33, 9), Green(0, 0, 40, 30), Picture(11, 2),
        Frame(11, 2, 8, 6), Green(0, 0, 40, 30), Picture(1, 2), Picture(21, 4)}},
      {"anew_with_frame_cleared", "a framed picture drawn anew elsewhere with its frame, then cleared",
       {Green(0, 0, 40, 30), Picture(3, 3), Frame(3, 3, 8, 6), Picture(20, 10), Frame(20, 10, 8, 6),
        Green(0, 0, 40, 30)}},
      {"anew_without_frame", "a framed picture drawn anew elsewhere without its frame",
       {Green(0, 0, 40, 30), Picture(3, 3), Frame(3, 3, 8, 6), Picture(20, 10), Green(0, 0, 15, 30)}},
      {"anew_then_again_no_frame", "a framed picture drawn anew, then drawn again there without its frame",
       {Green(0, 0, 40, 30), Picture(3, 3), Frame(3, 3, 8, 6), Picture(20, 10), Picture(3, 3),
        Picture(20, 10), Green(0, 0, 15, 30)}},
      {"anew_another_frame", "a framed picture drawn anew with another frame",
       {Green(0, 0, 40, 30), Picture(3, 3), Frame(3, 3, 8, 6), Picture(20, 10), Frame(21, 10, 7, 6)}},
      {"anew_part_frame_pixel",
       "a framed picture drawn anew, its frame repeated in part, then a pixel inside",
       {Green(0, 0, 40, 30), Picture(3, 3), Frame(3, 3, 8, 6), Picture(20, 10), Outline(20, 10, 28, 16),
        [](Canvas& c, const Kit&) { c.SetPixel(22, 12, Qt::red); }}},
      {"anew_part_frame_edge_pixel",
       "a framed picture drawn anew, its frame repeated in part, then a pixel on the frame",
       {Green(0, 0, 40, 30), Picture(3, 3), Frame(3, 3, 8, 6), Picture(20, 10), Outline(20, 10, 28, 16),
        [](Canvas& c, const Kit&) { c.SetPixel(20, 10, Qt::red); }, Picture(20, 10)}},
      {"anew_part_frame_copied_from",
       "a framed picture drawn anew, its frame repeated in part, then copied from",
       {Green(0, 0, 40, 30), Picture(3, 3), Frame(3, 3, 8, 6), Picture(20, 10), Outline(20, 10, 28, 16),
        [](Canvas& c, const Kit&) { c.CopyRect(Rect{1, 18, 9, 24}, c, Rect{20, 10, 28, 16}); }}},
      {"anew_part_frame_copy_onto",
       "a framed picture drawn anew, its frame repeated in part, then a copy onto it",
       {Green(0, 0, 40, 30), Picture(3, 3), Frame(3, 3, 8, 6), Picture(20, 10), Outline(20, 10, 28, 16),
        [](Canvas& c, const Kit& k) { c.CopyRect(Rect{22, 11, 26, 15}, k.other, Rect{0, 0, 4, 4}); }}},
      {"anew_part_frame_picture",
       "a framed picture drawn anew, its frame repeated in part, then another picture over it",
       {Green(0, 0, 40, 30), Picture(3, 3), Frame(3, 3, 8, 6), Picture(20, 10), Outline(20, 10, 28, 16),
        Second(24, 12), Picture(20, 10)}},
      {"anew_read_before_frame", "a framed picture drawn anew, then read before its frame is repeated",
       {Green(0, 0, 40, 30), Picture(3, 3), Frame(3, 3, 8, 6), Picture(20, 10),
        [](Canvas& c, const Kit&) {
          // The read falls between the picture and its frame, so it must be answered from the
          // picture alone. The picture's top left pixel is green, and any other answer leaves a
          // red mark at (35, 25).
          if (c.Pixel(20, 10) != QColor(TableGreen)) c.SetPixel(35, 25, Qt::red);
        },
        Frame(20, 10, 8, 6)}},
      {"anew_as_pack_layers",
       "framed pictures drawn anew one pixel apart, each over the last, as the pack's layers",
       {Green(0, 0, 40, 30), Picture(3, 3), Frame(3, 3, 8, 6), Picture(4, 3), Frame(4, 3, 8, 6),
        Picture(5, 4), Frame(5, 4, 8, 6), Picture(6, 4), Frame(6, 4, 8, 6), Green(0, 0, 40, 30),
        Picture(6, 4), Frame(6, 4, 8, 6)}},
      {"anew_cleared_again", "a framed picture drawn anew, cleared, and drawn again there",
       {Green(0, 0, 40, 30), Picture(3, 3), Frame(3, 3, 8, 6), Picture(20, 10), Frame(20, 10, 8, 6),
        Green(0, 0, 40, 30), Picture(20, 10), Outline(20, 10, 28, 16), Green(0, 0, 40, 30)}},
      {"framed_two_ways_anew", "a picture framed in two ways, drawn anew with each",
       {Green(0, 0, 40, 30), Picture(3, 3), Outline(3, 3, 11, 9), Picture(20, 3), Frame(20, 3, 8, 6),
        Picture(3, 15), Frame(3, 15, 8, 6), Picture(20, 15), Outline(20, 15, 28, 21)}},
      {"image_changed_two_places", "the same image changed between two draws at two places",
       {Green(0, 0, 40, 30), [](Canvas& c, const Kit& k) {
          QImage p = k.picture;
          c.Draw(3, 3, p);
          Frame(3, 3, 8, 6)(c, k);
          // From here the same image object has other pixels. What was kept of the picture and its
          // frame at (3, 3) no longer fits, though the same frame follows at (20, 10).
          p.setPixel(1, 1, qRgb(1, 2, 3));
          c.Draw(20, 10, p);
          Frame(20, 10, 8, 6)(c, k);
          // The changed picture returns to the first place without a frame. It covers the whole
          // box, so nothing of the old frame may be left there.
          c.Draw(3, 3, p);
        }}},
      {"many_framed_anew", "more framed pictures than are kept, each drawn anew",
       {Green(0, 0, 40, 30), [](Canvas& c, const Kit& k) {
          // Both places are painted over in every round, so at the end only the last round's
          // picture shows. A remembered one used in place of another would show by its colour.
          for (int n = 0; n < 70; ++n) {
            QImage p = k.picture.copy();
            // The three values stay within 0 to 255 for all 70 rounds: the last, n = 69, gives
            // 207, 43 and 227. The first differs from round to round, so no two pictures are
            // alike.
            p.fill(qRgb(3 * n, 250 - 3 * n, 7 * n % 256));
            p.setDevicePixelRatio(k.picture.devicePixelRatio());
            c.Draw(3, 3, p);
            Frame(3, 3, 8, 6)(c, k);
            c.Draw(20, 10, p);
            Frame(20, 10, 8, 6)(c, k);
            // In every third round the outline is drawn alone at the first place, after the same
            // picture has been framed at the second.
            if (n % 3 == 0) Outline(3, 3, 11, 9)(c, k);
          }
        }}},
      {"green_buried_spans_differ", "green around buried pictures over rows whose spans differ, twice",
       {Green(0, 0, 40, 30), Picture(3, 3), Frame(3, 3, 8, 6), Picture(20, 3), Frame(20, 3, 8, 6),
        Red(13, 5, 15, 6), Red(30, 7, 38, 8), Red(1, 4, 2, 5), Green(0, 0, 40, 30), Picture(20, 3),
        Red(12, 8, 13, 9), Green(0, 0, 40, 30), Picture(3, 3), Picture(20, 3), Green(0, 2, 40, 12),
        Green(0, 0, 40, 30)}},
      {"green_buried_mark_lower", "green around a buried picture in rows where a mark ends one row lower",
       {Green(0, 0, 40, 30), Picture(10, 10), Red(0, 10, 40, 15), Red(22, 15, 24, 17),
        Green(0, 0, 40, 30), Red(30, 16, 31, 17), Green(0, 9, 40, 20), Picture(10, 10)}},
      {"green_under_pictures_mark", "green under pictures and a mark between them, written around them",
       {Green(0, 0, 40, 30), Picture(2, 2), Picture(14, 2), Red(11, 3, 13, 20), Picture(26, 12),
        Green(0, 0, 12, 9)}},
      {"no_whole_pixels_over_mark",
       "a picture of no whole logical pixels over a mark hides only its whole pixels",
       {Green(0, 0, 40, 30), Red(9, 9, 18, 18), [](Canvas& c, const Kit& k) { c.Draw(9, 9, k.oddLarge); }}},
      {"many_pictures_one_green", "more pictures over one green than it is cut in pieces for",
       {Red(0, 0, 40, 30), Green(0, 0, 40, 30),
        [](Canvas& c, const Kit& k) {
          // Four columns at x = 1, 11, 21 and 31 and four rows at y = 1, 8, 15 and 22. Pictures of
          // 8 x 6 leave two columns and one row between them, where the green must show and not
          // the red beneath it.
          for (int n = 0; n < 16; ++n) c.Draw(1 + (n % 4) * 10, 1 + (n / 4) * 7, k.picture);
        }}},
      {"hollow_outline_hides_none", "a hollow outline over green hides nothing inside it",
       {Red(0, 0, 40, 30), Green(0, 0, 40, 30), Outline(5, 5, 30, 25)}},
      {"solid_round_rect", "a solid rounded rectangle hides its inside, not its corners",
       {Red(0, 0, 40, 30),
        [](Canvas& c, const Kit&) {
          c.BrushSolid = true;
          c.BrushColor = Qt::blue;
          c.PenColor = Qt::black;
          // The shape spans the whole canvas, so the corners its rounding leaves out are the only
          // places where the red below can still be seen.
          c.RoundRect(0, 0, 40, 30);
        }}},
      {"many_ops_never_looked_at", "more operations than are held, never looked at in between",
       {Green(0, 0, 40, 30),
        [](Canvas& c, const Kit&) {
          // The pixels run along the rows, 1200 to a full canvas, so the last 300 start again at
          // the top. They repeat the colours already there, since 1200 is a multiple of 3.
          for (int n = 0; n < 1500; ++n) c.SetPixel(n % 40, n / 40 % 30, n % 3 ? Qt::red : Qt::blue);
        },
        Green(10, 10, 30, 20)}},
      {"many_pictures_cleared_again", "more pictures than are remembered, cleared and drawn again",
       {Green(0, 0, 40, 30),
        [](Canvas& c, const Kit& k) {
          // There are 30 places, six columns by five rows, so the second half of the draws falls
          // on the first half's places, with the same image each time because 30 is even. Steps of
          // 6 and 5 make neighbouring 8 x 6 pictures overlap by two columns and one row.
          for (int n = 0; n < 60; ++n) c.Draw((n % 6) * 6, (n / 6) % 5 * 5, n % 2 ? k.picture : k.second);
        },
        Green(0, 0, 40, 30),
        [](Canvas& c, const Kit& k) {
          // The same draws in the same order after the clearing, so each picture returns to a
          // place where it lay before.
          for (int n = 0; n < 60; ++n) c.Draw((n % 6) * 6, (n / 6) % 5 * 5, n % 2 ? k.picture : k.second);
        }}},
  };
  return all;
}


struct SequenceCase {
  // Points into the list held by Sequences(), which is const and outlives the tests.
  const Sequence* sequence;
  int dpr;
};

std::vector<SequenceCase> SequenceCases() {
  std::vector<SequenceCase> all;
  // Every sequence comes once for each ratio, all of ratio 1 first.
  for (int dpr : {1, 2})
    for (const Sequence& s : Sequences()) all.push_back({&s, dpr});
  return all;
}

// framed_cleared_drawn_again at ratio 2: framed_cleared_drawn_again_at_ratio_2.
std::string CaseName(const testing::TestParamInfo<SequenceCase>& row) {
  // The ratio in the name keeps the two cases of one sequence apart; GoogleTest does not accept
  // two equal names in a suite.
  return row.param.sequence->label + std::string("_at_ratio_") + std::to_string(row.param.dpr);
}

// Holds no state of its own: each case makes its Kit, log and canvases anew in PaintAlike, so what
// one case left remembered cannot affect the next.
class CanvasSequence : public testing::TestWithParam<SequenceCase> {};

// Paints the row's sequence held by the log and at once, looking after every
// `every` operations: a look carries out what is held.
void PaintAlike(const SequenceCase& row, std::size_t every) {
  const Sequence& s = *row.sequence;
  SCOPED_TRACE(std::string(s.description) + ", at ratio " + std::to_string(row.dpr));
  const Kit kit(row.dpr);
  // Declared before the canvas that paints through it, and so destroyed after it.
  PaintLog log;
  // Both canvases have the same size and ratio, as FirstDifference needs. The plain one has its
  // shortcuts off and is the measure for the other.
  Canvas skipping(log, 0, 40, 30, row.dpr), plain(40, 30, row.dpr, true, Shortcuts::Off);
  for (std::size_t i = 0; i < s.ops.size(); ++i) {
    s.ops[i](skipping, kit);
    s.ops[i](plain, kit);
    // With every at 3 the looks come after operations 3, 6, 9 and so on. With 1000, more than any
    // sequence has, none comes inside the loop.
    if ((i + 1) % every == 0) {
      // A failed ASSERT leaves this function, so the first operation after which the pictures part
      // is the one reported, counted from 1.
      ASSERT_EQ(FirstDifference(skipping.Image(), plain.Image()), "") << "operation " << i + 1;
    }
  }
  // Takes in the operations after the last look in the loop. When that look came after the final
  // operation, this is a second look with nothing painted in between, and it must show the same
  // picture.
  EXPECT_EQ(FirstDifference(skipping.Image(), plain.Image()), "") << "at the end";
}

// Paints alike, looked at after every operation.
TEST_P(CanvasSequence, AlikeEveryOp) { PaintAlike(GetParam(), 1); }

// Paints alike, looked at after every third operation: what is held by the
// time of a look runs over several operations.
TEST_P(CanvasSequence, AlikeEveryThirdOp) { PaintAlike(GetParam(), 3); }

// Paints alike, looked at only at the end: nothing looked at in between, what
// is held stays held to the end.
TEST_P(CanvasSequence, AlikeAtTheEnd) { PaintAlike(GetParam(), 1000); }

// The prefix is left empty, so a test's name starts with the suite:
// CanvasSequence.AlikeEveryOp/green_twice_at_ratio_1.
INSTANTIATE_TEST_SUITE_P(, CanvasSequence, testing::ValuesIn(SequenceCases()), CaseName);

// One table played as a person plays it, its pictures kept after every event.
struct Table {
  // Members are initialised in the order they are declared, so form must stay ahead of drive,
  // which is built on it. Two tables given the same seed get equal random sequences for their
  // players and so make the same choices.
  Table(int dpr, Shortcuts shortcuts, uint64_t seed) : form(dpr, shortcuts), drive(form), person(seed * 7919) {
    ok = form.FormCreate(seed);
    // Set after FormCreate, so changes made while the form is being created are not recorded. The
    // callback keeps this Table's address, so a Table must stay where it was made.
    form.OnChanged = [this] {
      // Asking for the images is itself a look, so the paint log is made to settle after every
      // event. copy() takes the pixels as they are now, apart from what is painted later.
      seen.push_back({form.PaintBox.Picture.Image().copy(), form.BG0.Picture.Image().copy(),
                      form.BG1.Picture.Image().copy()});
    };
  }
  TMainForm form;
  TableDriver drive;
  Random person;
  // Keeps what FormCreate returned, since a constructor cannot return it; the test checks it
  // before playing.
  bool ok = false;
  // Grows by one entry per change, in the order table, BG0, BG1, until the test empties it.
  std::vector<std::array<QImage, 3>> seen;
};

TEST(CanvasSkip, WholeMatchesPaintAlikeAfterEveryEvent) {
  // In the order in which Table records its three pictures, as both are indexed by k.
  static const char* const Names[3] = {"table", "BG0", "BG1"};
  for (int dpr : {1, 2}) {
    for (uint64_t seed : {3u, 11u}) {
      SCOPED_TRACE("ratio " + std::to_string(dpr) + ", seed " + std::to_string(seed));
      // Each table has its own form, driver and random numbers, so the two games share nothing and
      // stay in step only by playing alike.
      Table skipping(dpr, Shortcuts::On, seed), plain(dpr, Shortcuts::Off, seed);
      ASSERT_TRUE(skipping.ok && plain.ok);
      skipping.form.mnStartClick();
      plain.form.mnStartClick();
      int events = 0, deals = 0;
      // Six scored deals end the run. The limit on steps makes a game that stops getting anywhere
      // fail at the count below instead of running without end.
      for (int step = 0; step < 3000 && deals < 6; ++step) {
        const std::string a = skipping.drive.Step(skipping.person);
        const std::string b = plain.drive.Step(plain.person);
        // Checked before the pictures: once the two games have taken different steps, a difference
        // in pixels says nothing about the painting.
        ASSERT_EQ(a, b) << "step " << step;
        // Equal counts are needed before the loop, which uses the index of one list for both.
        ASSERT_EQ(skipping.seen.size(), plain.seen.size()) << "step " << step;
        // events counts on through the whole run while e starts again at each step, so a failure
        // names the event by its place in the run.
        for (std::size_t e = 0; e < skipping.seen.size(); ++e, ++events)
          for (int k = 0; k < 3; ++k)
            ASSERT_EQ(FirstDifference(skipping.seen[e][k], plain.seen[e][k]), "")
                << Names[k] << " after event " << events + 1;
        // Emptied after every step, so memory does not grow with the match and the next comparison
        // begins with new events. Changes caused by a start below are compared together with the
        // following step.
        skipping.seen.clear();
        plain.seen.clear();
        // Looking at a is enough, as it was found equal to b. Both tables are started again
        // together, which keeps them in step.
        if (a == "idle") {
          skipping.form.mnStartClick();
          plain.form.mnStartClick();
        }
        // One table is asked for both, since they have just taken the same step.
        if (skipping.drive.DealScored()) ++deals;
      }
      EXPECT_GE(deals, 6) << "whole deals played";
      // With no events recorded the comparisons would run zero times and the test would pass
      // empty; this demands that a good number took place.
      EXPECT_GT(events, 100);
    }
  }
}

}  // namespace
}  // namespace vesk::test
