// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/main_window.h"

#include <algorithm>
#include <cmath>

#include <QAccessible>
#include <QActionGroup>
#include <QApplication>
#include <QFontMetrics>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QStatusBar>
#include <QVBoxLayout>
#include <QWheelEvent>
#include <QWindow>

#include "table/keyboard.h"
#include "table/status_texts.h"
#include "ui/language.h"
#include "ui/status_font.h"
#include "ui/table_accessible.h"
#include "ui/title_bar.h"
#include "ui/zoom.h"

namespace vesk {

namespace {
QString Q(const std::string& s) { return QString::fromStdString(s); }

// The counters, label, button and status bar keep the desktop's button face
// over the green table. Each colour is set explicitly: a palette that only
// equals the application's would be resolved against the green window.
QPalette SystemPalette() {
  const QPalette app = QApplication::palette();
  QPalette p = app;
  for (auto role : {QPalette::Button, QPalette::ButtonText, QPalette::Light, QPalette::Midlight,
                    QPalette::Dark, QPalette::Mid, QPalette::Shadow})
    p.setColor(role, app.color(role));
  p.setColor(QPalette::Window, app.color(QPalette::Button));
  p.setColor(QPalette::WindowText, app.color(QPalette::ButtonText));
  return p;
}

// Edges rather than sizes are zoomed, so controls that meet still meet.
void Place(QWidget* w, const TControl& c, int zoom) {
  const int left = Zoomed(c.Left, zoom), top = Zoomed(c.Top, zoom);
  w->setGeometry(left, top, Zoomed(c.Left + c.Width, zoom) - left, Zoomed(c.Top + c.Height, zoom) - top);
  w->setVisible(c.Visible);
}

// The sunken borders thicken by whole pixels.
int FrameAt(int zoom) { return std::max(1, zoom / 100); }

// As the player reads them: the face is chosen for the translation shown.
// GUI thread only.
const std::vector<std::string>& EveryStatusText() {
  static QString language;
  static std::vector<std::string> texts = ShownTexts(AllStatusTexts());
  if (language != CurrentLanguage()) {
    language = CurrentLanguage();
    texts = ShownTexts(AllStatusTexts());
  }
  return texts;
}

}  // namespace

TableView::TableView(TMainForm& form, QWidget* parent) : QWidget(parent), form_(form) {
  setFixedSize(form.PaintBox.Width, form.PaintBox.Height);
  setAttribute(Qt::WA_OpaquePaintEvent);
  setFocusPolicy(Qt::StrongFocus);
  form_.play.Listeners.Add(scene_);
}

const std::vector<SceneItem>& TableView::Items() {
  if (!itemsRead_) {
    items_ = scene_.Items(form_);
    itemsRead_ = true;
  }
  return items_;
}

const SceneItem* TableView::Item(uint32_t key) {
  for (const SceneItem& item : Items())
    if (item.Key() == key) return &item;
  return nullptr;
}

void TableView::Refresh() {
  // Nobody listens: the table is read when someone first asks.
  if (!QAccessible::isActive()) {
    itemsRead_ = false;
    return;
  }
  const std::vector<SceneItem> before = Items();
  items_ = scene_.Items(form_);
  AnnounceTableChanges(*this, before);
}

QRect TableView::ScreenRect(const Rect& area) const {
  if (area.Right <= area.Left || area.Bottom <= area.Top) return {};
  const QPoint topLeft = mapToGlobal(QPoint(Zoomed(area.Left, zoom_), Zoomed(area.Top, zoom_)));
  return {topLeft, QSize(Zoomed(area.Right, zoom_) - Zoomed(area.Left, zoom_),
                         Zoomed(area.Bottom, zoom_) - Zoomed(area.Top, zoom_))};
}

void StatusPanel::Say(const QString& said) {
  if (said == text()) return;
  setText(said);
  // A blank panel says nothing.
  if (QAccessible::isActive() && !said.trimmed().isEmpty()) AnnounceStatus(this);
}

void TableView::SetZoom(int percent) {
  zoom_ = percent;
  setFixedSize(Zoomed(form_.PaintBox.Width, zoom_), Zoomed(form_.PaintBox.Height, zoom_));
  update();
}

void TableView::paintEvent(QPaintEvent*) {
  QPainter p(this);
  const QImage& picture = form_.PaintBox.Picture.Image();
  // The picture is painted at zoom times the screen's ratio rounded up; only
  // a fractional product leaves a scale to do, and that one should blend
  // rather than drop rows.
  if (picture.devicePixelRatio() * 100 != devicePixelRatioF() * zoom_)
    p.setRenderHint(QPainter::SmoothPixmapTransform);
  p.drawImage(rect(), picture);
}

void TableView::mouseReleaseEvent(QMouseEvent* e) {
  if (zoom_ == 100) {
    const QPoint pos = e->position().toPoint();
    emit released(pos.x(), pos.y());
    return;
  }
  // The table pixel shown under the pointer.
  const QPointF pos = e->position() * 100.0 / zoom_;
  emit released(static_cast<int>(std::floor(pos.x())), static_cast<int>(std::floor(pos.y())));
}

void TableView::wheelEvent(QWheelEvent* e) {
  if (!(e->modifiers() & Qt::ControlModifier)) return QWidget::wheelEvent(e);
  // A notch is 120; touchpads send less at a time.
  wheel_ += e->angleDelta().y();
  const int steps = wheel_ / 120;
  wheel_ -= steps * 120;
  if (steps != 0) emit zoomWheeled(steps);
  e->accept();
}

MainWindow::MainWindow(TMainForm& form, int zoom, StatusFacesAhead faces, QWidget* parent)
    : QMainWindow(parent), form_(form) {
  InstallAccessibleInterfaces();
  setWindowTitle(Q(form.Caption));
  setWindowFlags(Qt::Window | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                 Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                 Qt::WindowCloseButtonHint);
  QPalette pal = palette();
  pal.setColor(QPalette::Window, TableGreen);
  setPalette(pal);

  // The menu bar is the desktop's, not part of the green table.
  menuBar()->setPalette(SystemPalette());
  menuBar()->setAutoFillBackground(true);
  QMenu* game = menuBar()->addMenu(tr("&Game"));
  // The keys every desktop card game has; the table's own keys never carry
  // Ctrl and are no F-keys, so none of these can clash with them.
  newDeal_ = game->addAction(tr("&New deal"));
  newDeal_->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_N), QKeySequence(Qt::Key_F2)});
  // Ctrl+H: the key desktop card games give their scores and statistics.
  statistics_ = game->addAction(tr("&Statistics..."));
  statistics_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_H));
  QMenu* opponent = game->addMenu(tr("&Opponent"));
  auto* opponents = new QActionGroup(this);
  standardOpponent_ = opponent->addAction(tr("&Standard"));
  honestOpponent_ = opponent->addAction(tr("&Honest"));
  for (QAction* a : {standardOpponent_, honestOpponent_}) {
    a->setCheckable(true);
    opponents->addAction(a);
  }
  standardOpponent_->setChecked(true);
  game->addSeparator();
  exit_ = game->addAction(tr("&Exit"));
  exit_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));
  QMenu* view = menuBar()->addMenu(tr("&View"));
  zoomIn_ = view->addAction(tr("Zoom &In"));
  // Control with = as well: plus needs Shift on many keyboards.
  QList<QKeySequence> in = QKeySequence::keyBindings(QKeySequence::ZoomIn);
  if (!in.contains(QKeySequence(Qt::CTRL | Qt::Key_Equal))) in.append(QKeySequence(Qt::CTRL | Qt::Key_Equal));
  zoomIn_->setShortcuts(in);
  zoomOut_ = view->addAction(tr("Zoom &Out"));
  zoomOut_->setShortcuts(QKeySequence::ZoomOut);
  actualSize_ = view->addAction(tr("&Actual Size"));
  actualSize_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_0));
  QMenu* help = menuBar()->addMenu(tr("&?"));
  contents_ = help->addAction(tr("&Contents"));
  contents_->setShortcut(QKeySequence(Qt::Key_F1));
  help->addSeparator();
  about_ = help->addAction(tr("&About"));

  auto* client = new QWidget(this);
  client_ = client;
  client->setFixedSize(TMainForm::ClientWidth, form.PaintBox.Height);
  table_ = new TableView(form, client);
  table_->move(0, 0);

  // The window's own face, 11 pixels high where one fits: every status text
  // must show whole in its 200-pixel panel.
  const int at = zoom != 100 && IsZoomStep(zoom) ? zoom : 100;
  const int dpi = logicalDpiY();
  const StatusFaceChoice choice = faces.Take(font(), EveryStatusText(), TStatusBar::PanelWidth, at, dpi,
                                             Zoomed(TStatusBar::PanelWidth, at), FrameAt(at));
  const QFont small = StatusFontOf(font(), choice);
  small_ = small;
  client->setFont(small);

  label1_ = new QLabel(client);
  label1_->setAlignment(Qt::AlignCenter);
  label1_->setAutoFillBackground(true);
  label1_->setPalette(SystemPalette());
  for (QLabel** l : {&myPts_, &hisPts_}) {
    *l = new QLabel(client);
    (*l)->setAlignment(Qt::AlignCenter);
    (*l)->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    (*l)->setAutoFillBackground(true);
    (*l)->setPalette(SystemPalette());
    QFont f = (*l)->font();
    f.setPixelSize(13);
    (*l)->setFont(f);
  }
  myPts_->setAccessibleDescription(tr("my points"));
  hisPts_->setAccessibleDescription(tr("your points"));
  pointsTexts_ = ShownTexts(AllPointsTexts());
  button3_ = new QPushButton(client);
  // Enter presses Continue as Space does, whenever it has the focus.
  button3_->setAutoDefault(true);
  {
    QFont f = button3_->font();
    f.setPixelSize(16);
    button3_->setFont(f);
    button3_->setPalette(SystemPalette());
  }
  setCentralWidget(client);

  auto* bar = new QStatusBar(this);
  bar_ = bar;
  bar->setSizeGripEnabled(false);
  bar->setFixedHeight(form.StBar.Height);
  bar->setPalette(SystemPalette());
  bar->setAutoFillBackground(true);
  bar->setFont(small);
  panel0_ = new StatusPanel(bar);
  panel1_ = new StatusPanel(bar);
  for (QLabel* p : {panel0_, panel1_}) {
    p->setFixedWidth(TStatusBar::PanelWidth);
    p->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    bar->addWidget(p);
  }
  setStatusBar(bar);

  connect(table_, &TableView::released, this, [this](int x, int y) { form_.PaintBoxMouseUp(x, y); });
  connect(button3_, &QPushButton::clicked, this, [this] { form_.Button3Click(); });
  // mnStartClick tells OnChanged itself.
  connect(newDeal_, &QAction::triggered, this, [this] { form_.mnStartClick(); });
  connect(exit_, &QAction::triggered, this, [this] { form_.mnQuitClick(); });
  connect(zoomIn_, &QAction::triggered, this, [this] {
    if (const auto next = NextZoom(zoom_, 1, [this](int z) { return Fits(z); })) Pick(*next);
  });
  connect(zoomOut_, &QAction::triggered, this, [this] {
    if (const auto next = NextZoom(zoom_, -1, [](int) { return true; })) Pick(*next);
  });
  connect(actualSize_, &QAction::triggered, this, [this] { Pick(100); });
  connect(table_, &TableView::zoomWheeled, this, [this](int steps) {
    int to = zoom_;
    for (int i = 0; i < std::abs(steps); ++i)
      if (const auto next = NextZoom(to, steps, [this](int z) { return Fits(z); })) to = *next;
    if (to != zoom_) Pick(to);
  });
  connect(contents_, &QAction::triggered, this, &MainWindow::helpRequested);
  // Queued: a modal dialog opened inside the trigger would hold back the
  // answer to whoever pressed the item, an accessibility client among them.
  connect(about_, &QAction::triggered, this, &MainWindow::aboutRequested, Qt::QueuedConnection);
  connect(statistics_, &QAction::triggered, this, &MainWindow::statisticsRequested, Qt::QueuedConnection);
  // The match in play keeps its opponent; the next "&New deal" takes this one.
  for (QAction* a : {standardOpponent_, honestOpponent_})
    connect(a, &QAction::triggered, this, [this, a] {
      const Opponent o = a == honestOpponent_ ? Opponent::Honest : Opponent::Standard;
      form_.NextOpponent = o;
      emit opponentChosen(o);
    });

  form_.OnChanged = [this] { Sync(); };
  form_.OnClose = [this] { close(); };
  layout()->setSizeConstraint(QLayout::SetFixedSize);
  if (at != 100) {
    // Laid out once, at the zoom: not first at 100 % as well.
    zoom_ = at;
    ApplyZoom(ZoomedFont(small_, choice.zoomedPixels, at, dpi));
  } else {
    FitTexts();
    Sync();
    adjustSize();
    setFixedSize(sizeHint());
  }
  EnableZoomSteps();
  TitleBar::PutWhereNeeded(*this);
}

void MainWindow::Sync() {
  // The form keeps its texts in English; the player reads them translated.
  label1_->setText(ShownText(form_.Label1.Caption));
  Place(label1_, form_.Label1, zoom_);
  // An empty counter says so, as the player sees it.
  const QString noPoints = tr("no points yet");
  myPts_->setText(ShownText(form_.MyPts.Caption));
  myPts_->setAccessibleName(form_.MyPts.Caption.empty() ? noPoints : QString());
  Place(myPts_, form_.MyPts, zoom_);
  hisPts_->setText(ShownText(form_.HisPts.Caption));
  hisPts_->setAccessibleName(form_.HisPts.Caption.empty() ? noPoints : QString());
  Place(hisPts_, form_.HisPts, zoom_);
  button3_->setText(ShownText(form_.Button3.Caption));
  Place(button3_, form_.Button3, zoom_);
  if (form_.Button3.Visible && form_.Button3.Focused && !button3_->hasFocus())
    button3_->setFocus(Qt::OtherFocusReason);
  else if (!form_.Button3.Visible && !table_->hasFocus())
    table_->setFocus(Qt::OtherFocusReason);
  panel0_->Say(ShownText(form_.StBar.Panels[0]));
  panel1_->Say(ShownText(form_.StBar.Panels[1]));
  table_->update();
  table_->Refresh();
}

QSize MainWindow::WindowSizeAt(int percent) const {
  // What the window has beside the client area (the menu bar, the frame)
  // stays as it is at every zoom.
  const QSize client(client_->width(), client_->height() + bar_->height());
  const QSize beside = frameGeometry().size() - client;
  return QSize(Zoomed(TMainForm::ClientWidth, percent), Zoomed(TMainForm::ClientHeight, percent)) + beside;
}

bool MainWindow::Fits(int percent) const {
  if (percent <= 100) return true;  // the table's own size is never refused
  const QScreen* s = screen();
  if (!s) return false;
  const QSize avail = s->availableGeometry().size();
  const QSize need = WindowSizeAt(percent);
  return need.width() <= avail.width() && need.height() <= avail.height();
}

bool MainWindow::SetZoom(int percent) {
  if (!IsZoomStep(percent)) percent = 100;
  while (percent > 100 && !Fits(percent))
    percent = NextZoom(percent, -1, [](int) { return true; }).value_or(100);
  const int ratio = TableRatio(percent, ScreenRatio());
  // Shown so already (made at it, or asked twice): nothing to lay out again.
  if (percent == zoom_ && ratio == form_.Dpr()) {
    EnableZoomSteps();
    return true;
  }
  if (!form_.SetPixelRatio(ratio)) {
    EnableZoomSteps();
    return false;
  }
  const QPoint centre = frameGeometry().center();
  const QSize before = frameGeometry().size();
  zoom_ = percent;
  ApplyZoom(StatusFontAt(percent));
  if (placed_ && !ClientPlaces()) {
    // A Wayland client cannot move its window: the compositor places it, and
    // a window grown where it stands may reach past the output. A window shown
    // anew is placed anew, whole on its output where it fits.
    const QSize after = WindowSizeAt(percent);
    if (isVisible() && (after.width() > before.width() || after.height() > before.height())) {
      hide();
      show();
    }
  } else if (placed_) {
    // Same centre, as far as the screen allows; the menu bar stays reachable.
    QRect frame(QPoint(), frameGeometry().size());
    frame.moveCenter(centre);
    if (const QScreen* s = screen()) {
      const QRect avail = s->availableGeometry();
      frame.moveLeft(std::max(avail.left(), std::min(frame.left(), avail.right() + 1 - frame.width())));
      frame.moveTop(std::max(avail.top(), std::min(frame.top(), avail.bottom() + 1 - frame.height())));
    }
    move(frame.topLeft());
  }
  EnableZoomSteps();
  return true;
}

// "wayland" and "wayland-egl" alike.
bool MainWindow::ClientPlaces() {
  return !QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

void MainWindow::Pick(int percent) {
  if (SetZoom(percent))
    emit zoomChosen(zoom_);
  else
    form_.ShowMessage(tr("The table could not be shown at %1 %.").arg(percent).toStdString());
}

QFont MainWindow::StatusFontAt(int zoom) const {
  return ZoomedStatusFont(small_, StatusPixels(small_), zoom, logicalDpiY(), EveryStatusText(),
                          Zoomed(TStatusBar::PanelWidth, zoom), FrameAt(zoom));
}

void MainWindow::ApplyZoom(const QFont& status) {
  const int z = zoom_, dpi = logicalDpiY();
  const int frame = FrameAt(z);
  for (QLabel* l : std::initializer_list<QLabel*>{myPts_, hisPts_, panel0_, panel1_}) l->setLineWidth(frame);
  client_->setFont(status);
  bar_->setFont(status);
  myPts_->setFont(ZoomedFont(small_, 13, z, dpi));
  hisPts_->setFont(ZoomedFont(small_, 13, z, dpi));
  button3_->setFont(ZoomedFont(small_, 16, z, dpi));
  client_->setFixedSize(Zoomed(TMainForm::ClientWidth, z), Zoomed(form_.PaintBox.Height, z));
  table_->SetZoom(z);
  bar_->setFixedHeight(Zoomed(form_.StBar.Height, z));
  for (StatusPanel* p : {panel0_, panel1_}) p->setFixedWidth(Zoomed(TStatusBar::PanelWidth, z));
  FitTexts();
  Sync();
  layout()->activate();
  setFixedSize(sizeHint());
}

void MainWindow::FitTexts() {
  // A translation wider than its control is set narrower, never cut. The
  // English texts are the designed ones: they fit, and start-up does not
  // wait for their faces to be measured.
  if (CurrentLanguage().isEmpty()) return;
  const int frame = FrameAt(zoom_);
  for (QLabel* l : {myPts_, hisPts_})
    l->setFont(NarrowedToFit(l->font(), pointsTexts_, Zoomed(form_.MyPts.Width, zoom_) - 2 * frame));
  button3_->setFont(NarrowedToFit(button3_->font(), {ShownText(form_.Button3.Caption).toStdString()},
                                  Zoomed(form_.Button3.Width - 12, zoom_)));
  label1_->setFont(NarrowedToFit(client_->font(), {ShownText(form_.Label1.Caption).toStdString()},
                                 Zoomed(form_.Label1.Width, zoom_)));
}

MainWindow::StatusFacesAhead MainWindow::PrepareStatusFaces(int percent) {
  if (percent == 100 || !IsZoomStep(percent)) percent = 100;
  const QScreen* s = QGuiApplication::primaryScreen();
  // What logicalDpiY gives a window on that screen.
  const int dpi = s ? qRound(s->logicalDotsPerInchY()) : 96;
  // The thread gets a font of its own: the application's is never shared with it.
  QFont base = QApplication::font();
  base.setFamilies(base.families());
  return StatusFacesAhead::Start(std::move(base), EveryStatusText(), TStatusBar::PanelWidth, percent, dpi,
                                 Zoomed(TStatusBar::PanelWidth, percent), FrameAt(percent));
}

void MainWindow::EnableZoomSteps() {
  zoomIn_->setEnabled(NextZoom(zoom_, 1, [this](int z) { return Fits(z); }).has_value());
  zoomOut_->setEnabled(zoom_ > ZoomSteps[0]);
}

void MainWindow::FollowScreen() {
  if (TableRatio(zoom_, ScreenRatio()) == form_.Dpr() && Fits(zoom_)) return EnableZoomSteps();
  // A zoom the new screen cannot hold gives the largest it can.
  SetZoom(zoom_);
}

void MainWindow::keyPressEvent(QKeyEvent* e) {
  // Reached from the table and from Continue alike: neither uses the digits.
  const auto key = ReadTableKey(e->key(), e->modifiers(), e->nativeScanCode());
  const auto point = key ? KeyPoint(form_, *key) : std::nullopt;
  if (!point) {
    if (TriggerMenuKey(*e)) return e->accept();
    return QMainWindow::keyPressEvent(e);
  }
  form_.PaintBoxMouseUp(point->X, point->Y);
  e->accept();
}

bool MainWindow::TriggerMenuKey(const QKeyEvent& e) {
  // Read with and without Shift, as the shortcuts are: a plus may need it.
  const QKeySequence pressed(e.keyCombination());
  const QKeySequence unshifted(QKeyCombination(e.modifiers() & ~Qt::ShiftModifier, Qt::Key(e.key())));
  for (QAction* a : findChildren<QAction*>()) {
    if (!a->isEnabled()) continue;
    const QList<QKeySequence> keys = a->shortcuts();
    if (keys.contains(pressed) || keys.contains(unshifted)) {
      a->trigger();
      return true;
    }
  }
  return false;
}

void MainWindow::showEvent(QShowEvent* e) {
  // Centred on its screen when first shown; later shows keep where the user put it.
  if (!placed_) {
    placed_ = true;
    if (QScreen* s = screen()) {
      const QRect avail = s->availableGeometry();
      QRect frame = frameGeometry();
      frame.moveCenter(avail.center());
      // On a screen too small for it the menu bar stays reachable.
      move(std::max(frame.left(), avail.left()), std::max(frame.top(), avail.top()));
    }
    if (QWindow* w = windowHandle())
      connect(w, &QWindow::screenChanged, this, [this] { FollowScreen(); });
  }
  QMainWindow::showEvent(e);
  // The screen it is shown on may not be the one it was made for.
  FollowScreen();
}

void MainWindow::closeEvent(QCloseEvent* e) {
  form_.WindowClosing();  // the close box ends the program like "&Exit"
  form_.FormClose();
  e->accept();
}

}  // namespace vesk
