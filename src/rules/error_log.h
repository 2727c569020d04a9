// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The one fatal error: an impossible card in a trick being collected. An entry
// is appended to the log file, the player is told, and the window closes.
#include <ostream>

#include "rules/data.h"
#include "rules/play.h"

namespace vesk {

void WriteErrorLog(Data& d, Play& play);
// The name of one card in the log's code page, without a line break.
void WriteCardName(std::ostream& out, Card card);

}  // namespace vesk
