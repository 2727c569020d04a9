#pragma once
// Where the statistics are kept: the group [Statistics] of the settings file.
// Every change is made under the file's lock on the figures as they stand in
// the file then, so two copies of the program playing at once both count.
// Figures that did not read cleanly are never written over, save by Reset;
// a file that did not read cleanly is not written at all.
#include <string>

#include "rules/statistics.h"
#include "settings/settings_store.h"

namespace vesk {

// What the player has won and lost; a run is positive when won in a row and
// negative when lost in a row, so it may be as long either way.
inline constexpr SettingKey StatisticsWonKey{"Statistics", "Won", 0, INT32_MAX, 0};
inline constexpr SettingKey StatisticsLostKey{"Statistics", "Lost", 0, INT32_MAX, 0};
inline constexpr SettingKey StatisticsUnfinishedKey{"Statistics", "Unfinished", 0, INT32_MAX, 0};
inline constexpr SettingKey StatisticsDealsKey{"Statistics", "Deals", 0, INT32_MAX, 0};
inline constexpr SettingKey StatisticsPlayerWindowsKey{"Statistics", "PlayerWindows", 0, INT32_MAX, 0};
inline constexpr SettingKey StatisticsComputerWindowsKey{"Statistics", "ComputerWindows", 0, INT32_MAX, 0};
inline constexpr SettingKey StatisticsRunKey{"Statistics", "Run", -INT32_MAX, INT32_MAX, 0};
inline constexpr SettingKey StatisticsBestRunKey{"Statistics", "BestRun", 0, INT32_MAX, 0};
inline constexpr SettingKey StatisticsWorstRunKey{"Statistics", "WorstRun", 0, INT32_MAX, 0};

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
