#pragma once
// The program as a player starts it on one of the test screens, with its
// settings in a private file, message boxes recorded and its trace kept.
#include <gtest/gtest.h>

#include <QFile>
#include <QGuiApplication>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>

#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "card_art/card_art.h"
#include "table/tmainform.h"
#include "ui/main_window.h"
#include "ui/start_up.h"
#include "support/settled.h"

namespace vesk::test {

inline QScreen* Screen(const char* name) {
  for (QScreen* s : QGuiApplication::screens())
    if (s->name() == QLatin1String(name)) return s;
  ADD_FAILURE() << "no screen " << name;
  return QGuiApplication::primaryScreen();
}

struct Started {
  QTemporaryDir dir;
  std::ostringstream trace;
  std::vector<std::string> messages;
  std::vector<std::string> dialogs;  // titles of the dialogs opened modally
  std::vector<int> picturesAt;       // the ratio of every picture asked for
  std::unique_ptr<Program> program;

  explicit Started(const char* screen = "big", const QByteArray& settings = {}, uint64_t seed = 5) {
    const QString path = dir.filePath("Vesk.conf");
    if (!settings.isEmpty()) {
      QFile f(path);
      f.open(QIODevice::WriteOnly);
      f.write(settings);
    }
    StartUpSeams seams;
    seams.loadPicture = [this](const std::string& name, int dpr) {
      picturesAt.push_back(dpr);
      return PaintPicture(name, dpr);
    };
    seams.messageBox = [this](const std::string& m) { messages.push_back(m); };
    seams.execDialog = [this](QDialog& d) { dialogs.push_back(d.windowTitle().toStdString()); };
    seams.store = std::make_unique<SettingsStore>(path.toStdString());
    seams.totalMemory = [] { return std::optional<uint64_t>(1 << 30); };
    seams.trace = &trace;
    program = std::make_unique<Program>(Options{seed}, std::move(seams));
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
  MainWindow& Window() { return *program->Window(); }
  TMainForm& Form() { return program->Form(); }
  QByteArray Settings() const {
    Settle();
    QFile f(dir.filePath("Vesk.conf"));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
  }
};

}  // namespace vesk::test
