// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/settings_writer.h"

#include <system_error>
#include <utility>

namespace vesk {

SettingsWriter::SettingsWriter(const SettingsStore& store) : store_(store) {
  try {
    worker_ = std::thread([this] { Work(); });
  } catch (const std::system_error&) {
    // The system has no thread to spare: each write is then made at once, by its caller.
  }
}

SettingsWriter::~SettingsWriter() {
  {
    const std::lock_guard<std::mutex> hold(mutex_);
    stop_ = true;
  }
  wake_.notify_all();
  if (worker_.joinable()) worker_.join();
}

void SettingsWriter::Queue(std::string what, SettingsStore::Change change, Done done) {
  {
    std::unique_lock<std::mutex> hold(mutex_);
    queue_.push_back({std::move(what), std::move(change), std::move(done)});
    asked_ = true;
    if (!worker_.joinable()) {
      WriteInline(hold);
      return;
    }
  }
  wake_.notify_all();
}

bool SettingsWriter::Flush() {
  std::unique_lock<std::mutex> hold(mutex_);
  // A try under way is the last one: another after it would wait out the
  // same lock once more (at the end, 5 s and 5 s again after the window went).
  if (!busy_) asked_ = true;
  if (!worker_.joinable()) {
    WriteInline(hold);
    return queue_.empty();
  }
  wake_.notify_all();
  idle_.wait(hold, [this] { return stop_ || (!asked_ && !busy_); });
  return queue_.empty();
}

std::vector<std::string> SettingsWriter::Unwritten() const {
  const std::lock_guard<std::mutex> hold(mutex_);
  std::vector<std::string> out;
  for (const Item& item : queue_) out.push_back(item.what);
  return out;
}

SettingsProblem SettingsWriter::LastFailure() const {
  const std::lock_guard<std::mutex> hold(mutex_);
  return lastFailure_;
}

SettingsWriter::Outcome SettingsWriter::Attempt(const Item& item, SettingsProblem& why) const {
  bool decided = false;
  SettingsProblem refusal;
  why = store_.Update(
      [&](const SettingsSnapshot& now, SettingChanges& changes) {
        decided = true;
        refusal = item.change(now, changes);
        return refusal;
      },
      LockWait);
  if (why.empty()) return Outcome::Written;
  if (decided) return refusal.empty() ? Outcome::Kept : Outcome::Refused;
  // Stopped before the change was asked: by a file that does not read, which
  // is never written over, or by the lock or the folder, which may clear.
  return store_.Read().Problem().empty() ? Outcome::Kept : Outcome::Refused;
}

void SettingsWriter::Work() {
  std::unique_lock<std::mutex> hold(mutex_);
  for (;;) {
    wake_.wait(hold, [this] { return stop_ || asked_; });
    if (stop_) break;
    WriteQueued(hold);
  }
  idle_.notify_all();
}

void SettingsWriter::WriteInline(std::unique_lock<std::mutex>& hold) {
  // A change queued by a done of the try under way is taken by that try.
  if (!busy_) WriteQueued(hold);
}

void SettingsWriter::WriteQueued(std::unique_lock<std::mutex>& hold) {
  asked_ = false;
  busy_ = true;
  while (!queue_.empty() && !stop_) {
    // Only the writing thread pops, and a deque's push_back leaves the front where it is.
    const Item& item = queue_.front();
    hold.unlock();
    SettingsProblem why;
    const Outcome outcome = Attempt(item, why);
    hold.lock();
    Done done = item.done;
    if (outcome == Outcome::Kept) {
      lastFailure_ = why;
    } else {
      lastFailure_ = {};
      queue_.pop_front();
    }
    hold.unlock();
    if (done) done(outcome, why);
    hold.lock();
    if (outcome == Outcome::Kept) break;  // the rest waits behind it, in order
  }
  busy_ = false;
  idle_.notify_all();
}

}  // namespace vesk
