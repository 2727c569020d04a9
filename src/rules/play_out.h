// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Playing a deal to its end without a table: the standard play for both
// seats, the human's through the swapped sides. The honest computer judges
// its choices by where these play-outs end.
#include "rules/data.h"
#include "rules/play.h"

namespace vesk {

// A table that shows nothing: play-outs draw and write nowhere.
class SilentTable final : public TablePort {
 public:
  void DrawCard(int32_t, int32_t, Card) override {}
  void MoveCard(uint8_t, uint8_t, uint8_t, Card) override {}
  void DrawMy() override {}
  void FillGreen(int32_t, int32_t, int32_t, int32_t) override {}
  void DrawPackBack(int32_t, int32_t) override {}
  void SetStatus(int, const std::string&) override {}
  std::string Status(int) const override { return " "; }
  void EndMove() override {}
  void PromptHisMove() override {}
  void ShowMessage(const std::string&) override {}
  void Quit() override {}
};

// The human answers the computer's lead on the table as the standard
// computer would from his seat; the trick is judged and collected.
void AnswerAsHim(Data& d, Play& play);
// The human leads from his seat as the standard computer would.
void LeadAsHim(Data& d, Play& play);
// Plays one move from its start: a combination, or a lead and its answer.
void PlayOneMove(Data& d, Play& play);
// Plays moves from the start of one until the hands are empty.
void PlayOutDeal(Data& d, Play& play);

}  // namespace vesk
