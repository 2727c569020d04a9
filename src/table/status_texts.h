#pragma once
// Every text the two status panels can show, so the window can choose a face
// in which the longest of them fits its panel.
#include <string>
#include <vector>

namespace vesk {

std::vector<std::string> AllStatusTexts();

}  // namespace vesk
