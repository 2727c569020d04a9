#include "ui/application.h"

#include <QApplication>

#include "rules/product.h"

namespace vesk {

void ConfigureApplication(QApplication& app) {
  app.setApplicationName(product::Name);
  app.setApplicationVersion(VESK_VERSION);
}

}  // namespace vesk
