// Reload: the store emptied and filled again from the same files under the view on show.
#include "app/file_reload.h"

#include <sys/stat.h>

#include <fstream>

#include "app/viewer.h"
#include "interact/cancel_command.h"
#include "output/export_view.h"
#include "text/message_text.h"
#include "text/status_line.h"
#include "view/drawing_sink.h"
#include "view/highlights.h"
#include "view/pointer_figures.h"
#include "view/redraw.h"
#include "view/screen_commands.h"

namespace plenmar {

std::optional<FileStamp> StampOf(const std::string& path) {
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return std::nullopt;
  FileStamp stamp;
  stamp.modified = static_cast<int64_t>(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec;
  stamp.size = static_cast<int64_t>(st.st_size);
  stamp.inode = static_cast<uint64_t>(st.st_ino);
  return stamp;
}

namespace {

void Say(Viewer& v, const std::string& text) {
  v.status.StatusText = text;
  ShowStatus(v.status, v.ui);
}

}  // namespace

ReloadOutcome fileReload(Viewer& v, Surface& s) {
  if (v.gate.Busy()) return ReloadOutcome::Busy;
  const std::vector<std::string> files = v.files.ShownFiles;
  if (files.empty()) return ReloadOutcome::NothingOpen;
  for (const std::string& path : files) {
    if (!std::ifstream(path, std::ios::binary)) {
      Say(v, FillMessage(v.Messages, MessageId::ReloadUnreadable, {path}));
      return ReloadOutcome::Gone;
    }
  }
  // The cancel lets events run, which may toggle layers or axes: what is kept is taken after.
  cancelCommand(v, s);
  const std::array<bool, 11> visible = v.layers.LayerVisible;
  const bool axes = v.draw.AxesVisible;
  // A drag's corner or start is in pixels of the picture being replaced; an armed Zoom Window
  // or Screen Centre stays, its crosshair put back on the new picture below.
  if (DragUnderWay(v.pointer)) endPointerTools(v, s);
  removeHighlights(v, s);
  if (v.report.AnalyseWindowShown) {
    v.ui.HideReportWindow();
    v.report.AnalyseWindowShown = false;
  }
  ResetElementStore(v.store);
  v.cur.CurChainTag = 0;
  ResetLayerFlags(v.layers);
  v.layers.LayerVisible = visible;
  s.Clear(v.colours.background());
  // The figure first: the axes let events run, which may move it.
  drawPointerFigure(v, s);
  drawViewAxes(v, s);  // as Open does: the read's start and end draw them twice more
  v.gate.RestartClock();
  v.ui.SetDrawingPointer(kHourglassPointer);
  std::optional<WindowView> fileWindow;
  {
    const EventGate::Work work(v.gate, WorkKind::Read);
    for (std::string path : files) {
      DrawingSink sink(v, s, /*keepView=*/true);
      ReadGeometryFile(v, sink, path);
      if (sink.fileWindow()) fileWindow = sink.fileWindow();
    }
  }
  v.ui.SetDrawingPointer(v.options.DrawingPointer);
  // The read kept the window's view (the gate holds what else could move it) and grew the
  // drawing's extents, which Fit now uses.
  v.view.SavedExtents = v.view.DrawingExtents;
  // The new version's opening view, which exports lay annotations out in, as Open records it.
  if (v.files.FitAfterLoad) {
    recordOpenedView(v.view, OpenedView(v, /*fitAfresh=*/true));
  } else if (fileWindow) {
    recordOpenedView(v.view, *fileWindow);
  }
  v.draw.AxesVisible = axes;
  // A layer line in the file showed or hid layers while the elements were drawn.
  if (v.layers.LayerVisible != visible) {
    v.layers.LayerVisible = visible;
    redrawCommand(v, s);
  }
  Say(v, FillMessage(v.Messages, MessageId::Reloaded, {files.back()}));
  v.news.drawingChanged();
  return ReloadOutcome::Reloaded;
}

FileNewsOutcome followFileNews(Viewer& v, Surface& s, FileNews news, bool dialogOpen) {
  if (v.files.ShownFiles.size() != 1) return FileNewsOutcome::Ignored;
  const std::string path = v.files.ShownFiles.front();
  if (news == FileNews::Gone) {
    Say(v, FillMessage(v.Messages, MessageId::FileGone, {path}));
    return FileNewsOutcome::GoneNoted;
  }
  if (!v.options.ReloadWhenChanged) return FileNewsOutcome::Ignored;
  if (dialogOpen || v.gate.Busy()) return FileNewsOutcome::Deferred;
  if (fileReload(v, s) != ReloadOutcome::Reloaded) return FileNewsOutcome::Unreadable;
  Say(v, FillMessage(v.Messages, MessageId::ChangedAndReadAgain, {path}));
  return FileNewsOutcome::Reloaded;
}

}  // namespace plenmar
