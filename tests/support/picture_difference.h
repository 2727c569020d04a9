// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// How far two pictures of one size differ: a sharpness and likeness measure
// for tests that compare pictures painted in two ways.
#include <QImage>
#include <cmath>

namespace vesk::test {

// The mean difference per channel, 0 to 255.
inline double MeanDifference(const QImage& a, const QImage& b) {
  double sum = 0;
  for (int y = 0; y < a.height(); ++y)
    for (int x = 0; x < a.width(); ++x) {
      const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
      sum += std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q)) + std::abs(qBlue(p) - qBlue(q));
    }
  return sum / (3.0 * a.width() * a.height());
}

}  // namespace vesk::test
