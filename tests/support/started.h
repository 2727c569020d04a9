// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The program as the tests start it: its outside answered here, its settings
// in a private file, message boxes and modal dialogs recorded instead of shown.
#include <gtest/gtest.h>

#include <QDialog>
#include <QDir>
#include <QFileInfo>
#include <QFile>
#include <QGuiApplication>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>

#include <functional>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "card_art/card_art.h"
#include "table/tmainform.h"
#include "ui/main_window.h"
#include "support/settled.h"
#include "ui/start_up.h"

namespace vesk::test {

// Made, not yet created: settings, when given, are the file's bytes at the
// start; seams fills in what the test answers besides.
struct TestProgram {
  QTemporaryDir dir;
  std::vector<std::string> messages;
  std::vector<std::string> dialogs;        // titles of the dialogs opened modally
  std::function<void(QDialog&)> onDialog;  // told of each of them too
  std::unique_ptr<Program> program;

  // file: where the settings go, in the test's folder.
  explicit TestProgram(const QByteArray& settings = {}, Options options = {}, StartUpSeams seams = {},
                       const QString& name = QStringLiteral("Vesk.conf"))
      : file(name) {
    const QString path = dir.filePath(file);
    if (!settings.isEmpty()) {
      QDir().mkpath(QFileInfo(path).absolutePath());
      QFile f(path);
      f.open(QIODevice::WriteOnly);
      f.write(settings);
    }
    seams.messageBox = [this](const std::string& m) { messages.push_back(m); };
    seams.execDialog = [this](QDialog& d) {
      dialogs.push_back(d.windowTitle().toStdString());
      if (onDialog) onDialog(d);
    };
    if (!seams.store) seams.store = std::make_unique<SettingsStore>(path.toStdString());
    if (!seams.totalMemory) seams.totalMemory = [] { return std::optional<uint64_t>(1 << 30); };
    program = std::make_unique<Program>(std::move(options), std::move(seams));
  }
  MainWindow& Window() { return *program->Window(); }
  TMainForm& Form() { return program->Form(); }
  std::string Path() const { return dir.filePath(file).toStdString(); }
  QByteArray Settings() const {
    QFile f(dir.filePath(file));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
  }
  const QString file;
};

inline QScreen* Screen(const char* name) {
  for (QScreen* s : QGuiApplication::screens())
    if (s->name() == QLatin1String(name)) return s;
  ADD_FAILURE() << "no screen " << name;
  return QGuiApplication::primaryScreen();
}

// What a started program records besides: made before the program is.
struct StartedRecords {
  std::ostringstream trace;
  std::vector<int> picturesAt;  // the ratio of every picture asked for
};

// Created and shown on one of the test screens, the first deal dealt, its
// trace kept and the ratio of every picture recorded.
struct Started : StartedRecords, TestProgram {
  explicit Started(const char* screen = "big", const QByteArray& settings = {}, uint64_t seed = 5)
      : TestProgram(settings, Options{seed}, Seams()) {
    if (!program->Create()) {
      ADD_FAILURE() << "the window could not be made";
      return;
    }
    Window().setScreen(Screen(screen));
    Window().move(Screen(screen)->availableGeometry().topLeft());
    program->Show();
    EXPECT_EQ(Window().screen(), Screen(screen));
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&Window()));
    QCoreApplication::processEvents();  // the first show
    Settle();                           // its deal, once the counter is stepped
  }
  // What the program wrote and told has landed.
  void Settle() const { test::Settle(*program); }
  QByteArray Settings() const {
    Settle();
    return TestProgram::Settings();
  }

 private:
  StartUpSeams Seams() {
    StartUpSeams seams;
    seams.loadPicture = [this](const std::string& name, int dpr) {
      picturesAt.push_back(dpr);
      return PaintPicture(name, dpr);
    };
    seams.trace = &trace;
    return seams;
  }
};

}  // namespace vesk::test
