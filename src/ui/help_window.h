// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The game's own help, shown in a window of the program: the pages are built
// into the program, so help works wherever the game does.
#include <QUrl>
#include <QWidget>
#include <string>

#include "ui/message_box.h"

class QTextBrowser;

namespace vesk {

// The page a help context opens at; an empty URL for a context we do not have.
QUrl HelpTopic(int context);

// The context the game's help command asks for: the rules of the game.
inline constexpr int RulesHelpContext = 10;

class HelpWindow : public QWidget {
  Q_OBJECT
 public:
  explicit HelpWindow(QWidget* parent = nullptr);

  // Shows the window at the topic of a context; when that page cannot be
  // found, says so through message and shows nothing.
  bool ShowContext(int context, const MessageFn& message);

  QTextBrowser* Browser() const { return browser_; }

 private:
  QTextBrowser* browser_ = nullptr;
};

}  // namespace vesk
