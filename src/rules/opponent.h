// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Who plays the computer's seat: the standard computer, which sees the
// human's hand and the next cards of the pack, or the honest one, which sees
// only what a player at the table sees.
#include <optional>
#include <string>

namespace vesk {

enum class Opponent { Standard, Honest };

// "standard" or "honest": the names the settings file and self-play use.
const char* OpponentName(Opponent o);
std::optional<Opponent> OpponentNamed(const std::string& name);

}  // namespace vesk
