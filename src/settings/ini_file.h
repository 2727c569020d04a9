// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The settings file's text, read by the rules of QSettings' IniFormat (so a
// file an earlier version wrote reads the same) but held as its own bytes: an
// edit changes only the lines of the keys it sets or removes, and every other
// byte — comments, line ends, a byte-order mark, unknown groups and keys,
// bytes that are not UTF-8, blank lines, order — stays as it was.
//
// Keys are full names as QSettings has them: "Name" for [General] (or for the
// lines before any group), "Group/Name" otherwise; a "\" in a key written in
// the file is a "/", as in "Statistics\Won=3" under [General].
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace vesk {

class IniFile {
 public:
  // One "key=value" of the file.
  struct Entry {
    std::string key;         // the full name, unescaped
    std::string group;       // what its group adds before its name: "" for [General], else "Name/"
    size_t lineBegin = 0;    // the first byte of its physical line
    size_t valueBegin = 0;   // the value as written, blanks around it left out
    size_t valueEnd = 0;
    size_t textBegin = 0;    // all QSettings reads of it: from past the "=" to the line's end
    size_t textEnd = 0;
    size_t lineEnd = 0;      // past its line end ("\n", "\r\n" or "\r"), or the file's end
    int line = 0;            // counted from 1
  };
  // The first line that does not read by the rules.
  struct DamagedLine {
    enum Kind { None, LineWithoutSign, GroupNotClosed } kind = None;
    int line = 0;  // counted from 1
    bool empty() const { return kind == None; }
    bool operator==(const DamagedLine&) const = default;
  };
  // A value as QSettings reads it.
  struct Value {
    std::string text;  // lists joined with ", "
    bool list = false;
  };

  explicit IniFile(std::string bytes);

  const std::string& Bytes() const { return bytes_; }
  // Empty when every line reads by the rules.
  const DamagedLine& Damage() const { return damage_; }
  const std::vector<Entry>& Entries() const { return entries_; }
  // Every entry of the key, in the order of the file.
  std::vector<const Entry*> Find(std::string_view key) const;
  Value ValueOf(const Entry& entry) const;

  // The key's first line gets the new value in place, later lines of it go;
  // a key not in the file is added after the last key of its group, a group
  // not in the file is added at the end. value is written as it is: it must
  // be text QSettings reads back unchanged (a whole number is).
  void Set(std::string_view key, std::string_view value);
  // Every line of the key goes.
  void Remove(std::string_view key);

 private:
  void Parse();
  size_t InsertionPoint(const std::string& group, bool& found) const;
  std::string LineEnd() const;
  std::string bytes_;
  DamagedLine damage_;
  std::vector<Entry> entries_;
  // Where each group's header line ends, for a group without keys yet; by group as in Entry.
  std::vector<std::pair<std::string, size_t>> headers_;
};

}  // namespace vesk
