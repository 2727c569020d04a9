// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/command_line.h"

#include "rules/arguments.h"

namespace vesk {

namespace {

std::string ParseSeed(Options& o, const std::string& v) {
  const std::optional<uint64_t> seed = ReadWholeNumber(v);
  if (!seed) return "'" + Echoed(v) + "' is not " + SeedRange;
  o.seed = *seed;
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
    if (arg.rfind("--", 0) != 0 || arg == "--") return fail("unexpected argument '" + Echoed(arg) + "'");
    const std::size_t eq = arg.find('=');
    const std::string name = arg.substr(0, eq);
    const OptionDefinition* option = nullptr;
    for (const OptionDefinition& o : OptionTable())
      if (o.name == name) option = &o;
    if (!option) return fail("unknown option '" + Echoed(name) + "'");
    std::string value;
    if (option->valueName.empty()) {
      if (eq != std::string::npos) return fail(name + " takes no value");
    } else if (eq != std::string::npos) {
      value = arg.substr(eq + 1);
    } else if (i + 1 < args.size()) {
      value = args[++i];
    } else {
      return fail(name + " needs a value " + option->valueName);
    }
    const std::string refused = option->apply(r.options, value);
    if (!refused.empty()) return fail(name + ": " + refused);
  }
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
