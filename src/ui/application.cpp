// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/application.h"

#include <QApplication>
#include <QIcon>
#include <QIconEngine>
#include <QPainter>
#include <QPixmap>
#include <QStyle>
#include <QStyleOption>
#include <iterator>
#include <map>
#include <utility>
#include <vector>

#include "ahead/work_ahead.h"
#include "rules/product.h"
#include "card_art/card_art.h"
#include "ui/language.h"

namespace vesk {

namespace {

// The icon is painted at the icon theme's sizes only; a size in between is
// the next larger one shrunk, as in an icon made of pictures of fixed sizes.
constexpr int ThemeSizes[] = {16, 22, 24, 32, 48, 64, 128, 256};

// The smallest theme size covering the area asked for, else the largest.
int ThemeSide(const QSize& size) {
  if (size.isEmpty()) return 0;
  const qint64 area = qint64(size.width()) * size.height();
  for (int side : ThemeSizes)
    if (qint64(side) * side >= area) return side;
  return ThemeSizes[std::size(ThemeSizes) - 1];
}

// The program's picture at each of sides, at ratio 1.
std::vector<QImage> PaintThemeSides(const std::vector<int>& sides) {
  std::vector<QImage> painted;
  for (int side : sides) painted.push_back(PaintProgramPicture(side, 1));
  return painted;
}

// Paints each theme size of the program's picture only when it is asked for
// (all eight up front cost a tenth of the start-up), save those it was told
// would be asked for first, which are painted meanwhile on another thread.
// It lists no sizes, as a drawing does, so the window system asks for just
// the few it wants.
class ProgramIconEngine final : public QIconEngine {
 public:
  explicit ProgramIconEngine(std::vector<int> aheadSides = {}) : aheadSides_(std::move(aheadSides)) {
    if (!aheadSides_.empty()) ahead_ = WorkAhead<&PaintThemeSides>::Start(aheadSides_);
  }
  ProgramIconEngine(const ProgramIconEngine& other) : QIconEngine(other), painted_(other.painted_) {}

  void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override {
    const qreal dpr = painter->device() ? painter->device()->devicePixelRatio() : 1.0;
    painter->drawPixmap(rect, scaledPixmap(rect.size() * dpr, mode, state, dpr));
  }

  QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
    return scaledPixmap(size, mode, state, 1.0);
  }

  // size is in device pixels already.
  QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State, qreal) override {
    const int side = ThemeSide(size);
    if (side == 0) return {};
    if (ahead_.Pending()) {
      const std::vector<QImage> painted = ahead_.Take(aheadSides_);
      for (std::size_t i = 0; i < painted.size(); ++i) painted_[aheadSides_[i]] = QPixmap::fromImage(painted[i]);
    }
    QPixmap& painted = painted_[side];
    if (painted.isNull()) painted = QPixmap::fromImage(PaintProgramPicture(side, 1));
    QPixmap picture = painted;
    const QSize fitted = Fitted(side, size);
    if (fitted != picture.size())
      picture = picture.scaled(fitted, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    if (mode == QIcon::Normal || mode == QIcon::Active || !qobject_cast<QApplication*>(qApp))
      return picture;
    // Disabled and selected looks come from the style, as for any other icon.
    QStyleOption option;
    option.palette = QGuiApplication::palette();
    return QApplication::style()->generatedIconPixmap(mode, picture, &option);
  }

  QSize actualSize(const QSize& size, QIcon::Mode, QIcon::State) override {
    const int side = ThemeSide(size);
    return side == 0 ? QSize() : Fitted(side, size);
  }

  QString key() const override { return QStringLiteral("vesk-program"); }
  QIconEngine* clone() const override { return new ProgramIconEngine(*this); }

 private:
  static QSize Fitted(int side, const QSize& size) {
    const QSize painted(side, side);
    return side > size.width() || side > size.height() ? painted.scaled(size, Qt::KeepAspectRatio)
                                                       : painted;
  }

  std::vector<int> aheadSides_;
  WorkAhead<&PaintThemeSides> ahead_;  // a copy paints its own
  std::map<int, QPixmap> painted_;  // by theme size
};

}  // namespace

void ConfigureApplication(QApplication& app) {
  app.setApplicationName(product::Name);
  app.setOrganizationName(product::Organisation);
  app.setApplicationVersion(VESK_VERSION);
  // Lets the desktop match the window to its entry, and so to its icon.
  app.setDesktopFileName(DesktopId);
  // Before any text is made: the window and its status face take the translation.
  InstallTranslations(DesktopLanguages());
  // X11 takes the window's icon at these sizes as the window is shown: they
  // are painted meanwhile, while the table is made.
  std::vector<int> sides;
  if (QGuiApplication::platformName() == QLatin1String("xcb"))
    for (int size : {16, 32, 64, 128}) sides.push_back(ThemeSide(QSize(size, size) * app.devicePixelRatio()));
  app.setWindowIcon(ProgramIcon(std::move(sides)));
}

QIcon ProgramIcon(std::vector<int> aheadSides) { return QIcon(new ProgramIconEngine(std::move(aheadSides))); }

}  // namespace vesk
