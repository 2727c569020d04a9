#include "ui/start_counter.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <limits>
#include <string>
#include <vector>

#include "support/unprivileged.h"

namespace vesk {
namespace {

struct Recorder {
  std::vector<std::string> events;  // "message: ...", "introduction", "match"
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
  writer.Flush();
  return FormShow(step, rec.Steps());
}

// The real store on settings files in a private folder.
class SettingsStoreTest : public ::testing::Test {
 protected:
  QString Path(const char* name) const { return dir.filePath(QString::fromUtf8(name)); }
  static void Put(const QString& path, const QByteArray& bytes) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
  }
  static QByteArray Get(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
  }
  QTemporaryDir dir;
};

TEST_F(SettingsStoreTest, FormShowStepsTheCounterAndShowsTheIntroductionAtZero) {
  using Events = std::vector<std::string>;
  const Events introThenMatch{"introduction", "match"};
  const Events matchOnly{"match"};
  struct Row {
    const char* label;
    std::optional<int32_t> stored;
    int32_t written;
    Events events;
  };
  const int32_t max = std::numeric_limits<int32_t>::max();
  const Row rows[] = {
      {"no value yet", std::nullopt, 0, introThenMatch},
      {"0 becomes 1", 0, 1, matchOnly},
      {"28 becomes 29", 28, 29, matchOnly},
      {"29 wraps to 0", 29, 0, introThenMatch},
      {"30 keeps growing", 30, 31, matchOnly},
      {"31 keeps growing", 31, 32, matchOnly},
      {"a negative count climbs", -1, 0, introThenMatch},
      {"the largest value stays", max, max, matchOnly},
  };
  int i = 0;
  for (const Row& r : rows) {
    const QString path = Path(("case" + std::to_string(i++) + "/Vesk.conf").c_str());
    if (r.stored) Put(path, "[General]\nStartCount=" + QByteArray::number(*r.stored) + "\n");
    const SettingsStore store(path.toStdString());
    Recorder rec;
    EXPECT_EQ(StartOn(store, rec), r.written) << r.label;
    EXPECT_EQ(store.Read().Get(StartCountKey).value, r.written) << r.label;
    EXPECT_EQ(rec.events, r.events) << r.label;
  }
}

TEST_F(SettingsStoreTest, CountsAcrossStartsAndKeepsOtherValues) {
  const QString path = Path("Xol software/Vesk.conf");
  Put(path, "[General]\nStartCount=28\nOther=keep me\n\n[Table]\nSpeed=3\n");
  for (int32_t expected : {29, 0, 1}) {
    const SettingsStore store(path.toStdString());
    Recorder rec;
    EXPECT_EQ(StartOn(store, rec), expected);
  }
  const SettingsStore store(path.toStdString());
  EXPECT_EQ(store.Read().Get(StartCountKey).value, 1);
  const QByteArray text = Get(path);
  EXPECT_TRUE(text.contains("Other=keep me")) << text.constData();
  EXPECT_TRUE(text.contains("Speed=3")) << text.constData();
}

TEST_F(SettingsStoreTest, MissingFileAndFolderAreCreated) {
  const QString path = Path("new/Xol software/Vesk.conf");
  const SettingsStore store(path.toStdString());
  const SettingsSnapshot read = store.Read();
  EXPECT_EQ(read.Problem(), "");
  EXPECT_EQ(read.Get(StartCountKey).value, std::nullopt);
  Recorder rec;
  EXPECT_EQ(StartOn(store, rec), 0);
  EXPECT_TRUE(Get(path).contains("StartCount=0")) << Get(path).constData();
}

TEST_F(SettingsStoreTest, BadValueIsReportedWithThePathAndReasonAndLeftAlone) {
  struct Row {
    const char* label;
    QByteArray value;
    const char* reason;
  };
  const char* notWhole = "which is not a whole number.";
  const char* outOfRange = "which is out of range: it must be from -2147483648 to 2147483647.";
  const Row rows[] = {{"word", "abc", notWhole},
                      {"fraction", "1.5", notWhole},
                      {"empty", "", notWhole},
                      {"list", "1, 2", notWhole},
                      {"beyond 32 bits", "4294967296", outOfRange},
                      {"below 32 bits", "-2147483649", outOfRange},
                      {"beyond 64 bits", "99999999999999999999", outOfRange}};
  int i = 0;
  for (const Row& r : rows) {
    const QString path = Path(("case" + std::to_string(i++) + "/Vesk.conf").c_str());
    const QByteArray original = "[General]\nStartCount=" + r.value + "\nOther=1\n";
    Put(path, original);
    Recorder rec;
    {
      const SettingsStore store(path.toStdString());
      EXPECT_EQ(StartOn(store, rec), std::nullopt) << r.label;
    }
    ASSERT_EQ(rec.events.size(), 1u) << r.label;
    EXPECT_EQ(rec.events[0].rfind("message: The start counter could not be kept.", 0), 0u) << rec.events[0];
    const std::string expected = "The value \"StartCount\" in the settings file \"" + path.toStdString() +
                                 "\" is \"" + r.value.toStdString() + "\", " + r.reason;
    EXPECT_NE(rec.events[0].find(expected), std::string::npos) << r.label << ": " << rec.events[0];
    EXPECT_NE(rec.events[0].find("Nothing in the settings has been changed."), std::string::npos) << r.label;
    EXPECT_EQ(Get(path), original) << r.label;
  }
}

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
  EXPECT_EQ(Get(Path("blocker")), "not a folder");
}

TEST_F(SettingsStoreTest, DamagedFileIsReportedAndNotRewritten) {
  struct Row {
    const char* label;
    QByteArray text;
  };
  const Row rows[] = {
      {"damage beside the counter", "[General]\nStartCount=3\na line without its sign\nOther=1\n"},
      {"damage in a later group", "[General]\nStartCount=3\n\n[Extra]\na line without its sign\nA=1\n"},
  };
  int i = 0;
  for (const Row& r : rows) {
    const QString path = Path(("case" + std::to_string(i++) + "/Vesk.conf").c_str());
    Put(path, r.text);
    Recorder rec;
    {
      const SettingsStore store(path.toStdString());
      EXPECT_EQ(StartOn(store, rec), std::nullopt) << r.label;
    }
    ASSERT_EQ(rec.events.size(), 1u) << r.label;
    EXPECT_NE(rec.events[0].find("The settings file \"" + path.toStdString() + "\" is damaged"), std::string::npos)
        << r.label << ": " << rec.events[0];
    EXPECT_NE(rec.events[0].find("Nothing in the settings has been changed."), std::string::npos) << r.label;
    EXPECT_EQ(Get(path), r.text) << r.label;
  }
}

TEST_F(SettingsStoreTest, FolderInPlaceOfTheFileIsReported) {
  const QString path = Path("Vesk.conf");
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
  test::AsUnprivilegedUser(dir.path().toStdString(), [&] {
    QFile::setPermissions(path, QFileDevice::Permissions());
    QFile probe(path);
    if (probe.open(QIODevice::ReadOnly)) GTEST_SKIP() << "this user reads any file";
    Recorder rec;
    {
      const SettingsStore store(path.toStdString());
      EXPECT_EQ(StartOn(store, rec), std::nullopt);
    }
    ASSERT_EQ(rec.events.size(), 1u);
    EXPECT_NE(rec.events[0].find("could not be read"), std::string::npos) << rec.events[0];
  });
  QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
  EXPECT_EQ(Get(path), "[General]\nStartCount=3\n");
}

}  // namespace
}  // namespace vesk
