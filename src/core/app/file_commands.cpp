// New, Open and dropped files.
#include "app/file_commands.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>

#include "app/version.h"
#include "app/viewer.h"
#include "interact/cancel_command.h"
#include "model/value_ops.h"
#include "model/writable_check.h"
#include "output/export_view.h"
#include "platform/atomic_file.h"
#include "platform/helper_maths.h"
#include "platform/numeric_text.h"
#include "settings/options.h"
#include "text/message_text.h"
#include "text/status_line.h"
#include "view/drawing_sink.h"
#include "view/highlights.h"
#include "view/redraw.h"
#include "view/view_mapping.h"
#include "view/zoom.h"

namespace plenmar {

namespace {

// The extension when the fourth character from the end is ".", else `fallback`.
std::string ExtensionOf(const std::string& name, const std::string& fallback) {
  // For "plan.geo" the result is ".geo". For "plan.step" the fourth character from the end is 'p',
  // so the fallback is returned.
  if (name.size() >= 4 && name[name.size() - 4] == '.') return name.substr(name.size() - 4);
  return fallback;
}

// The comparison ignores case, so ".Geo" and ".KVT" are both accepted.
bool IsDrawingExtension(const std::string& ext) {
  const std::string u = ToUpper(ext);
  return u == ".KVT" || u == ".GEO";
}

// The report names an element of the drawing that goes: it is not left beside the next one.
void HideReport(Viewer& v) {
  if (!v.report.AnalyseWindowShown) return;
  v.ui.HideReportWindow();
  v.report.AnalyseWindowShown = false;
}

void ClearDrawing(Viewer& v) {
  ResetElementStore(v.store);
  ResetLayerFlags(v.layers);
}

}  // namespace

// Starts from the default scale. gravityWorld is GravityField divided by the scale (a field of 10
// at scale 2 gives 5 world units). The origin goes to the window's centre, so an 800 by 600 window
// gives origin 400, 300 and a view box of ±400 by ±300.
void startView(Viewer& v, Surface& s) {
  ViewState& view = v.view;
  WindowView& w = view.cur();
  w.scale = view.DefaultScale;
  w.gravityWorld = view.GravityField / w.scale;
  readViewSize(view, s);
  w.originX = view.viewWidth / 2.0;
  w.originY = view.viewHeight / 2.0;
  // Plane 0 is an empty pair; planes 1 to 3 pair the axes as X-Y, X-Z and Z-Y.
  v.axes.planes = {std::pair<std::string, std::string>{"", ""},
                   {v.axes.X, v.axes.Y},
                   {v.axes.X, v.axes.Z},
                   {v.axes.Z, v.axes.Y}};
  view.DrawingExtents = DrawingExtentsBox{};
  view.viewBox = {view.viewWidth / 2.0, -view.viewWidth / 2.0, view.viewHeight / 2.0,
                  -view.viewHeight / 2.0};
}

// Asks for confirmation only when the store holds elements beyond the placeholders. The running
// command, the pointer tools and the report are ended before the store and layer flags are
// cleared.
bool fileNew(Viewer& v, Surface& s) {
  if (v.gate.Busy()) return false;  // in another command's event turn
  const MessageTable& m = v.Messages;
  if (v.store.ElementCount > ElementStore::kPlaceholders &&
      v.ui.ShowMessage(m[MessageId::DeleteAllGeometry], m[MessageId::Delete], MessageIcon::Critical,
                       MessageButtons::OkCancel) != kAnswerOk)
    return false;
  cancelCommand(v, s);
  endPointerTools(v, s);
  HideReport(v);
  ClearDrawing(v);
  v.files.PendingOpenPath.clear();
  v.files.ShownFiles.clear();
  v.view.currentWindow = 0;
  s.Clear(v.colours.background());

  startView(v, s);

  // The notice runs over several lines; a window caption has one.
  const std::string& notice = m[MessageId::Notice];
  // Only the notice's first line goes into the caption; if the notice has no line break, the whole
  // notice is used.
  v.files.Caption = std::string(kProgramTitle) + notice.substr(0, notice.find_first_of("\r\n"));
  v.ui.SetWindowCaption(v.files.Caption);
  v.ui.FocusDrawWindow();
  v.gate.RestartClock();
  // Everything is redrawn first and then fitted to the new, empty view.
  redrawAll(v, s);
  zoomFit(v, s);

  // The default layer is applied only when one is set and AutoLayer is on. A one-line layer file
  // is written into the install folder, or into the temporary folder when none is known, read as a
  // drawing, and then deleted.
  if (!v.options.LayerDefault.empty() && v.layers.AutoLayer) {
    const std::string dir = v.paths.InstallDirectory.empty()
                                ? std::filesystem::temp_directory_path().string() + "/"
                                : v.paths.InstallDirectory;
    std::string path = dir + kTempLayerFile;
    int error = 0;
    // If the write fails, the failure text stays on the status line and New still counts as done,
    // so it returns true.
    if (!WriteFileReplacing(path, "LAYER    " + v.options.LayerDefault + "\r\n", &error)) {
      // Whatever file stands there is not this layer choice: it is neither read nor removed.
      v.status.StatusText = WriteFailureText(v.Messages, path, error);
      ShowStatus(v.status, v.ui);
      v.news.drawingChanged();
      return true;
    }
    const std::string written = path;
    ReadAndDraw(v, s, path);
    v.status.StatusText.clear();
    ShowStatus(v.status, v.ui);
    std::remove(written.c_str());
  }
  v.news.drawingChanged();
  return true;
}

std::optional<ReadOutcome> fileOpen(Viewer& v, Surface& s) {
  bool pictureIsRedraw = false;
  return fileOpen(v, s, pictureIsRedraw);
}

std::optional<ReadOutcome> fileOpen(Viewer& v, Surface& s, bool& pictureIsRedraw) {
  pictureIsRedraw = false;
  if (v.gate.Busy()) return std::nullopt;  // in another command's event turn
  const MessageTable& m = v.Messages;
  FileState& f = v.files;
  v.picking.step = 0;
  // The dialog is skipped only when both the flag and a pending path are set. Otherwise the dialog
  // offers the last name without its folder and without everything from its first '.' onward.
  const bool withoutDialog = f.OpenWithoutDialog && !f.PendingOpenPath.empty();
  if (withoutDialog) {
    f.DialogFileName = f.PendingOpenPath;
  } else {
    ClearStatusLine(v.ui);
    if (!f.PendingOpenPath.empty()) f.DialogFileName = f.PendingOpenPath;
    std::string offered = f.DialogFileName;
    if (const size_t slash = offered.rfind('/'); slash != std::string::npos && slash > 0)
      offered = offered.substr(slash + 1);
    BareFileName(offered);
    offered = offered.substr(0, offered.find('.'));
    f.DialogFileName = offered;
    OpenFileRequest request{offered,      "GEO",         kOpenFilter, m[MessageId::Import],
                            std::nullopt, f.DialogFolder};
    // A filter index stored in the user settings is used only if it parses as a strict number.
    if (const std::string stored = v.user.Read(kUserApp, "KorvellaplaneFilter", "LastImport");
        !stored.empty()) {
      if (auto n = StrictNumber(stored)) request.filterIndex = ToInt32(*n);
    }
    const std::optional<OpenFileChoice> choice = v.ui.ChooseOpenFile(request);
    if (!choice) return std::nullopt;
    v.user.Write(kUserApp, "KorvellaplaneFilter", "LastImport",
                 std::to_string(choice->filterIndex));
    // The font cache is marked stale once a file has been chosen in the dialog.
    v.fonts.cache.valid = false;
    f.DialogFileName = choice->path;
    if (const size_t slash = choice->path.rfind('/'); slash != std::string::npos)
      f.DialogFolder = choice->path.substr(0, slash + 1);
  }
  f.OpenWithoutDialog = false;

  // The flag has already been reset at this point. A name without a three-letter extension counts
  // as .GEO when it came from the dialog, but is refused without the dialog, and then nothing is
  // read.
  if (!IsDrawingExtension(ExtensionOf(f.DialogFileName, withoutDialog ? "" : ".GEO")))
    return std::nullopt;
  endPointerTools(v, s);

  // Replace the drawing shown or add the new one to it; the buttons say which, the file coming
  // in is named, and Cancel reads nothing.
  int answer = kAnswerYes;
  // Yes replaces the drawing and No adds the file to it. The question is skipped when the store
  // holds only placeholders, so the answer stays Yes.
  if (v.store.ElementCount > ElementStore::kPlaceholders) {
    answer = v.ui.Ask({m[MessageId::DeleteCurrentGeometry], f.DialogFileName, m[MessageId::Delete],
                       m[MessageId::YesReplace], m[MessageId::NoAdd], m[MessageId::Cancel]});
    if (answer == kAnswerCancel) return std::nullopt;
  }
  bool cleared = false;
  // Only Replace clears the store, the highlights, the chain tag and the list of shown files. With
  // Add, the file is appended to the drawing already shown.
  if (answer == kAnswerYes) {
    cleared = true;
    v.view.currentWindow = 0;
    // The highlighted records are about to hold other elements.
    removeHighlights(v, s);
    HideReport(v);
    ResetElementStore(v.store);
    v.cur.CurChainTag = 0;
    s.Clear(v.colours.background());
    drawViewAxes(v, s);
    ResetLayerFlags(v.layers);
    f.ShownFiles.clear();
  }

  f.PendingOpenPath = f.DialogFileName;
  f.ShownFiles.push_back(f.PendingOpenPath);
  v.gate.RestartClock();
  v.ui.SetDrawingPointer(kHourglassPointer);
  std::string bare = f.DialogFileName;
  BareFileName(bare);
  f.Caption = std::string(kProgramTitle) + "[" + bare + "]";
  v.ui.SetWindowCaption(f.Caption);
  f.DialogFileName = bare;

  std::string path = f.PendingOpenPath;
  // The EventGate::Work object lives only while the lambda runs, so it covers the read and draw
  // but not the fit after it.
  const ReadOutcome outcome = [&] {
    const EventGate::Work work(v.gate, WorkKind::Read);
    return ReadAndDraw(v, s, path, cleared, pictureIsRedraw);
  }();
  if (f.FitAfterLoad) {
    zoomFit(v, s);
    pictureIsRedraw = false;  // the fit's redraw may have been cut short by Escape
  }
  v.ui.SetDrawingPointer(v.options.DrawingPointer);
  // The extents after the read are saved and the opened view is recorded before events are let
  // back in.
  v.view.SavedExtents = v.view.DrawingExtents;
  recordOpenedView(v.view, OpenedView(v));
  v.gate.LetEventsIn();
  if (v.options.RecentFiles) v.news.recentFileRead(f.PendingOpenPath);
  v.ui.FocusDrawWindow();
  v.news.drawingChanged();
  return outcome;
}

// Sets the flag and the pending path so that fileOpen skips the dialog. Because of that, the path
// must end in .geo or .kvt.
std::optional<ReadOutcome> fileOpenPath(Viewer& v, Surface& s, const std::string& path) {
  bool pictureIsRedraw = false;
  return fileOpenPath(v, s, path, pictureIsRedraw);
}

std::optional<ReadOutcome> fileOpenPath(Viewer& v, Surface& s, const std::string& path,
                                        bool& pictureIsRedraw) {
  v.files.OpenWithoutDialog = true;
  v.files.PendingOpenPath = path;
  return fileOpen(v, s, pictureIsRedraw);
}

// Only the first dropped file is looked at. It must end in .geo or .kvt, since no fallback
// extension is given.
std::optional<ReadOutcome> dropFiles(Viewer& v, Surface& s, const std::vector<std::string>& files) {
  if (files.empty()) return std::nullopt;
  const std::string& first = files.front();
  if (!IsDrawingExtension(ExtensionOf(first, ""))) return std::nullopt;
  v.files.OpenWithoutDialog = true;
  v.files.PendingOpenPath = first;
  return fileOpen(v, s);
}

}  // namespace plenmar
