// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Pixel checks on the table picture: what a region shows, what a card looks
// like when drawn, and saving pictures for people to look at.
#include <QImage>
#include <QString>
#include <optional>
#include <string>

#include "table/tmainform.h"

namespace vesk::test {

// The logical rectangle (x, y, w, h) of a canvas, at its own pixel ratio.
inline QImage Region(const Canvas& c, int x, int y, int w, int h) {
  const int d = c.Dpr();
  return c.Image().copy(x * d, y * d, w * d, h * d);
}

// Whether a picture lies unchanged with its top left corner at (x, y).
inline bool Shows(const Canvas& c, int x, int y, const QImage& picture) {
  const QImage here = Region(c, x, y, picture.width() / c.Dpr(), picture.height() / c.Dpr());
  return here == picture.convertToFormat(here.format());
}

// A card as DrawCard paints it, frame and cut corners included.
class CardPictures {
 public:
  CardPictures() { ok_ = form_.FormCreate(1); }
  bool ok() const { return ok_; }
  QImage operator()(Card card) {
    form_.FillGreen(0, 0, 80, 100);
    form_.DrawCard(0, 0, card);
    return Region(form_.Table(), 0, 0, CardWidth, CardHeight);
  }

 private:
  TMainForm form_;
  bool ok_ = false;
};

// Every pixel outside the masked rectangles equal; the first difference, if any.
inline std::optional<std::string> FirstDifference(const Canvas& a, const Canvas& b,
                                                  const std::vector<Rect>& masked) {
  for (int y = 0; y < a.Height(); ++y)
    for (int x = 0; x < a.Width(); ++x) {
      bool skip = false;
      for (const Rect& r : masked)
        if (x >= r.Left && x < r.Right && y >= r.Top && y < r.Bottom) skip = true;
      if (!skip && a.Pixel(x, y) != b.Pixel(x, y))
        return "(" + std::to_string(x) + ", " + std::to_string(y) + "): " +
               a.Pixel(x, y).name().toStdString() + " vs " + b.Pixel(x, y).name().toStdString();
    }
  return std::nullopt;
}

inline bool SaveArtifact(const Canvas& c, const char* name) {
  return c.Image().save(QString(VESK_ARTIFACTS) + "/" + name);
}

}  // namespace vesk::test
