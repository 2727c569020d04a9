#include "ui/application.h"

#include <QApplication>
#include <QIcon>
#include <QPixmap>

#include "rules/product.h"
#include "table/card_art.h"

namespace vesk {

void ConfigureApplication(QApplication& app) {
  app.setApplicationName(product::Name);
  app.setOrganizationName(product::Organisation);
  app.setApplicationVersion(VESK_VERSION);
  // Lets the desktop match the window to its entry, and so to its icon.
  app.setDesktopFileName(DesktopId);
  app.setWindowIcon(ProgramIcon());
}

QIcon ProgramIcon() {
  QIcon icon;
  for (int size : {16, 22, 24, 32, 48, 64, 128, 256})
    icon.addPixmap(QPixmap::fromImage(PaintProgramPicture(size, 1)));
  return icon;
}

}  // namespace vesk
