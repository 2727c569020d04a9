/*
 * Moves a widget so that the middle of its frame meets that of the screen's available area, or
 * leaves it alone without a screen.
 */
#include "ui/dialog_place.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace vesk {

void CentreOnScreen(QWidget& w) {
  QScreen* screen = w.screen() ? w.screen() : QGuiApplication::primaryScreen();
  if (!screen) return;
  const QRect area = screen->availableGeometry();
  const QSize size = w.frameGeometry().size();
  w.move(area.center() - QPoint(size.width() / 2, size.height() / 2));
}

}  // namespace vesk
