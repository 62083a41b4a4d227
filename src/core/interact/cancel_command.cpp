// The cancel command.
#include "interact/cancel_command.h"

#include "interact/centre_tool.h"
#include "interact/pan_tool.h"
#include "interact/pointer_events.h"
#include "interact/zoom_window_tool.h"
#include "print/print_context.h"
#include "text/status_line.h"
#include "view/highlights.h"

namespace plenmar {

void cancelCommand(PrintContext& v, Surface& s) {
  // A print or an export under way is only stopped: its loop ends the work and puts its progress
  // away, and the window's picks and picture are not its to clear.
  if (v.gate.Doing(WorkKind::Print) || v.gate.Doing(WorkKind::Export)) {
    v.store.AbortFlag = true;
    return;
  }
  v.ui.SetReportPointer(0);
  PointerState& p = v.pointer;
  p.FirstCornerWindow = 0;
  v.print.DialogAnswer = 0;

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
  v.gate.LetEventsIn();
}

void endPointerTools(DrawContext& v, Surface& s) {
  zoomWindowEnd(v, s);
  screenCentreEnd(v, s);
  panEnd(v, s);
}

}  // namespace plenmar
