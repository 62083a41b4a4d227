// Entry point of plenmar-view: the command-line modes.
#include <iostream>
#include <string>
#include <vector>

#include "app/command_line.h"
#include "headless_run.h"

int main(int argc, char** argv) {
  using plenmar::CommandLine;
  std::vector<std::string> args(argv + 1, argv + argc);
  const CommandLine cl = plenmar::ParseCommandLine(args);
  switch (cl.mode) {
    case CommandLine::Mode::Help:
      std::cout << plenmar::UsageText();
      return 0;
    case CommandLine::Mode::Version:
      std::cout << plenmar::VersionText();
      return 0;
    case CommandLine::Mode::UsageError:
      std::cerr << "plenmar-view: " << cl.error << "\n" << plenmar::UsageText();
      return 2;
    case CommandLine::Mode::Dump:
    case CommandLine::Mode::Render:
      return plenmar::RunHeadless(cl);
    case CommandLine::Mode::Viewer:
      break;
  }
  // The drawing window arrives with the main window; until then the program says what it is.
  std::cout << plenmar::VersionText();
  return 0;
}
