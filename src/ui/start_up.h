// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The program itself: the main window with its table, the About dialog, the
// introduction and the help, made in that order, and what happens when the
// main window is first shown.
#include <QImage>
#include <QObject>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <ostream>
#include <string>

#include "rules/opponent.h"
#include "ui/about_dlg.h"
#include "ui/command_line.h"
#include "ui/message_box.h"
#include "ui/start_counter.h"

class QDialog;

namespace vesk {

class TMainForm;
class TraceWriter;
class MainWindow;
class TFirstStartDlg;
class HelpWindow;
class StatisticsDialog;
class StatisticsKeeper;
class StatisticsListener;

// What the program reaches the outside through. Every empty member means the
// real thing; tests fill in the ones they answer themselves.
struct StartUpSeams {
  std::function<QImage(const std::string& name, int dpr)> loadPicture;  // the card pictures
  MessageFn messageBox;                                                // a modal box with OK
  std::function<void(QDialog&)> execDialog;                            // a modal dialog
  std::unique_ptr<SettingsStore> store;                                 // the user's settings
  MemoryQuery totalMemory;                                             // sysinfo
  int dpr = 0;  // the screen's pixel ratio at the start; 0: the real one's
  std::ostream* trace = nullptr;                                       // null: no trace
};

struct ChoiceTexts;

class Program {
 public:
  Program(Options options, StartUpSeams seams);
  ~Program();
  Program(const Program&) = delete;
  Program& operator=(const Program&) = delete;

  // Makes the main window (loading its pictures), then the About dialog,
  // hidden. False when the pictures could not be made: the player has been
  // told and nothing is shown.
  bool Create();
  // Shows the main window; FormShow follows as soon as it is on the screen.
  // The first time, the start counter is stepped meanwhile by the writer.
  void Show();
  // The program is ending, its windows closed: what the settings file has
  // not taken yet is tried once more, and the player told of what is lost.
  void End();
  // Tries now what the settings file has not taken and waits for it: true
  // when nothing is left. It may wait as long as another copy holds the
  // file's lock, so only where that harms nobody: at the end, or in a test
  // about to read the file.
  bool WriteSettingsNow();

  // Steps the counter, if Show has not, and carries on once its outcome is
  // known: at once when it is, else as soon as it comes.
  void FormShow();
  void mbAboutClick();
  void mbGetHelpClick();
  void mnStatisticsClick();

  TMainForm& Form() { return *form_; }
  MainWindow* Window() const { return window_.get(); }
  TAboutDlg* AboutDlg() const { return aboutDlg_; }
  // Made at its first use, hidden.
  TFirstStartDlg* FirstStartDlg();
  HelpWindow* Help() const { return help_; }
  StatisticsDialog* StatisticsDlg() const { return statisticsDlg_; }

 private:
  void Message(const std::string& text);
  void Exec(QDialog& dialog);
  void KeepZoom(int percent);
  void KeepOpponent(Opponent o);
  // Queues the player's choice of a kept value, told in its texts; a refusal
  // is told once, as notKeptTold records.
  void KeepChoice(const ChoiceTexts& texts, const SettingKey& key, int64_t value, bool& notKeptTold);
  void TraceFailed(const std::string& reason);
  void StepStartCount();
  void StartCountTried(const StartCountStep& step);
  void FormShowOnceCounted();
  // Runs on the GUI thread, whatever thread asks.
  void OnGuiThread(std::function<void()> run);
  // The first change the settings file could not take is told; the rest are kept quietly.
  void TellKept(const std::string& text);

  Options options_;
  StartUpSeams seams_;
  QObject gui_;  // what the writer's outcomes are posted to; gone after the writer
  // Every write to the settings goes through it. Gone after everything that
  // queues changes; what it tells while it stops is posted to gui_ and
  // dropped with it.
  std::unique_ptr<SettingsWriter> writer_;
  std::unique_ptr<TraceWriter> trace_;
  // Made before the form and gone after it: the form tells them of play to its end.
  std::unique_ptr<StatisticsKeeper> statistics_;
  std::unique_ptr<StatisticsKeeper> honestStatistics_;  // the honest computer's matches
  std::unique_ptr<StatisticsListener> statisticsListener_;
  std::unique_ptr<TMainForm> form_;
  std::unique_ptr<MainWindow> window_;
  TAboutDlg* aboutDlg_ = nullptr;          // owned by the window
  TFirstStartDlg* firstStartDlg_ = nullptr;  // owned by the window, made at first use
  HelpWindow* help_ = nullptr;             // owned by the window, made at first use
  StatisticsDialog* statisticsDlg_ = nullptr;  // owned by the window, made at first use
  bool shown_ = false;
  bool counterQueued_ = false;
  std::optional<StartCountStep> counter_;  // its first try, which decides
  bool formShowAsked_ = false;
  bool formShowDone_ = false;
  std::string zoomProblem_;  // told when the window is first shown
  bool zoomNotKeptTold_ = false;
  std::string opponentProblem_;  // told when the window is first shown
  bool opponentNotKeptTold_ = false;
  bool keptTold_ = false;
  bool ending_ = false;  // End has begun: the writer gets no later try
};

// The whole program after the command line: make, show, run the event loop
// until the main window closes. Non-zero when the window could not be made.
int RunVesk(const Options& options, StartUpSeams seams = {});

}  // namespace vesk
