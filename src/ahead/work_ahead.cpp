// SPDX-License-Identifier: GPL-3.0-or-later
#include "ahead/work_ahead.h"

#include <QCoreApplication>
#include <QThread>
#include <stdexcept>
#include <system_error>

namespace vesk {

bool OnGuiThread() {
  const QCoreApplication* app = QCoreApplication::instance();
  // The null test must come first, since app->thread() needs an application.
  return !app || QThread::currentThread() == app->thread();
}

namespace ahead {

bool StartThread(std::thread& thread, std::function<void()> run) {
  try {
    // A failed start throws before run is called, so the caller can do the work itself without
    // doing it twice.
    thread = std::thread(std::move(run));
    return true;
  } catch (const std::system_error&) {
    return false;  // the system has no thread to spare
  }
}

void RequireGuiThread() {
  // Take calls this before it moves its state out, so a throw leaves the pending answer in place.
  if (!OnGuiThread()) throw std::logic_error("work done ahead is taken on the GUI thread only");
}

}  // namespace ahead
}  // namespace vesk
