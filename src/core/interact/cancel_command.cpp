// The cancel command.
#include "interact/cancel_command.h"

#include "app/status_line.h"
#include "interact/pick_commands.h"
#include "interact/pointer_events.h"
#include "viewer.h"

namespace plenmar {

void cancelCommand(Viewer& v, Surface& s) {
  // While a page prints, the view is the page's: only stop the loop, which restores the rest.
  if (v.print.Running) {
    v.store.AbortFlag = true;
    return;
  }
  v.ui.SetReportPointer(0);
  PointerState& p = v.pointer;
  p.FirstCornerWindow = 0;
  p.DialogAnswer = 0;
  v.draw.RedrawBusy = false;

  p.PickStep = 0;
  p.PickCommand = kPickNone;
  v.status.StatusText.clear();
  ShowStatus(v.status, v.ui);

  removeHighlights(v, s);

  v.progress.visible = false;
  v.ui.ShowProgress(v.progress);
  v.store.AbortFlag = true;

  v.ui.FocusDrawWindow();
  p.AnalyseIconInUse = false;
  restorePointer(v, s);
  v.ui.ProcessEvents();
}

}  // namespace plenmar
