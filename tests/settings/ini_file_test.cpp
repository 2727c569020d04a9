// SPDX-License-Identifier: GPL-3.0-or-later
// The file as a person edits it: every byte the program does not own stays,
// and QSettings (what earlier versions read and wrote with) reads the file
// as the store does, before and after the store has written it.
#include "settings/ini_file.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QSettings>
#include <QStringList>
#include <QTemporaryDir>
#include <map>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "settings/settings_files.h"
#include "settings/settings_store.h"
#include "support/row_name.h"

namespace vesk {
namespace {

using test::HonestWon;
using test::Lost;
using test::StartCountKey;
using test::Won;

// Every value of the file as QSettings reads it, lists joined with ", ".
struct QtReading {
  // Keys are named as allKeys() gives them, with "/" between group and name: Won=1 under
  // [Statistics] is "Statistics/Won" here, and a key of General stands without a group.
  std::map<std::string, std::string> values;
  bool damaged = false;
};
// Puts the bytes in a file of its own and lets QSettings list the keys and look each one up, so
// the values are what a QSettings user would get. A write that fails is reported but the reading
// goes on, because ADD_FAILURE does not leave the function.
QtReading ReadByQt(const QByteArray& bytes) {
  // A fresh file each time: QSettings keeps what it read of a path.
  static QTemporaryDir dir;
  static int files = 0;
  const QString path = dir.filePath(QString::number(files++) + QStringLiteral(".conf"));
  QFile f(path);
  if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size()) ADD_FAILURE() << "cannot write " << path.toStdString();
  // QFile buffers what it is given; without the close QSettings could find the file empty or cut
  // short.
  f.close();
  QSettings qt(path, QSettings::IniFormat);
  QtReading r;
  for (const QString& key : qt.allKeys()) {
    if (key.isEmpty()) continue;  // QSettings cannot look it up
    const QVariant v = qt.value(key);
    // An unquoted comma makes QSettings return a list, and toString() of a list with several items
    // is empty. Joining keeps the items visible: 1,2 is compared as "1, 2".
    const bool list = v.typeId() == QMetaType::QStringList || v.typeId() == QMetaType::QVariantList;
    r.values[key.toStdString()] = (list ? v.toStringList().join(u", ") : v.toString()).toStdString();
  }
  r.damaged = qt.status() == QSettings::FormatError;
  return r;
}

// Builds the same kind of map from IniFile. Entries are assigned in order, so a key that comes
// twice keeps its last value: A=1 then A=2 gives 2. The trip through QString turns bytes that are
// not UTF-8 into replacement characters, as the values of QtReading come out of QStrings too.
std::map<std::string, std::string> ReadByUs(const IniFile& ini) {
  std::map<std::string, std::string> values;
  for (const IniFile::Entry& e : ini.Entries()) values[e.key] = QString::fromStdString(ini.ValueOf(e).text).toStdString();
  return values;
}

// --- hand-edited files: only the owned lines change ----------------------------------------

struct Change {
  const SettingKey* key;
  std::optional<int64_t> value;  // empty: removed
};
// An empty before means that no file exists when the store starts, not that an empty one does.
struct EditRow {
  const char* label;
  QByteArray before;
  std::vector<Change> changes;
  QByteArray after;
};

// The after column is compared byte for byte, so each row pins the layout as well as the value.
// With StartCount=3, A=1, StartCount=9, setting 4 changes the first line and drops the third,
// since a second line left at 9 would win when the file is read.
const EditRow kEditRows[] = {
    {"CRLF line ends stay, a new line gets one too",
     "[General]\r\nStartCount=3\r\n\r\n[Statistics]\r\nWon=1\r\n",
     {{&StartCountKey, 4}, {&Lost, 2}},
     "[General]\r\nStartCount=4\r\n\r\n[Statistics]\r\nWon=1\r\nLost=2\r\n"},
    {"a byte-order mark stays", "\xEF\xBB\xBF[General]\nStartCount=3\n", {{&StartCountKey, 4}},
     "\xEF\xBB\xBF[General]\nStartCount=4\n"},
    {"comments stay, one after the value too",
     "; my settings\n[General]\n;the counter\nStartCount=3 ; kept\n", {{&StartCountKey, 4}},
     "; my settings\n[General]\n;the counter\nStartCount=4 ; kept\n"},
    {"unknown groups and keys keep their order and spelling",
     "[Zeta]\nb=2\na = \"x, y\"\n[General]\nStartCount=3\n[Alpha]\nNote=\"two\nlines\"\n", {{&StartCountKey, 4}},
     "[Zeta]\nb=2\na = \"x, y\"\n[General]\nStartCount=4\n[Alpha]\nNote=\"two\nlines\"\n"},
    {"bytes that are not UTF-8 stay", "[General]\nName=\xFF\xFE caf\xE9\nStartCount=3\n", {{&StartCountKey, 4}},
     "[General]\nName=\xFF\xFE caf\xE9\nStartCount=4\n"},
    {"blank lines stay", "\n\n[General]\n\n\nStartCount=3\n\n\n", {{&StartCountKey, 4}},
     "\n\n[General]\n\n\nStartCount=4\n\n\n"},
    {"blanks around the sign stay", "[General]\n  StartCount = 3  \n", {{&StartCountKey, 4}},
     "[General]\n  StartCount = 4  \n"},
    {"a quoted value is replaced whole", "[General]\nStartCount=\" 12 \"\n", {{&StartCountKey, 4}},
     "[General]\nStartCount=4\n"},
    {"a new key goes after the last key of its group",
     "[General]\nStartCount=3\n\n[Statistics]\nWon=1\n; about the extras\n\n[Extra]\nA=1\n", {{&Lost, 2}},
     "[General]\nStartCount=3\n\n[Statistics]\nWon=1\nLost=2\n; about the extras\n\n[Extra]\nA=1\n"},
    {"a new key in a group without keys goes under its header", "[Statistics]\n; nothing yet\n[Extra]\nA=1\n",
     {{&Won, 1}}, "[Statistics]\nWon=1\n; nothing yet\n[Extra]\nA=1\n"},
    {"a new group goes at the end", "[General]\nStartCount=3\n", {{&Won, 1}},
     "[General]\nStartCount=3\n\n[Statistics]\nWon=1\n"},
    {"a last line without its line end", "[General]\nStartCount=3", {{&Won, 1}},
     "[General]\nStartCount=3\n\n[Statistics]\nWon=1\n"},
    {"keys before any group are in General", "A=1\nStartCount=3\n[Extra]\nB=2\n", {{&StartCountKey, 4}},
     "A=1\nStartCount=4\n[Extra]\nB=2\n"},
    {"a group key written under General", "[General]\nStatistics\\Won=5\n", {{&Won, 6}},
     "[General]\nStatistics\\Won=6\n"},
    {"a key written twice is written once", "[General]\nStartCount=3\nA=1\nStartCount=9\n", {{&StartCountKey, 4}},
     "[General]\nStartCount=4\nA=1\n"},
    {"removing a key takes its lines only", "[General]\nA=1\nStartCount=3\nB=2\nStartCount=5\n",
     {{&StartCountKey, std::nullopt}}, "[General]\nA=1\nB=2\n"},
    {"the group header in lower case", "[general]\nStartCount=3\n", {{&StartCountKey, 4}}, "[general]\nStartCount=4\n"},
    {"no file yet", "", {{&StartCountKey, 0}}, "[General]\nStartCount=0\n"},
    {"a new group's blank stays a blank", "[General]\nStartCount=3\n", {{&HonestWon, 1}},
     "[General]\nStartCount=3\n\n[Statistics Honest]\nWon=1\n"},
    {"a group's blank written as its code is the same group", "[Statistics%20Honest]\nWon=1\n", {{&HonestWon, 2}},
     "[Statistics%20Honest]\nWon=2\n"},
};

class HandEditedFiles : public ::testing::TestWithParam<EditRow> {};

// Keep every byte the program does not own.
TEST_P(HandEditedFiles, KeepBytes) {
  const EditRow& r = GetParam();
  QTemporaryDir dir;
  const std::string path = dir.filePath(QStringLiteral("Vesk.conf")).toStdString();
  if (!r.before.isEmpty()) {
    QFile f(QString::fromStdString(path));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(r.before);
  }
  const SettingsStore store(path);
  ASSERT_EQ(store.Update([&r](const SettingsSnapshot&, SettingChanges& c) {
    for (const Change& change : r.changes) {
      if (change.value)
        c.Set(*change.key, *change.value);
      else
        c.Remove(*change.key);
    }
    return SettingsProblem();
  }).Text(),
            "");
  QFile f(QString::fromStdString(path));
  // Opened without the Text flag, so CRLF arrives as two bytes and the comparison below can see
  // it.
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  const QByteArray after = f.readAll();
  EXPECT_EQ(after.toStdString(), r.after.toStdString());

  // An earlier version reads the same values before and after, but the changed ones.
  QtReading before = ReadByQt(r.before);
  const QtReading now = ReadByQt(after);
  for (const Change& change : r.changes) {
    // Spells the key as QSettings does: StartCountKey has no group and becomes "StartCount", Won
    // becomes "Statistics/Won". How the file wrote the group does not matter:
    // [Statistics%20Honest] and [Statistics Honest] both give "Statistics Honest/Won".
    const std::string key = change.key->group.empty() ? std::string(change.key->name)
                                                      : std::string(change.key->group) + "/" + std::string(change.key->name);
    if (change.value)
      before.values[key] = std::to_string(*change.value);
    else
      before.values.erase(key);
  }
  // By now before holds the old reading with the changes laid over it, so a value lost, altered or
  // added elsewhere shows up here. The damaged flags are not compared.
  EXPECT_EQ(now.values, before.values);
}
INSTANTIATE_TEST_SUITE_P(, HandEditedFiles, ::testing::ValuesIn(kEditRows), test::ByLabel());

// --- reading as QSettings reads ------------------------------------------------------------

struct ReadRow {
  const char* label;
  QByteArray text;
};
// No row states a result: what QSettings makes of the text is the expected value. The last two
// rows are damaged files, and for them the values must agree too, not just the verdict.
const ReadRow kReadRows[] = {
    {"plain groups", "[General]\nStartCount=3\n[Statistics]\nWon=2\nLost=1\n"},
    {"quotes, escapes and lists",
     "[General]\na=\" 12 \"\nb=\\x31\\x32\nc=\\061\\062\nd=1, 2 ,\" 3\"\ne=@@x\nf=@ByteArray(7)\ng=x\\\ny\n"},
    {"a value over lines in quotes hides what looks like a key", "[General]\nNote=\"one\nWon=7\n[Extra]\"\nA=1\n"},
    {"comments after values and at line starts", "; top\n[General] ; header\nA=1;one\nB=\"2;two\"\n  ;indented\n"},
    {"escaped key names", "[Stat%69stics]\nW%6Fn=3\n[General]\nA\\B=1\nC%U0044=2\n"},
    {"a group written twice", "[Statistics]\nWon=1\n[Extra]\nA=1\n[Statistics]\nLost=2\n"},
    {"keys before any group and a blank header", "A=1\n[General]\nB=2\n[ Extra ]\nC=3\n"},
    {"a key written twice: the last one reads", "[General]\nA=1\nA=2\n"},
    {"CR and CRLF line ends", "[General]\r\nA=1\rB=2\r\n"},
    {"a line without its sign is damage", "[General]\nA=1\nno sign\nB=2\n"},
    {"a header without its bracket is damage", "[General\nA=1\n"},
};

class ReadsAsQSettings : public ::testing::TestWithParam<ReadRow> {};

TEST_P(ReadsAsQSettings, Row) {
  const IniFile ini(GetParam().text.toStdString());
  const QtReading qt = ReadByQt(GetParam().text);
  EXPECT_EQ(ReadByUs(ini), qt.values);
  // Compares whether there is damage, not where: QSettings gives no line, so the one from IniFile
  // is only printed to help.
  EXPECT_EQ(!ini.Damage().empty(), qt.damaged) << "damaged on line " << ini.Damage().line;
}
INSTANTIATE_TEST_SUITE_P(Rows, ReadsAsQSettings, ::testing::ValuesIn(kReadRows), test::ByLabel());

// Files made at random of the pieces the rules turn on, read both ways.
// Keys QSettings cannot look up again (empty, or with a "/" at an end or
// twice) are left out of both readings; a damaged file's values are never
// used, only its verdict.
TEST(IniFile, RandomFilesReadAsQSettingsReadsThem) {
  // Whole lines and escapes stand beside the single characters, which alone would seldom line up
  // into a closed header or a complete escape.
  const char* pieces[] = {"[", "]", "=", ";", "\"", "\\", ",", " ", "\t", "\n", "\r\n", "\r", "a", "B", "1",
                          "%41", "General", "[S]\n", "[]", "[%General]", "k=v\n", "@@", "\\x41", "\\n"};
  // A backslash in a key is read as "/", so the pieces can make such names: a\\B becomes "a//B",
  // which QSettings shortens to "a/B" when asked for it and so does not find.
  auto unreachable = [](const std::string& k) {
    return k.empty() || k.front() == '/' || k.back() == '/' || k.find("//") != std::string::npos;
  };
  // The fixed seed gives the same files on each run, as the standard fixes what mt19937 returns.
  // Adding, removing or reordering pieces changes what the seed produces.
  std::mt19937 random(20270103);
  for (int round = 0; round < 1500; ++round) {
    std::string text;
    for (int n = static_cast<int>(random() % 30); n > 0; --n) text += pieces[random() % std::size(pieces)];
    const IniFile ini(text);
    QtReading qt = ReadByQt(QByteArray::fromStdString(text));
    // ASSERT ends the test at the first file read differently and prints its text, which can then
    // become a row of kReadRows.
    ASSERT_EQ(!ini.Damage().empty(), qt.damaged) << text;
    if (qt.damaged) continue;
    std::map<std::string, std::string> ours = ReadByUs(ini);
    std::erase_if(ours, [&](const auto& v) { return unreachable(v.first); });
    std::erase_if(qt.values, [&](const auto& v) { return unreachable(v.first); });
    ASSERT_EQ(ours, qt.values) << text;
  }
}

TEST(IniFile, DamageNamesItsLine) {
  using Line = IniFile::DamagedLine;
  EXPECT_EQ(IniFile("[General]\r\nA=1\r\n\r\nno sign\r\n").Damage(), (Line{Line::LineWithoutSign, 4}));
  EXPECT_EQ(IniFile("A=1\n[Extra\n").Damage(), (Line{Line::GroupNotClosed, 2}));
  // The first damage is told, not the last.
  EXPECT_EQ(IniFile("[Extra\nA=1\nno sign\n").Damage(), (Line{Line::GroupNotClosed, 1}));
  // Where QSettings sees damage and this file does not.
  EXPECT_TRUE(IniFile("\xEF\xBB\xBF[General]\nA=1\n").Damage().empty());
}

}  // namespace
}  // namespace vesk
