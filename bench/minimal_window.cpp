// SPDX-License-Identifier: GPL-3.0-or-later
// The yardstick for the program's start-up and memory: the least a Qt Widgets
// window of the same shape needs — a menu bar, a two-panel status bar and a
// green area of the table's size, centred on the screen. --zoom=P makes the
// area and the panels P % of that size, as the program's zoom does.
#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <QScreen>
#include <QStatusBar>

#include <algorithm>
#include <cstdlib>
#include <cstring>

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  int zoom = 100;
  for (int i = 1; i < argc; ++i)
    if (std::strncmp(argv[i], "--zoom=", 7) == 0) zoom = std::max(100, std::atoi(argv[i] + 7));
  const auto zoomed = [zoom](int length) { return length * zoom / 100; };
  QMainWindow window;
  window.setWindowTitle("Minimal");

  QMenu* game = window.menuBar()->addMenu("&Game");
  game->addAction("&New deal");
  game->addAction("&Exit", &app, &QApplication::quit);
  QMenu* help = window.menuBar()->addMenu("&Help");
  help->addAction("&Contents");
  help->addAction("&About");

  auto* area = new QWidget;
  area->setFixedSize(zoomed(522), zoomed(390));
  area->setAutoFillBackground(true);
  QPalette palette = area->palette();
  palette.setColor(QPalette::Window, QColor(0x00, 0x80, 0x00));
  area->setPalette(palette);
  window.setCentralWidget(area);

  for (int i = 0; i < 2; ++i) {
    auto* panel = new QLabel(" ");
    panel->setFixedWidth(zoomed(200));
    window.statusBar()->addWidget(panel);
  }
  window.statusBar()->setSizeGripEnabled(false);

  window.adjustSize();
  window.setFixedSize(window.size());
  if (const QScreen* screen = QGuiApplication::primaryScreen())
    window.move(screen->geometry().center() - window.rect().center());
  window.show();
  return app.exec();
}
