#pragma once
// How the program presents itself to the desktop: names, icon, desktop file.
class QApplication;

namespace vesk {

void ConfigureApplication(QApplication& app);

}  // namespace vesk
