// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/command_line.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "rules/arguments.h"

namespace vesk {

namespace {

// Only a number that ReadWholeNumber accepts reaches o.seed; a refusal leaves the field as it was,
// and the empty string returned otherwise is what ParseCommandLine takes as accepted.
std::string ParseSeed(Options& o, const std::string& v, const Translate& translate) {
  const std::optional<uint64_t> seed = ReadWholeNumber(v);
  if (!seed)
    return Filled(Said(translate, VESK_TRANSLATE_NOOP("CommandLine", "'%1' is not a whole number from 0 to %2")),
                  {Echoed(v), std::to_string(std::numeric_limits<uint64_t>::max())});
  o.seed = *seed;
  return {};
}

// Characters, not bytes: a translated value name may not be ASCII.
size_t Width(const std::string& s) {
  size_t n = 0;
  // In UTF-8 each byte of the form 10xxxxxx continues a character, so only the others are counted:
  // "ü", bytes C3 BC, counts as 1.
  for (const char c : s) n += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
  return n;
}

}  // namespace

const std::vector<OptionDefinition>& OptionTable() {
  // Built once and kept, so the row pointer ParseCommandLine holds stays valid. The texts stay
  // English here and are translated at each use, so one table serves every language.
  static const std::vector<OptionDefinition> table = {
      {"--seed", VESK_TRANSLATE_NOOP("CommandLine", "N"),
       VESK_TRANSLATE_NOOP("CommandLine", "deal from the random source seeded with N, the same deals every time"),
       ParseSeed},
      {"--trace", VESK_TRANSLATE_NOOP("CommandLine", "FILE"),
       VESK_TRANSLATE_NOOP("CommandLine", "write a trace of play to FILE, one JSON line per event"),
       [](Options& o, const std::string& v, const Translate& translate) {
         // Reached by "--trace=" or an empty argument after "--trace"; a missing argument is
         // refused earlier, in ParseCommandLine.
         if (v.empty()) return Said(translate, VESK_TRANSLATE_NOOP("CommandLine", "needs a file name"));
         o.trace = v;
         return std::string();
       }},
      {"--help", "", VESK_TRANSLATE_NOOP("CommandLine", "show this help and exit"),
       [](Options& o, const std::string&, const Translate&) {
         o.help = true;
         return std::string();
       }},
      {"--version", "", VESK_TRANSLATE_NOOP("CommandLine", "show the version and exit"),
       [](Options& o, const std::string&, const Translate&) {
         o.version = true;
         return std::string();
       }},
  };
  return table;
}

std::string Usage(const Translate& translate) {
  std::string u = Said(translate, VESK_TRANSLATE_NOOP("CommandLine", "Usage: vesk [OPTION]...")) + "\n" +
                  Said(translate, VESK_TRANSLATE_NOOP("CommandLine",
                                                      "Play Vesk, the card game for two, against the computer.")) +
                  "\n\n" + Said(translate, VESK_TRANSLATE_NOOP("CommandLine", "Options:")) + "\n";
  // The help lines start in one column, two blanks past the longest option
  // and value, 18 at the least.
  std::vector<std::string> lefts;
  size_t column = 18;
  for (const OptionDefinition& o : OptionTable()) {
    lefts.push_back("  " + o.name + (o.valueName.empty() ? "" : " " + Said(translate, o.valueName.c_str())));
    // In English the widest left part is "  --trace FILE", 14 characters, which asks for column
    // 16, so 18 stands; a longer translated value name pushes the column out.
    column = std::max(column, Width(lefts.back()) + 2);
  }
  // A second pass, because the column is final only once every row is measured. It is at least two
  // past each width, so the unsigned subtraction cannot wrap.
  for (size_t i = 0; i < lefts.size(); ++i)
    u += lefts[i] + std::string(column - Width(lefts[i]), ' ') + Said(translate, OptionTable()[i].help.c_str()) + "\n";
  return u;
}

CommandLine ParseCommandLine(const std::vector<std::string>& args, const Translate& translate) {
  CommandLine r;
  auto fail = [&r, &translate](const std::string& why) {
    r.run = false;
    r.exitStatus = 2;
    r.out.clear();
    r.err = "vesk: " + why + "\n" + Usage(translate);
    return r;
  };
  auto said = [&translate](const char* english, const std::vector<std::string>& parts) {
    return Filled(Said(translate, english), parts);
  };
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    // Searching from position 0 only makes rfind a test of the prefix. "-h", "file" and a bare
    // "--" all end here.
    if (arg.rfind("--", 0) != 0 || arg == "--")
      return fail(said(VESK_TRANSLATE_NOOP("CommandLine", "unexpected argument '%1'"), {Echoed(arg)}));
    // Only the first '=' splits: "--trace=a=b" gives the name "--trace" and the value "a=b".
    // Without one, eq is npos and substr takes the whole argument.
    const std::size_t eq = arg.find('=');
    const std::string name = arg.substr(0, eq);
    const OptionDefinition* option = nullptr;
    for (const OptionDefinition& o : OptionTable())
      if (o.name == name) option = &o;
    if (!option) return fail(said(VESK_TRANSLATE_NOOP("CommandLine", "unknown option '%1'"), {Echoed(name)}));
    std::string value;
    if (option->valueName.empty()) {
      // The '=' itself is refused, so "--help=" fails although its value is empty.
      if (eq != std::string::npos) return fail(said(VESK_TRANSLATE_NOOP("CommandLine", "%1 takes no value"), {name}));
    } else if (eq != std::string::npos) {
      value = arg.substr(eq + 1);
    } else if (i + 1 < args.size()) {
      // The next argument is taken whatever it looks like: "--trace --help" names a file "--help".
      // Advancing i keeps the loop from reading it again as an option.
      value = args[++i];
    } else {
      return fail(said(VESK_TRANSLATE_NOOP("CommandLine", "%1 needs a value %2"),
                       {name, Said(translate, option->valueName.c_str())}));
    }
    const std::string refused = option->apply(r.options, value, translate);
    if (!refused.empty()) return fail(name + ": " + refused);
  }
  // Looked at only after every argument has been read, so a bad argument anywhere gives the error
  // instead. Help wins over version; both leave run false and the exit status 0.
  if (r.options.help) {
    r.out = Usage(translate);
    return r;
  }
  if (r.options.version) {
    // The program's name is the same in every language.
    r.out = std::string("Vesk ") + VESK_VERSION + "\n";
    return r;
  }
  r.run = true;
  return r;
}

}  // namespace vesk
