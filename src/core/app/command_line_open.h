// Open as the window-less modes take it: what the window starts from, then the read.
#pragma once

#include <optional>
#include <string>

#include "model/geometry_reader.h"
#include "platform/surface.h"

namespace plenmar {

struct Viewer;

// What stands before the read: the drawing as it is (a dump), New's view without New itself,
// which may write its layer file into the installation folder (a thumbnail), or New.
enum class CommandLineStart { AsIs, NewView, New };

struct CommandLineOpen {
  std::optional<ReadOutcome> outcome;  // none: not a drawing Open reads at all
  std::string status;                  // the status line after the read, which says why
};

// The window's size read, the start, then `path` read as Open reads it without the dialog.
CommandLineOpen openForCommandLine(Viewer& v, Surface& window, const std::string& path,
                                   CommandLineStart start);

}  // namespace plenmar
