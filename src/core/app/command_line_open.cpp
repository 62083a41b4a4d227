// The window-less modes' Open.
#include "app/command_line_open.h"

#include "app/file_commands.h"
#include "app/viewer.h"
#include "view/view_mapping.h"

namespace plenmar {

// The window size is read first, so that startView or fileNew can centre the view on it, while
// AsIs leaves the viewer untouched. The status text is read after the read so the caller can
// report why it failed.
CommandLineOpen openForCommandLine(Viewer& v, Surface& window, const std::string& path,
                                   CommandLineStart start) {
  readViewSize(v.view, window);
  if (start == CommandLineStart::NewView)
    startView(v, window);
  else if (start == CommandLineStart::New)
    fileNew(v, window);
  CommandLineOpen opened;
  opened.outcome = fileOpenPath(v, window, path);
  opened.status = v.status.StatusText;
  return opened;
}

}  // namespace plenmar
