// SPDX-License-Identifier: GPL-3.0-or-later
#include "table/status_texts.h"

#include <QCoreApplication>
#include <cstdint>
#include <iterator>
#include <optional>
#include <string_view>

#include "rules/product.h"
#include "rules/scoring.h"

namespace vesk {

namespace {

// Has to equal the "Table" written in the macros below, since a translation is looked up by
// context and source text together.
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

// The combinations' names as the rules give them; a screen reader's reading
// of the table names them in the player's language.
[[maybe_unused]] const char* const CombinationNames[] = {
    QT_TRANSLATE_NOOP("Table", "VESK"),
    QT_TRANSLATE_NOOP("Table", "MOLODKA"),
    QT_TRANSLATE_NOOP("Table", "MOSCOW VESK"),
};

// The deal counter's texts by their English ending.
const char* const DealEndPatterns[] = {
    QT_TRANSLATE_NOOP("Table", "%1-st play is finished"),
    QT_TRANSLATE_NOOP("Table", "%1-nd play is finished"),
    QT_TRANSLATE_NOOP("Table", "%1-rd play is finished"),
    QT_TRANSLATE_NOOP("Table", "%1-th play is finished"),
};

// One pattern serves every number: ShownComposed takes the number out of the English text and puts
// it in place of %1.
const char* const MyPointsPattern = QT_TRANSLATE_NOOP("Table", "I've got %1 points");
const char* const HisPointsPattern = QT_TRANSLATE_NOOP("Table", "You've got %1 points");

// With no translation loaded for it, the source text itself comes back.
QString Translated(const char* source) { return QCoreApplication::translate(Context, source); }

// The number digits spell as the table writes numbers: no sign, no leading zero.
std::optional<uint32_t> Number(std::string_view digits) {
  // Nine digits at most keep the sum within 32 bits, as 999999999 is below 4294967295. "0" is
  // accepted, "07" is not.
  if (digits.empty() || digits.size() > 9 || (digits.size() > 1 && digits[0] == '0')) return std::nullopt;
  uint32_t n = 0;
  for (const char c : digits) {
    if (c < '0' || c > '9') return std::nullopt;
    n = n * 10 + static_cast<uint32_t>(c - '0');
  }
  return n;
}

// The number between a text's fixed start and end, when it has them.
std::optional<uint32_t> NumberBetween(std::string_view text, std::string_view start, std::string_view end) {
  if (text.size() < start.size() + end.size() || !text.starts_with(start) || !text.ends_with(end))
    return std::nullopt;
  return Number(text.substr(start.size(), text.size() - start.size() - end.size()));
}

// The length is passed along because a view into a longer text has no terminating zero of its own.
QString Q(std::string_view s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }

// Recognizes the texts that carry a number or a name, takes those parts out of the English and
// sets them into the translated pattern. The flag known tells the caller whether a pattern fitted;
// when it is false the returned string means nothing.
QString ShownComposed(const std::string& english, bool& known) {
  known = true;
  const std::string_view text(english);
  constexpr std::string_view DealEnd = " play is finished";
  if (text.ends_with(DealEnd)) {
    const std::string_view counted = text.substr(0, text.size() - DealEnd.size());
    // The ending, such as "-nd", is three characters, so more than three are needed for a digit to
    // stand before it.
    const std::optional<uint32_t> n = counted.size() > 3 ? Number(counted.substr(0, counted.size() - 3)) : std::nullopt;
    // "2-nd play is finished" gives 2 and the pattern at index 1; from 4 on the last pattern
    // serves. The range test comes before the cast, which would turn 256 into 0, and building the
    // text again rejects a number with the wrong ending.
    if (n && *n >= 1 && *n <= 255 && DealEndText(static_cast<uint8_t>(*n)) == english)
      return Translated(DealEndPatterns[*n <= 3 ? *n - 1 : 3]).arg(*n);
  }
  if (const auto n = NumberBetween(text, "I've got ", " points")) return Translated(MyPointsPattern).arg(*n);
  if (const auto n = NumberBetween(text, "You've got ", " points")) return Translated(HisPointsPattern).arg(*n);
  // The error log's message, from the rules: the file and the address, and
  // where it could not be written and why.
  constexpr std::string_view Critical = "Critical error!  Send file \"", To = "\" to ";
  constexpr std::string_view NotWritten = "\n\nThe log could not be written to \"", Because = "\": ";
  if (text.starts_with(Critical)) {
    // The message is Critical, file, To, address, and then optionally NotWritten, path, Because,
    // reason and a period.
    const std::size_t to = text.find(To, Critical.size());
    const std::size_t more = text.find(NotWritten);
    // Without the optional part, because is npos as well, and the search does not start from an
    // invalid position.
    const std::size_t because = more == std::string_view::npos ? more : text.find(Because, more + NotWritten.size());
    // The short form needs just To. The long form also needs its parts in order and the closing
    // period; otherwise the text counts as unknown.
    if (to != std::string_view::npos && (more == std::string_view::npos || (more > to && because != std::string_view::npos &&
                                                                             text.ends_with(".")))) {
      const std::string_view file = text.substr(Critical.size(), to - Critical.size());
      // The address runs to the end of the text, or to the optional part when there is one.
      const std::string_view address = text.substr(to + To.size(), (more == std::string_view::npos ? text.size() : more) -
                                                                      to - To.size());
      // Both values go in with a single arg call, so a "%1" inside the file name is not taken for
      // a placeholder.
      QString shown = QCoreApplication::translate("Table", "Critical error!  Send file \"%1\" to %2").arg(Q(file), Q(address));
      if (more != std::string_view::npos) {
        const std::string_view path = text.substr(more + NotWritten.size(), because - more - NotWritten.size());
        // The closing period is left out because the pattern below has its own. Because ends in a
        // space and the text in a period, so the length cannot drop below zero.
        const std::string_view why = text.substr(because + Because.size(), text.size() - 1 - because - Because.size());
        shown += QStringLiteral("\n\n") +
                 QCoreApplication::translate("Table", "The log could not be written to \"%1\": %2.").arg(Q(path), Q(why));
      }
      return shown;
    }
  }
  known = false;
  return {};
}

}  // namespace

// The deal loop counts in an int: a one-byte counter would wrap from 255 to 0 and never end.
std::vector<std::string> AllStatusTexts() {
  std::vector<std::string> texts(std::begin(FixedStatusTexts), std::end(FixedStatusTexts));
  // The blank that empties a panel, as EndParty and EndGame set it.
  texts.push_back(" ");
  // The deal counter is one byte.
  for (int n = 1; n <= 255; ++n) texts.push_back(DealEndText(static_cast<uint8_t>(n)));
  return texts;
}

std::vector<std::string> AllPointsTexts() {
  std::vector<std::string> texts;
  // A deal's points never pass 120; a counter shows them after every trick.
  for (int n = 0; n <= 120; ++n) {
    // The wording must stay the same as the starts and ends ShownComposed looks for, or the
    // counters would no longer be translated.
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
  // The results keep the order of the input, one for one.
  for (const std::string& t : english) shown.push_back(ShownText(t).toStdString());
  return shown;
}

}  // namespace vesk
