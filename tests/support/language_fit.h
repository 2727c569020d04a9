// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A language installed for one test, and the check that every status text,
// verdict, counter and label of a window shows whole in it.
#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QLabel>
#include <QList>
#include <QAbstractButton>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTextEdit>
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

// The pseudo-language marks every text "[...]": a text without the marks was
// not translated, one without its end mark is cut.
inline bool Marked(QString text) {
  text.remove(QLatin1Char('&'));
  return text.startsWith(QLatin1Char('[')) && text.endsWith(QLatin1Char(']'));
}

// Figures and names that are the same in every language.
inline bool Untranslatable(const QString& text) {
  static const QRegularExpression figure(QStringLiteral("^[0-9.%\u2014?]*$"));
  return text.trimmed().isEmpty() || figure.match(text).hasMatch() || text == QLatin1String("vesk@xolsoft.org") ||
         text == QLatin1String("Vesk");
}

// Every label and button of top shows its text whole; marked, each is marked too.
inline void ExpectEveryTextWhole(QWidget& top, const std::string& where, bool marked = true) {
  if (marked && !Untranslatable(top.windowTitle())) {
    EXPECT_TRUE(Marked(top.windowTitle())) << where << " title: " << top.windowTitle().toStdString();
  }
  for (const QLabel* l : top.findChildren<QLabel*>()) {
    if (!l->isVisibleTo(&top) || Untranslatable(l->text())) continue;
    if (marked) {
      EXPECT_TRUE(Marked(l->text())) << where << ": " << l->text().toStdString();
    }
    if (l->wordWrap()) {
      EXPECT_LE(l->heightForWidth(l->contentsRect().width()), l->contentsRect().height())
          << where << ": " << l->text().toStdString();
    } else {
      for (const QString& line : l->text().split(QLatin1Char('\n')))
        EXPECT_LE(l->fontMetrics().horizontalAdvance(line), TextRoom(*l)) << where << ": " << line.toStdString();
    }
    EXPECT_LE(l->geometry().right(), l->parentWidget()->width()) << where << ": " << l->text().toStdString();
  }
  for (const QAbstractButton* b : top.findChildren<QAbstractButton*>()) {
    if (!b->isVisibleTo(&top) || Untranslatable(b->text())) continue;
    if (marked) {
      EXPECT_TRUE(Marked(b->text())) << where << ": " << b->text().toStdString();
    }
    EXPECT_LE(b->fontMetrics().horizontalAdvance(b->text()), b->width() - 8) << where << ": " << b->text().toStdString();
  }
  for (const QTextEdit* e : top.findChildren<QTextEdit*>()) {
    if (marked) {
      EXPECT_TRUE(Marked(e->toPlainText())) << where << ": " << e->toPlainText().toStdString();
    }
    EXPECT_EQ(e->verticalScrollBar()->maximum(), 0) << where << ": the text needs scrolling";
    EXPECT_EQ(e->horizontalScrollBar()->maximum(), 0) << where << ": the text needs scrolling";
  }
}

}  // namespace vesk::test
