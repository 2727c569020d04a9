// SPDX-License-Identifier: GPL-3.0-or-later
// The settings writer when the system has no thread to give it: every change
// is written at once by its caller, in order, and nothing is lost.
#include "settings/settings_writer.h"

#include <gtest/gtest.h>
#include <sys/resource.h>

#include <filesystem>
#include <string>
#include <thread>
#include <vector>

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

}  // namespace
}  // namespace vesk::test
