#include "ui/main_window.h"

#include <algorithm>

#include <QApplication>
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

#include "table/keyboard.h"
#include "table/status_texts.h"
#include "ui/status_font.h"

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

void Place(QWidget* w, const TControl& c) {
  w->setGeometry(c.Left, c.Top, c.Width, c.Height);
  w->setVisible(c.Visible);
}
}  // namespace

TableView::TableView(TMainForm& form, QWidget* parent) : QWidget(parent), form_(form) {
  setFixedSize(form.PaintBox.Width, form.PaintBox.Height);
  setAttribute(Qt::WA_OpaquePaintEvent);
  setFocusPolicy(Qt::StrongFocus);
}

void TableView::paintEvent(QPaintEvent*) {
  QPainter p(this);
  const QImage& picture = form_.PaintBox.Picture.Image();
  // The picture is painted at the screen's ratio rounded up; only a fractional
  // ratio leaves a scale to do, and that one should blend rather than drop rows.
  if (picture.devicePixelRatio() != devicePixelRatioF())
    p.setRenderHint(QPainter::SmoothPixmapTransform);
  p.drawImage(QRect(0, 0, form_.PaintBox.Width, form_.PaintBox.Height), picture);
}

void TableView::mouseReleaseEvent(QMouseEvent* e) {
  const QPoint pos = e->position().toPoint();
  emit released(pos.x(), pos.y());
}

MainWindow::MainWindow(TMainForm& form, QWidget* parent) : QMainWindow(parent), form_(form) {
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
  newDeal_ = game->addAction(tr("&New deal"));
  // Ctrl+H: the key desktop card games give their scores and statistics; the
  // table's own keys never carry Ctrl.
  statistics_ = game->addAction(tr("&Statistics..."));
  statistics_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_H));
  game->addSeparator();
  exit_ = game->addAction(tr("&Exit"));
  QMenu* help = menuBar()->addMenu(tr("&?"));
  contents_ = help->addAction(tr("&Contents"));
  help->addSeparator();
  about_ = help->addAction(tr("&About"));

  auto* client = new QWidget(this);
  client->setFixedSize(TMainForm::ClientWidth, form.PaintBox.Height);
  table_ = new TableView(form, client);
  table_->move(0, 0);

  // The window's own face, 11 pixels high where one fits: every status text
  // must show whole in its 200-pixel panel.
  const QFont small = ChooseStatusFont(font(), AllStatusTexts(), TStatusBar::PanelWidth);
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
  bar->setSizeGripEnabled(false);
  bar->setFixedHeight(form.StBar.Height);
  bar->setPalette(SystemPalette());
  bar->setAutoFillBackground(true);
  bar->setFont(small);
  panel0_ = new QLabel(bar);
  panel1_ = new QLabel(bar);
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
  connect(contents_, &QAction::triggered, this, &MainWindow::helpRequested);
  connect(about_, &QAction::triggered, this, &MainWindow::aboutRequested);
  connect(statistics_, &QAction::triggered, this, &MainWindow::statisticsRequested);

  form_.OnChanged = [this] { Sync(); };
  form_.OnClose = [this] { close(); };
  Sync();
  layout()->setSizeConstraint(QLayout::SetFixedSize);
  adjustSize();
  setFixedSize(sizeHint());
}

void MainWindow::Sync() {
  label1_->setText(Q(form_.Label1.Caption));
  Place(label1_, form_.Label1);
  myPts_->setText(Q(form_.MyPts.Caption));
  Place(myPts_, form_.MyPts);
  hisPts_->setText(Q(form_.HisPts.Caption));
  Place(hisPts_, form_.HisPts);
  button3_->setText(Q(form_.Button3.Caption));
  Place(button3_, form_.Button3);
  if (form_.Button3.Visible && form_.Button3.Focused && !button3_->hasFocus())
    button3_->setFocus(Qt::OtherFocusReason);
  else if (!form_.Button3.Visible && !table_->hasFocus())
    table_->setFocus(Qt::OtherFocusReason);
  panel0_->setText(Q(form_.StBar.Panels[0]));
  panel1_->setText(Q(form_.StBar.Panels[1]));
  table_->update();
}

void MainWindow::keyPressEvent(QKeyEvent* e) {
  // Reached from the table and from Continue alike: neither uses the digits.
  const auto key = ReadTableKey(e->key(), e->modifiers(), e->nativeScanCode());
  const auto point = key ? KeyPoint(form_, *key) : std::nullopt;
  if (!point) return QMainWindow::keyPressEvent(e);
  form_.PaintBoxMouseUp(point->X, point->Y);
  e->accept();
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
  }
  QMainWindow::showEvent(e);
}

void MainWindow::closeEvent(QCloseEvent* e) {
  form_.WindowClosing();  // the close box ends the program like "&Exit"
  form_.FormClose();
  e->accept();
}

}  // namespace vesk
