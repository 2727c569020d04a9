// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/start_up.h"

#include <QCoreApplication>
#include <QApplication>
#include <QDialog>
#include <QGuiApplication>
#include <QScreen>
#include <QTimer>
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <future>
#include <vector>

#include "rules/statistics_listener.h"
#include "rules/trace.h"
#include "table/status_texts.h"
#include "table/tmainform.h"
#include "ui/first_start_dlg.h"
#include "ui/help_window.h"
#include "ui/main_window.h"
#include "ui/opponent_choice.h"
#include "ui/settings_text.h"
#include "ui/statistics_dlg.h"
#include "ui/statistics_keeper.h"
#include "ui/zoom.h"

namespace vesk {

namespace {
double ScreenPixelRatio() {
  const QScreen* screen = QGuiApplication::primaryScreen();
  return screen ? screen->devicePixelRatio() : 1.0;
}
}  // namespace

Program::Program(Options options, StartUpSeams seams)
    : options_(std::move(options)), seams_(std::move(seams)) {
  if (!seams_.store) seams_.store = std::make_unique<SettingsStore>();
  if (!seams_.totalMemory) seams_.totalMemory = TotalPhysicalMemory;
  writer_ = std::make_unique<SettingsWriter>(*seams_.store);
}

Program::~Program() = default;

void Program::OnGuiThread(std::function<void()> run) {
  QMetaObject::invokeMethod(&gui_, std::move(run), Qt::QueuedConnection);
}

void Program::TellKept(const std::string& text) {
  // At the end nothing is written later: what is lost is told instead.
  if (keptTold_ || ending_) return;
  keptTold_ = true;
  Message(text);
}

void Program::Message(const std::string& text) {
  if (seams_.messageBox)
    seams_.messageBox(text);
  else
    ShowMessageBox(window_ ? window_.get() : nullptr, text);
}

void Program::Exec(QDialog& dialog) {
  if (seams_.execDialog)
    seams_.execDialog(dialog);
  else
    dialog.exec();
}

void Program::TraceFailed(const std::string& reason) {
  const std::string file = options_.trace.empty() ? "the trace file" : "'" + options_.trace + "'";
  std::fprintf(stderr, "vesk: the trace stopped being written to %s: %s\n", file.c_str(), reason.c_str());
  const QString shownFile = options_.trace.empty() ? QCoreApplication::translate("Messages", "the trace file")
                                                   : QString::fromStdString("'" + options_.trace + "'");
  const std::string text =
      QCoreApplication::translate("Messages", "The trace stopped being written to %1: %2. The game goes on without it.")
          .arg(shownFile, QString::fromStdString(reason))
          .toStdString();
  // Told once the handler that wrote the line has finished, so the table is whole behind the box.
  if (window_)
    QTimer::singleShot(0, window_.get(), [this, text] { Message(text); });
  else
    Message(text);
}

bool Program::Create() {
  // The zoom first, so the table is painted once, at the ratio it needs. A
  // file that cannot be read is told by the start counter; a bad value here.
  const SettingsSnapshot settings = seams_.store->Read();
  const SettingValue zoom = settings.Get(ZoomKey);
  if (settings.Problem().empty() && !zoom.problem.empty())
    zoomProblem_ = QCoreApplication::translate("Messages",
                                               "The zoom could not be restored.\n\n%1\n\nThe table is shown at "
                                               "100 %, and the file is left as it is until you choose a zoom in "
                                               "the \"View\" menu: that zoom then takes the value's place.")
                       .arg(QString::fromStdString(SettingsText(zoom.problem)))
                       .toStdString();
  const int percent = zoom.problem.empty() && zoom.value ? static_cast<int>(*zoom.value) : 100;
  const SettingValue opponent = settings.Get(OpponentKey);
  if (settings.Problem().empty() && !opponent.problem.empty())
    opponentProblem_ = QCoreApplication::translate("Messages",
                                                   "The opponent could not be restored.\n\n%1\n\nThe standard "
                                                   "computer plays, and the file is left as it is until you choose "
                                                   "an opponent in the \"Game\" menu: that choice then takes the "
                                                   "value's place.")
                           .arg(QString::fromStdString(SettingsText(opponent.problem)))
                           .toStdString();
  const Opponent chosen =
      opponent.problem.empty() && opponent.value ? OpponentOf(*opponent.value) : Opponent::Standard;
  const double screenRatio = seams_.dpr > 0 ? seams_.dpr : ScreenPixelRatio();
  // Measured meanwhile, while the table and its pictures are made.
  MainWindow::StatusFacesAhead faces = MainWindow::PrepareStatusFaces(percent);
  const int ratio = TableRatio(percent, screenRatio);
  // Painted while the table is made: at 300 % that table is 7 MB to write.
  TMainForm::FixedPicturesAhead fixed;
  if (!seams_.loadPicture) fixed = TMainForm::FixedPicturesAhead::Start(ratio);
  form_ = std::make_unique<TMainForm>(ratio);
  if (seams_.loadPicture) form_->LoadPicture = seams_.loadPicture;
  // The form tells in English; the player reads it translated.
  form_->MessageBox = [this](const std::string& text) { Message(ShownText(text).toStdString()); };
  if (seams_.trace) {
    trace_ = std::make_unique<TraceWriter>(*seams_.trace);
    trace_->OnFailure = [this](const std::string& reason) { TraceFailed(reason); };
    form_->play.Listeners.Add(*trace_);
  }
  const auto statisticsKept = [this](const std::string& why) {
    OnGuiThread([this, why] {
      TellKept(QCoreApplication::translate("Messages",
                                           "The statistics could not be written.\n\n%1\n\nWhat was counted is "
                                           "kept and written as soon as the settings file can be written.")
                   .arg(QString::fromStdString(why))
                   .toStdString());
    });
  };
  statistics_ = std::make_unique<StatisticsKeeper>(*writer_, statisticsKept);
  honestStatistics_ = std::make_unique<StatisticsKeeper>(*writer_, statisticsKept, HonestStatisticsGroup);
  // Play goes on whatever becomes of a write; the dialog tells what did not go in.
  // Counted for the opponent the match was begun with.
  statisticsListener_ = std::make_unique<StatisticsListener>([this](const StatisticsChange& change) {
    (form_->CurrentOpponent() == Opponent::Honest ? honestStatistics_ : statistics_)->Record(change);
  });
  form_->play.Listeners.Add(*statisticsListener_);
  if (!form_->FormCreate(options_.seed, std::move(fixed))) return false;
  form_->NextOpponent = chosen;

  window_ = std::make_unique<MainWindow>(*form_, percent, std::move(faces));
  if (seams_.dpr > 0) window_->AssumeScreenRatio(seams_.dpr);
  // Made at the zoom already; this checks that it fits its screen.
  window_->SetZoom(percent);
  QObject::connect(window_.get(), &MainWindow::zoomChosen, window_.get(), [this](int z) { KeepZoom(z); });
  window_->ShowOpponent(chosen);
  QObject::connect(window_.get(), &MainWindow::opponentChosen, window_.get(),
                   [this](Opponent o) { KeepOpponent(o); });
  aboutDlg_ = new TAboutDlg(window_.get(), seams_.totalMemory);
  QObject::connect(window_.get(), &MainWindow::aboutRequested, window_.get(), [this] { mbAboutClick(); });
  QObject::connect(window_.get(), &MainWindow::helpRequested, window_.get(), [this] { mbGetHelpClick(); });
  QObject::connect(window_.get(), &MainWindow::statisticsRequested, window_.get(),
                   [this] { mnStatisticsClick(); });
  return true;
}

TFirstStartDlg* Program::FirstStartDlg() {
  // Most starts never show it: made at the first one that does.
  if (!firstStartDlg_ && window_) firstStartDlg_ = new TFirstStartDlg(window_.get());
  return firstStartDlg_;
}

void Program::Show() {
  if (!window_) return;
  // Its file is written and synced to the disk while the window goes up.
  if (!shown_) StepStartCount();
  window_->show();
  if (shown_) return;
  shown_ = true;
  // Queued, so the window is on the screen before the introduction covers it.
  QTimer::singleShot(0, window_.get(), [this] { FormShow(); });
}

bool Program::WriteSettingsNow() { return writer_->Flush(); }

void Program::End() {
  ending_ = true;
  if (WriteSettingsNow()) return;
  std::vector<std::string> lost;
  for (const std::string& what : writer_->Unwritten())
    if (std::find(lost.begin(), lost.end(), what) == lost.end()) lost.push_back(what);
  std::string list;
  QString shownList;
  for (size_t i = 0; i < lost.size(); ++i) {
    list += (i == 0 ? "" : i + 1 == lost.size() ? " and " : ", ") + lost[i];
    shownList += (i == 0                   ? QString()
                  : i + 1 == lost.size() ? QCoreApplication::translate("Messages", " and ")
                                         : QCoreApplication::translate("Messages", ", ")) +
                 QCoreApplication::translate("Messages", lost[i].c_str());
  }
  const SettingsProblem why = writer_->LastFailure();
  std::fprintf(stderr, "vesk: not written to the settings file, lost as the program ends: %s. %s\n", list.c_str(),
               why.Text().c_str());
  Message(QCoreApplication::translate("Messages",
                                      "Some changes could not be written to the settings file and are lost as the "
                                      "program ends: %1.\n\n%2")
              .arg(shownList, QString::fromStdString(SettingsText(why)))
              .toStdString());
}

void Program::StepStartCount() {
  if (counterQueued_) return;
  counterQueued_ = true;
  QueueStartCount(*writer_, [this](const StartCountStep& step) { OnGuiThread([this, step] { StartCountTried(step); }); });
}

void Program::StartCountTried(const StartCountStep& step) {
  // Its first try decides; one kept and written later changes nothing shown.
  if (counter_) return;
  counter_ = step;
  if (step.kept) keptTold_ = true;  // FormShow tells it
  if (formShowAsked_) FormShowOnceCounted();
}

// What the player is told of one kept choice, translated where it is shown.
struct ChoiceTexts {
  const char* what;     // names it in the list of what was lost at the end
  const char* kept;     // %1: why it could not be written; it is kept
  const char* refused;  // %1: why; nothing was changed
};

namespace {

constexpr ChoiceTexts ZoomTexts{
    QT_TRANSLATE_NOOP("Messages", "the zoom"),
    QT_TRANSLATE_NOOP("Messages",
                      "The zoom could not be written.\n\n%1\n\nIt is kept and written as soon as the settings file "
                      "can be written."),
    QT_TRANSLATE_NOOP("Messages", "The zoom could not be kept.\n\n%1\n\nNothing in the settings has been changed."),
};

constexpr ChoiceTexts OpponentTexts{
    QT_TRANSLATE_NOOP("Messages", "the opponent"),
    QT_TRANSLATE_NOOP("Messages",
                      "The opponent could not be written.\n\n%1\n\nIt is kept and written as soon as the settings "
                      "file can be written."),
    QT_TRANSLATE_NOOP("Messages",
                      "The opponent could not be kept.\n\n%1\n\nNothing in the settings has been changed."),
};

std::string Translated(const char* text, const SettingsProblem& why) {
  return QCoreApplication::translate("Messages", text).arg(QString::fromStdString(SettingsText(why))).toStdString();
}

}  // namespace

void Program::KeepZoom(int percent) { KeepChoice(ZoomTexts, ZoomKey, percent, zoomNotKeptTold_); }

void Program::KeepOpponent(Opponent o) { KeepChoice(OpponentTexts, OpponentKey, ValueOf(o), opponentNotKeptTold_); }

void Program::KeepChoice(const ChoiceTexts& texts, const SettingKey& key, int64_t value, bool& notKeptTold) {
  writer_->Queue(
      texts.what,
      [&key, value](const SettingsSnapshot&, SettingChanges& changes) {
        changes.Set(key, value);  // over a bad value too: the player has chosen
        return SettingsProblem();
      },
      [this, &texts, &notKeptTold](SettingsWriter::Outcome outcome, const SettingsProblem& why) {
        if (outcome == SettingsWriter::Outcome::Written) return;
        OnGuiThread([this, &texts, &notKeptTold, outcome, why] {
          if (outcome == SettingsWriter::Outcome::Kept) {
            TellKept(Translated(texts.kept, why));
            return;
          }
          // Told once for each value: every step of the zoom would tell it again.
          if (notKeptTold) return;
          notKeptTold = true;
          Message(Translated(texts.refused, why));
        });
      });
}

void Program::FormShow() {
  StepStartCount();
  formShowAsked_ = true;
  if (counter_) FormShowOnceCounted();
}

void Program::FormShowOnceCounted() {
  if (formShowDone_) return;
  formShowDone_ = true;
  if (!zoomProblem_.empty()) Message(zoomProblem_);
  if (!opponentProblem_.empty()) Message(opponentProblem_);
  FormShowSteps steps;
  steps.message = [this](const std::string& text) { Message(text); };
  steps.introduction = [this] { Exec(*FirstStartDlg()); };
  // The window follows through the form's OnChanged. The player may have
  // dealt already while the counter was held up by another copy's lock.
  steps.startMatch = [this] {
    if (form_->data.PackPos == 0) form_->mnStartClick();
  };
  vesk::FormShow(*counter_, steps);
}

void Program::mbAboutClick() { Exec(*aboutDlg_); }

void Program::mbGetHelpClick() {
  // A child window, so it never keeps the program alive once the table closes.
  if (!help_) help_ = new HelpWindow(window_.get());
  help_->ShowContext(RulesHelpContext, [this](const std::string& text) { Message(text); });
}

void Program::mnStatisticsClick() {
  if (!statisticsDlg_) {
    StatisticsDialog::Hooks hooks;
    hooks.read = [this] { return statistics_->Read(); };
    hooks.readHonest = [this] { return honestStatistics_->Read(); };
    hooks.reset = [this] {
      const auto refresh = [this] {
        OnGuiThread([this] {
          if (statisticsDlg_ && statisticsDlg_->isVisible()) statisticsDlg_->Refresh();
        });
      };
      // Both opponents' figures; the honest one's after the standard's, in the writer's order.
      const std::shared_future<std::string> first = statistics_->Reset(refresh);
      const std::shared_future<std::string> outcome = honestStatistics_->Reset(refresh);
      if (first.wait_for(std::chrono::milliseconds(200)) == std::future_status::ready && !first.get().empty())
        return first.get();
      // A moment, so that the figures shown are the reset ones; a reset held
      // up longer is shown as it comes.
      if (outcome.wait_for(std::chrono::milliseconds(200)) != std::future_status::ready) return std::string();
      return outcome.get();
    };
    hooks.message = [this](const std::string& text) { Message(text); };
    statisticsDlg_ = new StatisticsDialog(std::move(hooks), window_.get());
  } else {
    // Another copy of the program may have counted since it was last open.
    statisticsDlg_->Refresh();
  }
  Exec(*statisticsDlg_);
}

int RunVesk(const Options& options, StartUpSeams seams) {
  Program program(options, std::move(seams));
  if (!program.Create()) return 1;
  program.Show();
  const int status = QApplication::exec();
  program.End();
  return status;
}

}  // namespace vesk
