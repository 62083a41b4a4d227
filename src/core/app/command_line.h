// The program's command-line modes.
#pragma once

#include <string>
#include <vector>

namespace plenmar {

struct CommandLine {
  enum class Mode { Viewer, Help, Version, UsageError };
  Mode mode = Mode::Viewer;
  std::string file;   // the drawing named for the viewer; may be empty
  std::string error;  // what was wrong, for UsageError
};

// `args` are the arguments after the program's name.
CommandLine ParseCommandLine(const std::vector<std::string>& args);

std::string UsageText();
std::string VersionText();

}  // namespace plenmar
