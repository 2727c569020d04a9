#pragma once
// The shell's dialogs open centred on the screen, whatever their parent.
class QWidget;

namespace vesk {

void CentreOnScreen(QWidget& w);

}  // namespace vesk
