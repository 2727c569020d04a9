// SPDX-License-Identifier: GPL-3.0-or-later
// Work done ahead: its answer handed out once and only for its own question,
// its thread joined when it goes, done inline when no thread can be had, and
// a failure inside it thrown to the taker.
#include "ahead/work_ahead.h"

#include <gtest/gtest.h>
#include <sys/resource.h>

#include <QTemporaryDir>
#include <atomic>
#include <chrono>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <thread>

#include "support/unprivileged.h"

namespace vesk {
namespace {

std::atomic<int> calls{0};
std::atomic<bool> finished{false};
std::thread::id workedOn;

int Square(int n) {
  ++calls;
  workedOn = std::this_thread::get_id();
  return n * n;
}

int Slow(int n) {
  std::this_thread::sleep_for(std::chrono::milliseconds(50));
  finished = true;
  return n;
}

int Failing(std::string why) { throw std::runtime_error(why); }

class WorkAheadTest : public testing::Test {
 protected:
  void SetUp() override {
    calls = 0;
    finished = false;
    workedOn = {};
  }
};

TEST_F(WorkAheadTest, TheAnswerMadeAheadIsHandedOutOnceThenWorkedOutAnew) {
  auto ahead = WorkAhead<&Square>::Start(7);
  EXPECT_TRUE(ahead.Pending());
  EXPECT_EQ(ahead.Take(7), 49);
  EXPECT_EQ(calls, 1) << "the answer made ahead, not worked out again";
  EXPECT_NE(workedOn, std::this_thread::get_id()) << "worked out on another thread";
  EXPECT_FALSE(ahead.Pending());
  EXPECT_EQ(ahead.Take(7), 49);
  EXPECT_EQ(calls, 2) << "taken once: the second taker works it out";
  EXPECT_EQ(workedOn, std::this_thread::get_id());
}

TEST_F(WorkAheadTest, AnotherQuestionGetsItsOwnAnswer) {
  auto ahead = WorkAhead<&Square>::Start(7);
  EXPECT_EQ(ahead.Take(8), 64);
  EXPECT_EQ(calls, 2);
  EXPECT_FALSE(ahead.Pending()) << "what was ahead is gone";
  WorkAhead<&Square> nothing;
  EXPECT_EQ(nothing.Take(3), 9);
}

TEST_F(WorkAheadTest, WorkNotTakenIsWaitedForWhenItGoes) {
  {
    auto ahead = WorkAhead<&Slow>::Start(1);
  }
  EXPECT_TRUE(finished) << "the helper went before its thread was done";
  finished = false;
  auto replaced = WorkAhead<&Slow>::Start(1);
  replaced = WorkAhead<&Slow>();
  EXPECT_TRUE(finished) << "the work replaced was not waited for";
}

// What Take throws, or "" when it throws nothing.
std::string Thrown(WorkAhead<&Failing>& ahead, const std::string& asked) {
  try {
    ahead.Take(asked);
  } catch (const std::runtime_error& e) {
    return e.what();
  }
  return "";
}

TEST_F(WorkAheadTest, AFailureInsideIsThrownToTheTaker) {
  auto ahead = WorkAhead<&Failing>::Start(std::string("no memory"));
  EXPECT_EQ(Thrown(ahead, "no memory"), "no memory");
  // A failure for another question is not the taker's: its own is.
  auto other = WorkAhead<&Failing>::Start(std::string("first"));
  EXPECT_EQ(Thrown(other, "second"), "second");
}

TEST_F(WorkAheadTest, TakenOnlyOnTheGuiThread) {
  auto ahead = WorkAhead<&Square>::Start(2);
  std::thread([&] { EXPECT_THROW(ahead.Take(2), std::logic_error); }).join();
  EXPECT_TRUE(ahead.Pending()) << "a refused taker takes nothing";
  EXPECT_EQ(ahead.Take(2), 4);
}

TEST_F(WorkAheadTest, DoneAtOnceHereWhenNoThreadCanBeHad) {
  QTemporaryDir dir;
  test::AsUnprivilegedUser(std::filesystem::path(dir.path().toStdString()), [] {
    // No process or thread more for this user.
    const rlimit none{0, 0};
    ASSERT_EQ(setrlimit(RLIMIT_NPROC, &none), 0);
    std::thread::id here = std::this_thread::get_id();
    auto ahead = WorkAhead<&Square>::Start(5);
    EXPECT_EQ(calls, 1) << "not done at the start";
    EXPECT_EQ(workedOn, here);
    EXPECT_EQ(ahead.Take(5), 25);
    EXPECT_EQ(calls, 1);
  });
}

}  // namespace
}  // namespace vesk
