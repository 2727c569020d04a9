// SPDX-License-Identifier: GPL-3.0-or-later
#include "table/keyboard.h"

#include "table/tmainform.h"

namespace vesk {

namespace {
// The symbols Shift gives on the digits 1 to 9 of a US keyboard, for platforms
// that report no scan code.
constexpr int UsShifted[9] = {Qt::Key_Exclam,     Qt::Key_At,        Qt::Key_NumberSign,
                              Qt::Key_Dollar,     Qt::Key_Percent,   Qt::Key_AsciiCircum,
                              Qt::Key_Ampersand,  Qt::Key_Asterisk,  Qt::Key_ParenLeft};
// X11 and Wayland key codes of the top-row digits 1 to 9 (evdev codes 2 to 10, plus 8).
constexpr quint32 ScanDigit1 = 10, ScanDigit9 = 18;
}  // namespace

std::optional<TableKey> ReadTableKey(int key, Qt::KeyboardModifiers modifiers, quint32 scanCode) {
  if (modifiers & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) return std::nullopt;
  const bool shift = modifiers & Qt::ShiftModifier;
  // The place on the keyboard first: some layouts give symbols even unshifted.
  if (scanCode >= ScanDigit1 && scanCode <= ScanDigit9)
    return TableKey{static_cast<int>(scanCode - ScanDigit1) + 1, shift};
  if (key >= Qt::Key_1 && key <= Qt::Key_9) return TableKey{key - Qt::Key_0, shift};
  if (shift)
    for (int d = 1; d <= 9; ++d)
      if (key == UsShifted[d - 1]) return TableKey{d, true};
  return std::nullopt;
}

Point FanPoint(int k) {
  if (k >= 9) return {409, 45};  // the middle of the top back, 361..457
  // Strip v = round(29 (k - 1) / 8) of 0..28 gives picks 36, 32, 29, 25, 21, 18,
  // 14, 11; three pixels into the strip keeps the pick's rounding clear of a tie.
  const int v = ((k - 1) * 58 + 8) / 16;
  return {25 + 12 * v + 3, 45};
}

std::optional<Point> KeyPoint(const TMainForm& form, TableKey key) {
  if (key.Digit < 1 || key.Digit > 9) return std::nullopt;
  if (form.PaintBoxOnMouseUp == &TMainForm::WhoFirstClick && !key.Shift) return FanPoint(key.Digit);
  if (key.Digit > 3) return std::nullopt;
  const Point corner = form.data.CardPos[(key.Shift ? 3 : 0) + key.Digit];
  return Point{corner.X + SlotMiddle.X, corner.Y + SlotMiddle.Y};
}

}  // namespace vesk
