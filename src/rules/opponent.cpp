// SPDX-License-Identifier: GPL-3.0-or-later
#include "rules/opponent.h"

namespace vesk {

// Maps the opponents to their names and back, the way back by exact match, so "Honest" with a
// capital gives nothing.
const char* OpponentName(Opponent o) { return o == Opponent::Honest ? "honest" : "standard"; }

std::optional<Opponent> OpponentNamed(const std::string& name) {
  if (name == "standard") return Opponent::Standard;
  if (name == "honest") return Opponent::Honest;
  return std::nullopt;
}

}  // namespace vesk
