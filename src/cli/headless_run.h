// The window-less command-line modes: --dump, --render, --print, --thumbnail and --export.
#pragma once

#include "command_line.h"

namespace plenmar {

// Runs a Dump, Render, Print, Thumbnail or Export command line; returns the process exit code.
int RunHeadless(const CommandLine& cl);

}  // namespace plenmar
