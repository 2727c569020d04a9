// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/language.h"

#include <QCoreApplication>
#include <QFile>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <memory>
#include <vector>

namespace vesk {

namespace {

// Owns the translators; the application keeps bare pointers to them, so each must live here as
// long as it is installed.
struct Installed {
  QString language;
  std::vector<std::unique_ptr<QTranslator>> translators;
};

Installed& Current() {
  static Installed installed;
  return installed;
}

void RemoveInstalled() {
  Installed& now = Current();
  // Taken out of the application before the clear below destroys them.
  for (const auto& t : now.translators) QCoreApplication::removeTranslator(t.get());
  now.translators.clear();
  now.language.clear();
}

// "de-DE" is tried as de_DE, then as de.
QStringList Candidates(const QString& entry) {
  QString name = entry;
  name.replace(QLatin1Char('-'), QLatin1Char('_'));
  QStringList names{name};
  // Only the first part is kept: "zh-Hans-CN" gives zh_Hans_CN and zh, not zh_Hans. A plain "fr"
  // gives one candidate.
  const QString language = name.section(QLatin1Char('_'), 0, 0);
  if (language != name) names.append(language);
  return names;
}

bool English(const QString& name) {
  return name.compare(QLatin1String("en"), Qt::CaseInsensitive) == 0 ||
         name.startsWith(QLatin1String("en_"), Qt::CaseInsensitive) || name == QLatin1String("C") ||
         name == QLatin1String("POSIX");
}

// Our translation for the first of languages we have one for, and its name;
// none for English, or where an English entry comes first.
std::unique_ptr<QTranslator> FirstOurs(const QStringList& languages, QString& taken) {
  for (const QString& entry : languages) {
    for (const QString& name : Candidates(entry)) {
      // Ends the whole search, not just this entry: for "en-GB", "de" the German file is not
      // looked at.
      if (English(name)) return nullptr;
      const QString ours = QString::fromLatin1(TranslationsFolder) + QStringLiteral("/vesk_") + name + QStringLiteral(".qm");
      if (!QFile::exists(ours)) continue;
      auto translation = std::make_unique<QTranslator>();
      // A file that is there but does not load is passed over, and the next candidate is tried.
      if (!translation->load(ours)) continue;
      taken = name;
      return translation;
    }
  }
  return nullptr;
}

bool Install(std::unique_ptr<QTranslator> t) {
  // On failure t is destroyed on return, and nothing is recorded.
  if (!QCoreApplication::installTranslator(t.get())) return false;
  Current().translators.push_back(std::move(t));
  return true;
}

}  // namespace

QString InstallTranslations(const QStringList& languages) {
  // Done first, so a search that finds nothing leaves the program in English.
  RemoveInstalled();
  QString name;
  std::unique_ptr<QTranslator> translation = FirstOurs(languages, name);
  if (!translation || !Install(std::move(translation))) return {};
  // Qt's own for the standard buttons, where the system has them; the
  // program's texts do without.
  auto qt = std::make_unique<QTranslator>();
  // Failure here is not an error: the language still counts as installed.
  if (qt->load(QStringLiteral("qtbase_") + name, QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
    Install(std::move(qt));
  Current().language = name;
  return name;
}

EarlyTranslation::EarlyTranslation(const QStringList& languages) {
  QString name;
  translator_ = FirstOurs(languages, name);
}

// Defined here because the header only declares QTranslator, and unique_ptr needs the whole type
// to delete it.
EarlyTranslation::~EarlyTranslation() = default;

Translate EarlyTranslation::In(const char* context) const {
  // Both pointers are captured bare, so context must outlive the returned function too.
  return [t = translator_.get(), context](const char* english) {
    // A text without a translation comes back empty, which selects the English.
    const QString shown = t ? t->translate(context, english) : QString();
    return shown.isEmpty() ? std::string(english) : shown.toStdString();
  };
}

QStringList DesktopLanguages() { return QLocale::system().uiLanguages(); }

QString CurrentLanguage() { return Current().language; }

}  // namespace vesk
