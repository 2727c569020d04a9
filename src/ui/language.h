// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The language the program speaks: the first of the desktop's languages that
// it has a translation for, English where it has none. English is the
// program's own text and needs no translation.
#include <QString>
#include <QStringList>
#include <memory>

#include "rules/translatable.h"

class QTranslator;

namespace vesk {

// Installs our translation and Qt's own (its standard buttons) for the first
// of languages, in the form QLocale::uiLanguages gives them ("de-DE", "fr"),
// that we have one for, after removing any installed before. An English
// entry ends the search: what follows it is not wanted more. Returns the
// language taken ("de"), empty for English.
QString InstallTranslations(const QStringList& languages);

// The desktop's languages: LANGUAGE, LC_ALL, LC_MESSAGES and LANG, in the
// order the locale settles them.
QStringList DesktopLanguages();

// Our translation for the first of languages we have one for, for what is
// said before the application exists (the command line, a window that cannot
// be opened): it needs no application, as QCoreApplication::translate does.
class EarlyTranslation {
 public:
  explicit EarlyTranslation(const QStringList& languages);
  ~EarlyTranslation();
  EarlyTranslation(const EarlyTranslation&) = delete;
  EarlyTranslation& operator=(const EarlyTranslation&) = delete;
  // Says the texts of context through it; each is English where it has none.
  // Valid while this lives.
  Translate In(const char* context) const;

 private:
  std::unique_ptr<QTranslator> translator_;
};

// The language installed last, empty for English.
QString CurrentLanguage();

// The folder of our compiled translations (in the program's resources).
inline constexpr const char* TranslationsFolder = ":/i18n";

}  // namespace vesk
