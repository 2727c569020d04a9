// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Every text the table shows, in English as the table keeps and reports them
// (the trace records them so whatever the language), and the same texts as
// the player reads them through the translation loaded.
#include <QString>
#include <string>
#include <vector>

namespace vesk {

// Every text the two status panels can show, so the window can choose a face
// in which the longest of them fits its panel.
std::vector<std::string> AllStatusTexts();

// Every text the two point counters can show.
std::vector<std::string> AllPointsTexts();

// A text of the table, a status text, a counter, a caption or one of its
// messages, as the player reads it; a text the table does not know is shown
// as it stands.
QString ShownText(const std::string& english);

// ShownText of each, as UTF-8, for measuring.
std::vector<std::string> ShownTexts(const std::vector<std::string>& english);

}  // namespace vesk
