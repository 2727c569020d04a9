/*
 * Carries the match figures between settings snapshots and Statistics, with one table that reading
 * and writing both walk. Record reads, applies the change and sets the results within a single
 * store update, and gives up if the reading has a problem; Reset sets zeros without reading. A
 * failed write is remembered in lastFailure_, which Read reports as long as the figures themselves
 * read well.
 */
#include "ui/statistics_keeper.h"

#include <iterator>

namespace vesk {

namespace {

// Ties a settings key to the member it fills. The key is held by reference, so it must live as
// long as the table.
struct Figure {
  const SettingKey& key;
  int32_t Statistics::*member;
};

// A figure missing here would be neither read, written nor reset. The names of these keys are also
// what the dialog looks for to show "?".
const Figure Figures[] = {
    {StatisticsWonKey, &Statistics::Won},
    {StatisticsLostKey, &Statistics::Lost},
    {StatisticsUnfinishedKey, &Statistics::Unfinished},
    {StatisticsDealsKey, &Statistics::Deals},
    {StatisticsPlayerWindowsKey, &Statistics::PlayerWindows},
    {StatisticsComputerWindowsKey, &Statistics::ComputerWindows},
    {StatisticsRunKey, &Statistics::Run},
    {StatisticsBestRunKey, &Statistics::BestRun},
    {StatisticsWorstRunKey, &Statistics::WorstRun},
};

const char* const NotCounted = "Nothing more is counted until you reset the statistics.";
// A file that did not read cleanly is never written, a reset included.
const char* const FileNotCounted =
    "Nothing more is counted until the settings file is mended or removed.";

void SetAll(const Statistics& s, SettingChanges& changes) {
  for (const Figure& f : Figures) changes.Set(f.key, s.*f.member);
}

}  // namespace

StatisticsReading ReadStatistics(const SettingsSnapshot& snapshot) {
  StatisticsReading r;
  if (!snapshot.Problem().empty()) {
    // With the whole file in doubt every figure is named, so the dialog shows no number from it.
    for (const Figure& f : Figures) r.unreadable.emplace_back(f.key.name);
    r.problem = snapshot.Problem() + "\n" + FileNotCounted;
    return r;
  }
  std::string problems;
  for (const Figure& f : Figures) {
    // One bad value does not stop the others from being read; the problems gather one to a line,
    // with NotCounted after the last.
    const SettingValue v = snapshot.Get(f.key);
    if (!v.problem.empty()) {
      r.unreadable.emplace_back(f.key.name);
      problems += v.problem + "\n";
      continue;
    }
    r.figures.*f.member = static_cast<int32_t>(v.value.value_or(0));
  }
  if (!problems.empty()) r.problem = problems + NotCounted;
  return r;
}

StatisticsReading StatisticsKeeper::Read() const {
  StatisticsReading r = ReadStatistics(store_.Read());
  // Trouble with the figures themselves goes before an earlier failed write.
  if (r.problem.empty() && !lastFailure_.empty())
    r.problem = "The last change to the statistics could not be written.\n" + lastFailure_;
  return r;
}

std::string StatisticsKeeper::Record(const StatisticsChange& change) {
  // Set inside the callback, so that a refusal over unreadable figures can be told from a failed
  // write afterwards, when both are just text.
  bool damaged = false;
  const std::string failure = store_.Update([&](const SettingsSnapshot& now, SettingChanges& changes) {
    const StatisticsReading r = ReadStatistics(now);
    if (!r.problem.empty()) {
      damaged = true;
      return r.problem;
    }
    SetAll(Applied(r.figures, change), changes);
    return std::string();
  });
  // Damaged figures are the dialog's to tell already, not a failed write.
  lastFailure_ = damaged ? std::string() : failure;
  return failure;
}

std::string StatisticsKeeper::Reset() {
  // The snapshot is ignored on purpose: looking at damaged figures first would refuse the very
  // call meant to replace them.
  const std::string failure = store_.Update([](const SettingsSnapshot&, SettingChanges& changes) {
    SetAll(Statistics{}, changes);
    return std::string();
  });
  if (failure.empty()) lastFailure_.clear();
  return failure;
}

}  // namespace vesk
