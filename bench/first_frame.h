#pragma once
// What the start-up benchmarks share: how they see a program's first frame
// on the screen, and the median they report.
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QScreen>
#include <algorithm>
#include <vector>

namespace vesk::bench {

// Whether table green shows on the screen's middle row: the first frame of
// the table, or of the minimal window's green area.
inline bool GreenOnMiddleRow() {
  QScreen* screen = QGuiApplication::primaryScreen();
  const QRect g = screen->geometry();
  const QImage row = screen->grabWindow(0, 0, g.height() / 2, g.width(), 1).toImage();
  for (int x = 0; x < row.width(); ++x)
    if ((row.pixel(x, 0) & 0xFFFFFF) == 0x008000) return true;
  return false;
}

inline double Median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v.empty() ? 0 : v[v.size() / 2];
}

}  // namespace vesk::bench
