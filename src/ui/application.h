#pragma once
// How the program presents itself to the desktop: names, icon, desktop file.
class QApplication;
class QIcon;

namespace vesk {

// The desktop entry's id (org.xolsoft.Vesk.desktop), also the AppStream id.
inline constexpr const char* DesktopId = "org.xolsoft.Vesk";

void ConfigureApplication(QApplication& app);

// The program's picture at the icon theme's sizes; a dense screen takes the
// larger ones, so it stays sharp.
QIcon ProgramIcon();

}  // namespace vesk
