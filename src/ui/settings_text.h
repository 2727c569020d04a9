// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The settings file's problems in the player's language.
#include <string>

#include "settings/settings_problem.h"

namespace vesk {

// Empty for no problem; English where no translation is installed.
std::string SettingsText(const SettingsProblem& problem);

}  // namespace vesk
