// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/start_counter.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <limits>
#include <string>
#include <vector>

#include "support/row_name.h"
#include "support/unprivileged.h"

namespace vesk {
namespace {

// Steps the start counter on real files in a temporary folder, and checks the number returned,
// what is left on disk and what the window would do next. StartOn queues the step on a
// SettingsWriter, flushes it and hands the result to FormShow, whose callbacks a Recorder notes
// down in the order they come. A step that succeeds ends in a match, after the introduction when
// the new count is zero. A step that fails gives no number and a single message, with neither
// introduction nor match, and what was on disk must stay as it was.
struct Recorder {
  std::vector<std::string> events;  // "message: ...", "introduction", "match"
  // The callbacks hold this, so the Recorder must stay where it is for as long as the steps are
  // used.
  FormShowSteps Steps() {
    return {[this](const std::string& m) { events.push_back("message: " + m); },
            [this] { events.push_back("introduction"); }, [this] { events.push_back("match"); }};
  }
};

// The counter stepped through the writer as the program steps it, then what
// the window does on its first show.
std::optional<int32_t> StartOn(const SettingsStore& store, Recorder& rec) {
  SettingsWriter writer(store);
  StartCountStep step;
  QueueStartCount(writer, [&step](const StartCountStep& s) { step = s; });
  // The step is only queued until here. Without the flush, FormShow could be given the
  // default-made step before the callback has filled it in.
  writer.Flush();
  return FormShow(step, rec.Steps());
}

// The real store on settings files in a private folder.
class SettingsStoreTest : public ::testing::Test {
 protected:
  QString Path(const char* name) const { return dir.filePath(QString::fromUtf8(name)); }
  // Makes the missing parent folders first. It returns void because ASSERT_TRUE needs that, and a
  // failed assertion leaves only this function, not the test that called it. The file is closed on
  // return, so a store made afterwards sees all the bytes.
  static void Put(const QString& path, const QByteArray& bytes) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
  }
  // A file that cannot be opened gives the same empty result as an empty one, so callers compare
  // with contents that are not empty.
  static QByteArray Get(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
  }
  // GoogleTest builds a new fixture for each test, so no settings carry over from one test or row
  // to another. The folder is deleted with the fixture.
  QTemporaryDir dir;
};

using Events = std::vector<std::string>;
const Events introThenMatch{"introduction", "match"};
const Events matchOnly{"match"};
constexpr int32_t Largest = std::numeric_limits<int32_t>::max();

struct CountRow {
  const char* label;
  // With nullopt no file is written at all, so that row starts without a settings file and not
  // with one lacking the key.
  std::optional<int32_t> stored;
  int32_t written;
  Events events;
};

class StartCount : public SettingsStoreTest, public testing::WithParamInterface<CountRow> {};

// FormShow steps it, and shows the introduction at zero.
TEST_P(StartCount, FormShowStepsItAndIntroducesAtZero) {
  const CountRow& r = GetParam();
  const QString path = Path("Vesk.conf");
  if (r.stored) Put(path, "[General]\nStartCount=" + QByteArray::number(*r.stored) + "\n");
  const SettingsStore store(path.toStdString());
  Recorder rec;
  EXPECT_EQ(StartOn(store, rec), r.written);
  // The number returned and the number on disk are checked apart, since either could be right
  // without the other.
  EXPECT_EQ(store.Read().Get(StartCountKey).value, r.written);
  EXPECT_EQ(rec.events, r.events);
}

// Only 29 wraps: 28 becomes 29 and 29 becomes 0, but 30 goes on to 31. The introduction follows
// the new value and not the wrap, so -1, which climbs to 0, shows it too. The largest value stays
// because one more would overflow 32 bits.
INSTANTIATE_TEST_SUITE_P(, StartCount,
                         testing::Values(CountRow{"no value yet", std::nullopt, 0, introThenMatch},
                                         CountRow{"0 becomes 1", 0, 1, matchOnly},
                                         CountRow{"28 becomes 29", 28, 29, matchOnly},
                                         CountRow{"29 wraps to 0", 29, 0, introThenMatch},
                                         CountRow{"30 keeps growing", 30, 31, matchOnly},
                                         CountRow{"31 keeps growing", 31, 32, matchOnly},
                                         CountRow{"a negative count climbs", -1, 0, introThenMatch},
                                         CountRow{"the largest value stays", Largest, Largest, matchOnly}),
                         test::ByLabel());

TEST_F(SettingsStoreTest, CountsAcrossStartsAndKeepsOtherValues) {
  const QString path = Path("Xol software/Vesk.conf");
  Put(path, "[General]\nStartCount=28\nOther=keep me\n\n[Table]\nSpeed=3\n");
  // A new store in each round stands for a new run of the program, so the count passes from one to
  // the next through the file alone: 28 becomes 29, then 0, then 1.
  for (int32_t expected : {29, 0, 1}) {
    const SettingsStore store(path.toStdString());
    Recorder rec;
    EXPECT_EQ(StartOn(store, rec), expected);
  }
  const SettingsStore store(path.toStdString());
  EXPECT_EQ(store.Read().Get(StartCountKey).value, 1);
  const QByteArray text = Get(path);
  // A key and a group the counter does not use must come through all three writes.
  EXPECT_TRUE(text.contains("Other=keep me")) << text.constData();
  EXPECT_TRUE(text.contains("Speed=3")) << text.constData();
}

TEST_F(SettingsStoreTest, MissingFileAndFolderAreCreated) {
  const QString path = Path("new/Xol software/Vesk.conf");
  const SettingsStore store(path.toStdString());
  // A file that does not exist yet is no problem to the reader: the problem's text is empty and
  // the count simply has no value.
  const SettingsSnapshot read = store.Read();
  EXPECT_EQ(read.Problem().Text(), "");
  EXPECT_EQ(read.Get(StartCountKey).value, std::nullopt);
  Recorder rec;
  EXPECT_EQ(StartOn(store, rec), 0);
  // Neither "new" nor the folder inside it existed, so the write had to make both levels.
  EXPECT_TRUE(Get(path).contains("StartCount=0")) << Get(path).constData();
}

const char* const NotWhole = "which is not a whole number.";
const char* const OutOfRange = "which is out of range: it must be from -2147483648 to 2147483647.";

struct BadValueRow {
  const char* label;
  QByteArray value;
  const char* reason;
};

class BadStartCount : public SettingsStoreTest, public testing::WithParamInterface<BadValueRow> {};

TEST_P(BadStartCount, IsReportedWithThePathAndReasonAndLeftAlone) {
  const BadValueRow& r = GetParam();
  const QString path = Path("Vesk.conf");
  const QByteArray original = "[General]\nStartCount=" + r.value + "\nOther=1\n";
  Put(path, original);
  Recorder rec;
  {
    const SettingsStore store(path.toStdString());
    EXPECT_EQ(StartOn(store, rec), std::nullopt);
  }
  ASSERT_EQ(rec.events.size(), 1u);
  EXPECT_EQ(rec.events[0].rfind("message: The start counter could not be kept.", 0), 0u) << rec.events[0];
  // The value is quoted as it was written, so for the "empty" row the message has nothing between
  // the quotes.
  const std::string expected = "The value \"StartCount\" in the settings file \"" + path.toStdString() +
                               "\" is \"" + r.value.toStdString() + "\", " + r.reason;
  EXPECT_NE(rec.events[0].find(expected), std::string::npos) << rec.events[0];
  EXPECT_NE(rec.events[0].find("Nothing in the settings has been changed."), std::string::npos);
  EXPECT_EQ(Get(path), original);
}

// 4294967296 is 2 to the 32nd and would become 0 if cut to 32 bits, and -2147483649 would become
// 2147483647: both would pass for real counts. The twenty-digit value does not fit 64 bits either,
// yet must be told as out of range and not as no number.
INSTANTIATE_TEST_SUITE_P(, BadStartCount,
                         testing::Values(BadValueRow{"word", "abc", NotWhole}, BadValueRow{"fraction", "1.5", NotWhole},
                                         BadValueRow{"empty", "", NotWhole}, BadValueRow{"list", "1, 2", NotWhole},
                                         BadValueRow{"beyond 32 bits", "4294967296", OutOfRange},
                                         BadValueRow{"below 32 bits", "-2147483649", OutOfRange},
                                         BadValueRow{"beyond 64 bits", "99999999999999999999", OutOfRange}),
                         test::ByLabel());

TEST_F(SettingsStoreTest, UnwritableLocationIsReportedWithThePath) {
  // A plain file where the settings folder should be: nobody can write there,
  // whoever runs the test.
  Put(Path("blocker"), "not a folder");
  const QString path = Path("blocker/Vesk.conf");
  Recorder rec;
  const SettingsStore store(path.toStdString());
  EXPECT_EQ(StartOn(store, rec), std::nullopt);
  ASSERT_EQ(rec.events.size(), 1u);
  EXPECT_NE(rec.events[0].find("could not be written"), std::string::npos) << rec.events[0];
  EXPECT_NE(rec.events[0].find(path.toStdString()), std::string::npos) << rec.events[0];
  // The file in the folder's place must be neither removed nor replaced to make room for the
  // settings.
  EXPECT_EQ(Get(Path("blocker")), "not a folder");
}

struct DamageRow {
  const char* label;
  QByteArray text;
};

class DamagedFile : public SettingsStoreTest, public testing::WithParamInterface<DamageRow> {};

TEST_P(DamagedFile, IsReportedAndNotRewritten) {
  const DamageRow& r = GetParam();
  const QString path = Path("Vesk.conf");
  Put(path, r.text);
  Recorder rec;
  {
    const SettingsStore store(path.toStdString());
    EXPECT_EQ(StartOn(store, rec), std::nullopt);
  }
  ASSERT_EQ(rec.events.size(), 1u);
  EXPECT_NE(rec.events[0].find("The settings file \"" + path.toStdString() + "\" is damaged"), std::string::npos)
      << rec.events[0];
  EXPECT_NE(rec.events[0].find("Nothing in the settings has been changed."), std::string::npos);
  // Compared byte for byte, so even a rewrite that kept every value but tidied the damaged line
  // would fail.
  EXPECT_EQ(Get(path), r.text);
}

// In both rows the counter itself is a readable 3 that stands before the damage, and in the second
// the damage is in another group. One bad line anywhere still stops the step.
INSTANTIATE_TEST_SUITE_P(
    Rows, DamagedFile,
    testing::Values(DamageRow{"damage beside the counter", "[General]\nStartCount=3\na line without its sign\nOther=1\n"},
                    DamageRow{"damage in a later group",
                              "[General]\nStartCount=3\n\n[Extra]\na line without its sign\nA=1\n"}),
    test::ByLabel());

TEST_F(SettingsStoreTest, FolderInPlaceOfTheFileIsReported) {
  const QString path = Path("Vesk.conf");
  // This makes Vesk.conf itself a folder. The one inside it lets the last check see that it was
  // neither replaced nor emptied.
  ASSERT_TRUE(QDir().mkpath(path + "/inside"));
  Recorder rec;
  {
    const SettingsStore store(path.toStdString());
    EXPECT_EQ(StartOn(store, rec), std::nullopt);
  }
  ASSERT_EQ(rec.events.size(), 1u);
  EXPECT_NE(rec.events[0].find(path.toStdString()), std::string::npos) << rec.events[0];
  EXPECT_TRUE(QFileInfo(path + "/inside").isDir());
}

TEST_F(SettingsStoreTest, UnreadableFileIsReportedAndNotRewritten) {
  const QString path = Path("Vesk.conf");
  Put(path, "[General]\nStartCount=3\n");
  // Root reads files whatever their permissions, so the check runs as a user whom they do bind.
  test::AsUnprivilegedUser(dir.path().toStdString(), [&] {
    QFile::setPermissions(path, QFileDevice::Permissions());
    QFile probe(path);
    // Some users can read the file even so, and then there is nothing to test. The skip returns
    // from the lambda only, so the lines after the call still run.
    if (probe.open(QIODevice::ReadOnly)) GTEST_SKIP() << "this user reads any file";
    Recorder rec;
    {
      const SettingsStore store(path.toStdString());
      EXPECT_EQ(StartOn(store, rec), std::nullopt);
    }
    ASSERT_EQ(rec.events.size(), 1u);
    EXPECT_NE(rec.events[0].find("could not be read"), std::string::npos) << rec.events[0];
  });
  // Permissions are given back first, since Get would otherwise return nothing and the comparison
  // would fail for the wrong reason.
  QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
  EXPECT_EQ(Get(path), "[General]\nStartCount=3\n");
}

}  // namespace
}  // namespace vesk
