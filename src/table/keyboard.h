// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Keyboard play. A key stands for a mouse release at one point of the table, so
// a key goes through exactly the handler a click there would: digits 1 to 3 over
// the human's hand slots, Shift with 1 to 3 over his table slots, and during the
// draw for the lead the digits 1 to 9 over nine places of the fan.
#include <QtCore/qnamespace.h>

#include <optional>

#include "rules/data.h"

namespace vesk {

class TMainForm;

// A digit key (top row or keypad) and whether Shift was held with it.
struct TableKey {
  int Digit = 0;
  bool Shift = false;
  constexpr bool operator==(const TableKey&) const = default;
};

// Reads a key press as a table key. Shift turns the top-row digits into symbols
// that depend on the keyboard layout, so the native scan code (X11/evdev key
// code, 10 for "1") decides when the key itself is not a digit. Presses with
// Control, Alt or Meta belong to the menus and are not table keys.
std::optional<TableKey> ReadTableKey(int key, Qt::KeyboardModifiers modifiers,
                                     quint32 scanCode = 0);

// The release point a key stands for in the form's present phase, or nothing
// when no point fits the key.
std::optional<Point> KeyPoint(const TMainForm& form, TableKey key);

// The middle of a card slot, where a key releases over it.
inline constexpr Point SlotMiddle{35, 48};

// Point k (1 to 9) of the fan, spread evenly from its left end (k = 1) to the
// whole back on top (k = 9), each inside the strip it picks.
Point FanPoint(int k);

}  // namespace vesk
