// SPDX-License-Identifier: GPL-3.0-or-later
#include "play/seeing_choice.h"

#include "rules/play_out.h"

namespace vesk {

// Plays the human's turn on a copy of the state with a silent table, then returns the first
// LeadCount cards it left in HisTable.
std::vector<Card> StandardChoiceForHim(const Data& d, Random& random) {
  Data x = d;
  SilentTable quiet;
  Play silent(quiet, random);
  silent.ErrorLog.Path.clear();
  if (x.MyMove)
    AnswerAsHim(x, silent);
  else
    LeadAsHim(x, silent);
  std::vector<Card> chosen;
  for (uint8_t i = 1; i <= x.LeadCount; ++i) chosen.push_back(x.HisTable[i]);
  return chosen;
}

}  // namespace vesk
