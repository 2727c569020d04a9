// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The Qt window that presents a TMainForm: it shows the table picture and the
// components' models, and forwards releases, Continue and menu commands. It
// decides nothing itself.
#include <QMainWindow>
#include <QFont>
#include <QLabel>
#include <QRect>
#include <QWidget>
#include <string>
#include <vector>

#include <map>
#include <vector>

#include "ahead/work_ahead.h"
#include "table/table_scene.h"
#include "table/tmainform.h"
#include "ui/status_font.h"

class QAccessibleInterface;

class QPushButton;
class QAction;
class QKeyEvent;
class QStatusBar;

namespace vesk {

// The table picture, shown at the window's zoom; reports releases of any
// mouse button in picture pixels (the table's logical pixels, whatever the
// zoom and the screen's density). It takes the keyboard focus whenever
// Continue is hidden, so the table keys reach it.
class TableView : public QWidget {
  Q_OBJECT
 public:
  TableView(TMainForm& form, QWidget* parent);
  ~TableView() override;
  void SetZoom(int percent);

  // What the table shows now, thing by thing, for the accessibility bus.
  const std::vector<SceneItem>& Items();
  const SceneItem* Item(uint32_t key);
  // Reads the table again and tells a screen reader what changed.
  void Refresh();
  // The one accessible object of a thing on the table, made at first ask.
  QAccessibleInterface* ItemInterface(uint32_t key);
  // A rectangle of the table picture on the screen.
  QRect ScreenRect(const Rect& area) const;
  // A release at a point of the table, as the mouse gives one.
  void Release(Point p) { emit released(p.X, p.Y); }
 signals:
  void released(int x, int y);
  void zoomWheeled(int steps);  // Control with the wheel: up is positive
 protected:
  void paintEvent(QPaintEvent*) override;
  void mouseReleaseEvent(QMouseEvent*) override;
  void wheelEvent(QWheelEvent*) override;
 private:
  TMainForm& form_;
  int zoom_ = 100;
  int wheel_ = 0;  // eighths of a degree not yet turned into steps
  TableScene scene_;
  std::vector<SceneItem> items_;
  bool itemsRead_ = false;
  std::map<uint32_t, unsigned> itemIds_;  // accessible ids by item key
};

// A status panel: its text is a notice the accessibility bus is told of.
class StatusPanel : public QLabel {
  Q_OBJECT
 public:
  using QLabel::QLabel;
  // Sets the text; a screen reader is told when it changed to something.
  void Say(const QString& text);
};

class MainWindow : public QMainWindow {
  Q_OBJECT
 public:
  // The status faces of a window made at a zoom, worked out ahead.
  using StatusFacesAhead = WorkAhead<&ChooseStatusFaces>;

  explicit MainWindow(TMainForm& form, QWidget* parent = nullptr) : MainWindow(form, 100, parent) {}
  MainWindow(TMainForm& form, int zoom, QWidget* parent = nullptr) : MainWindow(form, zoom, {}, parent) {}
  // Made at zoom (one of ZoomSteps, else 100 %): its fonts and sizes are set
  // once, at that zoom, its status faces taken from faces when they were
  // worked out for it. The form's pictures should be at the ratio it needs.
  MainWindow(TMainForm& form, int zoom, StatusFacesAhead faces, QWidget* parent = nullptr);

  // Brings every widget in line with the form's components.
  void Sync();

  // The zoom in percent, one of ZoomSteps.
  int Zoom() const { return zoom_; }
  // Shows the client area at percent, the table painted again at the ratio
  // that needs; the window keeps its centre. A step whose window would not
  // fit the screen gives the largest that does. False when the table cannot
  // be painted at it: the zoom then stays. zoomChosen is told only when
  // the player picks one (the menu, its keys, the wheel).
  bool SetZoom(int percent);
  // Starts on another thread what a window made at percent will ask for its
  // status faces, while the form and its table are made.
  static StatusFacesAhead PrepareStatusFaces(int percent);
  // Whether the window at percent fits the available area of its screen.
  bool Fits(int percent) const;
  // Whether the program places its own windows (X), or the compositor does (Wayland).
  static bool ClientPlaces();
  // Paints the table again when the screen's density changed.
  void FollowScreen();
  // Takes the screen's pixel ratio as this rather than the real one's (0).
  void AssumeScreenRatio(double ratio) { assumedRatio_ = ratio; }

  QAction* NewDealAction() const { return newDeal_; }
  QAction* StatisticsAction() const { return statistics_; }
  QAction* ExitAction() const { return exit_; }
  QAction* StandardOpponentAction() const { return standardOpponent_; }
  QAction* HonestOpponentAction() const { return honestOpponent_; }
  // Ticks the opponent the form will take at the next match.
  void ShowOpponent(Opponent o) {
    (o == Opponent::Honest ? honestOpponent_ : standardOpponent_)->setChecked(true);
  }
  QAction* ContentsAction() const { return contents_; }
  QAction* AboutAction() const { return about_; }
  QAction* ZoomInAction() const { return zoomIn_; }
  QAction* ZoomOutAction() const { return zoomOut_; }
  QAction* ActualSizeAction() const { return actualSize_; }
  TableView* Table() const { return table_; }
  QPushButton* Continue() const { return button3_; }

 signals:
  void helpRequested();   // "&Contents"
  void aboutRequested();  // "&About"
  void statisticsRequested();  // "&Statistics..."
  void zoomChosen(int percent);
  void opponentChosen(Opponent o);  // "&Opponent" -> "&Standard" or "&Honest"

 protected:
  void closeEvent(QCloseEvent*) override;
  void keyPressEvent(QKeyEvent*) override;
  void showEvent(QShowEvent*) override;

 private:
  void Pick(int percent);
  // A menu key the shortcuts missed comes as a plain key: Qt on Wayland
  // misses them for a moment after a zoom step shows the window anew, and
  // before it has made a window active. It still does what the menu says.
  // True when it was one.
  bool TriggerMenuKey(const QKeyEvent& e);
  // Lays the window out at zoom_ with status as its status face.
  void ApplyZoom(const QFont& status);
  QFont StatusFontAt(int zoom) const;
  void EnableZoomSteps();
  void FitTexts();
  QSize WindowSizeAt(int percent) const;
  double ScreenRatio() const { return assumedRatio_ > 0 ? assumedRatio_ : devicePixelRatioF(); }

  TMainForm& form_;
  TableView* table_ = nullptr;
  QLabel* label1_ = nullptr;
  QLabel* myPts_ = nullptr;
  QLabel* hisPts_ = nullptr;
  QPushButton* button3_ = nullptr;
  StatusPanel* panel0_ = nullptr;
  StatusPanel* panel1_ = nullptr;
  QAction* newDeal_ = nullptr;
  QAction* statistics_ = nullptr;
  QAction* exit_ = nullptr;
  QAction* standardOpponent_ = nullptr;
  QAction* honestOpponent_ = nullptr;
  QAction* contents_ = nullptr;
  QAction* about_ = nullptr;
  QAction* zoomIn_ = nullptr;
  QAction* zoomOut_ = nullptr;
  QAction* actualSize_ = nullptr;
  QWidget* client_ = nullptr;
  QStatusBar* bar_ = nullptr;
  QFont small_;  // the window's own face at 100 %
  std::vector<std::string> pointsTexts_;  // and every counter's
  int zoom_ = 100;
  double assumedRatio_ = 0;
  bool placed_ = false;
};

}  // namespace vesk
