// The cancel command.
#include "interact/cancel_command.h"

#include "interact/centre_tool.h"
#include "interact/pan_tool.h"
#include "interact/pointer_context.h"
#include "interact/pointer_events.h"
#include "interact/zoom_window_tool.h"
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
  // A redraw still on the stack clears its own flag once it has stopped; until then the
  // events it lets through must not draw on a picture it is still making.
  if (v.draw.RedrawLoops == 0) v.draw.RedrawBusy = false;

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

void endPointerTools(PointerContext& v, Surface& s) {
  zoomWindowEnd(v, s);
  screenCentreEnd(v, s);
  panEnd(v, s);
}

}  // namespace plenmar
