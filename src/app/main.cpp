// SPDX-License-Identifier: GPL-3.0-or-later
#include <fcntl.h>
#include <unistd.h>

#include <QApplication>
#include <QByteArray>
#include <QString>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "ui/application.h"
#include "ui/command_line.h"
#include "ui/language.h"
#include "ui/start_up.h"

namespace {

// What is said before the application exists, in the desktop's language.
vesk::Translate said;

std::string Told(const char* english, const std::vector<std::string>& parts = {}) {
  return vesk::Filled(said ? said(english) : std::string(english), parts);
}

// Why the trace could not be written, found without creating, emptying or
// changing the file: empty when it can be.
std::string TraceProblem(const std::string& path) {
  // No O_CREAT, no O_TRUNC: opening changes nothing. Non-blocking, so a pipe
  // with no reader yet does not hold up the start.
  const int fd = ::open(path.c_str(), O_WRONLY | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
  if (fd >= 0) {
    ::close(fd);
    return {};
  }
  if (errno == ENXIO) return {};  // a pipe whose reader comes later
  if (errno != ENOENT) return std::strerror(errno);
  std::filesystem::path folder = std::filesystem::path(path).parent_path();
  if (folder.empty()) folder = ".";
  if (::access(folder.c_str(), W_OK | X_OK) != 0) return std::strerror(errno);
  return {};
}

int TraceRefused(const std::string& path, const std::string& why) {
  std::fprintf(stderr, "vesk: %s\n",
               Told(VESK_TRANSLATE_NOOP("CommandLine", "cannot write the trace to '%1': %2"), {path, why}).c_str());
  return 2;
}

int NoWindow(const std::string& why) {
  std::fprintf(stderr, "vesk: %s\n", Told(VESK_TRANSLATE_NOOP("CommandLine", "cannot open a window: %1"), {why}).c_str());
  return 2;
}

// What the window system said first while Qt looked for a display: the
// reason given when no window can be made. The plugin loader's own line only
// says that a plugin failed, so it is the reason only when nothing said why;
// Wayland's plugin says why without a category ("Failed to create wl_display").
QByteArray platformReason;
QByteArray loaderVerdict;
std::vector<QByteArray> heldBack;  // said while opening, shown once a window can be made

void WhileOpening(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  if (type == QtFatalMsg) {
    // Qt's own reasons as Qt gives them.
    const std::string reason =
        !platformReason.isEmpty() ? platformReason.toStdString()
        : !loaderVerdict.isEmpty() ? loaderVerdict.toStdString()
                                   : Told(VESK_TRANSLATE_NOOP("CommandLine", "no window system could be reached"));
    NoWindow(reason);
    std::fflush(stderr);
    ::_exit(2);
  }
  const bool platform = context.category && std::strncmp(context.category, "qt.qpa", 6) == 0;
  if (platform && std::strcmp(context.category, "qt.qpa.plugin") == 0) {
    if (loaderVerdict.isEmpty()) loaderVerdict = message.toLocal8Bit();
  } else if ((platform || type == QtCriticalMsg) && platformReason.isEmpty()) {
    platformReason = message.toLocal8Bit();
  }
  const bool named = context.category && std::strcmp(context.category, "default") != 0;
  heldBack.push_back((named ? QByteArray(context.category) + ": " : QByteArray()) + message.toLocal8Bit());
}

// Without a platform chosen by hand, Qt needs a display named in the
// environment; saying so plainly beats Qt's advice to reinstall.
std::string MissingDisplay() {
  if (!qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) return {};
  if (!qEnvironmentVariableIsEmpty("DISPLAY") || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")) return {};
  return Told(VESK_TRANSLATE_NOOP("CommandLine", "no display (DISPLAY is not set)"));
}

}  // namespace

int main(int argc, char** argv) {
  // The command line is read before Qt starts, so --help and mistakes need no
  // display; they are said in the desktop's language all the same.
  const vesk::EarlyTranslation early(vesk::DesktopLanguages());
  said = early.In("CommandLine");
  const vesk::CommandLine cl = vesk::ParseCommandLine(std::vector<std::string>(argv + 1, argv + argc), said);
  std::fputs(cl.out.c_str(), stdout);
  std::fputs(cl.err.c_str(), stderr);
  if (!cl.run) return cl.exitStatus;

  // A trace that cannot be written is said at once, before any window opens;
  // the file itself is made only once a window can be.
  const std::string& tracePath = cl.options.trace;
  if (!tracePath.empty())
    if (const std::string why = TraceProblem(tracePath); !why.empty()) return TraceRefused(tracePath, why);
  if (const std::string why = MissingDisplay(); !why.empty()) return NoWindow(why);

  const QtMessageHandler usual = qInstallMessageHandler(WhileOpening);
  QApplication app(argc, argv);
  qInstallMessageHandler(usual);
  for (const QByteArray& said : heldBack) std::fprintf(stderr, "%s\n", said.constData());

  std::ofstream trace;
  vesk::StartUpSeams seams;
  if (!tracePath.empty()) {
    trace.open(tracePath, std::ios::out | std::ios::trunc | std::ios::binary);
    if (!trace) return TraceRefused(tracePath, std::strerror(errno));
    seams.trace = &trace;
  }

  vesk::ConfigureApplication(app);
  return vesk::RunVesk(cl.options, std::move(seams));
}
