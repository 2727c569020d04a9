// The human chooses cards by releases on the table and confirms with Continue.
#include "table/tmainform.h"

namespace vesk {

bool TMainForm::InRect(int32_t left, int32_t top, int32_t right, int32_t bottom, int32_t X,
                       int32_t Y) {
  return left <= X && X <= right && top <= Y && Y <= bottom;
}

void TMainForm::PrepareHisLead() {}
void TMainForm::PromptHisMove() {}
void TMainForm::ChooseCard(int32_t, int32_t) {}
void TMainForm::EndChoosing() {}

}  // namespace vesk
