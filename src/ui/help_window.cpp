// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/help_window.h"

#include <QFile>
#include <QKeySequence>
#include <QShortcut>
#include <QTextBrowser>
#include <QVBoxLayout>

#include "ui/language.h"

// The pages live in a static library's resources, which the linker keeps
// only when something asks for them by name.
static void InitHelpResources() { Q_INIT_RESOURCE(vesk); }

namespace vesk {

QUrl HelpTopic(int context) {
  switch (context) {
    case RulesHelpContext: {
      // The pages of the language the program speaks, where it has them.
      const QString language = CurrentLanguage();
      if (!language.isEmpty() && QFile::exists(QStringLiteral(":/help/%1/rules.html").arg(language)))
        return QUrl(QStringLiteral("qrc:/help/%1/rules.html").arg(language));
      return QUrl(QStringLiteral("qrc:/help/rules.html"));
    }
    default: return {};
  }
}

HelpWindow::HelpWindow(QWidget* parent) : QWidget(parent, Qt::Window) {
  InitHelpResources();
  setWindowTitle(tr("Vesk Help"));
  resize(640, 560);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  browser_ = new QTextBrowser(this);
  // The pages link only to each other; nothing is opened outside the program.
  browser_->setOpenExternalLinks(false);
  browser_->setOpenLinks(true);
  layout->addWidget(browser_);
  // Closed from the keyboard as other help windows are.
  for (const QKeySequence& keys : {QKeySequence(Qt::Key_Escape), QKeySequence(Qt::CTRL | Qt::Key_W)})
    connect(new QShortcut(keys, this), &QShortcut::activated, this, &QWidget::close);
}

bool HelpWindow::ShowContext(int context, const MessageFn& message) {
  InitHelpResources();
  const QUrl topic = HelpTopic(context);
  const QString file = topic.isEmpty() ? QString() : QLatin1Char(':') + topic.path();
  if (topic.isEmpty() || !QFile::exists(file)) {
    if (message)
      message((topic.isEmpty() ? tr("The help cannot be shown: topic %1 does not exist.").arg(context)
                               : tr("The help cannot be shown: topic %1 (%2) is missing from the program.")
                                     .arg(QString::number(context), topic.toString()))
                  .toStdString());
    return false;
  }
  browser_->setSource(topic);
  show();
  raise();
  activateWindow();
  return true;
}

}  // namespace vesk
