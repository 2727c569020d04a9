// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// How the program presents itself to the desktop: names, icon, desktop file.

#include <vector>

class QApplication;
class QIcon;

namespace vesk {

// The desktop entry's id (org.xolsoft.Vesk.desktop), also the AppStream id.
inline constexpr const char* DesktopId = "org.xolsoft.Vesk";

void ConfigureApplication(QApplication& app);

// The program's picture as an icon: each icon theme size is painted the first
// time it is needed, so a dense screen gets a sharp one; aheadSides, the
// sides to be asked for first, are painted at once on another thread.
QIcon ProgramIcon(std::vector<int> aheadSides = {});

// The About dialog's picture is this many logical pixels square.
inline constexpr int AboutPictureSize = 91;

}  // namespace vesk
