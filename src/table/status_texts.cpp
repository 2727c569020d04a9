#include "table/status_texts.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <cstdint>
#include <iterator>

#include "rules/product.h"
#include "rules/scoring.h"

namespace vesk {

namespace {

constexpr const char* Context = "Table";

// Marked for the translators; the table itself sets them as they stand.
const char* const FixedStatusTexts[] = {
    QT_TRANSLATE_NOOP("Table", "Dealing..."),
    QT_TRANSLATE_NOOP("Table", "We're choosing who's gonna lead first"),
    QT_TRANSLATE_NOOP("Table", "Click the pack to choose your card"),
    QT_TRANSLATE_NOOP("Table", "I am leading first"),
    QT_TRANSLATE_NOOP("Table", "You are leading first"),
    QT_TRANSLATE_NOOP("Table", "My turn"),
    QT_TRANSLATE_NOOP("Table", "Your turn"),
    QT_TRANSLATE_NOOP("Table", "Choose the card to play with"),
    QT_TRANSLATE_NOOP("Table", "Choose another card or cancel the lead"),
    QT_TRANSLATE_NOOP("Table", "The trick is mine"),
    QT_TRANSLATE_NOOP("Table", "The trick is yours"),
    QT_TRANSLATE_NOOP("Table", "I HAVE GOT VESK"),
    QT_TRANSLATE_NOOP("Table", "I HAVE GOT MOLODKA"),
    QT_TRANSLATE_NOOP("Table", "I HAVE GOT MOSCOW VESK"),
    QT_TRANSLATE_NOOP("Table", "YOU HAVE GOT VESK"),
    QT_TRANSLATE_NOOP("Table", "YOU HAVE GOT MOLODKA"),
    QT_TRANSLATE_NOOP("Table", "YOU HAVE GOT MOSCOW VESK"),
    QT_TRANSLATE_NOOP("Table", "BUT YOU HAVE BEATEN IT!"),
    QT_TRANSLATE_NOOP("Table", "BUT I HAVE BEATEN IT!"),
    QT_TRANSLATE_NOOP("Table", "We've got the eggs! Replaying..."),
    QT_TRANSLATE_NOOP("Table", "I HAVE LOST"),
    QT_TRANSLATE_NOOP("Table", "YOU HAVE LOST"),
    QT_TRANSLATE_NOOP("Table", "WITH ADDITIONAL WINDOWS!"),
};

// The window's other texts and messages, for the translators.
[[maybe_unused]] const char* const OtherTexts[] = {
    QT_TRANSLATE_NOOP("Table", "My card                 Your one"),
    QT_TRANSLATE_NOOP("Table", "Continue"),
    QT_TRANSLATE_NOOP("Table", "System is out of resources!"),
};

// The deal counter's texts by their English ending.
const char* const DealEndPatterns[] = {
    QT_TRANSLATE_NOOP("Table", "%1-st play is finished"),
    QT_TRANSLATE_NOOP("Table", "%1-nd play is finished"),
    QT_TRANSLATE_NOOP("Table", "%1-rd play is finished"),
    QT_TRANSLATE_NOOP("Table", "%1-th play is finished"),
};

const char* const MyPointsPattern = QT_TRANSLATE_NOOP("Table", "I've got %1 points");
const char* const HisPointsPattern = QT_TRANSLATE_NOOP("Table", "You've got %1 points");

QString Translated(const char* source) { return QCoreApplication::translate(Context, source); }

// The number a text of the form pattern carries, when english is exactly
// what the table writes for it.
bool NumberIn(const std::string& english, const QRegularExpression& form, uint32_t& n) {
  const QRegularExpressionMatch m = form.match(QString::fromStdString(english));
  if (!m.hasMatch()) return false;
  bool ok = false;
  n = m.captured(1).toUInt(&ok);
  return ok && std::to_string(n) == m.captured(1).toStdString();
}

QString ShownComposed(const std::string& english, bool& known) {
  known = true;
  uint32_t n = 0;
  static const QRegularExpression dealEnd(QStringLiteral("^(\\d+)-(?:st|nd|rd|th) play is finished$"));
  if (NumberIn(english, dealEnd, n) && n <= 255 && DealEndText(static_cast<uint8_t>(n)) == english)
    return Translated(DealEndPatterns[n >= 1 && n <= 3 ? n - 1 : 3]).arg(n);
  static const QRegularExpression mine(QStringLiteral("^I've got (\\d+) points$"));
  if (NumberIn(english, mine, n)) return Translated(MyPointsPattern).arg(n);
  static const QRegularExpression his(QStringLiteral("^You've got (\\d+) points$"));
  if (NumberIn(english, his, n)) return Translated(HisPointsPattern).arg(n);
  // The error log's message, from the rules.
  static const QRegularExpression critical(
      QStringLiteral("^Critical error!  Send file \"([^\"\\n]*)\" to ([^\\s]+)"
                     "(?:\\n\\nThe log could not be written to \"([^\\n]*)\": ([^\\n]*)\\.)?$"));
  const QRegularExpressionMatch m = critical.match(QString::fromStdString(english));
  if (m.hasMatch()) {
    QString text = QCoreApplication::translate("Table", "Critical error!  Send file \"%1\" to %2")
                       .arg(m.captured(1), m.captured(2));
    if (m.hasCaptured(3))
      text += QStringLiteral("\n\n") + QCoreApplication::translate("Table", "The log could not be written to \"%1\": %2.")
                                           .arg(m.captured(3), m.captured(4));
    return text;
  }
  known = false;
  return {};
}

}  // namespace

std::vector<std::string> AllStatusTexts() {
  std::vector<std::string> texts(std::begin(FixedStatusTexts), std::end(FixedStatusTexts));
  texts.push_back(" ");
  // The deal counter is one byte.
  for (int n = 1; n <= 255; ++n) texts.push_back(DealEndText(static_cast<uint8_t>(n)));
  return texts;
}

std::vector<std::string> AllPointsTexts() {
  std::vector<std::string> texts;
  // A deal's points never pass 120; a counter shows them after every trick.
  for (int n = 0; n <= 120; ++n) {
    texts.push_back("I've got " + std::to_string(n) + " points");
    texts.push_back("You've got " + std::to_string(n) + " points");
  }
  return texts;
}

QString ShownText(const std::string& english) {
  bool known = false;
  const QString composed = ShownComposed(english, known);
  if (known) return composed;
  return QCoreApplication::translate(Context, english.c_str());
}

std::vector<std::string> ShownTexts(const std::vector<std::string>& english) {
  std::vector<std::string> shown;
  shown.reserve(english.size());
  for (const std::string& t : english) shown.push_back(ShownText(t).toStdString());
  return shown;
}

}  // namespace vesk
