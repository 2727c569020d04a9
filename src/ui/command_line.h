// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The program's command line. Every option is one row of OptionTable(): a new
// option is a new row and, where it carries a value, a new field of Options.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace vesk {

struct Options {
  std::optional<uint64_t> seed;  // --seed N: the random source's seed
  std::string trace{};           // --trace FILE: where the trace of play goes
  bool help = false;
  bool version = false;
};

struct OptionDefinition {
  std::string name;       // "--seed"
  std::string valueName;  // "N"; empty for an option without a value
  std::string help;       // one line for the usage
  // Takes the value (empty for an option without one) into the options;
  // returns why it is refused, or empty when it is accepted.
  std::function<std::string(Options&, const std::string& value)> apply;
};

const std::vector<OptionDefinition>& OptionTable();

std::string Usage();

struct CommandLine {
  bool run = false;     // true: start the game with options
  int exitStatus = 0;   // when not run
  std::string out;      // for standard output
  std::string err;      // for standard error
  Options options;
};

// args: the arguments after the program's name. Accepts "--name value" and
// "--name=value".
CommandLine ParseCommandLine(const std::vector<std::string>& args);

}  // namespace vesk
