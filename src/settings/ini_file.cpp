// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/ini_file.h"

#include <algorithm>
#include <cstdint>

namespace vesk {

namespace {

// Reads and edits settings text in the form QSettings writes, leaving the bytes outside an edit as
// they were. Parse cuts bytes_ into lines with NextLine and records headers and entries; an entry
// holds its decoded key and offsets into bytes_. Find picks entries by key, and ValueOf decodes
// one from the bytes. Set and Remove change bytes_ and then parse again, because an edit shifts
// the offsets, so entries fetched before an edit must not be used after it.
bool Blank(char c) { return c == ' ' || c == '\t'; }
bool Break(char c) { return c == '\n' || c == '\r'; }

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// Takes codes below 0x10000, which suits its callers: they pass at most four hex digits or a
// 16-bit value.
void AppendUtf8(std::string& out, uint32_t c) {
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
}

// Folds the case of ASCII letters only; other bytes must be equal.
bool SameLetters(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return (x >= 'A' && x <= 'Z' ? x + 32 : x) == (y >= 'A' && y <= 'Z' ? y + 32 : y);
         });
}

// A key or group name as written: "\" is "/", %XX and %UXXXX are characters.
std::string UnescapedKey(std::string_view s) {
  std::string out;
  for (size_t i = 0; i < s.size();) {
    if (s[i] == '\\') {
      out += '/';
      ++i;
      continue;
    }
    if (s[i] != '%' || i + 1 == s.size()) {
      out += s[i++];
      continue;
    }
    const size_t first = s[i + 1] == 'U' ? i + 2 : i + 1;
    const size_t digits = s[i + 1] == 'U' ? 4 : 2;
    uint32_t c = 0;
    bool ok = first + digits <= s.size();
    for (size_t k = first; ok && k < first + digits; ++k) {
      const int h = HexDigit(s[k]);
      ok = h >= 0;
      c = c * 16 + static_cast<uint32_t>(h);
    }
    // A malformed code is no error: in "%G1" the "%" is kept as a plain character and reading goes
    // on behind it.
    if (!ok) {
      out += s[i++];
      continue;
    }
    AppendUtf8(out, c);
    i = first + digits;
  }
  return out;
}

// A name as QSettings writes it in a key or a group header.
std::string EscapedKey(std::string_view s) {
  static const char hex[] = "0123456789ABCDEF";
  std::string out;
  for (size_t i = 0; i < s.size(); ++i) {
    const unsigned char c = static_cast<unsigned char>(s[i]);
    if (c == '/') {
      out += '\\';
    } else if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
               c == '-' || c == '.') {
      out += static_cast<char>(c);
    } else {
      // The character's code: one UTF-8 sequence read whole.
      uint32_t code = c;
      const int more = c >= 0xF0 ? 3 : c >= 0xE0 ? 2 : c >= 0xC0 ? 1 : 0;
      // Strips the length marks from the first byte: for C3 A9 it leaves 3, the next byte makes
      // that 0xE9, and the result is "%E9".
      if (more > 0) code = c & (0x3F >> more);
      for (int k = 0; k < more && i + 1 < s.size(); ++k) code = (code << 6) | (static_cast<unsigned char>(s[++i]) & 0x3F);
      if (code <= 0xFF) {
        out += '%';
        out += hex[code / 16];
        out += hex[code % 16];
      } else {
        out += "%U";
        for (int shift = 12; shift >= 0; shift -= 4) out += hex[(code >> shift) & 0xF];
      }
    }
  }
  return out;
}

// A group's name in its header: as QSettings writes it, but a blank inside
// the name stays a blank, "[Statistics Honest]", which QSettings reads as the
// same group. Blanks at either end keep their code: a header is trimmed.
std::string HeaderName(std::string_view s) {
  const size_t first = s.find_first_not_of(' ');
  if (first == std::string_view::npos) return EscapedKey(s);
  const size_t last = s.find_last_not_of(' ');
  std::string out = EscapedKey(s.substr(0, first));
  // Copies word by word: " a b " becomes "%20a b%20", where the outer blanks were escaped apart
  // from this loop.
  for (size_t from = first; from <= last;) {
    const size_t blank = std::min(s.find(' ', from), last + 1);
    out += EscapedKey(s.substr(from, blank - from));
    if (blank <= last) out += ' ';
    from = blank + 1;
  }
  return out + EscapedKey(s.substr(last + 1));
}

// One line as QSettings reads it, which may run over several lines of the
// file inside quotes or after a "\". A ";" outside quotes starts a comment
// to the end of the line. False at the end of the text.
bool NextLine(const std::string& s, size_t& pos, size_t& begin, size_t& length, size_t& equals) {
  const size_t n = s.size();
  bool quoted = false;
  equals = std::string::npos;
  begin = pos;
  while (begin < n && (Blank(s[begin]) || Break(s[begin]))) ++begin;
  size_t i = begin;
  while (i < n) {
    const char c = s[i++];
    if (c == '=') {
      // The first "=" outside quotes parts key from value; later ones belong to the value.
      if (!quoted && equals == std::string::npos) equals = i - 1;
    } else if (Break(c)) {
      if (i == begin + 1) {
        ++begin;
      } else if (!quoted) {
        // The line end stays outside the line; the next call skips it.
        --i;
        break;
      }
    } else if (c == '\\') {
      // The character after a backslash is passed over, so \" does not end a quoted part and an
      // escaped line end does not end the line. A two-character line end counts as one.
      if (i < n) {
        const char next = s[i++];
        if (i < n && ((next == '\n' && s[i] == '\r') || (next == '\r' && s[i] == '\n'))) ++i;
      }
    } else if (c == '"') {
      quoted = !quoted;
    } else if (c == ';') {
      // A comment at the start is skipped with the blank lines after it, and the line begins
      // behind them.
      if (i == begin + 1) {
        while (i < n && !Break(s[i])) ++i;
        while (i < n && (Blank(s[i]) || Break(s[i]))) ++i;
        begin = i;
      } else if (!quoted) {
        // Stops before the ";", so the next call meets the comment at its start and skips it
        // there.
        --i;
        break;
      }
    }
  }
  pos = i;
  length = i - begin;
  return length > 0;
}

std::string_view Trimmed(std::string_view s) {
  while (!s.empty() && (Blank(s.front()) || Break(s.front()) || s.front() == '\v' || s.front() == '\f'))
    s.remove_prefix(1);
  while (!s.empty() && (Blank(s.back()) || Break(s.back()) || s.back() == '\v' || s.back() == '\f'))
    s.remove_suffix(1);
  return s;
}

}  // namespace

IniFile::IniFile(std::string bytes) : bytes_(std::move(bytes)) { Parse(); }

void IniFile::Parse() {
  // Everything found earlier is dropped, since Parse also runs after each edit.
  damage_ = {};
  entries_.clear();
  headers_.clear();
  const std::string& s = bytes_;
  // Past a line's end, the comment after it included.
  auto lineEnd = [&s](size_t i) {
    while (i < s.size() && !Break(s[i])) ++i;
    if (i < s.size()) i += (s[i] == '\r' && i + 1 < s.size() && s[i + 1] == '\n') ? 2 : 1;
    return i;
  };
  size_t counted = 0;
  int line = 1;
  // Counts on from where the last call stopped, so offsets must be asked for in rising order.
  // "\r\n" counts once, at its "\n".
  auto lineOf = [&](size_t at) {
    for (; counted < at; ++counted)
      if (s[counted] == '\n' || (s[counted] == '\r' && (counted + 1 == s.size() || s[counted + 1] != '\n'))) ++line;
    return line;
  };
  auto damaged = [this](int at, DamagedLine::Kind kind) {
    // The first damaged line is the one reported.
    if (damage_.empty()) damage_ = {kind, at};
  };
  std::string group;
  // A UTF-8 byte order mark is stepped over, but offsets still count from the first byte of the
  // file.
  size_t pos = s.compare(0, 3, "\xEF\xBB\xBF") == 0 ? 3 : 0;
  size_t begin = 0, length = 0, equals = 0;
  while (NextLine(s, pos, begin, length, equals)) {
    const std::string_view text(s.data() + begin, length);
    if (text.front() == '[') {
      const size_t close = text.find(']');
      // The damage is noted, yet the rest of the line still serves as the group's name, so the
      // keys below it are not put in the group before.
      if (close == std::string_view::npos) damaged(lineOf(begin), DamagedLine::GroupNotClosed);
      const std::string_view name = Trimmed(text.substr(1, close == std::string_view::npos ? text.size() - 1 : close - 1));
      // As QSettings has it: "[]" is a group without a name, not [General].
      if (SameLetters(name, "general"))
        group.clear();
      else if (SameLetters(name, "%general"))
        group = std::string(name.substr(1)) + "/";
      else
        group = UnescapedKey(name) + "/";
      // Kept so that InsertionPoint can place a key in a group that has a header but no entries.
      headers_.emplace_back(group, lineEnd(begin + length));
      continue;
    }
    if (equals == std::string::npos) {
      // The line gets no entry, but it stays in the text.
      damaged(lineOf(begin), DamagedLine::LineWithoutSign);
      continue;
    }
    Entry e;
    e.group = group;
    e.key = group + UnescapedKey(Trimmed(std::string_view(s).substr(begin, equals - begin)));
    // Two ranges: ValueOf reads the text range, Set replaces the value range, which leaves out the
    // blanks. In "size = 12 ; note" the text is 6 to 10 and the value 7 to 9, so setting 7 gives
    // "size = 7 ; note".
    e.valueBegin = e.textBegin = equals + 1;
    e.valueEnd = e.textEnd = begin + length;
    while (e.valueBegin < e.valueEnd && Blank(s[e.valueBegin])) ++e.valueBegin;
    while (e.valueEnd > e.valueBegin && Blank(s[e.valueEnd - 1])) --e.valueEnd;
    e.lineBegin = begin;
    while (e.lineBegin > 0 && Blank(s[e.lineBegin - 1])) --e.lineBegin;
    // Includes a comment behind the value, which therefore goes when the line is removed.
    e.lineEnd = lineEnd(begin + length);
    e.line = lineOf(begin);
    entries_.push_back(std::move(e));
  }
}

// Gives the matches in file order, duplicates included; the comparison minds upper and lower case.
std::vector<const IniFile::Entry*> IniFile::Find(std::string_view key) const {
  std::vector<const Entry*> found;
  for (const Entry& e : entries_)
    if (e.key == key) found.push_back(&e);
  return found;
}

IniFile::Value IniFile::ValueOf(const Entry& entry) const {
  static const char escapes[][2] = {{'a', '\a'}, {'b', '\b'}, {'f', '\f'},  {'n', '\n'},  {'r', '\r'}, {'t', '\t'},
                                    {'v', '\v'}, {'"', '"'},  {'?', '?'}, {'\'', '\''}, {'\\', '\\'}};
  const std::string& s = bytes_;
  const size_t end = entry.textEnd;
  std::vector<std::string> items;
  std::string cur;
  bool list = false, inQuotes = false, curQuoted = false;
  size_t i = entry.textBegin;
  // Characters of cur before this length are kept by chop. After "a\t" and a blank, the escaped
  // tab stays and the plain blank goes.
  size_t chopLimit = 0;
  auto chop = [&cur, &chopLimit] {
    while (cur.size() > chopLimit && Blank(cur.back())) cur.pop_back();
  };
  auto skipBlanks = [&] {
    while (i < end && Blank(s[i])) ++i;
    chopLimit = cur.size();
  };
  skipBlanks();
  bool cut = false;  // the text ended inside an escape
  while (i < end && !cut) {
    const char c = s[i];
    if (c == '\\') {
      if (++i >= end) {
        cut = true;
        break;
      }
      // An escape that none of the cases below knows adds nothing: the backslash and its character
      // both vanish.
      const char e = s[i++];
      const auto known = std::find_if(std::begin(escapes), std::end(escapes), [e](const char(&p)[2]) { return p[0] == e; });
      if (known != std::end(escapes)) {
        cur += (*known)[1];
      } else if ((e == 'x' && i < end && HexDigit(s[i]) >= 0) || (e >= '0' && e <= '7')) {
        const bool hex = e == 'x';
        // Takes as many digits as follow and keeps the low 16 bits: "\x41" is "A", but "\x41b" is
        // the one character U+041B.
        uint16_t code = hex ? 0 : static_cast<uint16_t>(e - '0');
        while (i < end && (hex ? HexDigit(s[i]) >= 0 : (s[i] >= '0' && s[i] <= '7')))
          code = static_cast<uint16_t>(code * (hex ? 16 : 8) + (hex ? HexDigit(s[i++]) : s[i++] - '0'));
        AppendUtf8(cur, code);
      } else if (e == 'x' && i >= end) {
        cut = true;
        break;
      } else if (Break(e) && i < end && Break(s[i]) && s[i] != e) {
        ++i;  // "\" and a line end of two characters: the value goes on on the next line
      }
      chopLimit = cur.size();
    } else if (c == '"') {
      ++i;
      curQuoted = true;
      inQuotes = !inQuotes;
      if (!inQuotes) skipBlanks();
    } else if (c == ',' && !inQuotes) {
      // An item with a quoted part keeps its trailing blanks.
      if (!curQuoted) chop();
      list = true;
      items.push_back(std::move(cur));
      cur.clear();
      curQuoted = false;
      ++i;
      skipBlanks();
    } else {
      // Copies a whole plain run at once. Starting at i + 1 also lets a comma inside quotes
      // through as text.
      size_t j = i + 1;
      while (j < end && s[j] != '\\' && s[j] != '"' && s[j] != ',') ++j;
      cur.append(s, i, j - i);
      i = j;
    }
  }
  if (!cut && !curQuoted) chop();
  // A text that begins with "@" is written with "@@"; "@ByteArray(...)" holds bytes.
  auto unwrapped = [](std::string& text) {
    // "@ByteArray(abc)" has 15 characters: 11 before the content and one after it, which leaves
    // "abc".
    if (text.starts_with("@@"))
      text.erase(0, 1);
    else if (text.starts_with("@ByteArray(") && text.ends_with(")"))
      text = text.substr(11, text.size() - 12);
  };
  Value v;
  v.list = list;
  if (!list) {
    unwrapped(cur);
    v.text = std::move(cur);
    return v;
  }
  items.push_back(std::move(cur));
  for (size_t k = 0; k < items.size(); ++k) {
    unwrapped(items[k]);
    // The text 1,2 gives "1, 2". An item's own comma looks the same as a separator here; v.list
    // tells that there were several items.
    v.text += (k ? ", " : "") + items[k];
  }
  return v;
}

// New lines take the form of the file's first line end, or "\n" when it has none.
std::string IniFile::LineEnd() const {
  const size_t at = bytes_.find_first_of("\r\n");
  if (at == std::string::npos || bytes_[at] == '\n') return "\n";
  return at + 1 < bytes_.size() && bytes_[at + 1] == '\n' ? "\r\n" : "\r";
}

// Searches from the back, so a new key goes after the last entry of its group, or else right under
// its last header. Without either, found is false and the place is the end of the text.
size_t IniFile::InsertionPoint(const std::string& group, bool& found) const {
  found = true;
  for (auto e = entries_.rbegin(); e != entries_.rend(); ++e)
    if (e->group == group) return e->lineEnd;
  for (auto h = headers_.rbegin(); h != headers_.rend(); ++h)
    if (h->first == group) return h->second;
  found = false;
  return bytes_.size();
}

// The value is put in as given, so it must already be quoted and escaped as the format needs.
void IniFile::Set(std::string_view key, std::string_view value) {
  const std::vector<const Entry*> lines = Find(key);
  if (!lines.empty()) {
    const Entry first = *lines.front();
    // Duplicates go from the last to the second, so that the offsets of those still to be erased,
    // and of the first line, stay right.
    for (size_t k = lines.size(); k-- > 1;) bytes_.erase(lines[k]->lineBegin, lines[k]->lineEnd - lines[k]->lineBegin);
    bytes_.replace(first.valueBegin, first.valueEnd - first.valueBegin, value);
    Parse();
    return;
  }
  // Split at the first slash only: "A/b/c" is written under [A] as "b\c".
  const size_t slash = key.find('/');
  const std::string_view section = slash == std::string_view::npos ? std::string_view() : key.substr(0, slash);
  const std::string_view name = slash == std::string_view::npos ? key : key.substr(slash + 1);
  const std::string eol = LineEnd();
  bool found = false;
  size_t at = InsertionPoint(section.empty() ? std::string() : std::string(section) + "/", found);
  std::string added;
  // After a last line without its line end, the new line starts on a line of its own.
  if (at > 0 && !Break(bytes_[at - 1])) added += eol;
  if (!found) {
    if (!bytes_.empty()) added += eol;
    const std::string header = HeaderName(section);
    // "[General]" stands for keys without a group, so a group really named General is written
    // "[%General]", which Parse turns back.
    added += "[" + (section.empty() ? std::string("General") : SameLetters(header, "general") ? "%General" : header) + "]" + eol;
  }
  added += EscapedKey(name) + "=" + std::string(value) + eol;
  bytes_.insert(at, added);
  Parse();
}

// Removes each line of the key, back to front to keep the earlier offsets right. The group's
// header stays, even with no keys left under it.
void IniFile::Remove(std::string_view key) {
  const std::vector<const Entry*> lines = Find(key);
  for (size_t k = lines.size(); k-- > 0;) bytes_.erase(lines[k]->lineBegin, lines[k]->lineEnd - lines[k]->lineBegin);
  if (!lines.empty()) Parse();
}

}  // namespace vesk
