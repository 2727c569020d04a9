// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/message_box.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

#include "rules/product.h"
#include "ui/title_bar.h"

namespace vesk {

QString KeepPathsWhole(const std::string& text) {
  // A file's path is quoted and has a slash; wrapping it at a blank in a
  // folder's name ("Xol software") would read as two words.
  QString s = QString::fromStdString(text);
  qsizetype open = -1;
  for (qsizetype i = 0; i < s.size(); ++i) {
    if (s[i] != QLatin1Char('"')) continue;
    if (open < 0) {
      open = i;
      continue;
    }
    const QStringView quoted = QStringView(s).mid(open + 1, i - open - 1);
    if (quoted.contains(QLatin1Char('/')) && !quoted.contains(QLatin1Char('\n')))
      for (qsizetype j = open + 1; j < i; ++j)
        if (s[j] == QLatin1Char(' ')) s[j] = QChar(0x00A0);
    open = -1;
  }
  return s;
}

void ShowMessageBox(QWidget* parent, const std::string& text) {
  // A box of our own rather than QMessageBox: without an icon, its text
  // would still stand right of an empty icon's place.
  QDialog box(parent);
  box.setWindowTitle(QString::fromUtf8(product::Name));
  box.setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
  auto* label = new QLabel(KeepPathsWhole(text), &box);
  label->setObjectName(QStringLiteral("message"));
  label->setTextFormat(Qt::PlainText);
  label->setWordWrap(true);
  label->setTextInteractionFlags(Qt::TextSelectableByMouse);
  // As wide as the longest line wants, within what reads well.
  int widest = 0;
  for (const QString& line : label->text().split(QLatin1Char('\n')))
    widest = std::max(widest, label->fontMetrics().horizontalAdvance(line));
  label->setMinimumWidth(std::clamp(widest + 2, 240, 480));
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, &box);
  QObject::connect(buttons, &QDialogButtonBox::accepted, &box, &QDialog::accept);
  buttons->button(QDialogButtonBox::Ok)->setDefault(true);
  auto* layout = new QVBoxLayout(&box);
  layout->addWidget(label);
  layout->addWidget(buttons);
  layout->setSizeConstraint(QLayout::SetFixedSize);
  TitleBar::PutWhereNeeded(box);
  box.exec();
}

}  // namespace vesk
