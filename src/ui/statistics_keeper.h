// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where the statistics are kept: the group [Statistics] of the settings file,
// or another group with the same keys (the honest computer's matches).
// Every change is queued on the settings writer and made under the file's
// lock on the figures as they stand in the file then, so two copies of the
// program playing at once both count; a change the file could not take is
// kept and made later, on the figures as they stand then. Figures that did
// not read cleanly are never written over, save by Reset; a file that did not
// read cleanly is not written at all.
#include <cstdint>
#include <functional>
#include <future>
#include <string>
#include <string_view>
#include <utility>

#include "rules/statistics.h"
#include "settings/settings_store.h"
#include "settings/settings_writer.h"

namespace vesk {

inline constexpr const char* StandardStatisticsGroup = "Statistics";
inline constexpr const char* HonestStatisticsGroup = "Statistics Honest";

// Where a figure is kept in the settings file; a missing one reads as 0.
constexpr SettingKey StatisticsKey(const StatisticsFigure& f, std::string_view group = StandardStatisticsGroup) {
  return SettingKey{group, f.name, f.least, INT32_MAX, 0};
}

// The figures of a group in a snapshot of the settings file; a missing value is 0.
StatisticsReading ReadStatistics(const SettingsSnapshot& snapshot,
                                 std::string_view group = StandardStatisticsGroup);

class StatisticsKeeper {
 public:
  // Told on the writer's thread each time a change could not be written, with why.
  using KeptFn = std::function<void(const std::string& why)>;
  // The writer must outlive the keeper.
  explicit StatisticsKeeper(SettingsWriter& writer, KeptFn kept = {},
                            std::string_view group = StandardStatisticsGroup)
      : writer_(writer), kept_(std::move(kept)), group_(group) {}

  // The figures as the file holds them now, with what is wrong with them, if
  // anything, and whether changes are still waiting to be written.
  StatisticsReading Read() const;
  // Counts one change; play goes on whatever becomes of it.
  void Record(const StatisticsChange& change);
  // Every figure back to 0, damaged ones too, after what was counted before.
  // Its outcome once tried: "" when done or kept to be done later, else why
  // it was refused; tried is told then too, on the writer's thread.
  std::shared_future<std::string> Reset(std::function<void()> tried = {});

 private:
  void Queue(SettingsStore::Change change, SettingsWriter::Done done = {});

  SettingsWriter& writer_;
  KeptFn kept_;
  std::string group_;
};

}  // namespace vesk
