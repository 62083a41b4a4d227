// The window's start-up and close request, a step each as the window takes them; the rules that
// need no window are in startup.* and startup_settings.*.
#pragma once

#include <string>

#include "app/startup.h"
#include "platform/registry.h"
#include "platform/surface.h"

namespace plenmar {

struct ModelContext;
struct Viewer;

// The redraw copies its pen and the view faces the plan, then every setting is read, with a
// writable per-user store.
void startWindowSettings(Viewer& v, const Registry& registry, const std::string& installDirectory);

// A write that failed, on the status line: settings are kept by code that cannot report.
void showWriteFailure(ModelContext& v, const std::string& path, int error);

// Where the window opens: the saved place, kept on the screen.
WindowPlace windowPlaceAtStart(const ModelContext& v, int screenWidthTwips);

// Before the command line's drawing is opened: an earlier run's captures removed, the window's
// size read and, when the file is there, New's view and the caption naming it.
struct StartDrawing {
  bool exists = false;
  std::string caption;
};
StartDrawing prepareStartDrawing(Viewer& v, Surface& window, const std::string& path);

// Start-up's last step: the error sound the options chose holds from now on. True when the
// window hides the menu items a language file emptied.
bool finishStart(ModelContext& v);

// The close request: the window's place stored, then the temporary files removed.
void closeWindow(ModelContext& v, const WindowPlace& place);

}  // namespace plenmar
