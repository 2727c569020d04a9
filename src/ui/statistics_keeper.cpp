// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/statistics_keeper.h"

#include <QCoreApplication>
#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

#include "ui/settings_text.h"

namespace vesk {

namespace {

// Reads one group of statistics out of a settings snapshot and queues changes to it on the
// settings writer. ReadStatistics turns a snapshot into figures plus a text for the player, and
// Read adds word of changes still waiting to be written. Record and Reset both go through Queue,
// which passes the writer's outcome on. The queued functions hold copies of what they need and not
// the keeper itself, since the writer may still run them after the keeper is gone.
std::string NotCounted() {
  return QCoreApplication::translate("Statistics", "Nothing more is counted until you reset the statistics.")
      .toStdString();
}
// A file that did not read cleanly is never written, a reset included.
std::string FileNotCounted() {
  return QCoreApplication::translate("Statistics",
                                     "Nothing more is counted until the settings file is mended or removed.")
      .toStdString();
}

// How the writer names these changes for the player.
const char* const KeptName = QT_TRANSLATE_NOOP("Messages", "the statistics");

// Sets the whole group, not just the figures that changed, so s must be complete: a figure left at
// its default would replace the stored one.
void SetAll(std::string_view group, const Statistics& s, SettingChanges& changes) {
  for (const StatisticsFigure& f : StatisticsFigures) changes.Set(StatisticsKey(f, group), s.*f.member);
}

// The file's problem, else the first figure's: none when every figure reads.
SettingsProblem FirstProblem(const SettingsSnapshot& snapshot, std::string_view group) {
  if (!snapshot.Problem().empty()) return snapshot.Problem();
  for (const StatisticsFigure& f : StatisticsFigures)
    if (SettingValue v = snapshot.Get(StatisticsKey(f, group)); !v.problem.empty()) return v.problem;
  return {};
}

}  // namespace

StatisticsReading ReadStatistics(const SettingsSnapshot& snapshot, std::string_view group) {
  StatisticsReading r;
  if (!snapshot.Problem().empty()) {
    // With the file itself at fault no figure can be believed, so all are listed and none is
    // looked up.
    for (const StatisticsFigure& f : StatisticsFigures) r.unreadable.emplace_back(f.name);
    r.problem = SettingsText(snapshot.Problem()) + "\n" + FileNotCounted();
    return r;
  }
  std::string problems;
  for (const StatisticsFigure& f : StatisticsFigures) {
    const SettingValue v = snapshot.Get(StatisticsKey(f, group));
    if (!v.problem.empty()) {
      r.unreadable.emplace_back(f.name);
      problems += SettingsText(v.problem) + "\n";
      // One bad figure does not hide the others: two bad ones give two lines of problems, then the
      // closing sentence, while the rest are still read.
      continue;
    }
    // A figure that was never stored is no problem and counts as 0.
    r.figures.*f.member = static_cast<int32_t>(v.value.value_or(0));
  }
  if (!problems.empty()) r.problem = problems + NotCounted();
  return r;
}

StatisticsReading StatisticsKeeper::Read() const {
  StatisticsReading r = ReadStatistics(writer_.Store().Read(), group_);
  if (!r.problem.empty()) return r;
  const std::vector<std::string> left = writer_.Unwritten();
  const SettingsProblem failure = writer_.LastFailure();
  // A failure alone may concern another setting, so the statistics must also be among what is
  // left. Keepers sharing a writer share this name too, so both then give the same text.
  if (!failure.empty() && std::find(left.begin(), left.end(), KeptName) != left.end())
    r.problem = QCoreApplication::translate("Statistics",
                                            "Changes to the statistics could not be written yet: they are kept, "
                                            "and written as soon as the settings file can be written.")
                    .toStdString() +
                "\n" + SettingsText(failure);
  return r;
}

void StatisticsKeeper::Queue(SettingsStore::Change change, SettingsWriter::Done done) {
  writer_.Queue(KeptName, std::move(change),
                [kept = kept_, done = std::move(done)](SettingsWriter::Outcome outcome, const SettingsProblem& why) {
                  if (outcome == SettingsWriter::Outcome::Kept && kept) kept(SettingsText(why));
                  if (done) done(outcome, why);
                });
}

void StatisticsKeeper::Record(const StatisticsChange& change) {
  // Refused only when the figures do not read: the dialog tells that already.
  Queue([change, group = group_](const SettingsSnapshot& now, SettingChanges& changes) {
    // One unreadable figure refuses the whole change, as ReadStatistics leaves it at its default
    // and SetAll would write that over it.
    if (SettingsProblem problem = FirstProblem(now, group); !problem.empty()) return problem;
    // Worked out from the snapshot handed in when the change runs, not from an earlier reading, so
    // what was written in between is not lost.
    SetAll(group, Applied(ReadStatistics(now, group).figures, change), changes);
    return SettingsProblem();
  });
}

// The future gets its text from the first try: empty when the reset was done or kept for later,
// the reason when it was refused.
std::shared_future<std::string> StatisticsKeeper::Reset(std::function<void()> tried) {
  struct Told {
    std::promise<std::string> promise;
    bool told = false;  // by the first try: a kept reset is done later all the same
  };
  // Shared because a std::function must be copyable and a promise is not.
  auto told = std::make_shared<Told>();
  std::shared_future<std::string> outcome = told->promise.get_future().share();
  Queue(
      [group = group_](const SettingsSnapshot&, SettingChanges& changes) {
        // The snapshot is not looked at, so a single unreadable figure does not stop a reset. Only
        // this keeper's group is set.
        SetAll(group, Statistics{}, changes);
        return SettingsProblem();
      },
      [told, tried = std::move(tried)](SettingsWriter::Outcome o, const SettingsProblem& why) {
        // A kept reset reports again later, and setting a promise twice throws.
        if (told->told) return;
        told->told = true;
        told->promise.set_value(o == SettingsWriter::Outcome::Refused ? SettingsText(why) : std::string());
        // Called after the promise is set, so that the future is ready by then.
        if (tried) tried();
      });
  return outcome;
}

}  // namespace vesk
