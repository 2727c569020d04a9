#include <QApplication>

#include "table/tmainform.h"
#include "ui/main_window.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  vesk::TMainForm form;
  if (!form.FormCreate()) return 1;
  vesk::MainWindow window(form);
  window.show();
  return app.exec();
}
