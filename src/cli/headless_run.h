// The window-less command-line modes: --dump, --render, --print and --thumbnail.
#pragma once

#include "command_line.h"

namespace plenmar {

// Runs a Dump, Render, Print or Thumbnail command line; returns the process exit code.
int RunHeadless(const CommandLine& cl);

}  // namespace plenmar
