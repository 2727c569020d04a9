// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Settings files in a private folder, for the store's tests: some keys, and
// the fixture that writes and reads the files as a person would.
#include <fcntl.h>
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <cstdint>
#include <string>

#include "settings/settings_store.h"

namespace vesk::test {

inline constexpr SettingKey StartCountKey{"", "StartCount", INT32_MIN, INT32_MAX, std::nullopt};
inline constexpr SettingKey Won{"Statistics", "Won", 0, INT32_MAX, 0};
inline constexpr SettingKey HonestWon{"Statistics Honest", "Won", 0, INT32_MAX, 0};
inline constexpr SettingKey Lost{"Statistics", "Lost", 0, INT32_MAX, 0};
inline constexpr SettingKey RunKey{"Statistics", "Run", INT32_MIN, INT32_MAX, 0};

// Takes byte 1 of the lock file, as another copy does while it writes; -1 when it cannot.
inline int HoldLock(const std::string& lockPath) {
  const int fd = open(lockPath.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
  struct flock range {};
  range.l_type = F_WRLCK;
  range.l_whence = SEEK_SET;
  range.l_start = 1;
  range.l_len = 1;
  if (fd < 0 || fcntl(fd, F_OFD_SETLK, &range) != 0) return -1;
  return fd;
}

class SettingsFiles : public ::testing::Test {
 protected:
  std::string Path(const char* name = "Vesk.conf") const { return dir.filePath(QString::fromUtf8(name)).toStdString(); }
  static void Put(const std::string& path, const QByteArray& bytes) {
    QDir().mkpath(QFileInfo(QString::fromStdString(path)).absolutePath());
    QFile f(QString::fromStdString(path));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
  }
  // Empty when there is no such file.
  static QByteArray Get(const std::string& path) {
    QFile f(QString::fromStdString(path));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
  }
  // Adds one to StartCount; a missing value counts as 0. What went wrong, in English.
  static std::string Step(const SettingsStore& store) {
    return store
        .Update([](const SettingsSnapshot& now, SettingChanges& changes) {
          const SettingValue v = now.Get(StartCountKey);
          if (!v.problem.empty()) return v.problem;
          changes.Set(StartCountKey, v.value.value_or(0) + 1);
          return SettingsProblem();
        })
        .Text();
  }
  QTemporaryDir dir;
};

}  // namespace vesk::test
