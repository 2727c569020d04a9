// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/command_line.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/row_name.h"

namespace vesk {
namespace {

struct AcceptedRow {
  const char* label;
  std::vector<std::string> args;
  std::optional<uint64_t> seed;
  std::string trace = "";
};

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

struct MistakeRow {
  const char* label;
  std::vector<std::string> args;
  std::string line;
};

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

TEST_P(CommandLineMistake, GivesOneLineAndTheUsageWithStatusTwo) {
  const MistakeRow& r = GetParam();
  const CommandLine cl = ParseCommandLine(r.args);
  EXPECT_FALSE(cl.run);
  EXPECT_EQ(cl.exitStatus, 2);
  EXPECT_EQ(cl.out, "");
  EXPECT_EQ(cl.err, r.line + "\n" + Usage());
}

INSTANTIATE_TEST_SUITE_P(Rows, CommandLineMistake, testing::ValuesIn(kMistakes), test::ByLabel());

}  // namespace
}  // namespace vesk
