// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the shell's dialogs share: they open centred on the screen, they use
// one small sans-serif face, and no label cuts its text short.
#include <QFont>

class QLabel;
class QWidget;

namespace vesk {

void CentreOnScreen(QWidget& w);

// The dialogs' face at a size in points (0: the small standard size), with
// free look-alikes where the original face is missing.
QFont DialogFont(int points = 0, bool bold = false);

// The face's metrics differ from the original's, so a label whose text is wider
// than its designed box grows to the right, up to maxRight.
void WidenToText(QLabel& label, int maxRight);

}  // namespace vesk
