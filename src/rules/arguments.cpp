// SPDX-License-Identifier: GPL-3.0-or-later
#include "rules/arguments.h"

#include <cerrno>
#include <cstdlib>

namespace vesk {

// Checks text from the command line by hand before converting or showing it, since strtoull alone
// would accept blanks and signs.
std::optional<uint64_t> ReadWholeNumber(std::string_view text) {
  if (text.empty() || text.size() > 20) return std::nullopt;
  for (char c : text)
    if (c < '0' || c > '9') return std::nullopt;
  errno = 0;
  const std::string digits(text);
  const unsigned long long n = std::strtoull(digits.c_str(), nullptr, 10);
  // 18446744073709551616 also has 20 digits and passes the length test; only ERANGE rejects it.
  if (errno == ERANGE) return std::nullopt;
  return static_cast<uint64_t>(n);
}

std::string Echoed(std::string_view argument) {
  constexpr std::size_t shown = 60;
  std::string out;
  // The cast keeps bytes from 0x80 up from comparing as negative.
  for (char c : argument.substr(0, shown)) out.push_back(static_cast<unsigned char>(c) < 0x20 || c == 0x7f ? '?' : c);
  if (argument.size() > shown) out += "...";
  return out;
}

}  // namespace vesk
