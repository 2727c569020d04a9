// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/dialog_layout.h"

#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QWidget>
#include <algorithm>

namespace vesk {

void CentreOnScreen(QWidget& w) {
  QScreen* screen = w.screen() ? w.screen() : QGuiApplication::primaryScreen();
  if (!screen) return;
  const QRect area = screen->availableGeometry();
  // The frame's size, not the client area's, so that title bar and borders count towards the
  // centring.
  const QSize size = w.frameGeometry().size();
  w.move(area.center() - QPoint(size.width() / 2, size.height() / 2));
}

QFont DialogFont(int points, bool bold) {
  QFont f;
  f.setFamilies({"MS Sans Serif", "Liberation Sans", "Nimbus Sans", "Arial", "DejaVu Sans"});
  f.setStyleHint(QFont::SansSerif);
  // A point size follows the screen's resolution; the standard size is fixed in pixels.
  if (points > 0)
    f.setPointSize(points);
  else
    f.setPixelSize(11);
  f.setBold(bold);
  return f;
}

void WidenToText(QLabel& label, int maxRight) {
  const int needed = label.fontMetrics().horizontalAdvance(label.text()) + 2;
  // Only ever widens. At x 20 with maxRight 200, a text needing 250 gets 180.
  if (needed > label.width())
    label.resize(std::min(needed, maxRight - label.x()), label.height());
}

}  // namespace vesk
