#pragma once
// How the program presents itself to the desktop: names, icon, desktop file.
#include <QImage>

class QApplication;
class QIcon;

namespace vesk {

// The desktop entry's id (org.xolsoft.Vesk.desktop), also the AppStream id.
inline constexpr const char* DesktopId = "org.xolsoft.Vesk";

void ConfigureApplication(QApplication& app);

// The program's picture as an icon: each icon theme size is painted the first
// time it is needed, so a dense screen gets a sharp one.
QIcon ProgramIcon();

// The About dialog's picture is this many logical pixels square.
inline constexpr int AboutPictureSize = 91;

// The program's picture (size x size logical pixels at ratio dpr): the one
// ConfigureApplication had painted ahead, else painted now. GUI thread only.
QImage ProgramPicture(int size, int dpr);

}  // namespace vesk
