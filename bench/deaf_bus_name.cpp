// SPDX-License-Identifier: GPL-3.0-or-later
// A service that owns the names given on the session bus and never answers a
// call to them, as a desktop service that has hung does: exit_bench's cases of
// a bus that does not answer. Each name's object is at its path
// (com.canonical.AppMenu.Registrar at /com/canonical/AppMenu/Registrar).
// Says "owned" on stdout once it holds them all.
#include <QCoreApplication>
#include <QDBusConnection>
#include <QObject>
#include <cstdio>
#include <unistd.h>

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  QDBusConnection bus = QDBusConnection::sessionBus();
  QObject deaf;
  for (int i = 1; i < argc; ++i) {
    const QString name = QString::fromLocal8Bit(argv[i]);
    // Calls are delivered to this thread's event loop, which never runs.
    bus.registerObject("/" + QString(name).replace('.', '/'), &deaf, QDBusConnection::ExportAllContents);
    if (!bus.registerService(name)) {
      std::fprintf(stderr, "deaf_bus_name: cannot own %s\n", argv[i]);
      return 1;
    }
  }
  std::printf("owned\n");
  std::fflush(stdout);
  for (;;) pause();
}
