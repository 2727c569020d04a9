// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The opponent the player has chosen in "&Game" -> "&Opponent", kept between
// runs; it plays from the next match on.
#include <cstdint>

#include "rules/opponent.h"
#include "settings/settings_store.h"

namespace vesk {

// 0 the standard computer, 1 the honest one.
inline constexpr int64_t OpponentValues[] = {0, 1};
inline constexpr SettingKey OpponentKey{"", "Opponent", 0, 1, 0, OpponentValues};

inline Opponent OpponentOf(int64_t value) { return value == 1 ? Opponent::Honest : Opponent::Standard; }
inline int64_t ValueOf(Opponent o) { return o == Opponent::Honest ? 1 : 0; }

}  // namespace vesk
