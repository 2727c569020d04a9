// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/title_bar.h"

#include <algorithm>
#include <cmath>

#include <QApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QIcon>
#include <QLayout>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QWindow>

namespace vesk {

namespace {

constexpr int IconSize = 16;
constexpr int Gap = 6;

// The desktop's colours, whatever the window under the bar paints itself in;
// an inactive bar stays apart from a menu bar below it.
QColor Back(bool active) {
  const QPalette p = QApplication::palette();
  return active ? p.color(QPalette::Active, QPalette::Highlight) : p.color(QPalette::Inactive, QPalette::Mid);
}
QColor Fore(bool active) {
  const QPalette p = QApplication::palette();
  return active ? p.color(QPalette::Active, QPalette::HighlightedText)
                : p.color(QPalette::Inactive, QPalette::ButtonText);
}

// The application's face in bold, every property set so that nothing of the
// window's own face (the dialogs' small one) comes through.
QFont BarFont() {
  QFont f = QApplication::font();
  f.setFamilies(f.families());
  if (f.pixelSize() > 0)
    f.setPixelSize(f.pixelSize());
  else
    f.setPointSizeF(f.pointSizeF());
  f.setItalic(false);
  f.setWeight(QFont::Bold);
  return f;
}

int BarHeight(const QFont& f) { return std::max(24, QFontMetrics(f).height() + 10); }

bool IsActive(const QWidget& w) { return w.isActiveWindow(); }

}  // namespace

TitleButton::TitleButton(Kind kind, QWidget* parent) : QAbstractButton(parent), kind_(kind) {
  // Out of the focus chain, as a desktop's caption buttons are: Tab keeps
  // going round the window's own controls.
  setFocusPolicy(Qt::NoFocus);
  setAttribute(Qt::WA_Hover);
  setAccessibleName(kind == Kind::Minimize ? TitleBar::tr("Minimize") : TitleBar::tr("Close"));
  setToolTip(accessibleName());
}

QRect TitleButton::GlyphRect() const {
  const qreal r = devicePixelRatioF();
  const int w = qRound(width() * r), h = qRound(height() * r);
  // An even number of pixels wide and high on every density.
  const int g = std::max(6, 2 * qRound(5 * r));
  return QRect((w - g) / 2, (h - g) / 2, g, g);
}

int TitleButton::Stroke() const { return std::max(1, qRound(devicePixelRatioF() * 1.25)); }

void TitleButton::paintEvent(QPaintEvent*) {
  QPainter p(this);
  const bool active = window() && IsActive(*window());
  QColor back = Back(active);
  if (isDown())
    back = back.darker(125);
  else if (underMouse())
    back = back.lighter(125);
  p.fillRect(rect(), back);
  // In device pixels from here, counted from the whole pixel the button
  // starts in: at a fractional ratio a button may start half-way into one.
  const qreal r = devicePixelRatioF();
  const QTransform device = p.deviceTransform();
  const qreal fx = device.dx() - std::floor(device.dx()), fy = device.dy() - std::floor(device.dy());
  p.setWorldTransform(QTransform::fromTranslate(-fx, -fy) * QTransform::fromScale(1 / r, 1 / r));
  const QRect g = GlyphRect();
  const int t = Stroke();
  const QColor fore = Fore(active);
  if (kind_ == Kind::Minimize) {
    p.fillRect(QRect(g.left(), g.bottom() + 1 - t, g.width(), t), fore);
    return;
  }
  // The cross: two bands of width t between the square's corners.
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(Qt::NoPen);
  p.setBrush(fore);
  const qreal d = t / std::sqrt(2.0);
  const qreal l = g.left(), tp = g.top(), rt = g.left() + g.width(), b = g.top() + g.height();
  QPainterPath path;
  path.addPolygon(QPolygonF({{l, tp + d}, {l + d, tp}, {rt, b - d}, {rt - d, b}}));
  path.addPolygon(QPolygonF({{rt - d, tp}, {rt, tp + d}, {l + d, b}, {l, b - d}}));
  path.setFillRule(Qt::WindingFill);
  p.drawPath(path);
}

bool TitleBar::Needed() {
  return QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

TitleBar* TitleBar::PutWhereNeeded(QWidget& w) { return Needed() ? Put(w) : nullptr; }

TitleBar* TitleBar::Of(const QWidget& w) {
  return w.findChild<TitleBar*>(QString(), Qt::FindDirectChildrenOnly);
}

TitleBar* TitleBar::Put(QWidget& w) {
  if (TitleBar* had = Of(w)) return had;
  const QList<QWidget*> content = w.findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
  // Made before the window turns frameless: its buttons are the ones the
  // window's flags asked the desktop for.
  auto* bar = new TitleBar(w);
  const int h = bar->height();
  // Qt drops the frameless hint from customized flags that ask for a
  // caption button: the bar has taken those over.
  w.setWindowFlags((w.windowFlags() & ~Qt::CustomizeWindowHint) | Qt::FramelessWindowHint);
  if (w.layout()) {
    QMargins m = w.contentsMargins();
    m.setTop(m.top() + h);
    w.setContentsMargins(m);
  } else {
    for (QWidget* c : content)
      if (!c->isWindow()) c->move(c->x(), c->y() + h);
  }
  if (w.minimumSize() == w.maximumSize() && w.minimumHeight() > 0)
    w.setFixedSize(w.minimumWidth(), w.minimumHeight() + h);
  else
    w.resize(w.width(), w.height() + h);
  bar->LayOut();
  return bar;
}

TitleBar::TitleBar(QWidget& w) : QWidget(&w), window_(w) {
  const Qt::WindowFlags flags = w.windowFlags();
  const bool custom = flags.testFlag(Qt::CustomizeWindowHint);
  const bool plainWindow = (flags & Qt::WindowType_Mask) == Qt::Window;
  setFont(BarFont());
  setFixedHeight(BarHeight(font()));
  setAttribute(Qt::WA_OpaquePaintEvent);
  if (flags.testFlag(Qt::WindowMinimizeButtonHint) || (!custom && plainWindow)) {
    minimize_ = new TitleButton(TitleButton::Kind::Minimize, this);
    connect(minimize_, &QAbstractButton::clicked, this, [this] { window_.showMinimized(); });
  }
  if (flags.testFlag(Qt::WindowCloseButtonHint) || !custom) {
    close_ = new TitleButton(TitleButton::Kind::Close, this);
    // The window's close event, as the desktop's close box gives it.
    connect(close_, &QAbstractButton::clicked, this, [this] { window_.close(); });
  }
  w.installEventFilter(this);
}

void TitleBar::LayOut() {
  setGeometry(0, 0, window_.width(), height());
  int right = width();
  for (TitleButton* b : {close_, minimize_}) {
    if (!b) continue;
    right -= height();
    b->setGeometry(right, 0, height(), height());
  }
  raise();
}

QRect TitleBar::TitleRect() const {
  int right = width() - Gap;
  for (const TitleButton* b : {close_, minimize_})
    if (b) right = std::min(right, b->x() - Gap);
  const int left = (height() - IconSize) / 2 + IconSize + Gap;
  return QRect(left, 0, std::max(0, right - left), height());
}

bool TitleBar::eventFilter(QObject* watched, QEvent* e) {
  if (watched == &window_) {
    switch (e->type()) {
      case QEvent::Resize:
        LayOut();
        break;
      case QEvent::WindowTitleChange:
      case QEvent::WindowIconChange:
      case QEvent::ActivationChange:
      case QEvent::ApplicationPaletteChange:
        update();
        for (TitleButton* b : {minimize_, close_})
          if (b) b->update();
        break;
      default:
        break;
    }
  }
  return QWidget::eventFilter(watched, e);
}

void TitleBar::paintEvent(QPaintEvent*) {
  QPainter p(this);
  const bool active = IsActive(window_);
  p.fillRect(rect(), Back(active));
  QIcon icon = window_.windowIcon();
  if (icon.isNull()) icon = QApplication::windowIcon();
  const int pad = (height() - IconSize) / 2;
  if (!icon.isNull()) {
    // The pixmap for this density: a picture scaled up would blur.
    const QPixmap pm = icon.pixmap(QSize(IconSize, IconSize), devicePixelRatioF());
    p.drawPixmap(QRect(pad, pad, IconSize, IconSize), pm);
  }
  const QRect title = TitleRect();
  p.setPen(Fore(active));
  p.setFont(font());
  p.drawText(title, Qt::AlignVCenter | Qt::AlignLeft,
             fontMetrics().elidedText(window_.windowTitle(), Qt::ElideRight, title.width()));
}

void TitleBar::mousePressEvent(QMouseEvent* e) {
  // The compositor moves the window: a Wayland client cannot place itself.
  if (e->button() == Qt::LeftButton) {
    if (QWindow* handle = window_.windowHandle()) handle->startSystemMove();
    e->accept();
    return;
  }
  QWidget::mousePressEvent(e);
}

}  // namespace vesk
