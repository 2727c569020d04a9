// SPDX-License-Identifier: GPL-3.0-or-later
// The settings writer when the system has no thread to give it: every change
// is written at once by its caller, in order, and nothing is lost. And its last
// flush at the end of the program while another copy holds the file's lock:
// the try already under way is the last one, so the end waits out the lock
// once, not once for that try and again for another.
#include "settings/settings_writer.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <unistd.h>

#include <condition_variable>
#include <cstring>
#include <filesystem>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "settings/file_system.h"
#include "settings_files.h"
#include "support/unprivileged.h"

namespace vesk::test {
namespace {

using NoThreadWriter = SettingsFiles;

SettingsStore::Change Add(const SettingKey& key, int n) {
  return [&key, n](const SettingsSnapshot& now, SettingChanges& changes) {
    changes.Set(key, now.Get(key).value.value_or(0) + n);
    return SettingsProblem();
  };
}

TEST_F(NoThreadWriter, WritesEachChangeAtOnceOnTheCallersThread) {
  const std::string path = Path();
  Put(path, "; mine\n[Statistics]\nWon=2\n");
  AsUnprivilegedUser(std::filesystem::path(dir.path().toStdString()), [&] {
    // No process or thread more for this user.
    const rlimit none{0, 0};
    ASSERT_EQ(setrlimit(RLIMIT_NPROC, &none), 0);
    ASSERT_THROW(std::thread([] {}).join(), std::system_error) << "a thread could still be had";
    const SettingsStore store(path);
    std::vector<std::string> told;
    const std::thread::id here = std::this_thread::get_id();
    {
      SettingsWriter writer(store);
      writer.Queue("the games won", Add(Won, 1), [&](SettingsWriter::Outcome o, const SettingsProblem& why) {
        EXPECT_EQ(std::this_thread::get_id(), here);
        told.push_back("won " + std::to_string(static_cast<int>(o)) + why.Text());
        // Queued from a done: written after it, by the same caller.
        writer.Queue("the games lost", Add(Lost, 3),
                     [&](SettingsWriter::Outcome lo, const SettingsProblem&) {
                       told.push_back("lost " + std::to_string(static_cast<int>(lo)));
                     });
        EXPECT_EQ(told.size(), 1u) << "a change queued by a done waits for the done to end";
      });
      EXPECT_EQ(told, (std::vector<std::string>{"won 0", "lost 0"})) << "not written when queued";
      EXPECT_EQ(Get(path), "; mine\n[Statistics]\nWon=3\nLost=3\n");
      EXPECT_TRUE(writer.Flush());
      EXPECT_TRUE(writer.Unwritten().empty());
    }
    EXPECT_EQ(store.Read().Get(Won).value, 3);
  });
}

TEST_F(NoThreadWriter, KeepsWhatTheFileCannotTakeForTheNextWrite) {
  const std::string path = Path();
  Put(path, "[Statistics]\nWon=1\n");
  AsUnprivilegedUser(std::filesystem::path(dir.path().toStdString()), [&] {
    // No process or thread more for this user.
    const rlimit none{0, 0};
    ASSERT_EQ(setrlimit(RLIMIT_NPROC, &none), 0);
    const SettingsStore store(path);
    SettingsWriter writer(store);
    // No new copy can be made in a folder that cannot be written.
    const std::filesystem::path folder = std::filesystem::path(path).parent_path();
    std::filesystem::permissions(folder, std::filesystem::perms::owner_write, std::filesystem::perm_options::remove);
    writer.Queue("the games won", Add(Won, 1));
    EXPECT_EQ(writer.Unwritten(), std::vector<std::string>{"the games won"});
    EXPECT_FALSE(writer.LastFailure().empty());
    std::filesystem::permissions(folder, std::filesystem::perms::owner_write, std::filesystem::perm_options::add);
    writer.Queue("the games lost", Add(Lost, 1));
    EXPECT_TRUE(writer.Unwritten().empty());
    EXPECT_EQ(Get(path), "[Statistics]\nWon=2\nLost=1\n");
  });
}

// The system's file operations, counting the store's tries (each opens the
// lock file once) and telling when the first try waits for the lock.
class CountingFiles final : public FileSystem {
 public:
  int tries = 0;
  void WaitForLockWait() {
    std::unique_lock<std::mutex> hold(mutex_);
    waiting_.wait(hold, [this] { return lockAsked_; });
  }

  int MakeFolder(const std::string& p) override { return real_.MakeFolder(p); }
  int OpenFolder(const std::string& p, int& fd) override { return real_.OpenFolder(p, fd); }
  int OpenToRead(int d, const std::string& n, int& fd) override { return real_.OpenToRead(d, n, fd); }
  int OpenOrMake(int d, const std::string& n, int& fd) override {
    if (n.size() > std::strlen(SettingsStore::LockSuffix) &&
        n.compare(n.size() - std::strlen(SettingsStore::LockSuffix), std::string::npos, SettingsStore::LockSuffix) == 0) {
      const std::lock_guard<std::mutex> hold(mutex_);
      ++tries;
    }
    return real_.OpenOrMake(d, n, fd);
  }
  int MakeNew(int d, const std::string& n, mode_t m, int& fd) override { return real_.MakeNew(d, n, m, fd); }
  int Status(int fd, FileStatus& s) override { return real_.Status(fd, s); }
  int StatusOf(int d, const std::string& n, FileStatus& s) override { return real_.StatusOf(d, n, s); }
  int MayWrite(int d, const std::string& n) override { return real_.MayWrite(d, n); }
  int Read(int fd, char* into, size_t size, size_t& got) override { return real_.Read(fd, into, size, got); }
  int Write(int fd, const char* from, size_t size, size_t& put) override { return real_.Write(fd, from, size, put); }
  int Sync(int fd) override { return real_.Sync(fd); }
  int Close(int fd) override { return real_.Close(fd); }
  int TryLock(int fd, int byte) override {
    const int e = real_.TryLock(fd, byte);
    if (e == EWOULDBLOCK) {
      const std::lock_guard<std::mutex> hold(mutex_);
      lockAsked_ = true;
      waiting_.notify_all();
    }
    return e;
  }
  int Unlock(int fd, int byte) override { return real_.Unlock(fd, byte); }
  int Rename(int d, const std::string& f, const std::string& t) override { return real_.Rename(d, f, t); }
  int Remove(int d, const std::string& n) override { return real_.Remove(d, n); }
  int List(int d, std::vector<std::string>& names) override { return real_.List(d, names); }

 private:
  FileSystem& real_ = SystemFileSystem();
  std::mutex mutex_;
  std::condition_variable waiting_;
  bool lockAsked_ = false;
};

using WriterAtTheEnd = SettingsFiles;

// The program ends while the writer waits for another copy's lock: the end
// waits for that try only.
TEST_F(WriterAtTheEnd, FlushInALockWaitTriesOnce) {
  CountingFiles files;
  const SettingsStore store(Path(), files);
  Put(Path(), "[Statistics]\nWon=3\n");
  const int other = HoldLock(Path() + SettingsStore::LockSuffix);
  ASSERT_GE(other, 0);

  bool flushed = true;
  std::vector<std::string> unwritten;
  {
    SettingsWriter writer(store);
    writer.Queue("the zoom", [](const SettingsSnapshot&, SettingChanges& changes) {
      changes.Set(Won, 9);
      return SettingsProblem();
    });
    files.WaitForLockWait();
    flushed = writer.Flush();
    unwritten = writer.Unwritten();
  }
  close(other);
  EXPECT_FALSE(flushed);
  EXPECT_EQ(unwritten, std::vector<std::string>{"the zoom"});
  EXPECT_EQ(files.tries, 1) << "the end waited out the other copy's lock more than once";
  EXPECT_EQ(Get(Path()), QByteArray("[Statistics]\nWon=3\n"));
}

// What could not be written earlier is tried once more by a flush with no try
// under way, and goes in once the lock is free.
TEST_F(WriterAtTheEnd, FlushWhenIdleTriesAgain) {
  CountingFiles files;
  const SettingsStore store(Path(), files);
  Put(Path(), "[Statistics]\nWon=3\n");
  SettingsWriter writer(store);
  const int other = HoldLock(Path() + SettingsStore::LockSuffix);
  ASSERT_GE(other, 0);
  writer.Queue("the zoom", [](const SettingsSnapshot&, SettingChanges& changes) {
    changes.Set(Won, 9);
    return SettingsProblem();
  });
  EXPECT_FALSE(writer.Flush());  // the try under way, held up for the writer's whole wait
  close(other);
  EXPECT_TRUE(writer.Flush());
  EXPECT_EQ(files.tries, 2);
  EXPECT_EQ(Get(Path()), QByteArray("[Statistics]\nWon=9\n"));
}

}  // namespace
}  // namespace vesk::test
