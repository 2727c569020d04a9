// SPDX-License-Identifier: GPL-3.0-or-later
#include "rules/error_log.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "rules/product.h"
#include "cards.h"
#include "fake_table.h"
#include "support/unprivileged.h"
#include "support/row_name.h"

namespace vesk {
namespace {

namespace fs = std::filesystem;
using test::C;
using test::FakeTable;

// Reads the bytes unchanged, so that line ends compare exactly. A file that cannot be opened gives
// an empty string and no error, so callers notice it only through their own comparisons.
std::string ReadFile(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

// A private folder per test, removed afterwards.
class ErrorLogTest : public ::testing::Test {
 protected:
  // mkdtemp writes the chosen name over the X characters, so tmpl has to be a writable array. A
  // failure here is fatal, and gtest then skips the test body.
  void SetUp() override {
    char tmpl[] = "/tmp/vesk_errlog_XXXXXX";
    ASSERT_NE(mkdtemp(tmpl), nullptr);
    dir = tmpl;
    // Keeps the log of the shared play inside the private folder, where TearDown removes it.
    play.ErrorLog.Path = (dir / "VeskErr.Log").string();
  }
  void TearDown() override {
    fs::remove_all(dir);
  }

  // The situation of the documented example entry.
  void SetUpExample() {
    d.Trump = Hearts;
    d.MoveWasMine = 1;
    d.LeadCount = 1;
    // The computer led KS from slot 1: the card lies on the table, its slot is empty after the
    // trick, and the human's hand is the same before and after because he has not answered.
    d.MyHandAtMove[1] = C("KS"), d.MyHandAtMove[2] = C("7H"), d.MyHandAtMove[3] = C("AD");
    d.HisHandAtMove[1] = C("10C"), d.HisHandAtMove[2] = C("6S"), d.HisHandAtMove[3] = C("QH");
    d.MyTable[1] = C("KS");
    d.MyTable[2] = d.MyTable[3] = EmptyCard;
    d.HisTable[1] = d.HisTable[2] = d.HisTable[3] = EmptyCard;
    d.MyHandAfterTrick[1] = EmptyCard, d.MyHandAfterTrick[2] = C("7H"), d.MyHandAfterTrick[3] = C("AD");
    d.HisHandAfterTrick = d.HisHandAtMove;
  }

  fs::path dir;
  // play refers to table and rnd, so they are declared before it.
  FakeTable table;
  Random rnd;
  Play play{table, rnd};
  Data d;
};

// The address comes from the product header, so the expected text follows a change made there.
const std::string kExpectedMessage =
    std::string("Critical error!  Send file \"VeskErr.Log\" to ") + product::ContactAddress;

TEST_F(ErrorLogTest, ExampleEntryIsByteExactAndSecondEntryIsAppended) {
  const std::string expected = ReadFile(fs::path(VESK_FIXTURES) / "error_log_example.txt");
  // Guards the comparison below: a missing fixture reads as empty and would otherwise look like a
  // wrong entry.
  ASSERT_EQ(expected.size(), 359u) << "fixture missing or damaged";
  SetUpExample();

  WriteErrorLog(d, play);
  EXPECT_EQ(ReadFile(play.ErrorLog.Path), expected);
  EXPECT_EQ(play.ErrorLog.Entries, 1);
  ASSERT_EQ(table.messages.size(), 1u);
  EXPECT_EQ(table.messages[0], kExpectedMessage);
  EXPECT_TRUE(table.quit);

  // A later run appends after the line of hyphens, nothing rewritten.
  FakeTable second;
  Play later(second, rnd);
  // Copies the path and the count together, so the second entry goes to the same file and the
  // count runs on from 1 to 2.
  later.ErrorLog = play.ErrorLog;
  WriteErrorLog(d, later);
  // The data has not changed, so the second entry has the same bytes as the first.
  EXPECT_EQ(ReadFile(later.ErrorLog.Path), expected + expected);
  EXPECT_EQ(later.ErrorLog.Entries, 2);
  EXPECT_EQ(second.messages, std::vector<std::string>{kExpectedMessage});
  EXPECT_TRUE(second.quit);
}

// Turns each pair of hex digits into one byte, so "d8e2" gives 0xD8 and 0xE2. A single digit left
// over at the end would be dropped.
std::string Cp1251(const std::string& hex) {
  std::string out;
  for (std::size_t i = 0; i + 1 < hex.size(); i += 2)
    out.push_back(static_cast<char>(std::stoi(hex.substr(i, 2), nullptr, 16)));
  return out;
}

// Expected bytes spelled in code page 1251 hex, independent of any text conversion.
const std::string swal = Cp1251("d8e2e0ebfc20");  // "Шваль "
struct CardNameRow {
  const char* label;
  Card card;
  std::string bytes;
};
// Ranks 6 to 9 share one word, so only the suit tells such cards apart. Rank 5 gives the empty
// name with or without a real suit, and ranks 0, 1 and 15 share another name; none of these is
// followed by a suit. In the last row the rank is known but the suit is not, so the name ends with
// its space and has no comma. The rows use swal, which must therefore be defined above them.
const CardNameRow kCardNameRows[] = {
    {"six of spades", C("6S"), swal + Cp1251("e2e8ede5e92c20")},     // "виней, "
    {"nine of hearts", C("9H"), swal + Cp1251("f7e5f0e2e5e92c20")},  // "червей, "
    {"eight of clubs", C("8C"), swal + Cp1251("eaf0e5f1f2e5e92c20")},  // "крестей, "
    {"seven of diamonds", C("7D"), swal + Cp1251("e1f3e1e5e92c20")},   // "бубей, "
    {"jack", C("JS"), Cp1251("c2e0ebe5f220e2e8ede5e92c20")},          // "Валет виней, "
    {"queen", C("QH"), Cp1251("c4e0ece020f7e5f0e2e5e92c20")},         // "Дама червей, "
    {"king", C("KC"), Cp1251("caeef0eeebfc20eaf0e5f1f2e5e92c20")},    // "Король крестей, "
    {"ten", C("10D"), Cp1251("c4e5f1fff2fc20e1f3e1e5e92c20")},        // "Десять бубей, "
    {"ace", C("AS"), Cp1251("d2f3e720e2e8ede5e92c20")},               // "Туз виней, "
    {"empty slot, no suit", EmptyCard, Cp1251("cff3f1f2ee2c20")},     // "Пусто, "
    {"empty rank with a real suit", Card{Spades, 5}, Cp1251("cff3f1f2ee2c20")},
    {"card back", Card{NoSuit, 1}, Cp1251("c3ebfeea2c20")},           // "Глюк, "
    {"rank 15", Card{Hearts, 15}, Cp1251("c3ebfeea2c20")},
    {"rank 0", Card{Spades, 0}, Cp1251("c3ebfeea2c20")},
    {"real rank, no known suit", Card{NoSuit, King}, Cp1251("caeef0eeebfc20")},
};

class NamesByPointsAndSuitsInGenitive
    : public ::testing::TestWithParam<CardNameRow> {};

TEST_P(NamesByPointsAndSuitsInGenitive, Row) {
  const CardNameRow& r = GetParam();
  std::ostringstream out;
  WriteCardName(out, r.card);
  EXPECT_EQ(out.str(), r.bytes) << r.label;
}
INSTANTIATE_TEST_SUITE_P(WriteCardName, NamesByPointsAndSuitsInGenitive, ::testing::ValuesIn(kCardNameRows),
                         test::ByLabel());

TEST_F(ErrorLogTest, HumanLedTwoAndTrumpsInNominative) {
  SetUpExample();
  // Only the top lines of each entry are checked, so the table cards left by SetUpExample need not
  // match a lead of two by the human.
  d.MoveWasMine = 0;
  d.LeadCount = 2;
  struct Row {
    uint8_t trump;
    std::string bytes;
  };
  const Row rows[] = {{Spades, Cp1251("e2e8ede8")},  // "вини"
                      {Hearts, Cp1251("f7e5f0e2e8")},
                      {Clubs, Cp1251("eaf0e5f1f2e8")},
                      {Diamonds, Cp1251("e1f3e1e8")}};
  // One loop, not rows: each entry is appended to the log the rows before it wrote.
  std::size_t offset = 0;
  for (const Row& r : rows) {
    d.Trump = r.trump;
    WriteErrorLog(d, play);
    const std::string all = ReadFile(play.ErrorLog.Path);
    // The file holds all entries so far, and offset marks where the newest one begins: 0 for the
    // first, the old file size after that.
    const std::string entry = all.substr(offset);
    offset = all.size();
    std::istringstream lines(entry);
    std::string line1, line2, line3, line4;
    // getline stops at the line feed and leaves the carriage return, which is why the expected
    // lines end in "\r".
    std::getline(lines, line1), std::getline(lines, line2), std::getline(lines, line3),
        std::getline(lines, line4);
    EXPECT_EQ(line2, r.bytes + "\r") << int(r.trump);
    EXPECT_EQ(line3, "\r");
    EXPECT_EQ(line4, Cp1251("c5e3ee20f5eee420efee2032") + "\r")  // "Его ход по 2"
        << int(r.trump);
  }
  EXPECT_EQ(play.ErrorLog.Entries, 4);
}

struct UnwritableRow {
  const char* label;
  const char* path;  // under the test's folder
  const char* reason;
  bool needsNonRoot;
};
// The reasons are the system's own error texts. Only the last row depends on permissions, which do
// not hold root back.
const UnwritableRow kUnwritableRows[] = {
    {"folder missing", "gone/VeskErr.Log", "No such file or directory", false},
    {"name taken by a folder", "VeskErr.Log", "Is a directory", false},
    {"read-only folder", "locked/VeskErr.Log", "Permission denied", true},
};

class UnwritableLogStillTellsThePlayerAndQuits
    : public ErrorLogTest, public ::testing::WithParamInterface<UnwritableRow> {};

TEST_P(UnwritableLogStillTellsThePlayerAndQuits, Row) {
  const UnwritableRow& r = GetParam();
  // Each row gets both folders, and its path picks the obstacle; the folder "gone" is never made.
  fs::create_directory(dir / "locked");
  fs::create_directory(dir / "VeskErr.Log");
  // Reading and entering stay allowed, but no file can be created inside.
  fs::permissions(dir / "locked", fs::perms::owner_read | fs::perms::owner_exec);
  const std::string path = (dir / r.path).string();
  SetUpExample();
  // Builds its own table and play, so the messages and the count start from nothing. It returns no
  // value, as the fatal check inside requires.
  const auto check = [&] {
    FakeTable t;
    Play refusing(t, rnd);
    refusing.ErrorLog.Path = path;
    WriteErrorLog(d, refusing);
    // A refused entry is not counted.
    EXPECT_EQ(refusing.ErrorLog.Entries, 0);
    ASSERT_EQ(t.messages.size(), 1u);
    const std::string& m = t.messages[0];
    // The usual message comes first and the details follow it, so only the start is compared here.
    EXPECT_EQ(m.rfind(kExpectedMessage, 0), 0u) << m;
    EXPECT_NE(m.find("could not be written"), std::string::npos) << m;
    EXPECT_NE(m.find(path), std::string::npos) << m;
    EXPECT_NE(m.find(r.reason), std::string::npos) << m;
    EXPECT_TRUE(t.quit);
  };
  // Root writes anywhere: a refused folder is tried as an ordinary user.
  if (r.needsNonRoot)
    test::AsUnprivilegedUser(dir, check);
  else
    check();
  // Gives the owner full access again before TearDown removes the folder.
  fs::permissions(dir / "locked", fs::perms::owner_all);
}
INSTANTIATE_TEST_SUITE_P(ErrorLog, UnwritableLogStillTellsThePlayerAndQuits, ::testing::ValuesIn(kUnwritableRows),
                         test::ByLabel());

TEST_F(ErrorLogTest, DefaultLogLiesInTheCurrentFolder) {
  const fs::path before = fs::current_path();
  // The current folder belongs to the whole process, so it is put back below, before the final
  // checks and before TearDown deletes dir.
  fs::current_path(dir);
  Data fresh;
  Play freshPlay(table, rnd);
  ASSERT_EQ(freshPlay.ErrorLog.Path, "VeskErr.Log");
  WriteErrorLog(fresh, freshPlay);
  // Read now, because the file is deleted next.
  const std::string written = ReadFile(dir / "VeskErr.Log");

  // Refused there, the message gives the full path of the folder's file.
  fs::remove(dir / "VeskErr.Log");
  // A folder with the log's name makes the opening fail even for root, so this case needs no
  // ordinary user.
  fs::create_directory(dir / "VeskErr.Log");
  FakeTable refused;
  Play refusedPlay(refused, rnd);
  WriteErrorLog(fresh, refusedPlay);
  fs::current_path(before);

  std::size_t lines = 0;
  // Steps over both characters of each match. Since only "\r\n" is counted, a line ended in
  // another way would be missed and the total would fall short of 15.
  for (std::size_t at = written.find("\r\n"); at != std::string::npos; at = written.find("\r\n", at + 2)) ++lines;
  EXPECT_EQ(lines, 15u);
  ASSERT_EQ(refused.messages.size(), 1u);
  // Path itself is just "VeskErr.Log", so the folder part has to be added for the message.
  EXPECT_NE(refused.messages[0].find("\"" + (dir / "VeskErr.Log").string() + "\": Is a directory"),
            std::string::npos)
      << refused.messages[0];
  EXPECT_TRUE(refused.quit);
}

}  // namespace
}  // namespace vesk
