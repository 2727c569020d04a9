#include "ui/start_up.h"

#include <QApplication>
#include <QDialog>
#include <QGuiApplication>
#include <QScreen>
#include <QTimer>
#include <cmath>
#include <cstdio>

#include "rules/statistics_listener.h"
#include "rules/trace.h"
#include "table/tmainform.h"
#include "ui/first_start_dlg.h"
#include "ui/help_window.h"
#include "ui/main_window.h"
#include "ui/statistics_dlg.h"
#include "ui/statistics_keeper.h"

namespace vesk {

namespace {
int ScreenPixelRatio() {
  const QScreen* screen = QGuiApplication::primaryScreen();
  return screen ? std::max(1, static_cast<int>(std::ceil(screen->devicePixelRatio()))) : 1;
}
}  // namespace

Program::Program(Options options, StartUpSeams seams)
    : options_(std::move(options)), seams_(std::move(seams)) {
  if (!seams_.store) seams_.store = std::make_unique<SettingsStore>();
  if (!seams_.totalMemory) seams_.totalMemory = TotalPhysicalMemory;
}

Program::~Program() = default;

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
  const std::string text =
      "The trace stopped being written to " + file + ": " + reason + ". The game goes on without it.";
  // Told once the handler that wrote the line has finished, so the table is whole behind the box.
  if (window_)
    QTimer::singleShot(0, window_.get(), [this, text] { Message(text); });
  else
    Message(text);
}

bool Program::Create() {
  form_ = std::make_unique<TMainForm>(seams_.dpr > 0 ? seams_.dpr : ScreenPixelRatio());
  if (seams_.loadPicture) form_->LoadPicture = seams_.loadPicture;
  form_->MessageBox = [this](const std::string& text) { Message(text); };
  if (seams_.trace) {
    trace_ = std::make_unique<TraceWriter>(*seams_.trace);
    trace_->OnFailure = [this](const std::string& reason) { TraceFailed(reason); };
    form_->play.Listeners.Add(*trace_);
  }
  statistics_ = std::make_unique<StatisticsKeeper>(*seams_.store);
  // Play goes on whatever becomes of a write; the dialog tells what did not go in.
  statisticsListener_ = std::make_unique<StatisticsListener>(
      [this](const StatisticsChange& change) { statistics_->Record(change); });
  form_->play.Listeners.Add(*statisticsListener_);
  if (!form_->FormCreate(options_.seed)) return false;

  window_ = std::make_unique<MainWindow>(*form_);
  aboutDlg_ = new TAboutDlg(window_.get(), seams_.totalMemory);
  firstStartDlg_ = new TFirstStartDlg(window_.get());
  QObject::connect(window_.get(), &MainWindow::aboutRequested, window_.get(), [this] { mbAboutClick(); });
  QObject::connect(window_.get(), &MainWindow::helpRequested, window_.get(), [this] { mbGetHelpClick(); });
  QObject::connect(window_.get(), &MainWindow::statisticsRequested, window_.get(),
                   [this] { mnStatisticsClick(); });
  return true;
}

void Program::Show() {
  if (!window_) return;
  window_->show();
  if (shown_) return;
  shown_ = true;
  // Queued, so the window is on the screen before the introduction covers it.
  QTimer::singleShot(0, window_.get(), [this] { FormShow(); });
}

void Program::FormShow() {
  FormShowSteps steps;
  steps.message = [this](const std::string& text) { Message(text); };
  steps.introduction = [this] { Exec(*firstStartDlg_); };
  // The window follows through the form's OnChanged.
  steps.startMatch = [this] { form_->mnStartClick(); };
  vesk::FormShow(*seams_.store, steps);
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
    hooks.reset = [this] { return statistics_->Reset(); };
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
  return QApplication::exec();
}

}  // namespace vesk
