// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Our own card art, painted in code: the 36 faces ("CARD0" .. "CARD38"), the
// back ("SKIN0"), the empty slot ("EMPTY0"), the sideways back ("SKINT0") and
// the broken window ("BRKWIN"), at their logical sizes times the device pixel
// ratio. An unknown name gives a null image.
#include <QImage>
#include <string>

namespace vesk {

QImage PaintPicture(const std::string& name, int dpr);

// The program's own picture (About dialog, icon), size x size logical pixels.
QImage PaintProgramPicture(int size, int dpr);

}  // namespace vesk
