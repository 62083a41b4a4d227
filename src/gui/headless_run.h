// The window-less command-line modes: --dump, --render and --print.
#pragma once

#include "app/command_line.h"

namespace plenmar {

// Runs a Dump, Render or Print command line; returns the process exit code.
int RunHeadless(const CommandLine& cl);

}  // namespace plenmar
