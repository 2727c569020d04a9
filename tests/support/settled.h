// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A started program brought to rest: its settings writer has tried all it was
// given, and what that told has reached the GUI thread.
#include <QCoreApplication>

#include "ui/start_up.h"

namespace vesk::test {

inline void Settle(Program& program) {
  program.WriteSettingsNow();
  QCoreApplication::processEvents();
}

// FormShow as the window's first show runs it, carried on to its end.
inline void FormShown(Program& program) {
  program.FormShow();
  Settle(program);
}

}  // namespace vesk::test
