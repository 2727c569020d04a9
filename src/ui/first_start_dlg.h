// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The introduction: what the game is and who to write to, on the first start
// and every thirtieth.
#include <QDialog>

class QLabel;
class QTextEdit;
class QPushButton;

namespace vesk {

class TFirstStartDlg : public QDialog {
  Q_OBJECT
 public:
  explicit TFirstStartDlg(QWidget* parent = nullptr);

  QTextEdit* Memo1 = nullptr;
  QLabel* StaticText1 = nullptr;  // the contact address
  QPushButton* OKBtn = nullptr;

 protected:
  void showEvent(QShowEvent* e) override;

 private:
  void FitMemoText();
  bool fitted_ = false;
};

}  // namespace vesk
