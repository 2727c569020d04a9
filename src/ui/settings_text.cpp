// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/settings_text.h"

#include <QCoreApplication>

namespace vesk {

// Translates a problem by giving its Text a lookup that seeks each English piece under
// SettingsProblemContext.
std::string SettingsText(const SettingsProblem& problem) {
  return problem.Text([](const char* english) {
    return QCoreApplication::translate(SettingsProblemContext, english).toStdString();
  });
}

}  // namespace vesk
