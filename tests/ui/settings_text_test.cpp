// SPDX-License-Identifier: GPL-3.0-or-later
// The settings file's problems as the player reads them: every shape in
// English as it always was, and translated whole in every language, the
// names and numbers it carries kept.
#include "ui/settings_text.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <cerrno>
#include <ostream>
#include <string>
#include <system_error>
#include <vector>

#include "settings/settings_store.h"
#include "support/language_fit.h"
#include "support/row_name.h"
#include "ui/statistics_keeper.h"

namespace vesk {
namespace {

using Kind = SettingsProblem::Kind;
using test::InLanguage;
using test::Shipped;

// Each row of kShapes pairs a hand-built SettingsProblem with its full English sentence, and three
// parameterized tests run over the rows: with no language installed, in the pseudo-language "xx"
// and in each shipped language. Particulars and EnglishWords work out from the same problem what
// must survive a translation and what must vanish from it. The two tests at the end look at German
// closely, one against the translation file and fixed wording, the other starting from a damaged
// file on disk. The strings below are built from one another as the program loads, so their order
// from here to kShapes matters.
const std::string File = "/home/someone/.config/Xol software/Vesk.conf";
const std::string Folder = "/home/someone/.config/Xol software";
const std::string Lock = File + ".writer-lock";

SettingsProblem Of(Kind kind, int error = 0, std::string place = {}, std::vector<int64_t> numbers = {}) {
  SettingsProblem p;
  p.kind = kind;
  p.file = File;
  p.place = std::move(place);
  p.error = error;
  p.numbers = std::move(numbers);
  return p;
}

// An empty group stands for [General]. What the numbers mean depends on the kind: line numbers for
// WrittenTwice, the lowest and highest value for OutOfRange, the whole list of choices for
// NotAllowed.
SettingsProblem Value(Kind kind, std::string group, std::string written, std::vector<int64_t> numbers = {}) {
  SettingsProblem p = Of(kind, 0, {}, std::move(numbers));
  p.group = std::move(group);
  p.name = "Won";
  p.written = std::move(written);
  return p;
}

// The system's own wording is asked for at run time, so the expected sentences hold on a platform
// that words its errors differently.
std::string Reason(int error) { return std::generic_category().message(error); }

struct ShapeRow {
  const char* label;
  SettingsProblem problem;
  std::string english;
};
// GoogleTest finds this by the argument's namespace and prints the label for a failing row.
// Without it the row would be dumped as raw bytes.
void PrintTo(const ShapeRow& r, std::ostream* out) { *out << r.label; }

const std::string Named = "The settings file \"" + File + "\"";
const std::string InGeneral = "The value \"Won\" in the settings file \"" + File + "\"";
const std::string InGroup = "The value \"Won\" in the group \"Statistics\" of the settings file \"" + File + "\"";

// GermanIsTheTranslators takes rows 5 and 13 by index, counted from 0, so a row added before them
// means changing those indices. ELOOP has rows of its own because it is told in the program's
// words and not with the system's reason.
const ShapeRow kShapes[] = {
    {"folder not opened", Of(Kind::FolderNotOpened, EACCES, Folder),
     Named + " could not be read: its folder \"" + Folder + "\" could not be opened: " + Reason(EACCES) + "."},
    {"not read", Of(Kind::NotRead, EIO), Named + " could not be read: " + Reason(EIO) + "."},
    {"a symbolic link", Of(Kind::NotRead, ELOOP),
     Named + " could not be read: it is a symbolic link, which the program does not follow."},
    {"a folder", Of(Kind::IsFolder), Named + " could not be read: it is a folder, not a file."},
    {"not a plain file", Of(Kind::NotPlainFile), Named + " could not be read: it is not a plain file."},
    {"a line without its sign", Of(Kind::LineWithoutSign, 0, {}, {7}),
     Named + " is damaged and could not be read: line 7 is neither a group, a value nor a comment: it has no \"=\"."},
    {"a group not closed", Of(Kind::GroupNotClosed, 0, {}, {2}),
     Named + " is damaged and could not be read: line 2 opens a group with \"[\" but has no \"]\"."},
    {"written twice in General", Value(Kind::WrittenTwice, "", "5", {4, 6}),
     InGeneral + " is written more than once, on lines 4 and 6: the program cannot tell which one holds."},
    {"written three times in a group", Value(Kind::WrittenTwice, "Statistics", "5", {3, 8, 12}),
     InGroup + " is written more than once, on lines 3, 8 and 12: the program cannot tell which one holds."},
    {"not whole in General", Value(Kind::NotWhole, "", "many"),
     InGeneral + " is \"many\", which is not a whole number."},
    {"not whole in a group", Value(Kind::NotWhole, "Statistics", "many"),
     InGroup + " is \"many\", which is not a whole number."},
    {"out of range in General", Value(Kind::OutOfRange, "", "-1", {0, 2147483647}),
     InGeneral + " is \"-1\", which is out of range: it must be from 0 to 2147483647."},
    {"out of range in a group", Value(Kind::OutOfRange, "Statistics", "-1", {0, 2147483647}),
     InGroup + " is \"-1\", which is out of range: it must be from 0 to 2147483647."},
    {"not allowed in General", Value(Kind::NotAllowed, "", "125", {100, 150, 200, 250, 300}),
     InGeneral + " is \"125\", which is not one of 100, 150, 200, 250 and 300."},
    {"not allowed in a group", Value(Kind::NotAllowed, "Statistics", "125", {100, 150}),
     InGroup + " is \"125\", which is not one of 100 and 150."},
    {"folder not made", Of(Kind::FolderNotMade, EROFS, Folder),
     Named + " could not be written: its folder \"" + Folder + "\" could not be made: " + Reason(EROFS) + "."},
    {"folder not opened to write", Of(Kind::FolderNotWritten, EACCES, Folder),
     Named + " could not be written: its folder \"" + Folder + "\" could not be opened: " + Reason(EACCES) + "."},
    {"lock not opened", Of(Kind::LockNotOpened, EISDIR, Lock),
     Named + " could not be written: its lock file \"" + Lock + "\" could not be opened: " + Reason(EISDIR) + "."},
    {"lock a symbolic link", Of(Kind::LockNotOpened, ELOOP, Lock),
     Named + " could not be written: its lock file \"" + Lock +
         "\" could not be opened: it is a symbolic link, which the program does not follow."},
    {"lock not looked at", Of(Kind::LockNotLookedAt, EIO, Lock),
     Named + " could not be written: its lock file \"" + Lock + "\" could not be looked at: " + Reason(EIO) + "."},
    {"lock not a plain file", Of(Kind::LockNotPlainFile, 0, Lock),
     Named + " could not be written: its lock file \"" + Lock + "\" is not a plain file."},
    {"lock not taken", Of(Kind::LockNotTaken, ENOLCK, Lock),
     Named + " could not be written: its lock file \"" + Lock + "\" could not be locked: " + Reason(ENOLCK) + "."},
    {"lock held", Of(Kind::LockHeld, 0, Lock, {200}),
     Named + " could not be written: another copy of the program has kept it locked (\"" + Lock +
         "\") for longer than 200 ms."},
    {"not written", Of(Kind::NotWritten, ENOSPC), Named + " could not be written: " + Reason(ENOSPC) + "."},
    {"no new copy", Of(Kind::NewCopyNotMade, EDQUOT),
     Named + " could not be written: a new copy of it could not be made in its folder: " + Reason(EDQUOT) + "."},
};

// What a problem carries into its text, whatever the language.
std::vector<std::string> Particulars(const SettingsProblem& p) {
  std::vector<std::string> out{p.file};
  // Empty fields are left out because a search for an empty string succeeds in any text and would
  // check nothing.
  for (const std::string* s : {&p.place, &p.group, &p.name})
    if (!s->empty()) out.push_back(*s);
  // A value written twice is told by its lines, not by what it holds.
  if (!p.written.empty() && p.kind != Kind::WrittenTwice) out.push_back(p.written);
  // Plain decimal digits are expected: a translation that showed 2147483647 with grouped digits
  // would fail.
  for (const int64_t n : p.numbers) out.push_back(std::to_string(n));
  // Zero means no system error, and ELOOP has a sentence of its own, so in neither case is there a
  // system reason to look for.
  if (p.error != 0 && p.error != ELOOP) out.push_back(Reason(p.error));
  return out;
}

// The English words of the sentences a problem is told in, between its
// placeholders: none of them may be left in a translation.
std::vector<std::string> EnglishWords(const SettingsProblem& p) {
  std::vector<std::string> words;
  // Text hands each English template to this callback, which is how the words are collected
  // without keeping a second list of them here. "line %4 is neither" gives the pieces "line " and
  // " is neither".
  p.Text([&words](const char* english) {
    std::string piece;
    // The loop has no end condition because the terminating zero must still go through the body,
    // to push the last piece before the break.
    for (const char* c = english;; ++c) {
      // The second character is looked at only after a '%', so at worst it is the terminating zero
      // and the '%' counts as ordinary text.
      const bool placeholder = *c == '%' && c[1] >= '1' && c[1] <= '9';
      if (*c == '\0' || placeholder) {
        // A piece with a word the pseudo-language marks: "could not be read: its folder ".
        if (piece.find_first_of("aeiou") != std::string::npos) words.push_back(piece);
        piece.clear();
        if (*c == '\0') break;
        // This moves from the '%' to its digit, and the loop's own step then passes the digit.
        // Otherwise the digit would begin the next piece.
        ++c;
        continue;
      }
      piece += *c;
    }
    // The template goes back unchanged, so Text carries on just as it does in English.
    return std::string(english);
  });
  return words;
}

class SettingsShape : public testing::TestWithParam<ShapeRow> {};

// Where no translation is installed.
TEST_P(SettingsShape, IsTheEnglishItWas) {
  const ShapeRow& r = GetParam();
  EXPECT_EQ(SettingsText(r.problem), r.english);
  // Text without a callback must agree with SettingsText as long as no language is installed.
  EXPECT_EQ(r.problem.Text(), r.english);
}

TEST_P(SettingsShape, IsWhollyPseudo) {
  const ShapeRow& r = GetParam();
  const std::vector<std::string> words = EnglishWords(r.problem);
  // With no words collected, the loop below would pass without having looked at anything.
  ASSERT_FALSE(words.empty());
  // The object needs a name: an unnamed temporary would be gone at the end of this line, before
  // the text is made.
  InLanguage in("xx");
  const std::string shown = SettingsText(r.problem);
  // The first and last characters must be the pseudo-language's brackets, so English added before
  // or after the translated sentence shows up.
  EXPECT_EQ(shown.front(), '[') << shown;
  EXPECT_EQ(shown.back(), ']') << shown;
  for (const std::string& w : words) EXPECT_EQ(shown.find(w), std::string::npos) << "\"" << w << "\" in " << shown;
  for (const std::string& carried : Particulars(r.problem))
    EXPECT_NE(shown.find(carried), std::string::npos) << "\"" << carried << "\" lost from " << shown;
}

// With the names and numbers it carries.
TEST_P(SettingsShape, IsInEveryLanguage) {
  const ShapeRow& r = GetParam();
  for (const char* language : Shipped) {
    // Made anew in each round and destroyed at its end, before the next language is set.
    InLanguage in(language);
    const std::string shown = SettingsText(r.problem);
    // Qt falls back to the source text where a translation is missing, so a sentence equal to the
    // English one means that it was not translated.
    EXPECT_NE(shown, r.english) << language;
    for (const std::string& carried : Particulars(r.problem))
      EXPECT_NE(shown.find(carried), std::string::npos) << language << ": \"" << carried << "\" lost from " << shown;
  }
}

INSTANTIATE_TEST_SUITE_P(, SettingsShape, testing::ValuesIn(kShapes), test::ByLabel());

// The translation of source in the context of the settings' problems, as the
// language's file has it.
QString FromTs(const char* language, const QString& source) {
  // Reads the XML as a stream and relies on the order inside a .ts file: a context's name comes
  // before its messages, and a message's source before its translation. context and ours carry
  // what was read last forward to the translation element.
  QFile ts(QStringLiteral(VESK_TRANSLATIONS "/vesk_%1.ts").arg(QLatin1String(language)));
  EXPECT_TRUE(ts.open(QIODevice::ReadOnly)) << ts.fileName().toStdString();
  QXmlStreamReader xml(&ts);
  QString context, found;
  bool ours = false;
  while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement()) continue;
    if (xml.name() == QLatin1String("name")) context = xml.readElementText();
    // Set afresh at each source, so a match never leaks into the next message, and the same
    // sentence in another context does not count.
    if (xml.name() == QLatin1String("source"))
      ours = context == QLatin1String(SettingsProblemContext) && xml.readElementText() == source;
    if (xml.name() == QLatin1String("translation") && ours) return xml.readElementText();
  }
  // Reached when the document ends or stops being readable as XML. ADD_FAILURE is used because the
  // fatal assertions return without a value, which a function returning QString cannot do.
  ADD_FAILURE() << "no translation of \"" << source.toStdString() << "\"";
  return {};
}

// The translator's sentence with the file's names and numbers.
TEST(SettingsText, GermanIsTheTranslators) {
  InLanguage in("de");
  const SettingsProblem damaged = kShapes[5].problem;
  // Stops the test if the table was reordered and index 5 now holds another kind.
  ASSERT_EQ(damaged.kind, Kind::LineWithoutSign);
  const QString sentence = FromTs(
      "de", QStringLiteral("The settings file \"%1\" is damaged and could not be read: line %4 is neither a group, a "
                           "value nor a comment: it has no \"=\"."));
  // The first comparison shows that the text comes from the translation file. The second pins the
  // German wording itself, which the first would let change along with that file.
  EXPECT_EQ(SettingsText(damaged),
            QString(sentence).replace(QLatin1String("%1"), QString::fromStdString(File))
                .replace(QLatin1String("%4"), QStringLiteral("7"))
                .toStdString());
  EXPECT_EQ(SettingsText(damaged),
            "Die Einstellungsdatei „" + File +
                "“ ist beschädigt und konnte nicht gelesen werden: Zeile 7 ist weder eine Gruppe noch ein Wert noch "
                "ein Kommentar: Sie hat kein „=“.");

  // The list of values allowed is joined by the language's own "and".
  const SettingsProblem zoom = kShapes[13].problem;
  // The kind alone does not tell row 13 from row 14, which is NotAllowed too but names a group;
  // the sentence compared below does.
  ASSERT_EQ(zoom.kind, Kind::NotAllowed);
  const QString notOne = FromTs(
      "de", QStringLiteral("The value \"%1\" in the settings file \"%2\" is \"%4\", which is not one of %5."));
  // Given together, the arguments fill the markers in the order of their numbers, gaps skipped:
  // %1, %2, then "125" for %4 and the list for %5. Only the last two values are joined by the
  // translated " and ".
  EXPECT_EQ(SettingsText(zoom), notOne.arg(QStringLiteral("Won"), QString::fromStdString(File), QStringLiteral("125"),
                                           QStringLiteral("100, 150, 200, 250") + FromTs("de", QStringLiteral(" and ")) +
                                               QStringLiteral("300"))
                                    .toStdString());
}

// What the store finds in a real file reaches the statistics in the player's
// language, the file's name and line in it.
TEST(SettingsText, ADamagedFileInTheStatistics) {
  QTemporaryDir dir;
  const std::string path = dir.filePath(QStringLiteral("Vesk.conf")).toStdString();
  QFile f(QString::fromStdString(path));
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write("[General]\nStartCount=3\n[Statistics]\nWon=lots\n");
  // Closed before the store reads, so that the buffered bytes are in the file.
  f.close();
  const SettingsStore store(path);
  // The language must be in place before ReadStatistics, because the problem it returns is already
  // finished text.
  InLanguage in("de");
  const StatisticsReading r = ReadStatistics(store.Read());
  // Searching backwards from position 0 can match only at the start, so this asks whether the text
  // begins with the sentence. More may follow after the line break.
  EXPECT_EQ(r.problem.rfind("Der Wert „Won“ der Gruppe „Statistics“ in der Einstellungsdatei „" + path +
                                "“ ist „lots“, und das ist keine ganze Zahl.\n",
                            0),
            0u)
      << r.problem;
  // The English sentences in kShapes all begin with "The ", so finding it would mean that one was
  // left untranslated.
  EXPECT_EQ(r.problem.find("The "), std::string::npos) << r.problem;
}

}  // namespace
}  // namespace vesk
