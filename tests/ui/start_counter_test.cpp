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

// A store that answers as told and records what was written.
class FakeStore : public StartCountStore {
 public:
  ReadResult read;
  std::string writeError;
  std::vector<int32_t> written;
  ReadResult Read() override { return read; }
  std::string Write(int32_t value) override {
    if (!writeError.empty()) return writeError;
    written.push_back(value);
    return {};
  }
};

struct Recorder {
  std::vector<std::string> events;  // "message: ...", "introduction", "match"
  FormShowSteps Steps() {
    return {[this](const std::string& m) { events.push_back("message: " + m); },
            [this] { events.push_back("introduction"); }, [this] { events.push_back("match"); }};
  }
};

TEST(StartCounter, FormShowStepsTheCounterAndShowsTheIntroductionAtZero) {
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
  for (const Row& r : rows) {
    FakeStore store;
    store.read.value = r.stored;
    Recorder rec;
    EXPECT_EQ(FormShow(store, rec.Steps()), r.written) << r.label;
    EXPECT_EQ(store.written, std::vector<int32_t>{r.written}) << r.label;
    EXPECT_EQ(rec.events, r.events) << r.label;
  }
}

TEST(StartCounter, StoreFailuresAreToldAndSkipTheRest) {
  struct Row {
    const char* label;
    bool readOk;
    std::string readError, writeError;
  };
  const Row rows[] = {
      {"value not an integer", false, "The value \"StartCount\" in /x/Vesk.conf is \"abc\".", ""},
      {"store unreadable", false, "The settings file \"/x/Vesk.conf\" could not be read.", ""},
      {"store read-only", true, "", "The settings file \"/x/Vesk.conf\" could not be written."},
  };
  for (const Row& r : rows) {
    FakeStore store;
    store.read.ok = r.readOk;
    store.read.error = r.readError;
    store.read.value = r.readOk ? std::optional<int32_t>(5) : std::nullopt;
    store.writeError = r.writeError;
    Recorder rec;
    EXPECT_EQ(FormShow(store, rec.Steps()), std::nullopt) << r.label;
    EXPECT_TRUE(store.written.empty()) << r.label;
    ASSERT_EQ(rec.events.size(), 1u) << r.label;  // no introduction, no match
    const std::string& m = rec.events[0];
    EXPECT_EQ(m.rfind("message: The start counter could not be kept.", 0), 0u) << r.label << ": " << m;
    EXPECT_NE(m.find(r.readError + r.writeError), std::string::npos) << r.label << ": " << m;
  }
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

TEST_F(SettingsStoreTest, CountsAcrossStartsAndKeepsOtherValues) {
  const QString path = Path("Xol software/Vesk.conf");
  Put(path, "[General]\nStartCount=28\nOther=keep me\n\n[Table]\nSpeed=3\n");
  for (int32_t expected : {29, 0, 1}) {
    SettingsStartCountStore store(path.toStdString());
    Recorder rec;
    EXPECT_EQ(FormShow(store, rec.Steps()), expected);
  }
  SettingsStartCountStore store(path.toStdString());
  EXPECT_EQ(store.Read().value, 1);
  const QByteArray text = Get(path);
  EXPECT_TRUE(text.contains("Other=keep me")) << text.constData();
  EXPECT_TRUE(text.contains("Speed=3")) << text.constData();
}

TEST_F(SettingsStoreTest, MissingFileAndFolderAreCreated) {
  const QString path = Path("new/Xol software/Vesk.conf");
  SettingsStartCountStore store(path.toStdString());
  const auto read = store.Read();
  EXPECT_TRUE(read.ok);
  EXPECT_EQ(read.value, std::nullopt);
  EXPECT_EQ(store.Write(0), "");
  EXPECT_TRUE(Get(path).contains("StartCount=0")) << Get(path).constData();
}

TEST_F(SettingsStoreTest, ValueThatIsNoIntegerIsReportedWithThePathAndLeftAlone) {
  struct Row {
    const char* label;
    QByteArray value;
  };
  const Row rows[] = {{"word", "abc"}, {"fraction", "1.5"}, {"empty", ""},
                      {"list", "1, 2"}, {"beyond 32 bits", "4294967296"}};
  int i = 0;
  for (const Row& r : rows) {
    const QString path = Path(("case" + std::to_string(i++) + "/Vesk.conf").c_str());
    const QByteArray original = "[General]\nStartCount=" + r.value + "\nOther=1\n";
    Put(path, original);
    Recorder rec;
    {
      SettingsStartCountStore store(path.toStdString());
      EXPECT_EQ(FormShow(store, rec.Steps()), std::nullopt) << r.label;
    }
    ASSERT_EQ(rec.events.size(), 1u) << r.label;
    EXPECT_NE(rec.events[0].find("\"StartCount\""), std::string::npos) << r.label << ": " << rec.events[0];
    EXPECT_NE(rec.events[0].find(path.toStdString()), std::string::npos) << r.label << ": " << rec.events[0];
    EXPECT_NE(rec.events[0].find("not a whole number"), std::string::npos) << r.label;
    EXPECT_EQ(Get(path), original) << r.label;
  }
}

TEST_F(SettingsStoreTest, UnwritableLocationIsReportedWithThePath) {
  // A plain file where the settings folder should be: nobody can write there,
  // whoever runs the test.
  Put(Path("blocker"), "not a folder");
  const QString path = Path("blocker/Vesk.conf");
  Recorder rec;
  SettingsStartCountStore store(path.toStdString());
  EXPECT_EQ(FormShow(store, rec.Steps()), std::nullopt);
  ASSERT_EQ(rec.events.size(), 1u);
  EXPECT_NE(rec.events[0].find("could not be written"), std::string::npos) << rec.events[0];
  EXPECT_NE(rec.events[0].find(path.toStdString()), std::string::npos) << rec.events[0];
  EXPECT_EQ(Get(Path("blocker")), "not a folder");
}

TEST_F(SettingsStoreTest, DamagedFileIsReportedAndNotRewritten) {
  const QString path = Path("Vesk.conf");
  const QByteArray original = "[General]\nStartCount=3\na line without its sign\nOther=1\n";
  Put(path, original);
  Recorder rec;
  {
    SettingsStartCountStore store(path.toStdString());
    EXPECT_EQ(FormShow(store, rec.Steps()), std::nullopt);
  }
  ASSERT_EQ(rec.events.size(), 1u);
  EXPECT_NE(rec.events[0].find("is damaged"), std::string::npos) << rec.events[0];
  EXPECT_NE(rec.events[0].find(path.toStdString()), std::string::npos) << rec.events[0];
  EXPECT_EQ(Get(path), original);
}

TEST_F(SettingsStoreTest, FolderInPlaceOfTheFileIsReported) {
  const QString path = Path("Vesk.conf");
  ASSERT_TRUE(QDir().mkpath(path + "/inside"));
  Recorder rec;
  {
    SettingsStartCountStore store(path.toStdString());
    EXPECT_EQ(FormShow(store, rec.Steps()), std::nullopt);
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
      SettingsStartCountStore store(path.toStdString());
      EXPECT_EQ(FormShow(store, rec.Steps()), std::nullopt);
    }
    ASSERT_EQ(rec.events.size(), 1u);
    EXPECT_NE(rec.events[0].find("could not be read"), std::string::npos) << rec.events[0];
  });
  QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
  EXPECT_EQ(Get(path), "[General]\nStartCount=3\n");
}

}  // namespace
}  // namespace vesk
