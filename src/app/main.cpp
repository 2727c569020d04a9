#include <QApplication>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include "ui/application.h"
#include "ui/command_line.h"
#include "ui/start_up.h"

int main(int argc, char** argv) {
  // The command line is read before Qt starts, so --help and mistakes need no display.
  const vesk::CommandLine cl = vesk::ParseCommandLine(std::vector<std::string>(argv + 1, argv + argc));
  std::fputs(cl.out.c_str(), stdout);
  std::fputs(cl.err.c_str(), stderr);
  if (!cl.run) return cl.exitStatus;

  // A trace that cannot be written is said at once, before any window opens.
  std::ofstream trace;
  vesk::StartUpSeams seams;
  if (!cl.options.trace.empty()) {
    trace.open(cl.options.trace, std::ios::out | std::ios::trunc | std::ios::binary);
    if (!trace) {
      std::fprintf(stderr, "vesk: cannot write the trace to '%s': %s\n", cl.options.trace.c_str(),
                   std::strerror(errno));
      return 2;
    }
    seams.trace = &trace;
  }

  QApplication app(argc, argv);
  vesk::ConfigureApplication(app);
  return vesk::RunVesk(cl.options, std::move(seams));
}
