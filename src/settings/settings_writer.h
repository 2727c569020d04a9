// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The one way the program writes its settings file while it runs. Callers
// queue changes and go on at once; one worker thread makes the writes in the
// order they were queued, so no caller waits on the disk or on another copy's
// lock (when no thread can be had, each caller writes at once instead). A
// change the file could not take stays first in line and is tried
// again with the next write, and once more by Flush when the program ends;
// those behind it wait, so changes land in the order they were made.
//
//   SettingsWriter writer(store);
//   writer.Queue("the zoom",
//                [](const SettingsSnapshot&, SettingChanges& c) { c.Set(ZoomKey, 150); return SettingsProblem(); },
//                [](SettingsWriter::Outcome o, const SettingsProblem& why) { ... });  // on the worker
//
// Each change decides on the file as it stands when it is written, under the
// store's lock: a change that counts adds to what is there then, so nothing
// another copy wrote meanwhile is lost, and a change written once is gone
// from the queue, so nothing is counted twice.
#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "settings/settings_store.h"

namespace vesk {

class SettingsWriter {
 public:
  enum class Outcome {
    Written,  // the change is in the file
    Refused,  // the change said no, or the file does not read: dropped
    Kept,     // the file could not take it: still queued, tried again later
  };
  // Told on the worker thread after every attempt, with the reason when not written.
  using Done = std::function<void(Outcome, const SettingsProblem& why)>;

  explicit SettingsWriter(const SettingsStore& store);
  // Off the GUI thread a write may wait for another copy's lock longer than
  // the store's default: another copy holds it for a few milliseconds, and a
  // lock held longer is told only once this has passed.
  static constexpr std::chrono::milliseconds LockWait{5000};
  // Finishes the write under way; what is still queued then is dropped.
  ~SettingsWriter();
  SettingsWriter(const SettingsWriter&) = delete;
  SettingsWriter& operator=(const SettingsWriter&) = delete;

  const SettingsStore& Store() const { return store_; }

  // what names the change for the player ("the zoom"). Returns at once.
  void Queue(std::string what, SettingsStore::Change change, Done done = {});
  // Tries what is still queued and waits until that try is over; a try
  // already under way is waited for in place of a new one. True when
  // everything queued has been written or refused.
  bool Flush();
  // What is still queued, in order, and why the change first in line could
  // not be written at its last try (no problem when it has not failed).
  std::vector<std::string> Unwritten() const;
  SettingsProblem LastFailure() const;

 private:
  struct Item {
    std::string what;
    SettingsStore::Change change;
    Done done;
  };
  void Work();
  // What is queued, tried in order on this thread; hold is locked on entry and on return.
  void WriteQueued(std::unique_lock<std::mutex>& hold);
  // Without a worker: the caller's thread writes, unless a write is under way on it.
  void WriteInline(std::unique_lock<std::mutex>& hold);
  // One store update for the item; why holds the reason when not written.
  Outcome Attempt(const Item& item, SettingsProblem& why) const;

  const SettingsStore& store_;
  mutable std::mutex mutex_;
  std::condition_variable wake_;  // a try is asked for, or the writer stops
  std::condition_variable idle_;  // a try is over
  std::deque<Item> queue_;        // the front may be under way; only the worker pops
  SettingsProblem lastFailure_;  // of the front, kept
  bool asked_ = false;  // a try is asked for and not yet begun
  bool busy_ = false;   // a try is under way
  bool stop_ = false;
  std::thread worker_;  // last: it starts once everything above is made; none when the system has none
};

}  // namespace vesk
