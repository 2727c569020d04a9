// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A settings file of its own for a test, in a folder that goes with it, and
// the program's seams set to use it.
#include <QByteArray>
#include <QFile>
#include <QString>
#include <QTemporaryDir>
#include <memory>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "ui/start_up.h"

namespace vesk::test {

class SettingsFile {
 public:
  std::string Path() const { return dir_.filePath(QStringLiteral("Vesk.conf")).toStdString(); }
  void Put(const QByteArray& bytes) const {
    QFile f(QString::fromStdString(Path()));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
  }
  QByteArray Get() const {
    QFile f(QString::fromStdString(Path()));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
  }

 private:
  QTemporaryDir dir_;
};

// Messages go to message; dialogs return at once; the screen is at ratio 1.
inline StartUpSeams SeamsOn(const SettingsFile& file, MessageFn message) {
  StartUpSeams seams;
  seams.messageBox = std::move(message);
  seams.execDialog = [](QDialog&) {};
  seams.store = std::make_unique<SettingsStore>(file.Path());
  seams.totalMemory = [] { return std::optional<uint64_t>(1 << 30); };
  seams.dpr = 1;
  return seams;
}

}  // namespace vesk::test
