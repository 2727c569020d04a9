#pragma once
// Where the statistics are kept: the group [Statistics] of the settings file.
// Every change is made under the file's lock on the figures as they stand in
// the file then, so two copies of the program playing at once both count.
// Figures that did not read cleanly are never written over, save by Reset;
// a file that did not read cleanly is not written at all.
#include <string>

#include "rules/statistics.h"
#include "table/settings_store.h"
#include "ui/statistics_dlg.h"

namespace vesk {

// The figures in a snapshot of the settings file; a missing value is 0.
StatisticsReading ReadStatistics(const SettingsSnapshot& snapshot);

class StatisticsKeeper {
 public:
  // The store must outlive the keeper.
  explicit StatisticsKeeper(const SettingsStore& store) : store_(store) {}

  // The figures as they stand now, with what is wrong with them, if anything.
  StatisticsReading Read() const;
  // Counts one change. "" when it was written, else why it was not; play
  // goes on either way, and the dialog tells the player.
  std::string Record(const StatisticsChange& change);
  // Every figure back to 0, damaged ones too. "" or why it could not be done.
  std::string Reset();

 private:
  const SettingsStore& store_;
  std::string lastFailure_;  // of the last Record; cleared by one that works
};

}  // namespace vesk
