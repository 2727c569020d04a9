#include "ui/application.h"

#include <QApplication>
#include <QIcon>
#include <QIconEngine>
#include <QPainter>
#include <QPixmap>
#include <QPointer>
#include <QScreen>
#include <QStyle>
#include <QStyleOption>
#include <algorithm>
#include <cmath>
#include <future>
#include <iterator>
#include <map>
#include <system_error>
#include <utility>
#include <vector>

#include "rules/product.h"
#include "card_art/card_art.h"
#include "table/components.h"
#include "table/status_texts.h"
#include "ui/status_font.h"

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

using PictureKey = std::pair<int, int>;  // size, ratio

// Program pictures painted on another thread while the table's pictures are
// made, each handed out once. Made by the application, so it is gone (and the
// thread done) before the program's statics are.
class PicturesAhead final : public QObject {
 public:
  PicturesAhead(QObject* parent, std::vector<PictureKey> keys)
      : QObject(parent), painting_(std::async(std::launch::async, [keys = std::move(keys)] {
          std::map<PictureKey, QImage> painted;
          for (const auto& [size, dpr] : keys) painted[{size, dpr}] = PaintProgramPicture(size, dpr);
          return painted;
        })) {}

  // Null when that picture was not painted ahead, or was handed out already.
  QImage Take(int size, int dpr) {
    if (painting_.valid()) painted_ = painting_.get();
    auto node = painted_.extract({size, dpr});
    return node ? node.mapped() : QImage();
  }

 private:
  std::future<std::map<PictureKey, QImage>> painting_;
  std::map<PictureKey, QImage> painted_;
};

QPointer<PicturesAhead> ahead;

// Paints each theme size of the program's picture only when it is asked for
// (all eight up front cost a tenth of the start-up). It lists no sizes, as a
// drawing does, so the window system asks for just the few it wants.
class ProgramIconEngine final : public QIconEngine {
 public:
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
    QPixmap& painted = painted_[side];
    if (painted.isNull()) painted = QPixmap::fromImage(ProgramPicture(side, 1));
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

  std::map<int, QPixmap> painted_;  // by theme size
};

}  // namespace

void ConfigureApplication(QApplication& app) {
  app.setApplicationName(product::Name);
  app.setOrganizationName(product::Organisation);
  app.setApplicationVersion(VESK_VERSION);
  // Lets the desktop match the window to its entry, and so to its icon.
  app.setDesktopFileName(DesktopId);
  // What the start-up will ask for next, painted meanwhile on another thread:
  // the About dialog's picture, and the icon at the sizes X11 takes for a window.
  const QScreen* screen = QGuiApplication::primaryScreen();
  const qreal screenRatio = screen ? screen->devicePixelRatio() : 1.0;
  std::vector<PictureKey> keys = {{AboutPictureSize, std::max(1, static_cast<int>(std::ceil(screenRatio)))}};
  if (QGuiApplication::platformName() == QLatin1String("xcb"))
    for (int size : {16, 32, 64, 128})
      keys.push_back({ThemeSide(QSize(size, size) * app.devicePixelRatio()), 1});
  try {
    ahead = new PicturesAhead(&app, std::move(keys));
  } catch (const std::system_error&) {
    // No thread to spare: everything is painted when it is asked for.
  }
  app.setWindowIcon(ProgramIcon());
}

QImage ProgramPicture(int size, int dpr) {
  if (ahead) {
    QImage picture = ahead->Take(size, dpr);
    if (!picture.isNull()) return picture;
  }
  return PaintProgramPicture(size, dpr);
}

QIcon ProgramIcon() { return QIcon(new ProgramIconEngine); }

}  // namespace vesk
