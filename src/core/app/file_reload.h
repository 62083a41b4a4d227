// File, Reload: the drawing on show read again from its files, the view kept.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "platform/surface.h"

namespace plenmar {

struct Viewer;

enum class ReloadOutcome {
  Reloaded,
  NothingOpen,  // no drawing came from a file
  Busy,         // a redraw or a print runs
  Gone,         // a file cannot be read: the drawing shown is kept
};

// Reads every file of the shown drawing again, in the order they were read, keeping the view,
// the angles and the layers' visibility; the status line says what happened.
ReloadOutcome fileReload(Viewer& v, Surface& s);

// What the watch on the drawing's file saw.
enum class FileNews {
  Changed,  // a new version, settled
  Gone,     // the file is no longer there
};

// What the window does after the news.
enum class FileNewsOutcome {
  Ignored,     // the drawing does not follow its file
  Deferred,    // work or a modal dialog is under way: the news is offered again later
  Reloaded,    // read again; the status line says the file changed
  Unreadable,  // the new version could not be read: the drawing shown is kept
  GoneNoted,   // the status line says the file went and the drawing shown is kept
};

// The reload-on-change policy: a drawing read from one file, with "ReloadWhenChanged" on,
// is read again when its file changes, unless work or a modal dialog (`dialogOpen`) is under
// way; a file that went away is only said.
FileNewsOutcome followFileNews(Viewer& v, Surface& s, FileNews news, bool dialogOpen);

// What tells one version of a file from the next.
struct FileStamp {
  int64_t modified = 0;  // nanoseconds
  int64_t size = 0;
  uint64_t inode = 0;
  bool operator==(const FileStamp&) const = default;
};

// None when the file is not there.
std::optional<FileStamp> StampOf(const std::string& path);

}  // namespace plenmar
