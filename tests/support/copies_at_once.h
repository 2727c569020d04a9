// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Copies of the program run at the same moment, as child processes that wait
// at a gate and are let go together.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>
#include <vector>

namespace vesk::test {

// Runs body in a child process that starts once the gate's write end is
// closed everywhere. The child ends with status 0 unless body ends it first.
inline pid_t ChildAtGate(const int (&gate)[2], const std::function<void()>& body) {
  const pid_t pid = fork();
  if (pid == 0) {
    close(gate[1]);
    char c;
    if (read(gate[0], &c, 1) < 0) _exit(3);
    body();
    _exit(0);
  }
  return pid;
}

// Runs body in `copies` children let go at once, and expects each to end with
// status 0 (a body tells a failure by _exit with another status).
inline void RunCopiesAtOnce(int copies, const std::function<void()>& body) {
  int gate[2];
  ASSERT_EQ(pipe(gate), 0);
  std::vector<pid_t> children;
  for (int i = 0; i < copies; ++i) {
    const pid_t pid = ChildAtGate(gate, body);
    if (pid < 0) {
      ADD_FAILURE() << "fork failed";
      break;
    }
    children.push_back(pid);
  }
  close(gate[0]);
  close(gate[1]);  // every child's read returns at once
  for (pid_t child : children) {
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
  }
}

}  // namespace vesk::test
