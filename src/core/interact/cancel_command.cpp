// The cancel command.
#include "interact/cancel_command.h"

#include "interact/pointer_context.h"
#include "interact/pointer_events.h"
#include "text/status_line.h"
#include "view/highlights.h"

namespace plenmar {

void cancelCommand(PointerContext& v, Surface& s) {
  // While a page prints, the view is the page's: only stop the loop, which restores the rest.
  if (v.print.Running) {
    v.store.AbortFlag = true;
    return;
  }
  v.ui.SetReportPointer(0);
  PointerState& p = v.pointer;
  p.FirstCornerWindow = 0;
  v.print.DialogAnswer = 0;
  v.draw.RedrawBusy = false;

  v.picking.step = 0;
  v.picking.command = PickCommand::None;
  v.status.StatusText.clear();
  ShowStatus(v.status, v.ui);

  removeHighlights(v, s);

  v.progress.visible = false;
  v.ui.ShowProgress(v.progress);
  v.store.AbortFlag = true;

  v.ui.FocusDrawWindow();
  v.picking.AnalyseIconInUse = false;
  restorePointer(v, s);
  v.ui.ProcessEvents();
}

}  // namespace plenmar
