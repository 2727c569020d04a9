// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/settings_store.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <array>
#include <atomic>
#include <thread>
#include <cstdint>
#include <string>
#include <vector>

#include "settings/settings_files.h"
#include "support/copies_at_once.h"
#include "support/row_name.h"

namespace vesk {
namespace {

// Runs SettingsStore against real files: each test puts text on disk, reads it back as a snapshot
// or changes it through Update, and then looks at values, problem texts or the file itself. Two
// tables of rows cover damaged files and single values checked against their keys. The other tests
// cover updates, refusals, a path that cannot be written, and writers in several processes or
// threads. Update hands its callback the current snapshot and a list of changes, and those changes
// reach the file only when the callback returns an empty problem.
constexpr std::array<int64_t, 5> Ratios{100, 150, 200, 250, 300};
// Two limits apply, the range 100 to 300 and the five steps of Ratios. So 250 is taken, 125 is in
// range but still refused for not being a step, and 400 is told as out of range. A refused or
// missing zoom reads as 100.
constexpr SettingKey Zoom{"", "Zoom", 100, 300, 100, Ratios};
using test::RunKey;
using test::StartCountKey;
using test::Won;
using SettingsFileTest = test::SettingsFiles;

struct DamageRow {
  const char* label;
  QByteArray text;
  // Counted from 1 over the whole file, with blank lines and group headers included.
  int line;  // where the damage is
};
// Every row has a readable StartCount ahead of the bad line, so a reader that stopped checking
// once it had found its key would miss the damage.
const DamageRow kDamageRows[] = {
    {"a line without its sign in [General]", "[General]\nStartCount=3\nno sign here\n", 3},
    {"a line without its sign in a later group", "[General]\nStartCount=3\n\n[Extra]\nno sign here\nA=1\n", 5},
    {"a line without its sign in the last of three groups",
     "[General]\nStartCount=3\n[Statistics]\nWon=2\n[Extra]\nA=1\nno sign here\n", 7},
};

// Damage anywhere in the file stops every write.
class DamageStopsEveryWrite : public SettingsFileTest, public ::testing::WithParamInterface<DamageRow> {};

TEST_P(DamageStopsEveryWrite, Row) {
  const DamageRow& r = GetParam();
  // The label also names the file: "a line without its sign in [General]" gives
  // ALineWithoutItsSignInGeneral.conf.
  const std::string path = Path((test::RowName(r.label) + ".conf").c_str());
  Put(path, r.text);
  const SettingsStore store(path);
  const std::string damaged = "The settings file \"" + path + "\" is damaged and could not be read: line " +
                              std::to_string(r.line) + " is neither a group, a value nor a comment: it has no \"=\".";
  EXPECT_EQ(store.Read().Problem().Text(), damaged);
  // Won stands intact before the damage in the third row and is absent from the other two, yet in
  // each row its lookup must give the problem of the whole file.
  EXPECT_EQ(store.Read().Get(Won).problem, store.Read().Problem());
  bool asked = false;
  // The callback would set a new count and report no problem, so if it ran the file would change.
  // The flag shows that the store refuses before it asks for changes at all.
  const std::string failure = store.Update([&asked](const SettingsSnapshot&, SettingChanges& c) {
    asked = true;
    c.Set(StartCountKey, 4);
    return SettingsProblem();
  }).Text();
  EXPECT_EQ(failure, damaged);
  EXPECT_FALSE(asked);
  EXPECT_EQ(Get(path), r.text);
}
INSTANTIATE_TEST_SUITE_P(, DamageStopsEveryWrite, ::testing::ValuesIn(kDamageRows), test::ByLabel());

struct ValueRow {
  const char* label;
  const SettingKey* key;
  QByteArray text;  // the file
  // What Get must return even when there is a problem: "Won=many" reads as 0 with a reason. Empty
  // for a missing StartCount, which has no fallback number.
  std::optional<int64_t> value;
  // Whether the key stands in the file, not whether its text was accepted: "Won=many" counts as
  // stored.
  bool stored;
  std::string reason;  // the end of the problem; empty: no problem
};
const ValueRow kValueRows[] = {
    {"missing counter has no value", &StartCountKey, "[General]\nA=1\n", std::nullopt, false, ""},
    {"missing statistic counts as 0", &Won, "[General]\nStartCount=1\n", 0, false, ""},
    {"missing zoom is 100", &Zoom, "", 100, false, ""},
    {"an allowed zoom", &Zoom, "[General]\nZoom=250\n", 250, true, ""},
    {"a zoom between two allowed", &Zoom, "[General]\nZoom=125\n", 100, true,
     ", which is not one of 100, 150, 200, 250 and 300."},
    {"a zoom beyond the largest", &Zoom, "[General]\nZoom=400\n", 100, true,
     ", which is out of range: it must be from 100 to 300."},
    {"a negative run", &RunKey, "[Statistics]\nRun=-4\n", -4, true, ""},
    {"a negative count of wins", &Won, "[Statistics]\nWon=-1\n", 0, true,
     ", which is out of range: it must be from 0 to 2147483647."},
    {"spaces around a number", &Won, "[Statistics]\nWon=\" 12 \"\n", 12, true, ""},
    {"a word", &Won, "[Statistics]\nWon=many\n", 0, true, ", which is not a whole number."},
    {"a sign alone", &Won, "[Statistics]\nWon=-\n", 0, true, ", which is not a whole number."},
    {"too many digits for any type", &RunKey, "[Statistics]\nRun=-123456789012345678901\n", 0, true,
     ", which is out of range: it must be from -2147483648 to 2147483647."},
};

class ValuesAreCheckedAgainstTheirKeys
    : public SettingsFileTest, public ::testing::WithParamInterface<ValueRow> {};

TEST_P(ValuesAreCheckedAgainstTheirKeys, Row) {
  const ValueRow& r = GetParam();
  const std::string path = Path((test::RowName(r.label) + ".conf").c_str());
  Put(path, r.text);
  // The store and the snapshot are temporaries, gone at the end of this statement, so the value
  // and its problem must not refer to anything they own.
  const SettingValue v = SettingsStore(path).Read().Get(*r.key);
  EXPECT_EQ(v.value, r.value);
  EXPECT_EQ(v.stored, r.stored);
  if (r.reason.empty()) {
    EXPECT_EQ(v.problem.Text(), "");
  } else {
    const std::string in = r.key->group.empty() ? " in" : " in the group \"" + std::string(r.key->group) + "\" of";
    // Takes what follows the first "=", less the final newline: "[Statistics]\nWon=many\n" gives
    // "many". A row with a reason must therefore hold a single value, on its last line.
    const QByteArray shown = r.text.mid(r.text.indexOf('=') + 1).chopped(1).replace("\"", "");
    EXPECT_EQ(v.problem.Text(), "The value \"" + std::string(r.key->name) + "\"" + in + " the settings file \"" + path +
                             "\" is \"" + shown.toStdString() + "\"" + r.reason);
  }
}
INSTANTIATE_TEST_SUITE_P(, ValuesAreCheckedAgainstTheirKeys, ::testing::ValuesIn(kValueRows), test::ByLabel());

TEST_F(SettingsFileTest, UpdateWritesWhatWasSetAndKeepsEverythingElse) {
  const std::string path = Path("Xol software/Vesk.conf");
  Put(path, "[General]\nStartCount=7\nOther=keep me\n\n[Statistics]\nWon=2\nLost=5\n\n[Extra]\nA=1\n");
  const SettingsStore store(path);
  const std::string failure = store.Update([](const SettingsSnapshot& now, SettingChanges& c) {
    // Won is 2 in the file, so the optional is filled and 3 is written. Run is not there yet and
    // has to be added to a group that already exists.
    c.Set(Won, *now.Get(Won).value + 1);
    c.Set(RunKey, -3);
    c.Remove(StartCountKey);
    return SettingsProblem();
  }).Text();
  EXPECT_EQ(failure, "");
  const SettingsSnapshot after = store.Read();
  EXPECT_EQ(after.Get(Won).value, 3);
  EXPECT_EQ(after.Get(RunKey).value, -3);
  EXPECT_FALSE(after.Get(StartCountKey).stored);
  const QByteArray text = Get(path);
  for (const char* kept : {"Other=keep me", "Lost=5", "[Extra]\nA=1"})
    EXPECT_TRUE(text.contains(kept)) << kept << " in\n" << text.constData();
}

// Not merged as QSettings would (the last line wins): told, until a write sets it.
TEST_F(SettingsFileTest, AKeyWrittenTwiceIsADamagedValueUntilItIsSet) {
  const std::string path = Path();
  Put(path, "[General]\nStartCount=3\n[Statistics]\nWon=1\nLost=2\nWon=5\n");
  const SettingsStore store(path);
  const SettingValue won = store.Read().Get(Won);
  // Neither 1 nor 5 is picked: the value falls back to 0, as for text that cannot be read.
  EXPECT_EQ(won.value, 0);
  EXPECT_TRUE(won.stored);
  EXPECT_EQ(won.problem.Text(), "The value \"Won\" in the group \"Statistics\" of the settings file \"" + path +
                             "\" is written more than once, on lines 4 and 6: the program cannot tell which one holds.");
  EXPECT_EQ(store.Read().Get(StartCountKey).problem.Text(), "");
  EXPECT_EQ(Step(store), "");
  // Stepping another key leaves both Won lines as they were, since a write touches just what was
  // set.
  EXPECT_EQ(Get(path), "[General]\nStartCount=4\n[Statistics]\nWon=1\nLost=2\nWon=5\n");
  EXPECT_EQ(store.Update([](const SettingsSnapshot&, SettingChanges& c) {
    // 0 is also what the damaged value already reads as, so a store that skipped sets which seem
    // to change nothing would leave both lines. The new value takes the place of the first line
    // and the second goes.
    c.Set(Won, 0);
    return SettingsProblem();
  }).Text(),
            "");
  EXPECT_EQ(store.Read().Get(Won).problem.Text(), "");
  EXPECT_EQ(Get(path), "[General]\nStartCount=4\n[Statistics]\nWon=0\nLost=2\n");
}

TEST_F(SettingsFileTest, RefusedOrEmptyUpdateLeavesTheFileAsItWas) {
  const std::string path = Path();
  const QByteArray original = "[General]\nStartCount=abc\n";
  Put(path, original);
  const SettingsStore store(path);
  // Refused with the value's own problem: that problem comes back.
  SettingsProblem refusal;
  // The set made before the refusal must be dropped. EXPECT_EQ takes refusal by reference, so it
  // is compared after Update has filled it, whatever the order of the arguments.
  EXPECT_EQ(store.Update([&refusal](const SettingsSnapshot& now, SettingChanges& c) {
    c.Set(StartCountKey, 1);
    refusal = now.Get(StartCountKey).problem;
    return refusal;
  }),
            refusal);
  // Without this, two empty problems would compare equal above and the refusal would go unproved.
  EXPECT_EQ(refusal.kind, SettingsProblem::Kind::NotWhole);
  EXPECT_EQ(store.Update([](const SettingsSnapshot&, SettingChanges&) { return SettingsProblem(); }).Text(), "");
  EXPECT_EQ(Get(path), original);
}

TEST_F(SettingsFileTest, UnwritableFolderIsToldWithThePath) {
  // A plain file where a folder is needed stops the write even for root, whom permission bits
  // would not stop.
  Put(Path("blocker"), "not a folder");
  const std::string path = Path("blocker/Vesk.conf");
  const std::string failure = Step(SettingsStore(path));
  // Only the start of the message is fixed; what follows it is left open.
  EXPECT_EQ(failure.rfind("The settings file \"" + path + "\" could not be written", 0), 0u) << failure;
  EXPECT_EQ(Get(Path("blocker")), "not a folder");
}

TEST_F(SettingsFileTest, CopiesChangingTheFileAtOnceAllCount) {
  const std::string path = Path("Xol software/Vesk.conf");
  Put(path, "[General]\nStartCount=100\nOther=keep me\n");
  constexpr int copies = 6, steps = 15;
  // Each child steps the counter 15 times, so six give 90 and the count must end at 190. A step
  // lost between one copy's read and its write would leave it lower. A failing child leaves by
  // _exit, which skips the exit handlers and output buffers inherited from the parent, and its
  // status 1 fails the test.
  test::RunCopiesAtOnce(copies, [&path] {
    SettingsStore store(path);
    // Each copy takes its turn, but under a loaded machine five turns ahead
    // of it can take longer than the default wait.
    store.SetLockWait(std::chrono::seconds(30));
    for (int s = 0; s < steps; ++s)
      if (!Step(store).empty()) _exit(1);
  });
  EXPECT_EQ(SettingsStore(path).Read().Get(StartCountKey).value, 100 + copies * steps);
  EXPECT_TRUE(Get(path).contains("Other=keep me"));
}

// As the start counter is stepped on a thread of its own while play writes.
TEST_F(SettingsFileTest, ThreadsChangingTheFileAtOnceAllCount) {
  const std::string path = Path();
  Put(path, "[General]\nStartCount=0\n");
  constexpr int threads = 4, steps = 25;
  std::vector<std::thread> running;
  std::atomic<int> failed{0};
  for (int t = 0; t < threads; ++t)
    running.emplace_back([&] {
      // Each thread has a store of its own, so the turns must come from the file's lock. A lock
      // owned by the process as a whole would let all four in together, and the count would fall
      // short of 100.
      SettingsStore store(path);
      store.SetLockWait(std::chrono::seconds(30));
      for (int s = 0; s < steps; ++s)
        if (!Step(store).empty()) ++failed;
    });
  for (std::thread& t : running) t.join();
  EXPECT_EQ(failed, 0);
  EXPECT_EQ(SettingsStore(path).Read().Get(StartCountKey).value, threads * steps);
}

TEST_F(SettingsFileTest, AWriteKilledHalfwayLeavesAWholeFile) {
  const std::string path = Path("Xol software/Vesk.conf");
  // Large enough that a kill usually lands inside a write.
  const QByteArray padding(1 << 20, 'x');
  Put(path, "[General]\nStartCount=0\n\n[Extra]\nPadding=" + padding + "\n");
  for (int round = 0; round < 8; ++round) {
    const int64_t before = *SettingsStore(path).Read().Get(StartCountKey).value;
    int gate[2];
    ASSERT_EQ(pipe(gate), 0);
    const pid_t writer = test::ChildAtGate(gate, [&path] {
      for (;;) Step(SettingsStore(path));
    });
    // The child's read at the gate returns once both processes have closed the write end, so the
    // writer starts here.
    close(gate[0]);
    close(gate[1]);
    // Kill it once it has written a few times, wherever it then is.
    const int64_t target = before + 2 + round;
    for (;;) {
      const SettingsSnapshot now = SettingsStore(path).Read();
      // These reads race with the writer, so they also check that a reader does not meet a
      // half-written file.
      ASSERT_EQ(now.Problem().Text(), "") << "round " << round;
      if (now.Get(StartCountKey).value.value_or(0) >= target) break;
    }
    kill(writer, SIGKILL);
    int status = 0;
    ASSERT_EQ(waitpid(writer, &status, 0), writer);
    const SettingsSnapshot after = SettingsStore(path).Read();
    ASSERT_EQ(after.Problem().Text(), "") << "round " << round;
    // At least, not exactly: the writer may finish more steps between the last read and the kill.
    // A missing count becomes -1 and fails.
    EXPECT_GE(after.Get(StartCountKey).value.value_or(-1), target) << "round " << round;
    EXPECT_TRUE(Get(path).contains("Padding=" + padding)) << "round " << round;
  }
  // The killed writer's lock does not stop the next copy.
  const int64_t last = *SettingsStore(path).Read().Get(StartCountKey).value;
  EXPECT_EQ(Step(SettingsStore(path)), "");
  EXPECT_EQ(SettingsStore(path).Read().Get(StartCountKey).value, last + 1);
  // Nor do the new copies it left: the next write clears them.
  const QStringList left = QFileInfo(QString::fromStdString(path)).dir().entryList(QDir::Files | QDir::Hidden);
  EXPECT_EQ(left, (QStringList{QStringLiteral("Vesk.conf"), QStringLiteral("Vesk.conf.writer-lock")})) << left.join(u' ').toStdString();
}

}  // namespace
}  // namespace vesk
