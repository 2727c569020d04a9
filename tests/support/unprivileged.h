// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Checks of refused access that still mean something when the tests run as root,
// as they do in CI: root reads and writes any file whatever its permissions.

#include <grp.h>
#include <gtest/gtest.h>
#include <pwd.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>
#include <system_error>

namespace vesk::test {

// Gives `folder` and everything in it to `uid`:`gid`; empty, or why not.
inline std::string HandOver(const std::filesystem::path& folder, uid_t uid, gid_t gid) {
  std::error_code ec;
  if (lchown(folder.c_str(), uid, gid) != 0) return "cannot hand over " + folder.string();
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder, ec))
    if (lchown(entry.path().c_str(), uid, gid) != 0) return "cannot hand over " + entry.path().string();
  return ec ? "cannot list " + folder.string() + ": " + ec.message() : std::string();
}

// Runs `check` (it may use EXPECT_ and ASSERT_) in a child process. When the
// tests run as root, the child first gives `folder` to the user nobody and
// becomes that user, without root's groups. The child's failures are printed
// as they happen; the calling test fails when there was any, or is skipped
// when the check skipped.
inline void AsUnprivilegedUser(const std::filesystem::path& folder, const std::function<void()>& check) {
  int fds[2];
  ASSERT_EQ(pipe(fds), 0);
  std::fflush(nullptr);
  const pid_t pid = fork();
  ASSERT_GE(pid, 0) << "fork failed";
  if (pid == 0) {
    close(fds[0]);
    char verdict = 'f';
    std::string why;
    if (geteuid() == 0) {
      const passwd* nobody = getpwnam("nobody");
      if (!nobody) {
        why = "there is no user nobody";
      } else if (!(why = HandOver(folder, nobody->pw_uid, nobody->pw_gid)).empty()) {
      } else if (setgroups(0, nullptr) != 0 || setgid(nobody->pw_gid) != 0 || setuid(nobody->pw_uid) != 0 ||
                 geteuid() == 0) {
        why = "cannot become the user nobody";
      }
    }
    if (why.empty()) {
      check();
      const ::testing::TestResult* result = ::testing::UnitTest::GetInstance()->current_test_info()->result();
      verdict = ::testing::Test::HasFailure() ? 'f' : result->Skipped() ? 's' : 'p';
    } else {
      std::fprintf(stderr, "%s\n", why.c_str());
    }
    std::fflush(nullptr);
    if (write(fds[1], &verdict, 1) != 1) _exit(2);
    _exit(0);  // no exit handlers: they belong to the parent
  }
  close(fds[1]);
  char verdict = 0;
  const ssize_t got = read(fds[0], &verdict, 1);
  close(fds[0]);
  int status = 0;
  waitpid(pid, &status, 0);
  ASSERT_EQ(got, 1) << "the unprivileged check ended without a verdict (status " << status << ")";
  if (verdict == 's') GTEST_SKIP() << "the unprivileged check skipped";
  if (verdict != 'p') ADD_FAILURE() << "the check run as an unprivileged user failed (see above)";
}

}  // namespace vesk::test
