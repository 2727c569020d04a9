// SPDX-License-Identifier: GPL-3.0-or-later
// The store when the disk, the folder or what lies in it fails it: each step
// of a write made to fail in turn through the file-system seam, and junk at
// every path the store uses. The old file always stays, the change is not
// made, the message says why, and nothing waits without a limit.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QTemporaryDir>
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "settings/file_system.h"
#include "settings/settings_files.h"
#include "settings/settings_store.h"
#include "support/copies_at_once.h"
#include "support/row_name.h"
#include "support/unprivileged.h"

namespace vesk {
namespace {

using test::HoldLock;
using test::StartCountKey;

// The system's file operations, one of which fails (its nth call, counted
// from 1) with the given error. A "short" write puts half of what it is given.
class FaultyFiles final : public FileSystem {
 public:
  // An empty name matches no operation, so clearing it switches the fault off while the store goes
  // on with the same object.
  std::string failing;  // the operation's name below
  int nth = 1;
  int error = EIO;
  bool shortWrites = false;
  int calls = 0;  // of the failing operation so far

  // A fault replaces the call: the real operation is not run, and output arguments such as fd keep
  // what they held. Close is the exception.
  int MakeFolder(const std::string& p) override { return Hit("MakeFolder") ? error : real_.MakeFolder(p); }
  int OpenFolder(const std::string& p, int& fd) override { return Hit("OpenFolder") ? error : real_.OpenFolder(p, fd); }
  int OpenToRead(int d, const std::string& n, int& fd) override {
    return Hit("OpenToRead") ? error : real_.OpenToRead(d, n, fd);
  }
  int OpenOrMake(int d, const std::string& n, int& fd) override {
    return Hit("OpenOrMake") ? error : real_.OpenOrMake(d, n, fd);
  }
  int MakeNew(int d, const std::string& n, mode_t m, int& fd) override {
    return Hit("MakeNew") ? error : real_.MakeNew(d, n, m, fd);
  }
  int Status(int fd, FileStatus& s) override { return Hit("Status") ? error : real_.Status(fd, s); }
  int StatusOf(int d, const std::string& n, FileStatus& s) override {
    return Hit("StatusOf") ? error : real_.StatusOf(d, n, s);
  }
  int MayWrite(int d, const std::string& n) override { return Hit("MayWrite") ? error : real_.MayWrite(d, n); }
  int Read(int fd, char* into, size_t size, size_t& got) override {
    return Hit("Read") ? error : real_.Read(fd, into, size, got);
  }
  // A short write succeeds with a smaller count in put, so the caller has to go on with the rest.
  // A caller that offers all it has left sends 60 bytes as 30, 15, 7, 4, 2, 1 and 1. A single byte
  // goes whole, since half of it would be 0 and such a loop would not end.
  int Write(int fd, const char* from, size_t size, size_t& put) override {
    if (Hit("Write")) return error;
    return real_.Write(fd, from, shortWrites && size > 1 ? size / 2 : size, put);
  }
  int Sync(int fd) override { return Hit("Sync") ? error : real_.Sync(fd); }
  int Close(int fd) override {
    // The descriptor goes whatever close says, as on Linux.
    const int e = real_.Close(fd);
    return Hit("Close") ? error : e;
  }
  int TryLock(int fd, int byte) override { return Hit("TryLock") ? error : real_.TryLock(fd, byte); }
  int Unlock(int fd, int byte) override { return Hit("Unlock") ? error : real_.Unlock(fd, byte); }
  int Rename(int d, const std::string& f, const std::string& t) override {
    return Hit("Rename") ? error : real_.Rename(d, f, t);
  }
  int Remove(int d, const std::string& n) override { return Hit("Remove") ? error : real_.Remove(d, n); }
  int List(int d, std::vector<std::string>& names) override { return Hit("List") ? error : real_.List(d, names); }

 private:
  // The name is compared first, so only calls of the failing operation are counted. Just the nth
  // one is hit: with nth 2 the first and the third go through, which lets a later cleanup or retry
  // succeed.
  bool Hit(const char* operation) { return failing == operation && ++calls == nth; }
  FileSystem& real_ = SystemFileSystem();
};

class SettingsFaults : public test::SettingsFiles {
 protected:
  // In a folder of its own, so that a link can lead out of it.
  std::string File() const { return Path("Xol software/Vesk.conf"); }
  // Sorted, since a directory is listed in no set order. Throws when the folder does not exist, so
  // a caller checks first where it may be absent.
  static std::vector<std::string> Names(const std::string& folder) {
    std::vector<std::string> names;
    for (const auto& e : std::filesystem::directory_iterator(folder)) names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
  }
};

// --- each step of a write fails in turn ----------------------------------------------------

struct StepRow {
  const char* label;
  const char* failing;
  int nth;
  int error;
  bool shortWrites;
  // The store starts without file or folder and has to make both, so StartCount counts from 0
  // instead of 7.
  bool noFolderYet;
  bool written;  // the step comes after the new file is in place, or is not needed for it
};
// The nth column counts calls over one whole update, so these rows depend on the order of calls in
// the store: Sync 1 is the new copy and Sync 2 the folder, while Close 2 is the new copy because
// another descriptor is closed before it. One more early Sync or Close in the store moves these
// numbers. The two rows marked written expect the update to succeed in spite of the fault.
const StepRow kStepRows[] = {
    {"making the folder", "MakeFolder", 1, EACCES, false, true, false},
    {"opening the folder", "OpenFolder", 1, EMFILE, false, false, false},
    {"opening the lock file", "OpenOrMake", 1, EROFS, false, false, false},
    {"looking at the lock file", "Status", 1, EIO, false, false, false},
    {"locking", "TryLock", 1, ENOLCK, false, false, false},
    {"opening the file to read it", "OpenToRead", 1, EIO, false, false, false},
    {"reading the file", "Read", 1, EIO, false, false, false},
    {"making the new copy", "MakeNew", 1, ENOSPC, false, false, false},
    {"the first write", "Write", 1, ENOSPC, false, false, false},
    {"a write after a short one", "Write", 2, ENOSPC, true, false, false},
    {"a later write of a short series", "Write", 4, EDQUOT, true, false, false},
    {"flushing the new copy", "Sync", 1, EIO, false, false, false},
    {"closing the new copy", "Close", 2, EDQUOT, false, false, false},
    {"asking whether the file may be written", "MayWrite", 1, EROFS, false, false, false},
    {"renaming it over the file", "Rename", 1, EACCES, false, false, false},
    {"flushing the folder", "Sync", 2, EIO, false, false, true},
    {"listing the folder for leftovers", "List", 1, EACCES, false, false, true},
};

class EachStepFailing : public SettingsFaults, public ::testing::WithParamInterface<StepRow> {};

// Keeps the old file and says why.
TEST_P(EachStepFailing, KeepsOldFileAndSaysWhy) {
  const StepRow& r = GetParam();
  const std::string path = File();
  // CRLF, a comment, an unknown group and a byte that is not UTF-8: a rewrite of the old file
  // would show in the comparison with before.
  const QByteArray before = "; kept\r\n[General]\r\nStartCount=7\r\n[Extra]\r\nA=\xFF\r\n";
  if (!r.noFolderYet) Put(path, before);
  FaultyFiles files;
  files.failing = r.failing;
  files.nth = r.nth;
  files.error = r.error;
  files.shortWrites = r.shortWrites;
  const SettingsStore store(path, files);
  const std::string failure = Step(store);
  // Without this a row could pass for nothing once the store stops making the call: a written row
  // expects success, which an update without a fault gives too.
  ASSERT_GE(files.calls, r.nth) << "the step was never reached";
  const std::string folder = QFileInfo(QString::fromStdString(path)).absolutePath().toStdString();
  if (r.written) {
    EXPECT_EQ(failure, "");
    EXPECT_EQ(SettingsStore(path).Read().Get(StartCountKey).value, 8);
  } else {
    EXPECT_EQ(failure.rfind("The settings file \"" + path + "\" could not ", 0), 0u) << failure;
    EXPECT_NE(failure.find(std::strerror(r.error)), std::string::npos) << failure;
    EXPECT_EQ(Get(path), r.noFolderYet ? QByteArray() : before);
  }
  // No new copy is left behind, whatever failed.
  if (QFileInfo::exists(QString::fromStdString(folder))) {
    for (const std::string& name : Names(folder)) EXPECT_EQ(name.find(".new-"), std::string::npos) << name;
  }
  // And the next write, the fault gone, counts.
  files.failing.clear();
  EXPECT_EQ(Step(store), "");
  // A written row went from 7 to 8 in the first step and is 9 now; without a folder the count
  // starts at 0 and gives 1; the others kept 7 and reach 8.
  EXPECT_EQ(SettingsStore(path).Read().Get(StartCountKey).value, r.written ? 9 : r.noFolderYet ? 1 : 8);
}
INSTANTIATE_TEST_SUITE_P(, EachStepFailing, ::testing::ValuesIn(kStepRows), test::ByLabel());

TEST_F(SettingsFaults, NewCopiesLeftByAKilledWriterGoAtTheNextWrite) {
  const std::string path = File();
  Put(path, "[General]\nStartCount=1\n");
  const std::string folder = QFileInfo(QString::fromStdString(path)).absolutePath().toStdString();
  Put(folder + "/Vesk.conf.new-123-0", "half a fi");
  Put(folder + "/Vesk.conf.new-9-4", "");
  // Not ours: a person's copy, an earlier version's leftover, a folder of our name.
  Put(folder + "/Vesk.conf.backup", "mine");
  Put(folder + "/Vesk.conf.aB3xYz", "[General]\n");
  ASSERT_TRUE(QDir().mkpath(QString::fromStdString(folder + "/Vesk.conf.new-folder")));
  EXPECT_EQ(Step(SettingsStore(path)), "");
  // Both numbered copies are gone, while the folder with the same prefix stays. The writer-lock
  // file outlives the write as well: what locks is a byte range in it, not its existence.
  EXPECT_EQ(Names(folder), (std::vector<std::string>{"Vesk.conf", "Vesk.conf.aB3xYz", "Vesk.conf.backup",
                                                     "Vesk.conf.new-folder", "Vesk.conf.writer-lock"}));
  EXPECT_EQ(Get(folder + "/Vesk.conf.backup"), "mine");
}

// --- junk where the store looks ------------------------------------------------------------

enum class Junk { Folder, DanglingLink, LinkOut, Fifo, ForeignFile, EmptyFile, NoPermission };
struct JunkRow {
  const char* label;
  const char* name;  // beside Vesk.conf
  Junk junk;
  const char* reason;  // in the message; empty: the write goes ahead
};
// An empty reason marks junk that must not stop the write. That holds for the rows at both older
// lock names and for a foreign file at our lock, as the contents of a file do not matter to a
// byte-range lock.
const JunkRow kJunkRows[] = {
    {"a folder at our lock", "Vesk.conf.writer-lock", Junk::Folder, "Is a directory"},
    {"a dangling link at our lock", "Vesk.conf.writer-lock", Junk::DanglingLink, "symbolic link"},
    {"a link out of the folder at our lock", "Vesk.conf.writer-lock", Junk::LinkOut, "symbolic link"},
    {"a pipe at our lock", "Vesk.conf.writer-lock", Junk::Fifo, "is not a plain file"},
    {"a file of another program at our lock", "Vesk.conf.writer-lock", Junk::ForeignFile, ""},
    {"a lock file nobody may open", "Vesk.conf.writer-lock", Junk::NoPermission, "Permission denied"},
    {"a folder at the QSettings lock", "Vesk.conf.lock", Junk::Folder, ""},
    {"a dangling link at the QSettings lock", "Vesk.conf.lock", Junk::DanglingLink, ""},
    {"an empty file at the QSettings lock", "Vesk.conf.lock", Junk::EmptyFile, ""},
    {"a folder at the old update lock", "Vesk.conf.update-lock", Junk::Folder, ""},
    {"a dangling link at the old update lock", "Vesk.conf.update-lock", Junk::DanglingLink, ""},
    {"an empty file at the old update lock", "Vesk.conf.update-lock", Junk::EmptyFile, ""},
    {"a folder at the file", "Vesk.conf", Junk::Folder, "it is a folder"},
    {"a dangling link at the file", "Vesk.conf", Junk::DanglingLink, "symbolic link"},
    {"a link out of the folder at the file", "Vesk.conf", Junk::LinkOut, "symbolic link"},
    {"a pipe at the file", "Vesk.conf", Junk::Fifo, "is not a plain file"},
    {"a file nobody may write", "Vesk.conf", Junk::NoPermission, "Permission denied"},
};

class JunkInTheFolder : public SettingsFaults, public ::testing::WithParamInterface<JunkRow> {};

// Is told, and never freezes or writes outside the folder.
TEST_P(JunkInTheFolder, IsToldAndHarmless) {
  const JunkRow& r = GetParam();
  const std::string path = File();
  const std::string folder = QFileInfo(QString::fromStdString(path)).absolutePath().toStdString();
  const std::string outside = Path("outside");
  const bool isFile = std::string(r.name) == "Vesk.conf";
  const QByteArray before = "[General]\nStartCount=7\n";
  // Junk that takes the place of Vesk.conf leaves no room for a settings file, so before is put
  // there only for the other rows, and the folder has to be made by itself.
  if (!isFile) Put(path, before);
  ASSERT_TRUE(QDir().mkpath(QString::fromStdString(folder)));
  const std::string junk = folder + "/" + r.name;
  switch (r.junk) {
    case Junk::Folder: ASSERT_TRUE(QDir().mkpath(QString::fromStdString(junk + "/inside"))); break;
    // Opening this with O_CREAT would follow the link and make nowhere; the check at the end looks
    // for that.
    case Junk::DanglingLink: ASSERT_EQ(symlink((folder + "/nowhere").c_str(), junk.c_str()), 0); break;
    case Junk::LinkOut:
      // The target holds valid settings, so in the row at the file a store that followed the link
      // would find all in order and leave 8 here instead of 7.
      Put(outside, before);
      ASSERT_EQ(symlink(outside.c_str(), junk.c_str()), 0);
      break;
    // Opening a pipe to read waits until someone opens it to write, so a plain open would hang the
    // test.
    case Junk::Fifo: ASSERT_EQ(mkfifo(junk.c_str(), 0600), 0); break;
    case Junk::ForeignFile: Put(junk, "4242\nother-host\nsomething\n"); break;
    case Junk::EmptyFile: Put(junk, ""); break;
    case Junk::NoPermission:
      Put(junk, isFile ? before : QByteArray());
      // The settings file stays readable, so the refusal has to come from asking whether it may be
      // written: a rename needs rights to the folder, not to the file it replaces. The lock file
      // gets no rights at all, so opening it fails.
      ASSERT_EQ(chmod(junk.c_str(), isFile ? 0444 : 0), 0);
      break;
  }
  auto check = [&] {
    SettingsStore store(path);
    const std::string failure = Step(store);
    if (*r.reason == '\0') {
      EXPECT_EQ(failure, "");
      EXPECT_EQ(store.Read().Get(StartCountKey).value, 8);
    } else {
      EXPECT_EQ(failure.rfind("The settings file \"" + path + "\" could not be ", 0), 0u) << failure;
      EXPECT_NE(failure.find(r.reason), std::string::npos) << failure;
      // Skipped for junk at the file itself: Get on a pipe there would wait for a writer.
      if (!isFile) {
        EXPECT_EQ(Get(path), before);
      }
    }
  };
  // Permission bits do not bind root, so under root the write would go ahead and the row would
  // fail.
  if (r.junk == Junk::NoPermission)
    test::AsUnprivilegedUser(dir.path().toStdString(), check);
  else
    check();
  // The junk is as it was, and nothing went through a link.
  QFileInfo after(QString::fromStdString(junk));
  switch (r.junk) {
    case Junk::Folder: EXPECT_TRUE(QFileInfo(QString::fromStdString(junk + "/inside")).isDir()); break;
    case Junk::DanglingLink: EXPECT_FALSE(QFileInfo::exists(QString::fromStdString(folder + "/nowhere"))); break;
    case Junk::LinkOut: EXPECT_EQ(Get(outside), before); break;
    case Junk::ForeignFile: EXPECT_EQ(Get(junk), "4242\nother-host\nsomething\n"); break;
    default: break;
  }
  // A rename over the link would leave the target alone but put a plain file in the link's place;
  // only this check sees that.
  if (r.junk == Junk::DanglingLink || r.junk == Junk::LinkOut) {
    EXPECT_TRUE(after.isSymLink());
  }
}
INSTANTIATE_TEST_SUITE_P(, JunkInTheFolder, ::testing::ValuesIn(kJunkRows), test::ByLabel());

// --- the lock: held by a live copy, dropped with a dead one ---------------------------------

TEST_F(SettingsFaults, ALockHeldByAnotherCopyIsWaitedForOnlyAsLongAsAllowed) {
  const std::string path = File();
  Put(path, "[General]\nStartCount=7\n");
  SettingsStore store(path);
  store.SetLockWait(std::chrono::milliseconds(20));
  // A lock taken with F_OFD_SETLK belongs to the open file, not to the process, so it blocks a
  // store in this same process and no second one is needed.
  const int held = HoldLock(store.LockPath());
  ASSERT_GE(held, 0);
  EXPECT_EQ(Step(store), "The settings file \"" + path + "\" could not be written: another copy of the program has "
                         "kept it locked (\"" + store.LockPath() + "\") for longer than 20 ms.");
  EXPECT_EQ(Get(path), "[General]\nStartCount=7\n");
  close(held);
  EXPECT_EQ(Step(store), "");
  EXPECT_EQ(store.Read().Get(StartCountKey).value, 8);
}

TEST_F(SettingsFaults, TheLockOfAKilledCopyIsFreeAtOnce) {
  const std::string path = File();
  Put(path, "[General]\nStartCount=7\n");
  SettingsStore store(path);
  int gate[2], ready[2];
  ASSERT_EQ(pipe(gate), 0);
  ASSERT_EQ(pipe(ready), 0);
  const pid_t holder = test::ChildAtGate(gate, [&] {
    // _exit leaves without running destructors, so a child that fails does not delete the folder
    // the parent still uses.
    if (HoldLock(store.LockPath()) < 0) _exit(1);
    if (write(ready[1], "x", 1) != 1) _exit(1);
    for (;;) pause();
  });
  close(gate[0]);
  close(gate[1]);
  char c;
  // Waits for the byte the child sends once it has the lock; otherwise Step could get there first.
  ASSERT_EQ(read(ready[0], &c, 1), 1);
  // With no waiting allowed, the step after the kill succeeds only if the lock is already free.
  store.SetLockWait(std::chrono::milliseconds(0));
  EXPECT_NE(Step(store), "");
  kill(holder, SIGKILL);
  int status = 0;
  // kill only sends the signal. Once waitpid returns, the child has ended and its descriptors are
  // closed, so the lock is gone before the next step.
  ASSERT_EQ(waitpid(holder, &status, 0), holder);
  EXPECT_EQ(Step(store), "");
  EXPECT_EQ(store.Read().Get(StartCountKey).value, 8);
  close(ready[0]);
  close(ready[1]);
}

// --- where the file is ---------------------------------------------------------------------

struct PlaceRow {
  const char* label;
  const char* home;
  const char* config;  // nullptr: unset
};
const PlaceRow kPlaceRows[] = {
    {"no config home", "/home/someone", nullptr},
    {"an empty config home", "/home/someone", ""},
    {"an absolute config home", "/home/someone", "/elsewhere/config/"},
    {"a relative config home", "/home/someone", "my/../config"},
    {"a home that wants cleaning", "/home//someone/./x/..", nullptr},
};

class TheUsersFile : public ::testing::TestWithParam<PlaceRow> {};

// Where QSettings would have it, for each environment; in a child process,
// as QSettings reads the environment once.
TEST_P(TheUsersFile, IsWhereQSettingsHasIt) {
  const PlaceRow& r = GetParam();
  int fds[2];
  ASSERT_EQ(pipe(fds), 0);
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    setenv("HOME", r.home, 1);
    if (r.config)
      setenv("XDG_CONFIG_HOME", r.config, 1);
    else
      unsetenv("XDG_CONFIG_HOME");
    const std::string ours = SettingsStore().Path();
    const std::string qt = QSettings(QStringLiteral("Xol software"), QStringLiteral("Vesk")).fileName().toStdString();
    // A failed EXPECT in the child would not be counted by the parent, so the difference goes
    // through the pipe as text; an empty text means that both agree.
    const std::string said = ours == qt ? "" : "ours " + ours + ", QSettings " + qt;
    if (write(fds[1], said.data(), said.size()) != static_cast<ssize_t>(said.size())) _exit(2);
    _exit(0);
  }
  // read reports the end only when no write end is open; with the parent's own copy left open the
  // loop below would not finish.
  close(fds[1]);
  std::string said;
  char buffer[512];
  for (ssize_t n; (n = read(fds[0], buffer, sizeof buffer)) > 0;) said.append(buffer, static_cast<size_t>(n));
  close(fds[0]);
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  // A child that crashed may also have said nothing, so an empty text counts only together with
  // exit code 0.
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  EXPECT_EQ(said, "");
}
INSTANTIATE_TEST_SUITE_P(Rows, TheUsersFile, ::testing::ValuesIn(kPlaceRows), test::ByLabel());

}  // namespace
}  // namespace vesk
