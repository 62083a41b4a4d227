// The window-less command-line modes: --dump and --render.
#pragma once

#include "app/command_line.h"

namespace plenmar {

// Runs a Dump or Render command line; returns the process exit code.
int RunHeadless(const CommandLine& cl);

}  // namespace plenmar
