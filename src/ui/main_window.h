#pragma once
// The Qt window that presents a TMainForm: it shows the table picture and the
// components' models, and forwards releases, Continue and menu commands. It
// decides nothing itself.
#include <QMainWindow>
#include <QWidget>

#include "table/tmainform.h"

class QLabel;
class QPushButton;
class QAction;

namespace vesk {

// The table picture; reports releases of any mouse button in picture pixels
// (logical pixels, whatever the screen's density). It takes the keyboard focus
// whenever Continue is hidden, so the table keys reach it.
class TableView : public QWidget {
  Q_OBJECT
 public:
  TableView(TMainForm& form, QWidget* parent);
 signals:
  void released(int x, int y);
 protected:
  void paintEvent(QPaintEvent*) override;
  void mouseReleaseEvent(QMouseEvent*) override;
 private:
  TMainForm& form_;
};

class MainWindow : public QMainWindow {
  Q_OBJECT
 public:
  explicit MainWindow(TMainForm& form, QWidget* parent = nullptr);

  // Brings every widget in line with the form's components.
  void Sync();

  QAction* NewDealAction() const { return newDeal_; }
  QAction* StatisticsAction() const { return statistics_; }
  QAction* ExitAction() const { return exit_; }
  QAction* ContentsAction() const { return contents_; }
  QAction* AboutAction() const { return about_; }
  TableView* Table() const { return table_; }
  QPushButton* Continue() const { return button3_; }

 signals:
  void helpRequested();   // "&Contents"
  void aboutRequested();  // "&About"
  void statisticsRequested();  // "&Statistics..."

 protected:
  void closeEvent(QCloseEvent*) override;
  void keyPressEvent(QKeyEvent*) override;
  void showEvent(QShowEvent*) override;

 private:
  TMainForm& form_;
  TableView* table_ = nullptr;
  QLabel* label1_ = nullptr;
  QLabel* myPts_ = nullptr;
  QLabel* hisPts_ = nullptr;
  QPushButton* button3_ = nullptr;
  QLabel* panel0_ = nullptr;
  QLabel* panel1_ = nullptr;
  QAction* newDeal_ = nullptr;
  QAction* statistics_ = nullptr;
  QAction* exit_ = nullptr;
  QAction* contents_ = nullptr;
  QAction* about_ = nullptr;
  bool placed_ = false;
};

}  // namespace vesk
