// The program's command-line modes.
#pragma once

#include <string>
#include <vector>

namespace plenmar {

struct CommandLine {
  enum class Mode { Viewer, Dump, Render, Print, Help, Version, UsageError };
  Mode mode = Mode::Viewer;
  std::string file;    // the drawing
  std::string output;  // --render: the picture to write (.png or .bmp); --print: the PDF
  int width = 800;     // --size
  int height = 600;
  bool fit = false;       // --render and --print: --fit
  bool portrait = false;  // --print: --portrait (else landscape)
  bool heading = true;    // --print: off with --no-heading
  std::string error;      // what was wrong, for UsageError
};

// `args` are the arguments after the program's name.
CommandLine ParseCommandLine(const std::vector<std::string>& args);

std::string UsageText();
std::string VersionText();

}  // namespace plenmar
