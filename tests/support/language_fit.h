// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A language installed for one test, and the check that every status text,
// verdict, counter and label of a window shows whole in it.
#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QLabel>
#include <QList>
#include <QPushButton>
#include <QStatusBar>
#include <string>
#include <vector>

#include "table/status_texts.h"
#include "table/tmainform.h"
#include "ui/language.h"
#include "ui/main_window.h"

namespace vesk::test {

// The languages shipped, and xx, the pseudo-language of the tests.
inline const char* const Shipped[] = {"de", "fr", "es", "ru", "pl"};
inline const char* const WithPseudo[] = {"de", "fr", "es", "ru", "pl", "xx"};

// Installs a language for one test; English again after it.
class InLanguage {
 public:
  explicit InLanguage(const char* language) {
    EXPECT_EQ(InstallTranslations({QString::fromLatin1(language)}).toStdString(), language);
  }
  ~InLanguage() { InstallTranslations({}); }
  InLanguage(const InLanguage&) = delete;
  InLanguage& operator=(const InLanguage&) = delete;
};

// The room a framed label of the status bar gives its text: the indent of half an "x".
inline int TextRoom(const QLabel& l) {
  return l.contentsRect().width() - (l.frameWidth() > 0 ? l.fontMetrics().horizontalAdvance(QLatin1Char('x')) / 2 : 0);
}

// Every text the status panels, the counters, the draw's label and Continue
// can show fits its control in the window's faces.
inline void ExpectEveryTableTextFits(const MainWindow& window, const TMainForm& form) {
  const QList<QLabel*> panels = window.statusBar()->findChildren<QLabel*>();
  ASSERT_EQ(panels.size(), 2);
  for (const QLabel* panel : panels) {
    const QFontMetrics fm(panel->font());
    for (const std::string& t : AllStatusTexts()) {
      const QString shown = ShownText(t);
      EXPECT_LE(fm.horizontalAdvance(shown), TextRoom(*panel)) << '"' << shown.toStdString() << '"';
    }
  }
  // The counters are framed, the draw's label is not.
  std::vector<const QLabel*> counters;
  const QLabel* label1 = nullptr;
  for (const QLabel* l : window.centralWidget()->findChildren<QLabel*>(Qt::FindDirectChildrenOnly))
    (l->frameShape() == QFrame::Panel ? counters.push_back(l) : void(label1 = l));
  ASSERT_EQ(counters.size(), 2u);
  ASSERT_NE(label1, nullptr);
  for (const QLabel* counter : counters) {
    const QFontMetrics fm(counter->font());
    for (const std::string& t : AllPointsTexts())
      EXPECT_LE(fm.horizontalAdvance(ShownText(t)), counter->contentsRect().width())
          << ShownText(t).toStdString() << " in " << counter->font().toString().toStdString();
  }
  EXPECT_LE(label1->fontMetrics().horizontalAdvance(ShownText(form.Label1.Caption)), label1->width());
  const QPushButton* button = window.Continue();
  EXPECT_LE(button->fontMetrics().horizontalAdvance(ShownText(form.Button3.Caption)), button->width() - 8);
}

}  // namespace vesk::test
