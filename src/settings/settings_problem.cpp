// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/settings_problem.h"

#include <cerrno>
#include <system_error>

#include "rules/translatable.h"

namespace vesk {

namespace {

using Kind = SettingsProblem::Kind;

// The sentence for the file's own problems and the write's: %1 the file,
// %2 the folder or lock file named, %3 the reason, %4 a number.
const char* FileSentence(Kind kind) {
  // Kinds that concern a single value, and None, end at the default and give null; Text takes that
  // null as the sign to try ValueSentence. A kind added to the enum but to neither switch would
  // compile and make Text return an empty string, so a real failure would go unreported.
  switch (kind) {
    // Read reports this only for errors other than ENOENT and ENOTDIR; those two count as having
    // no settings file yet.
    case Kind::FolderNotOpened:
      return VESK_TRANSLATE_NOOP("Settings",
                                 "The settings file \"%1\" could not be read: its folder \"%2\" could not be opened: %3.");
    case Kind::NotRead: return VESK_TRANSLATE_NOOP("Settings", "The settings file \"%1\" could not be read: %3.");
    case Kind::IsFolder:
      return VESK_TRANSLATE_NOOP("Settings", "The settings file \"%1\" could not be read: it is a folder, not a file.");
    case Kind::NotPlainFile:
      return VESK_TRANSLATE_NOOP("Settings", "The settings file \"%1\" could not be read: it is not a plain file.");
    case Kind::LineWithoutSign:
      return VESK_TRANSLATE_NOOP("Settings",
                                 "The settings file \"%1\" is damaged and could not be read: line %4 is neither a "
                                 "group, a value nor a comment: it has no \"=\".");
    case Kind::GroupNotClosed:
      return VESK_TRANSLATE_NOOP("Settings",
                                 "The settings file \"%1\" is damaged and could not be read: line %4 opens a group "
                                 "with \"[\" but has no \"]\".");
    // %2 is the level that failed, which may be a parent of the settings folder: for "/a/b/c" with
    // mkdir failing at "/a/b", it is "/a/b".
    case Kind::FolderNotMade:
      return VESK_TRANSLATE_NOOP("Settings",
                                 "The settings file \"%1\" could not be written: its folder \"%2\" could not be made: "
                                 "%3.");
    case Kind::FolderNotWritten:
      return VESK_TRANSLATE_NOOP("Settings",
                                 "The settings file \"%1\" could not be written: its folder \"%2\" could not be "
                                 "opened: %3.");
    case Kind::LockNotOpened:
      return VESK_TRANSLATE_NOOP("Settings",
                                 "The settings file \"%1\" could not be written: its lock file \"%2\" could not be "
                                 "opened: %3.");
    case Kind::LockNotLookedAt:
      return VESK_TRANSLATE_NOOP("Settings",
                                 "The settings file \"%1\" could not be written: its lock file \"%2\" could not be "
                                 "looked at: %3.");
    case Kind::LockNotPlainFile:
      return VESK_TRANSLATE_NOOP("Settings",
                                 "The settings file \"%1\" could not be written: its lock file \"%2\" is not a plain "
                                 "file.");
    // Any lock error other than EWOULDBLOCK ends here at once; EWOULDBLOCK is retried until the
    // wait runs out and then becomes LockHeld.
    case Kind::LockNotTaken:
      return VESK_TRANSLATE_NOOP("Settings",
                                 "The settings file \"%1\" could not be written: its lock file \"%2\" could not be "
                                 "locked: %3.");
    case Kind::LockHeld:
      return VESK_TRANSLATE_NOOP("Settings",
                                 "The settings file \"%1\" could not be written: another copy of the program has kept "
                                 "it locked (\"%2\") for longer than %4 ms.");
    // Shared by the permission check before writing and by a failed write, sync, close or rename,
    // so only the reason in %3 tells them apart.
    case Kind::NotWritten: return VESK_TRANSLATE_NOOP("Settings", "The settings file \"%1\" could not be written: %3.");
    case Kind::NewCopyNotMade:
      return VESK_TRANSLATE_NOOP("Settings",
                                 "The settings file \"%1\" could not be written: a new copy of it could not be made in "
                                 "its folder: %3.");
    default: return nullptr;
  }
}

// The sentence for one value's problem, as its group is [General] or not:
// %1 its name, %2 the file, %3 its group, %4 the value as written (or the
// lines it is on), %5 and %6 what is allowed.
const char* ValueSentence(Kind kind, bool general) {
  // Both forms of a sentence number their placeholders alike, so Text can build one argument list
  // for either; the general form just leaves out %3, which would be empty.
  switch (kind) {
    case Kind::WrittenTwice:
      return general ? VESK_TRANSLATE_NOOP("Settings",
                                           "The value \"%1\" in the settings file \"%2\" is written more than once, "
                                           "on lines %4: the program cannot tell which one holds.")
                     : VESK_TRANSLATE_NOOP("Settings",
                                           "The value \"%1\" in the group \"%3\" of the settings file \"%2\" is "
                                           "written more than once, on lines %4: the program cannot tell which one "
                                           "holds.");
    case Kind::NotWhole:
      return general ? VESK_TRANSLATE_NOOP("Settings",
                                           "The value \"%1\" in the settings file \"%2\" is \"%4\", which is not a "
                                           "whole number.")
                     : VESK_TRANSLATE_NOOP("Settings",
                                           "The value \"%1\" in the group \"%3\" of the settings file \"%2\" is "
                                           "\"%4\", which is not a whole number.");
    case Kind::OutOfRange:
      return general ? VESK_TRANSLATE_NOOP("Settings",
                                           "The value \"%1\" in the settings file \"%2\" is \"%4\", which is out of "
                                           "range: it must be from %5 to %6.")
                     : VESK_TRANSLATE_NOOP("Settings",
                                           "The value \"%1\" in the group \"%3\" of the settings file \"%2\" is "
                                           "\"%4\", which is out of range: it must be from %5 to %6.");
    case Kind::NotAllowed:
      return general ? VESK_TRANSLATE_NOOP("Settings",
                                           "The value \"%1\" in the settings file \"%2\" is \"%4\", which is not one "
                                           "of %5.")
                     : VESK_TRANSLATE_NOOP("Settings",
                                           "The value \"%1\" in the group \"%3\" of the settings file \"%2\" is "
                                           "\"%4\", which is not one of %5.");
    default: return nullptr;
  }
}

}  // namespace

std::string SettingsProblem::Text(const Translate& translate) const {
  // An empty result means there is nothing to say, which is also what the stream operator then
  // writes.
  if (kind == Kind::None) return {};
  auto said = [&translate](const char* english) { return Said(translate, english); };
  // "1, 2 and 3".
  auto listed = [&] {
    // For {3, 7, 9} this gives "3", then ", 7", then " and 9": "3, 7 and 9". A single number gets
    // no separator, and no numbers give an empty string.
    std::string out;
    for (size_t i = 0; i < numbers.size(); ++i) {
      // The separator goes before each number but the first, and the last one takes " and ". Both
      // are translated on their own, blanks included, so the blanks must stay in the marked text.
      if (i > 0) out += said(i + 1 == numbers.size() ? VESK_TRANSLATE_NOOP("Settings", " and ")
                                                     : VESK_TRANSLATE_NOOP("Settings", ", "));
      out += std::to_string(numbers[i]);
    }
    return out;
  };
  // Many kinds carry no numbers, or just one, yet the argument lists below are built the same way
  // for all of them; a missing number becomes an empty string instead of a read past the end.
  auto number = [this](size_t i) { return i < numbers.size() ? std::to_string(numbers[i]) : std::string(); };
  if (const char* sentence = FileSentence(kind)) {
    // The system's own words, in its language where the C library has them
    // (strerror's, without its race between threads).
    const std::string reason =
        error == ELOOP ? said(VESK_TRANSLATE_NOOP("Settings", "it is a symbolic link, which the program does not follow"))
                       : std::generic_category().message(error);
    // The order must match %1 to %4 as FileSentence uses them. Kinds without a place or an error
    // still pass all four, as their sentences don't mention the unused ones.
    return Filled(said(sentence), {file, place, reason, number(0)});
  }
  // An empty group stands for [General], the same convention by which FullName leaves out the
  // "Group/" prefix.
  const char* sentence = ValueSentence(kind, group.empty());
  if (!sentence) return {};
  // Index 0 is %1, so args[3] is %4 and args[4] is %5. OutOfRange uses the list unchanged: numbers
  // {1, 9} put "1" in %5 and "9" in %6.
  std::vector<std::string> args{name, file, group, written, number(0), number(1)};
  // Two kinds need the whole list in one placeholder. WrittenTwice replaces the written value in
  // %4 with its line numbers; NotAllowed replaces the first number in %5 with every allowed value,
  // and its leftover second number in %6 is not mentioned by the sentence.
  if (kind == Kind::WrittenTwice)
    args[3] = listed();
  else if (kind == Kind::NotAllowed)
    args[4] = listed();
  // Translated first and filled afterwards: the lookup needs the English sentence with its
  // placeholders still in it, and a translation may put them in another order.
  return Filled(said(sentence), args);
}

// Calls Text without a translation, so this output stays English whatever language the player
// uses.
std::ostream& operator<<(std::ostream& out, const SettingsProblem& problem) { return out << problem.Text(); }

}  // namespace vesk
