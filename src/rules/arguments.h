// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What both programs take from their command lines the same way: a seed, and
// how an argument that came from outside is echoed back in a message.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace vesk {

// Plain decimal digits from 0 to 2^64 - 1, nothing else: no sign, no blanks.
// A seed is any of them.
std::optional<uint64_t> ReadWholeNumber(std::string_view text);
inline constexpr const char* SeedRange = "a whole number from 0 to 18446744073709551615";

// The argument as a message may show it: control bytes as '?', and cut short
// with "..." past a length a terminal line holds.
std::string Echoed(std::string_view argument);

}  // namespace vesk
