// The draw for who leads the first deal of a match.
#include "table/tmainform.h"

namespace vesk {

void TMainForm::WhoFirstStart() {}
void TMainForm::WhoFirstClick(int32_t, int32_t) {}
void TMainForm::WhoFirstResult() {}
void TMainForm::WhoFirstPress() {}

}  // namespace vesk
