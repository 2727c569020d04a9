// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What went wrong with the settings file: which problem, and the names and
// numbers it is told with, so that it can be said in the player's language.
// Text() says it; each sentence goes through the translation it is given
// first, and without one it is the program's English.
//
//   const SettingsProblem p = store.Read().Problem();
//   if (!p.empty()) std::fprintf(stderr, "%s\n", p.Text().c_str());
#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "rules/translatable.h"

namespace vesk {

struct SettingsProblem {
  enum class Kind {
    None,
    // The file could not be read.
    FolderNotOpened,  // place: the folder; error
    NotRead,          // error
    IsFolder,
    NotPlainFile,
    // A line that does not read by the rules: numbers holds it.
    LineWithoutSign,
    GroupNotClosed,
    // One value: group ("" for [General]) and name; written: the value as in the file.
    WrittenTwice,  // numbers: its lines
    NotWhole,
    OutOfRange,  // numbers: the least and the most allowed
    NotAllowed,  // numbers: the values allowed
    // The file could not be written.
    FolderNotMade,     // place: the folder that could not be made; error
    FolderNotWritten,  // place: the folder that could not be opened; error
    LockNotOpened,     // place: the lock file; error
    LockNotLookedAt,   // place: the lock file; error
    LockNotPlainFile,  // place: the lock file
    LockNotTaken,      // place: the lock file; error
    LockHeld,          // place: the lock file; numbers: how long it was waited for, in ms
    NotWritten,        // error
    NewCopyNotMade,    // error
  };

  Kind kind = Kind::None;
  std::string file;  // the settings file
  std::string place;
  std::string group;
  std::string name;
  std::string written;
  std::vector<int64_t> numbers;
  int error = 0;  // errno

  bool empty() const { return kind == Kind::None; }
  bool operator==(const SettingsProblem&) const = default;

  // Empty for None.
  std::string Text(const Translate& translate = {}) const;
};

// The English text, as the program writes it to its error output.
std::ostream& operator<<(std::ostream& out, const SettingsProblem& problem);

// The context the sentences are marked with for the translators.
inline constexpr const char* SettingsProblemContext = "Settings";

}  // namespace vesk
