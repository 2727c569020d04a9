// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The one way the shell tells the player something: a modal box with OK.
// Everything that shows a message takes a MessageFn, so tests can answer it.
#include <QString>
#include <functional>
#include <string>

class QWidget;

namespace vesk {

using MessageFn = std::function<void(const std::string& text)>;

// A modal message box titled with the program's name, with one OK button.
void ShowMessageBox(QWidget* parent, const std::string& text);

// The text as the box shows it: a quoted path is never broken across lines.
QString KeepPathsWhole(const std::string& text);

}  // namespace vesk
