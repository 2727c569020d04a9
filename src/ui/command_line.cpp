/*
 * Turns the arguments into a CommandLine that either starts the game or says what to print and
 * which status to exit with. ParseCommandLine looks each name up in OptionTable and lets that
 * row's function check and store the value. Usage is built from the same table, so a new row
 * appears in the help as well. The first argument refused ends the parsing.
 */
#include "ui/command_line.h"

#include <cerrno>
#include <cstdlib>

namespace vesk {

namespace {

// Echoed arguments come from outside: control bytes are not passed to the terminal.
std::string Printable(const std::string& s) {
  std::string out;
  // Without the cast, bytes from 0x80 up would be negative where char is signed and come out as
  // '?', spoiling UTF-8 text.
  for (char c : s) out.push_back(static_cast<unsigned char>(c) < 0x20 || c == 0x7f ? '?' : c);
  return out;
}

std::string ParseSeed(Options& o, const std::string& v) {
  const std::string refused = "'" + Printable(v) + "' is not a whole number from 0 to 18446744073709551615";
  if (v.empty() || v.size() > 20) return refused;
  // Digits only, because strtoull would also take leading blanks and a sign.
  for (char c : v)
    if (c < '0' || c > '9') return refused;
  // strtoull leaves errno alone on success, so an earlier ERANGE has to be cleared.
  // 99999999999999999999 has 20 digits, passes the length check and is caught by the range error.
  errno = 0;
  const unsigned long long n = std::strtoull(v.c_str(), nullptr, 10);
  if (errno == ERANGE) return refused;
  o.seed = static_cast<uint64_t>(n);
  return {};
}

}  // namespace

const std::vector<OptionDefinition>& OptionTable() {
  static const std::vector<OptionDefinition> table = {
      {"--seed", "N", "deal from the random source seeded with N, the same deals every time",
       ParseSeed},
      {"--trace", "FILE", "write a trace of play to FILE, one JSON line per event",
       [](Options& o, const std::string& v) {
         if (v.empty()) return std::string("needs a file name");
         o.trace = v;
         return std::string();
       }},
      {"--help", "", "show this help and exit",
       [](Options& o, const std::string&) {
         o.help = true;
         return std::string();
       }},
      {"--version", "", "show the version and exit",
       [](Options& o, const std::string&) {
         o.version = true;
         return std::string();
       }},
  };
  return table;
}

std::string Usage() {
  std::string u =
      "Usage: vesk [OPTION]...\n"
      "Play Vesk, the card game for two, against the computer.\n"
      "\n"
      "Options:\n";
  for (const OptionDefinition& o : OptionTable()) {
    std::string left = "  " + o.name + (o.valueName.empty() ? "" : " " + o.valueName);
    // "  --seed N" is 10 characters long and gets 8 blanks, so the help texts line up at column
    // 18.
    if (left.size() < 18) left.resize(18, ' ');
    else left += "  ";
    u += left + o.help + "\n";
  }
  return u;
}

CommandLine ParseCommandLine(const std::vector<std::string>& args) {
  CommandLine r;
  auto fail = [&r](const std::string& why) {
    r.run = false;
    r.exitStatus = 2;
    r.out.clear();
    r.err = "vesk: " + why + "\n" + Usage();
    return r;
  };
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    if (arg.rfind("--", 0) != 0 || arg == "--") return fail("unexpected argument '" + Printable(arg) + "'");
    const std::size_t eq = arg.find('=');
    const std::string name = arg.substr(0, eq);
    const OptionDefinition* option = nullptr;
    for (const OptionDefinition& o : OptionTable())
      if (o.name == name) option = &o;
    if (!option) return fail("unknown option '" + Printable(name) + "'");
    std::string value;
    if (option->valueName.empty()) {
      if (eq != std::string::npos) return fail(name + " takes no value");
    } else if (eq != std::string::npos) {
      value = arg.substr(eq + 1);
    } else if (i + 1 < args.size()) {
      // The next argument is the value even when it begins with dashes: "--trace --help" names a
      // file "--help".
      value = args[++i];
    } else {
      return fail(name + " needs a value " + option->valueName);
    }
    const std::string refused = option->apply(r.options, value);
    if (!refused.empty()) return fail(name + ": " + refused);
  }
  // Reached only when every argument was accepted, so "--help --bogus" is still an error. Help
  // wins over version, and both leave run false with exit status 0.
  if (r.options.help) {
    r.out = Usage();
    return r;
  }
  if (r.options.version) {
    r.out = std::string("Vesk ") + VESK_VERSION + "\n";
    return r;
  }
  r.run = true;
  return r;
}

}  // namespace vesk
