// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The program's command line. Every option is one row of OptionTable(): a new
// option is a new row and, where it carries a value, a new field of Options.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "rules/translatable.h"

namespace vesk {

struct Options {
  std::optional<uint64_t> seed;  // --seed N: the random source's seed
  std::string trace{};           // --trace FILE: where the trace of play goes
  bool help = false;
  bool version = false;
};

// The texts are English, marked for the translators; each is said through
// the translation the command line is read with.
struct OptionDefinition {
  std::string name;       // "--seed"
  std::string valueName;  // "N"; empty for an option without a value
  std::string help;       // one line for the usage
  // Takes the value (empty for an option without one) into the options;
  // returns why it is refused, said through the translation, or empty when
  // it is accepted.
  std::function<std::string(Options&, const std::string& value, const Translate& translate)> apply;
};

const std::vector<OptionDefinition>& OptionTable();

// In English without a translation.
std::string Usage(const Translate& translate = {});

struct CommandLine {
  bool run = false;     // true: start the game with options
  int exitStatus = 0;   // when not run
  std::string out;      // for standard output
  std::string err;      // for standard error
  Options options;
};

// args: the arguments after the program's name. Accepts "--name value" and
// "--name=value". What it prints is said through translate, English without.
CommandLine ParseCommandLine(const std::vector<std::string>& args, const Translate& translate = {});

}  // namespace vesk
