// The end of a deal: penalty windows, their marks, and the end of a match.
#include "table/tmainform.h"

namespace vesk {

void TMainForm::EndParty() {}
void TMainForm::EndGame() {}

}  // namespace vesk
