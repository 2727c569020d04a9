// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/command_line.h"

#include <gtest/gtest.h>

#include <QString>
#include <QStringList>
#include <sstream>
#include <string>
#include <vector>

#include "support/row_name.h"
#include "ui/language.h"

namespace vesk {
namespace {

// One command line that must be accepted, with the options it must yield. The default for trace
// lets rows without a trace file leave the field out.
struct AcceptedRow {
  const char* label;
  std::vector<std::string> args;
  // An empty optional means no seed was given, which has to stay distinct from the valid seed 0.
  std::optional<uint64_t> seed;
  std::string trace = "";
};

// The largest seed is 2^64 - 1, the top of uint64_t, and leading zeros do not make a number octal:
// "0007" is 7. A repeated option is no mistake; the later value replaces the earlier.
const AcceptedRow kAccepted[] = {
    {"nothing", {}, std::nullopt},
    {"trace file", {"--trace", "play.jsonl", "--seed", "3"}, 3, "play.jsonl"},
    {"trace after =", {"--trace=/tmp/a b.jsonl"}, std::nullopt, "/tmp/a b.jsonl"},
    {"seed as next argument", {"--seed", "42"}, 42},
    {"seed after =", {"--seed=7"}, 7},
    {"seed 0", {"--seed", "0"}, 0},
    {"largest seed", {"--seed", "18446744073709551615"}, 18446744073709551615ull},
    {"leading zeros", {"--seed", "0007"}, 7},
    {"last seed wins", {"--seed", "1", "--seed", "2"}, 2},
};

class CommandLineAccepted : public testing::TestWithParam<AcceptedRow> {};

TEST_P(CommandLineAccepted, Runs) {
  const AcceptedRow& r = GetParam();
  const CommandLine cl = ParseCommandLine(r.args);
  EXPECT_TRUE(cl.run) << cl.err;
  EXPECT_EQ(cl.options.seed, r.seed);
  EXPECT_EQ(cl.options.trace, r.trace);
  EXPECT_EQ(cl.out, "");
  EXPECT_EQ(cl.err, "");
}

INSTANTIATE_TEST_SUITE_P(Rows, CommandLineAccepted, testing::ValuesIn(kAccepted), test::ByLabel());

// The parser prints nothing itself: it hands the text back in out, with run false and status 0,
// and the caller acts on that.
TEST(CommandLine, HelpAndVersionPrintAndExitZero) {
  const CommandLine help = ParseCommandLine({"--help"});
  EXPECT_FALSE(help.run);
  EXPECT_EQ(help.exitStatus, 0);
  EXPECT_EQ(help.out, Usage());
  EXPECT_EQ(help.err, "");
  for (const char* option : {"--seed N", "--trace FILE", "--help", "--version"})
    EXPECT_NE(help.out.find(option), std::string::npos) << option;

  const CommandLine version = ParseCommandLine({"--version"});
  EXPECT_FALSE(version.run);
  EXPECT_EQ(version.exitStatus, 0);
  EXPECT_EQ(version.out, std::string("Vesk ") + VESK_VERSION + "\n");

  // A mistake anywhere wins over --help: nothing is half done.
  EXPECT_EQ(ParseCommandLine({"--help", "--bogus"}).exitStatus, 2);
}

// The expected line has no "vesk" usage text and no newline; the English test adds both. The
// pseudo-language test takes from it only the option names and the quoted argument that must
// survive translation.
struct MistakeRow {
  const char* label;
  std::vector<std::string> args;
  std::string line;
};

// The number rows sit at the edges of what a seed may be: 18446744073709551616 is one above the
// largest, and signs, blanks and trailing letters are refused even where the digits alone would
// fit. In the echo a control byte becomes '?', and the 100000 nines are cut to 60 followed by
// "...".
const MistakeRow kMistakes[] = {
    {"unknown option", {"--bogus"}, "vesk: unknown option '--bogus'"},
    {"single dash", {"-s"}, "vesk: unexpected argument '-s'"},
    {"plain word", {"deal"}, "vesk: unexpected argument 'deal'"},
    {"bare --", {"--"}, "vesk: unexpected argument '--'"},
    {"seed without value", {"--seed"}, "vesk: --seed needs a value N"},
    {"seed not a number",
     {"--seed", "abc"},
     "vesk: --seed: 'abc' is not a whole number from 0 to 18446744073709551615"},
    {"seed negative",
     {"--seed", "-1"},
     "vesk: --seed: '-1' is not a whole number from 0 to 18446744073709551615"},
    {"seed with sign", {"--seed=+5"}, "vesk: --seed: '+5' is not a whole number from 0 to 18446744073709551615"},
    {"seed empty after =", {"--seed="}, "vesk: --seed: '' is not a whole number from 0 to 18446744073709551615"},
    {"seed too large",
     {"--seed", "18446744073709551616"},
     "vesk: --seed: '18446744073709551616' is not a whole number from 0 to 18446744073709551615"},
    {"seed with trailing text",
     {"--seed", "12x"},
     "vesk: --seed: '12x' is not a whole number from 0 to 18446744073709551615"},
    {"flag given a value", {"--help=yes"}, "vesk: --help takes no value"},
    {"trace without file", {"--trace"}, "vesk: --trace needs a value FILE"},
    {"trace empty after =", {"--trace="}, "vesk: --trace: needs a file name"},
    {"control bytes are not echoed", {"--x\x1b[2J"}, "vesk: unknown option '--x?[2J'"},
    {"seed with a blank first", {"--seed", " 5"}, "vesk: --seed: ' 5' is not a whole number from 0 to 18446744073709551615"},
    {"seed minus zero", {"--seed", "-0"}, "vesk: --seed: '-0' is not a whole number from 0 to 18446744073709551615"},
    {"a long argument is echoed cut short",
     {"--seed", std::string(100000, '9')},
     "vesk: --seed: '" + std::string(60, '9') + "...' is not a whole number from 0 to 18446744073709551615"},
};

class CommandLineMistake : public testing::TestWithParam<MistakeRow> {};

// Gives one line and the usage, with status two.
TEST_P(CommandLineMistake, OneLineUsageAndStatus2) {
  const MistakeRow& r = GetParam();
  const CommandLine cl = ParseCommandLine(r.args);
  EXPECT_FALSE(cl.run);
  EXPECT_EQ(cl.exitStatus, 2);
  EXPECT_EQ(cl.out, "");
  // Comparing the whole of err also proves that nothing stands before the mistake or after the
  // usage.
  EXPECT_EQ(cl.err, r.line + "\n" + Usage());
}

INSTANTIATE_TEST_SUITE_P(, CommandLineMistake, testing::ValuesIn(kMistakes), test::ByLabel());

// --- in the player's language ----------------------------------------------------------

// The pseudo-language marks every text "[...]"; what the player typed and the
// option names stay as they are.
bool Marked(const std::string& text) { return text.size() > 2 && text.front() == '[' && text.back() == ']'; }

// Blank lines inside the text are kept as empty strings, but a final newline adds no extra entry:
// "a\n\nb\n" gives three lines. The line counts and indices used below depend on this.
std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// The help wholly in the pseudo-language, the version as it is.
TEST(CommandLineTranslated, HelpInThePseudoLanguage) {
  const EarlyTranslation xx({QStringLiteral("xx")});
  const Translate said = xx.In("CommandLine");
  const CommandLine help = ParseCommandLine({"--help"}, said);
  EXPECT_EQ(help.exitStatus, 0);
  EXPECT_EQ(help.out, Usage(said));
  const std::vector<std::string> lines = Lines(help.out);
  ASSERT_EQ(lines.size(), 4 + OptionTable().size()) << help.out;
  size_t column = 0;
  for (size_t i = 0; i < lines.size(); ++i) {
    const std::string& line = lines[i];
    if (line.empty()) continue;
    if (!line.starts_with("  --")) {
      EXPECT_TRUE(Marked(line)) << line;
      continue;
    }
    // "  --trace [FÍLÉ~~]  [wríté ...]": the name, its value marked, the help marked from one column.
    const OptionDefinition& o = OptionTable()[i - 4];
    EXPECT_TRUE(line.starts_with("  " + o.name + " ")) << line;
    // The help is set off by at least two spaces and the value name by only one, so this search
    // passes over the value's bracket. Adding 2 moves from the spaces to the '[' itself.
    const size_t help_at = line.find("  [", 2 + o.name.size()) + 2;
    // A failed search gives npos, and the 2 added above wraps it around to 1, so the comparison
    // adds the same 2.
    ASSERT_NE(help_at, std::string::npos + 2) << line;
    EXPECT_TRUE(Marked(line.substr(help_at))) << line;
    if (!o.valueName.empty()) {
      // The value starts after two leading spaces, the name and one space: for "--trace" that is
      // index 10. The cut runs up to the help, so the padding is trimmed before the closing
      // bracket is checked.
      std::string value = line.substr(3 + o.name.size(), help_at - 3 - o.name.size());
      value.erase(value.find_last_not_of(' ') + 1);
      EXPECT_TRUE(Marked(value)) << line;
    }
    // Columns are counted in QString characters, not bytes. An accented letter takes two bytes in
    // UTF-8, so byte offsets would differ between lines that look aligned on the screen.
    const size_t chars = QString::fromStdString(line.substr(0, help_at)).size();
    if (column == 0) column = chars;
    EXPECT_EQ(chars, column) << "the help does not start in one column: " << line;
  }
  EXPECT_EQ(ParseCommandLine({"--version"}, said).out, std::string("Vesk ") + VESK_VERSION + "\n");
}

class MistakeInPseudo : public testing::TestWithParam<MistakeRow> {};

// Marked, and what was typed kept.
TEST_P(MistakeInPseudo, IsMarked) {
  const MistakeRow& r = GetParam();
  const EarlyTranslation xx({QStringLiteral("xx")});
  const CommandLine cl = ParseCommandLine(r.args, xx.In("CommandLine"));
  EXPECT_EQ(cl.exitStatus, 2);
  const std::vector<std::string> lines = Lines(cl.err);
  ASSERT_FALSE(lines.empty());
  const std::string& first = lines[0];
  EXPECT_TRUE(first.starts_with("vesk: ")) << first;
  EXPECT_NE(first.find('['), std::string::npos) << first;
  EXPECT_TRUE(first.ends_with("]")) << first;
  // The 1 skips the newline after the first line; everything that follows must be the usage in the
  // same language.
  EXPECT_EQ(cl.err.substr(first.size() + 1), Usage(xx.In("CommandLine")));
  // The option named and the argument echoed, as the English line has them.
  for (const std::string& word : Lines(r.line)) {
    // Each option name runs from "--" to the next space, colon or quote, so "vesk: --seed: 'abc'
    // is not..." yields "--seed". If no such character follows, the name runs to the end of the
    // line.
    for (size_t at = word.find("--"); at != std::string::npos; at = word.find("--", at + 2)) {
      const std::string option = word.substr(at, word.find_first_of(" :'", at) - at);
      EXPECT_NE(first.find(option), std::string::npos) << option << " lost from " << first;
    }
    if (const size_t open = word.find('\''); open != std::string::npos) {
      // The quotes are part of what is compared, so the translated text must keep them too. For an
      // empty value the piece is just the two quotes, of length 2.
      const std::string echoed = word.substr(open, word.find('\'', open + 1) - open + 1);
      EXPECT_NE(first.find(echoed), std::string::npos) << echoed << " lost from " << first;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(, MistakeInPseudo, testing::ValuesIn(kMistakes), test::ByLabel());

// The mistake and the help in its words.
TEST(CommandLineTranslated, German) {
  const EarlyTranslation de({QStringLiteral("de-DE"), QStringLiteral("de")});
  const CommandLine cl = ParseCommandLine({"--seed", "zehn"}, de.In("CommandLine"));
  const std::vector<std::string> lines = Lines(cl.err);
  ASSERT_GE(lines.size(), 6u);
  // A translation may choose its own quotation marks: German sets „zehn“ where the English line
  // has plain single quotes, while the typed word and the option name stay unchanged.
  EXPECT_EQ(lines[0], "vesk: --seed: „zehn“ ist keine ganze Zahl von 0 bis 18446744073709551615");
  EXPECT_EQ(lines[1], "Aufruf: vesk [OPTION]...");
  EXPECT_EQ(lines[6], "  --trace DATEI   ein Protokoll des Spiels in DATEI schreiben, eine JSON-Zeile je Ereignis");
  // The value name is translated in the mistake as well, so it matches the DATEI that the German
  // usage shows for --trace.
  EXPECT_EQ(Lines(ParseCommandLine({"--trace"}, de.In("CommandLine")).err)[0], "vesk: --trace braucht einen Wert DATEI");
}

// English first on the desktop's list, or no language we have: the English itself.
TEST(CommandLineTranslated, EnglishFirst) {
  // The list is in order of preference: German is available, yet it must not be picked when
  // English stands before it.
  const EarlyTranslation english({QStringLiteral("en-GB"), QStringLiteral("de")});
  EXPECT_EQ(ParseCommandLine({"--help"}, english.In("CommandLine")).out, Usage());
  const EarlyTranslation none({QStringLiteral("ja")});
  EXPECT_EQ(ParseCommandLine({"--bogus"}, none.In("CommandLine")).err, ParseCommandLine({"--bogus"}).err);
}

}  // namespace
}  // namespace vesk
