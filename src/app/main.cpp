#include <QApplication>
#include <cstdio>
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

  QApplication app(argc, argv);
  vesk::ConfigureApplication(app);
  return vesk::RunVesk(cl.options);
}
