// The bitmap and metafile captures of the drawing window.
#include "output/screen_capture.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <system_error>

#include "output/view_formats.h"
#include "platform/atomic_file.h"
#include "text/message_text.h"
#include "text/status_line.h"
#include "view/draw_context.h"

namespace plenmar {

namespace {

// The folder is made when missing; a failure shows when the file is written.
void MakeFolder(const std::string& folder) {
  std::error_code ignored;
  std::filesystem::create_directories(folder, ignored);
}

void Begin(DrawContext& v) {
  ClearLastWriteError();
  v.ui.SetDrawingPointer(kHourglassPointer);
  v.gate.LetEventsIn();
}

// The status line names the file either way: the captures go to a folder the user does not see.
void End(DrawContext& v, bool written, const std::string& path) {
  const int error = LastWriteError();
  const MessageTable& m = v.Messages;
  v.ui.SetStatusCaption(" " + (written      ? FillMessage(m, MessageId::Saved, {path})
                               : error != 0 ? WriteFailureText(m, path, error)
                                            : FillMessage(m, MessageId::CouldNotWrite, {path})));
  v.ui.SetDrawingPointer(v.options.DrawingPointer);
  v.gate.LetEventsIn();
}

}  // namespace

std::string CaptureName(const std::string& openPath) {
  std::string name = openPath.substr(openPath.rfind('/') + 1);
  std::string lower = name;
  std::transform(lower.begin(), lower.end(), lower.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  if (const size_t at = lower.find(".geo"); at != std::string::npos) name.resize(at);
  return name;
}

std::string CapturesFolder(const DrawContext& v) {
  return v.paths.InstallDirectory;
}

std::string BitmapCapturePath(const DrawContext& v) {
  return v.paths.InstallDirectory + "Bitmaps/" + CaptureName(v.files.PendingOpenPath) + ".bmp";
}

std::string MetafileCapturePath(const DrawContext& v) {
  return v.paths.InstallDirectory + "Metafiles/" + CaptureName(v.files.PendingOpenPath) + ".emf";
}

bool SaveBitmapCapture(DrawContext& v) {
  Begin(v);
  const std::string path = BitmapCapturePath(v);
  MakeFolder(v.paths.InstallDirectory + "Bitmaps");
  v.gate.LetEventsIn();
  const bool written = v.ui.SaveDrawWindowBitmap(path);
  // The beep is the acknowledgement, so it sounds only for a file that is there.
  if (written) ErrorBeep(v.status, v.ui);
  End(v, written, path);
  return written;
}

bool SaveMetafileCapture(DrawContext& v) {
  Begin(v);
  const std::string path = MetafileCapturePath(v);
  MakeFolder(v.paths.InstallDirectory + "Metafiles");
  v.gate.LetEventsIn();
  const bool written = WriteViewMetafile(v, path);
  End(v, written, path);
  return written;
}

}  // namespace plenmar
