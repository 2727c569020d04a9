#include "ui/main_window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QLabel>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QStatusBar>
#include <QVBoxLayout>

namespace vesk {

namespace {
QString Q(const std::string& s) { return QString::fromStdString(s); }

// The counters, label, button and status bar keep the desktop's own colours.
QPalette SystemPalette() { return QApplication::palette(); }

void Place(QWidget* w, const TControl& c) {
  w->setGeometry(c.Left, c.Top, c.Width, c.Height);
  w->setVisible(c.Visible);
}
}  // namespace

TableView::TableView(TMainForm& form, QWidget* parent) : QWidget(parent), form_(form) {
  setFixedSize(form.PaintBox.Width, form.PaintBox.Height);
  setAttribute(Qt::WA_OpaquePaintEvent);
}

void TableView::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.drawImage(QPoint(0, 0), form_.PaintBox.Picture.Image());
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

  QMenu* game = menuBar()->addMenu(tr("&Game"));
  newDeal_ = game->addAction(tr("&New deal"));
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

  QFont small = font();
  small.setPixelSize(11);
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
  connect(newDeal_, &QAction::triggered, this, [this] {
    form_.mnStartClick();
    Sync();
  });
  connect(exit_, &QAction::triggered, this, [this] { form_.mnQuitClick(); });
  connect(contents_, &QAction::triggered, this, &MainWindow::helpRequested);
  connect(about_, &QAction::triggered, this, &MainWindow::aboutRequested);

  form_.OnChanged = [this] { Sync(); };
  form_.OnClose = [this] { close(); };
  Sync();
  layout()->setSizeConstraint(QLayout::SetFixedSize);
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
  panel0_->setText(Q(form_.StBar.Panels[0]));
  panel1_->setText(Q(form_.StBar.Panels[1]));
  table_->update();
}

void MainWindow::closeEvent(QCloseEvent* e) {
  if (!form_.Closed) {
    form_.Closed = true;  // the close box ends the program like "&Exit"
  }
  form_.FormClose();
  e->accept();
}

}  // namespace vesk
