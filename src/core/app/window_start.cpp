// The window's start-up steps and its close request.
#include "app/window_start.h"

#include "app/file_commands.h"
#include "app/startup_settings.h"
#include "app/version.h"
#include "app/viewer.h"
#include "model/value_ops.h"
#include "platform/helper_maths.h"
#include "text/message_text.h"
#include "view/view_mapping.h"

namespace plenmar {

void startWindowSettings(Viewer& v, const Registry& registry, const std::string& installDirectory) {
  // The pen and the plan view are set before the settings are read. The false makes the per-user
  // store writable.
  v.draw.RedrawDrawMode = kCopyPen;
  v.view.angleX = v.view.angleY = 0;
  InitialiseFromSettings(v, registry, installDirectory, false);
}

void showWriteFailure(ModelContext& v, const std::string& path, int error) {
  // The failure text is shown with a leading blank on the status caption.
  v.ui.SetStatusCaption(" " + WriteFailureText(v.Messages, path, error));
}

WindowPlace windowPlaceAtStart(const ModelContext& v, int screenWidthTwips) {
  return MainWindowPlacement(v.options, screenWidthTwips);
}

StartDrawing prepareStartDrawing(Viewer& v, Surface& window, const std::string& path) {
  // Old captures are removed even when no drawing is given.
  DeleteTempFiles(v.paths.TempDirectory, "*.CM$", false);
  // The view size is read even when no drawing is given, so later zooms use the window's real
  // size.
  readViewSize(v.view, window);
  StartDrawing start;
  // With no path, or a missing file, `exists` stays false and the caption stays empty. The view is
  // left unchanged.
  if (path.empty() || !PBEXIST(path)) return start;
  // A drawing without a saved view shows as after New (and as --render shows it).
  startView(v, window);
  // BareFileName works on a local copy, so the caller's path is left as given.
  std::string bare = path;
  // The caption is the program title followed by the bare file name in brackets. It is kept in
  // files.Caption and also returned.
  v.files.Caption = std::string(kProgramTitle) + "[" + BareFileName(bare) + "]";
  start.exists = true;
  start.caption = v.files.Caption;
  return start;
}

bool finishStart(ModelContext& v) {
  // The error sound chosen by the options takes effect only here, at the end of start-up.
  v.status.ErrorSoundType = v.options.ErrorSoundType;
  return v.options.HideMenus;
}

void closeWindow(ModelContext& v, const WindowPlace& place) {
  // The window's place is stored before the temporary files are cleared. Three patterns are
  // removed with true as the third argument and two with false.
  SaveWindowPlace(v.user, place);
  v.gate.LetEventsIn();
  const std::string& temp = v.paths.TempDirectory;
  DeleteTempFiles(temp, "*.ln$", true);
  DeleteTempFiles(temp, "*.rf$", true);
  DeleteTempFiles(temp, "*.M$$", true);
  DeleteTempFiles(temp, "*.rl$", false);
  DeleteTempFiles(temp, "*.dl$", false);
}

}  // namespace plenmar
