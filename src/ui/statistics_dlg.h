// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// "Statistics": what the player has won and lost over all matches, as the
// figures stand when the dialog opens, against each opponent side by side,
// and a way to start them again from 0.
#include <QDialog>
#include <QString>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "rules/statistics.h"
#include "ui/message_box.h"

class QLabel;
class QPushButton;

namespace vesk {

// The texts the dialog shows for its figures.
QString ShareWonText(int32_t won, int32_t lost);         // "62.5%", "—" before any match
QString RunText(int32_t run);                            // "3 won in a row", "—" before any
QString WindowsText(int32_t windows, int32_t finished);  // "14 (2.3 per finished match)"

class StatisticsDialog : public QDialog {
  Q_OBJECT
 public:
  struct Hooks {
    std::function<StatisticsReading()> read;        // against the standard computer
    std::function<StatisticsReading()> readHonest;  // against the honest one
    std::function<std::string()> reset;  // both opponents'; "" or what failed, and where
    // Asks a question with Yes and No; true for Yes. Empty: a real message
    // box titled "Reset statistics".
    std::function<bool(QWidget* parent, const QString& question)> confirm;
    MessageFn message;  // empty: a real message box
  };
  explicit StatisticsDialog(Hooks hooks, QWidget* parent = nullptr);

  // Reads the figures again and shows them; done each time the dialog opens.
  void Refresh();
  // "Reset": asks first; then every figure goes back to 0.
  void ResetClicked();

  QLabel* Played = nullptr;
  QLabel* Won = nullptr;
  QLabel* Lost = nullptr;
  QLabel* Share = nullptr;
  QLabel* Run = nullptr;
  QLabel* BestRun = nullptr;
  QLabel* WorstRun = nullptr;
  QLabel* Deals = nullptr;
  QLabel* PlayerWindows = nullptr;
  QLabel* ComputerWindows = nullptr;
  QLabel* Unfinished = nullptr;
  // The same figures against the honest computer, in the column beside.
  struct Column {
    QLabel *Played = nullptr, *Won = nullptr, *Lost = nullptr, *Share = nullptr, *Run = nullptr,
           *BestRun = nullptr, *WorstRun = nullptr, *Deals = nullptr, *PlayerWindows = nullptr,
           *ComputerWindows = nullptr, *Unfinished = nullptr;
  };
  Column Honest;
  QLabel* Note = nullptr;     // how unfinished matches count
  QLabel* Problem = nullptr;  // hidden while everything reads well
  QPushButton* ResetBtn = nullptr;
  QPushButton* CloseBtn = nullptr;

 protected:
  void showEvent(QShowEvent* e) override;

 private:
  Hooks hooks_;
};

inline constexpr const char* ResetQuestion = QT_TRANSLATE_NOOP(
    "vesk::StatisticsDialog", "Reset the statistics? Every figure goes back to 0, and this cannot be undone.");

}  // namespace vesk
