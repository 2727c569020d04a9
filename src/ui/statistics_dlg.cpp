// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/statistics_dlg.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

#include "ui/dialog_layout.h"
#include "ui/title_bar.h"

namespace vesk {

namespace {

// Builds a two-column table of match statistics, one column for each opponent, and fills its
// labels from what the read hooks return. The constructor makes the labels once; Refresh then
// fetches both readings, has ShowFigures turn them into text through the small formatting
// functions, and fits the dialog's size to the result. That happens at construction, on each show
// and after a confirmed reset. Reading and resetting go through hooks_, as do the question and the
// message where those hooks are given. The dash below stands for a value with no meaning yet, such
// as a share of no matches.
const QString None = QStringLiteral("\u2014");
// The least width, not the final one: Refresh goes wider when captions and figures need it.
constexpr int DialogWidth = 360;

// A ratio in tenths, halves rounded up, without going through floating point.
QString Tenths(int64_t part, int64_t whole) {
  // Adding whole before dividing by whole * 2 does the rounding: 5 won of 8 arrives as 500 and 8,
  // and 10008 / 16 gives 625, shown as 62.5. The caller must pass a whole above 0, since it is the
  // divisor.
  const int64_t tenths = (part * 20 + whole) / (whole * 2);
  return QString::number(tenths / 10) + QLatin1Char('.') + QString::number(tenths % 10);
}

bool AskYesNo(QWidget* parent, const QString& question) {
  QMessageBox box(QMessageBox::Question, StatisticsDialog::tr("Reset statistics"), question,
                  QMessageBox::Yes | QMessageBox::No, parent);
  // Enter pressed at once must not wipe the figures, so it answers No.
  box.setDefaultButton(QMessageBox::No);
  TitleBar::PutWhereNeeded(box);
  return box.exec() == QMessageBox::Yes;
}

using Member = int32_t Statistics::*;

// Looks m up by its figure's name, as that is how a reading lists what it could not read.
bool Unreadable(const std::vector<std::string>& names, Member m) {
  return std::find(names.begin(), names.end(), FigureOf(m).name) != names.end();
}

}  // namespace

QString ShareWonText(int32_t won, int32_t lost) {
  // Widened before the addition, as the sum of two int32_t counts may not fit in one.
  const int64_t played = int64_t{won} + lost;
  if (played <= 0) return None;
  return Tenths(int64_t{won} * 100, played) + QLatin1Char('%');
}

QString RunText(int32_t run) {
  if (run > 0) return StatisticsDialog::tr("%1 won in a row").arg(run);
  // Negated in 64 bits, because the lowest int32_t has no positive counterpart in its own type.
  if (run < 0) return StatisticsDialog::tr("%1 lost in a row").arg(-int64_t{run});
  return None;
}

QString WindowsText(int32_t windows, int32_t finished) {
  // No average of nothing: windows of unfinished matches alone are only a count.
  if (finished <= 0)
    return windows == 0 ? QStringLiteral("0") : StatisticsDialog::tr("%1 (no match finished yet)").arg(windows);
  // For 14 windows over 6 finished matches, Tenths works out (280 + 6) / 12 = 23, so the text says
  // 2.3 per finished match.
  return StatisticsDialog::tr("%1 (%2 per finished match)").arg(QString::number(windows), Tenths(windows, finished));
}

StatisticsDialog::StatisticsDialog(Hooks hooks, QWidget* parent)
    : QDialog(parent), hooks_(std::move(hooks)) {
  setWindowTitle(tr("Statistics"));
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                 Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
  setModal(true);
  setFont(DialogFont());

  auto* grid = new QGridLayout;
  grid->setHorizontalSpacing(16);
  grid->setVerticalSpacing(4);
  int row = 0;
  const QString opponents[] = {tr("Standard"), tr("Honest")};
  for (int c = 0; c < 2; ++c) {
    auto* head = new QLabel(opponents[c], this);
    head->setFont(DialogFont(0, true));
    grid->addWidget(head, row, 1 + c);
  }
  ++row;
  // A figure against each opponent, the honest one's into *honest.
  auto line = [&](const QString& caption, QLabel** honest, bool gapAbove = false) {
    // The gap is an empty row of its own, so row moves on twice for such a line.
    if (gapAbove) grid->setRowMinimumHeight(row++, 6);
    grid->addWidget(new QLabel(caption, this), row, 0);
    QLabel* values[2];
    for (int c = 0; c < 2; ++c) {
      values[c] = new QLabel(this);
      values[c]->setFont(DialogFont(0, true));
      grid->addWidget(values[c], row, 1 + c);
    }
    ++row;
    *honest = values[1];
    return values[0];
  };
  auto figure = [&](Member m, QLabel** honest, bool gapAbove = false) {
    return line(tr(FigureOf(m).label), honest, gapAbove);
  };
  // Played and Share are worked out from Won and Lost and have no figure of their own, so their
  // captions are given here instead of being looked up with FigureOf.
  Played = line(tr("Matches played:"), &Honest.Played);
  Won = figure(&Statistics::Won, &Honest.Won);
  Lost = figure(&Statistics::Lost, &Honest.Lost);
  Share = line(tr("Share won:"), &Honest.Share);
  Run = figure(&Statistics::Run, &Honest.Run, true);
  BestRun = figure(&Statistics::BestRun, &Honest.BestRun);
  WorstRun = figure(&Statistics::WorstRun, &Honest.WorstRun);
  Deals = figure(&Statistics::Deals, &Honest.Deals, true);
  PlayerWindows = figure(&Statistics::PlayerWindows, &Honest.PlayerWindows);
  ComputerWindows = figure(&Statistics::ComputerWindows, &Honest.ComputerWindows);
  Unfinished = figure(&Statistics::Unfinished, &Honest.Unfinished, true);
  grid->setColumnStretch(1, 1);
  grid->setColumnStretch(2, 1);

  Note = new QLabel(tr("A match left by \"New deal\" or by closing the window once a trick "
                       "of it has been taken, and before it is decided, is unfinished: it "
                       "counts neither as won nor as lost, and it neither breaks nor extends "
                       "a run. A match left before its first trick is not counted."),
                    this);
  Note->setWordWrap(true);
  Problem = new QLabel(this);
  Problem->setWordWrap(true);
  Problem->setTextInteractionFlags(Qt::TextSelectableByMouse);
  Problem->setFont(DialogFont(0, true));
  Problem->hide();

  ResetBtn = new QPushButton(tr("Reset"), this);
  CloseBtn = new QPushButton(tr("Close"), this);
  // 75 wide as designed, wider where a translation needs it.
  for (QPushButton* b : {ResetBtn, CloseBtn})
    b->setFixedSize(std::max(75, b->fontMetrics().horizontalAdvance(b->text()) + 16), 25);
  // An auto-default button takes over Enter while it has the focus; with that off, Enter stays
  // with Close.
  ResetBtn->setAutoDefault(false);
  CloseBtn->setDefault(true);
  connect(ResetBtn, &QPushButton::clicked, this, &StatisticsDialog::ResetClicked);
  connect(CloseBtn, &QPushButton::clicked, this, &QDialog::accept);

  auto* buttons = new QHBoxLayout;
  buttons->addWidget(ResetBtn);
  buttons->addStretch(1);
  buttons->addWidget(CloseBtn);

  auto* all = new QVBoxLayout(this);
  all->setContentsMargins(16, 12, 16, 10);
  all->setSpacing(10);
  all->addLayout(grid);
  all->addWidget(Note);
  all->addWidget(Problem);
  all->addLayout(buttons);
  // Must come after all labels and the layout are in place, since it writes into them and measures
  // the result.
  Refresh();
  TitleBar::PutWhereNeeded(*this);
}

namespace {

// Fills one column from one reading. Each text is built first, even from a figure that was not
// read, and then dropped for a question mark if a figure it rests on is unreadable. An unreadable
// Lost therefore also hides Played, Share and both window lines.
void ShowFigures(const StatisticsDialog::Column& c, const StatisticsReading& r) {
  const Statistics& s = r.figures;
  const auto& bad = r.unreadable;
  // "?" where a figure the text is made from could not be read.
  auto shown = [&](std::initializer_list<Member> from, const QString& text) {
    for (const Member m : from)
      if (Unreadable(bad, m)) return QStringLiteral("?");
    return text;
  };
  using S = Statistics;
  const int64_t played = int64_t{s.Won} + s.Lost;
  // WindowsText takes an int32_t, and two counts of 2000000000 would add up to more than that
  // holds, so the divisor stops at INT32_MAX.
  const int32_t finished = static_cast<int32_t>(std::min<int64_t>(played, INT32_MAX));
  c.Played->setText(shown({&S::Won, &S::Lost}, QString::number(played)));
  c.Won->setText(shown({&S::Won}, QString::number(s.Won)));
  c.Lost->setText(shown({&S::Lost}, QString::number(s.Lost)));
  c.Share->setText(shown({&S::Won, &S::Lost}, ShareWonText(s.Won, s.Lost)));
  c.Run->setText(shown({&S::Run}, RunText(s.Run)));
  c.BestRun->setText(shown({&S::BestRun}, QString::number(s.BestRun)));
  c.WorstRun->setText(shown({&S::WorstRun}, QString::number(s.WorstRun)));
  c.Deals->setText(shown({&S::Deals}, QString::number(s.Deals)));
  c.PlayerWindows->setText(
      shown({&S::PlayerWindows, &S::Won, &S::Lost}, WindowsText(s.PlayerWindows, finished)));
  c.ComputerWindows->setText(
      shown({&S::ComputerWindows, &S::Won, &S::Lost}, WindowsText(s.ComputerWindows, finished)));
  c.Unfinished->setText(shown({&S::Unfinished}, QString::number(s.Unfinished)));
}

}  // namespace

void StatisticsDialog::Refresh() {
  const StatisticsReading r = hooks_.read ? hooks_.read() : StatisticsReading{};
  const StatisticsReading h = hooks_.readHonest ? hooks_.readHonest() : StatisticsReading{};
  // The labels are matched to Column's members by position alone. All are QLabel pointers, so a
  // changed order would still compile and put figures beside the wrong captions.
  ShowFigures({Played, Won, Lost, Share, Run, BestRun, WorstRun, Deals, PlayerWindows, ComputerWindows,
               Unfinished},
              r);
  ShowFigures(Honest, h);
  // A damaged file reads the same for both groups: told once.
  std::string problem = r.problem;
  // The honest reading's problem is added only when it differs, under its own heading, and after a
  // blank line only if another problem stands before it.
  if (!h.problem.empty() && h.problem != r.problem)
    problem += (problem.empty() ? "" : "\n\n") +
               tr("Against the honest computer: %1").arg(QString::fromStdString(h.problem)).toStdString();

  if (problem.empty()) {
    // A hidden label takes no room in the layout, so this has to be settled before the size is
    // measured below.
    Problem->hide();
    Problem->clear();
  } else {
    Problem->setText(QString::fromStdString(problem));
    Problem->show();
  }
  // As wide as the longest caption and figure side by side need, and no
  // narrower than the note reads well in; the note and a problem wrap within
  // it, and the height follows.
  const int width = std::max(DialogWidth, layout()->minimumSize().width());
  setFixedSize(width, layout()->totalHeightForWidth(width));
}

void StatisticsDialog::ResetClicked() {
  const QString question = tr(ResetQuestion);
  const bool yes = hooks_.confirm ? hooks_.confirm(this, question) : AskYesNo(this, question);
  if (!yes) return;
  // An empty text means success, and so does a missing hook.
  const std::string failure = hooks_.reset ? hooks_.reset() : std::string();
  if (!failure.empty()) {
    const std::string text =
        tr("The statistics could not be reset.\n\n%1\n\nThey are as they were.").arg(QString::fromStdString(failure)).toStdString();
    if (hooks_.message)
      hooks_.message(text);
    else
      ShowMessageBox(this, text);
  }
  // Read again after a failure too, so the labels show what the hooks report now and not what was
  // assumed.
  Refresh();
}

void StatisticsDialog::showEvent(QShowEvent* e) {
  // Comes before the centring, because it may change the dialog's size and so where its middle
  // lies.
  Refresh();
  QDialog::showEvent(e);
  CentreOnScreen(*this);
  CloseBtn->setFocus(Qt::OtherFocusReason);
}

}  // namespace vesk
