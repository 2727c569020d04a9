#include "ui/message_box.h"

#include <QMessageBox>

#include "rules/product.h"

namespace vesk {

void ShowMessageBox(QWidget* parent, const std::string& text) {
  QMessageBox box(QMessageBox::NoIcon, QString::fromUtf8(product::Name),
                  QString::fromStdString(text), QMessageBox::Ok, parent);
  box.setDefaultButton(QMessageBox::Ok);
  box.exec();
}

}  // namespace vesk
