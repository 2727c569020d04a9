// Opening and closing every move.
#include "table/tmainform.h"

namespace vesk {

void TMainForm::MakeMove() {}
void TMainForm::EndMove() {}

}  // namespace vesk
