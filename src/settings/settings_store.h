// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The user's settings file, owned by one class. Every value the program keeps
// between runs is declared once as a SettingKey, one line each, beside the
// code that owns the value, and read and written only through a SettingsStore.
//
// How to use it:
//
//   // One line per key: group ("" is [General]), name, range, default.
//   inline constexpr SettingKey Won{"Statistics", "Won", 0, INT32_MAX, 0};
//
//   SettingsStore store;                        // the user's own file
//   SettingsSnapshot now = store.Read();        // the whole file, read once
//   if (!now.Problem().empty()) ...             // unreadable or damaged: tell it
//   SettingValue won = now.Get(Won);            // .value, .stored, .problem
//
//   // Read-modify-write: the file is read again under a lock that other
//   // copies of the program also take, the callback decides, then the
//   // changes are written in one go. Returns no problem or what went wrong.
//   SettingsProblem failure = store.Update([](const SettingsSnapshot& s, SettingChanges& c) {
//     const SettingValue v = s.Get(Won);
//     if (!v.problem.empty()) return v.problem;  // refuse: nothing is written
//     c.Set(Won, *v.value + 1);
//     return SettingsProblem();
//   });
//
// What the store promises:
// - The whole file is read (every group, not just the first looked at) before
//   anything is written, and a file that did not read cleanly is never
//   written over: Update then returns Problem() and changes nothing.
// - A write replaces the file in one step: a new file in the same folder,
//   every write checked, flushed to disk, renamed over the old one. A write
//   that fails or is cut short leaves the old file; a new file left by a
//   killed copy is removed at the next write.
// - Update holds a lock from its read to the end of its write, so two copies
//   of the program changing the file at once both have their say. The kernel
//   drops the lock when its holder dies, so it never goes stale, and Update
//   waits for it only as long as SetLockWait allows. The lock belongs to
//   the opened lock file, not to the process: two threads updating at once
//   take turns as two copies do.
// - Only the lines of the keys an Update sets or removes change; every other
//   byte of the file (comments, line ends, unknown groups and keys, bytes
//   that are not UTF-8) stays as it was.
// - Nothing is written outside the file's folder: the file, its lock and its
//   new copies are never reached through a symbolic link.
// - Every problem names the file and the reason; a value problem also names
//   the value as it is written in the file. The store tells problems as
//   SettingsProblem, which the ui says in the player's language. A key written twice is a value
//   problem, until an Update sets or removes it.
// A snapshot whose file was damaged still answers Get(): each key then reads
// as its default with the file's problem, so callers need one check only.
#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "settings/settings_problem.h"

namespace vesk {

class FileSystem;
class IniFile;

// A whole number kept in the settings file.
struct SettingKey {
  std::string_view group;  // "" for [General]
  std::string_view name;
  int64_t min;
  int64_t max;
  std::optional<int64_t> fallback;   // what a missing value reads as; empty: no value
  std::span<const int64_t> oneOf{};  // when not empty, the only values allowed
};

struct SettingValue {
  std::optional<int64_t> value;  // the stored value, else the key's fallback
  bool stored = false;           // the file holds this key (good or bad)
  SettingsProblem problem;       // empty when the value is good; else value is the fallback
};

// The whole file as it was read at one moment.
class SettingsSnapshot {
 public:
  // Empty when the file read cleanly (a missing file reads cleanly, as empty);
  // else why it could not be read, naming the file.
  const SettingsProblem& Problem() const { return problem_; }
  const std::string& Path() const { return path_; }
  SettingValue Get(const SettingKey& key) const;

 private:
  friend class SettingsStore;
  std::string path_;
  SettingsProblem problem_;
  std::map<std::string, std::string, std::less<>> values_;  // "Group/Name" or "Name": text as read
  std::set<std::string, std::less<>> lists_;                 // keys whose value is a list
  std::map<std::string, std::vector<int>, std::less<>> repeated_;  // keys written more than once: their lines
};

// What an Update changes: only these keys are written, the rest stays.
class SettingChanges {
 public:
  void Set(const SettingKey& key, int64_t value);
  void Remove(const SettingKey& key);
  bool Empty() const { return set_.empty(); }

 private:
  friend class SettingsStore;
  std::map<std::string, std::optional<int64_t>> set_;  // empty optional: removed
};

class SettingsStore {
 public:
  // The user's own file, where QSettings("Xol software", "Vesk") has it:
  // "$XDG_CONFIG_HOME/Xol software/Vesk.conf", "~/.config/..." when unset.
  SettingsStore();
  explicit SettingsStore(const std::string& iniPath);  // a file of that format elsewhere
  SettingsStore(const std::string& iniPath, FileSystem& files);  // reached through files
  ~SettingsStore();
  SettingsStore(const SettingsStore&) = delete;
  SettingsStore& operator=(const SettingsStore&) = delete;

  std::string Path() const { return path_; }
  // Reads the whole file now. Never writes.
  SettingsSnapshot Read() const;
  // Locks, reads the whole file, lets change decide, writes what it set and
  // unlocks. change returns no problem to go on or one to stop: then nothing
  // is written and that problem is returned. No problem when nothing was set.
  using Change = std::function<SettingsProblem(const SettingsSnapshot&, SettingChanges&)>;
  SettingsProblem Update(const Change& change) const;
  // The same, waiting for the lock as long as wait, not as SetLockWait says.
  SettingsProblem Update(const Change& change, std::chrono::milliseconds wait) const;

  // How long Update waits for another copy to let go of the lock.
  void SetLockWait(std::chrono::milliseconds wait) { lockWait_ = wait; }
  static constexpr std::chrono::milliseconds DefaultLockWait{200};
  // Beside the file: the lock Update takes, and the start of its new copies' names.
  std::string LockPath() const { return path_ + LockSuffix; }
  static constexpr const char* LockSuffix = ".writer-lock";
  static constexpr const char* NewCopySuffix = ".new-";

 private:
  struct Contents;
  Contents ReadFile(int folder) const;
  SettingsSnapshot Snapshot(const Contents& contents) const;
  SettingsProblem Write(int folder, const Contents& old, const std::string& bytes) const;
  // Of this file, the rest filled in.
  SettingsProblem Problem(SettingsProblem::Kind kind, int error = 0, std::string place = {}) const;
  FileSystem& files_;
  std::string path_;
  std::string folder_;  // path_ up to its last "/"
  std::string name_;    // path_ after it
  std::chrono::milliseconds lockWait_ = DefaultLockWait;
};

}  // namespace vesk
