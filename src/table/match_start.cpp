// Starting a match and dealing one deal.
#include "table/tmainform.h"

namespace vesk {

void TMainForm::mnStartClick() {}
void TMainForm::InitThisDeal() {}

}  // namespace vesk
