// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The main window's components as plain models: the widget layer shows them
// and feeds events back, the logic never touches a widget.
#include <array>
#include <cstdint>
#include <string>

#include "canvas/canvas.h"

namespace vesk {

struct TControl {
  int32_t Left = 0, Top = 0, Width = 0, Height = 0;
  bool Visible = true;
};

struct TImage : TControl {
  Canvas Picture;  // made with the control's size
};

struct TLabel : TControl {
  std::string Caption;
};

struct TButton : TControl {
  std::string Caption;
  bool Focused = false;
};

struct TStatusBar : TControl {
  std::array<std::string, 2> Panels{" ", " "};
  static constexpr int PanelWidth = 200;
};

}  // namespace vesk
