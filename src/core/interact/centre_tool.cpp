// Screen Centre. Transitions of PointerState::mode:
//   Idle        --arm (menu)-->      CentreArmed   prompt shown
//   CentreArmed --left or right press--> Idle      origin placed at the click, redrawn
//   CentreArmed --middle press-->    Idle          abandoned (a pan starts)
#include "interact/centre_tool.h"

#include "interact/pointer_events.h"
#include "interact/zoom_window_tool.h"
#include "text/status_line.h"
#include "view/draw_context.h"
#include "view/redraw.h"
#include "view/view_mapping.h"

namespace plenmar {

void screenCentreArm(DrawContext& v, Surface& s) {
  if (v.gate.Busy() || v.pointer.mode == PointerMode::Panning) return;
  // An armed Zoom Window gives way, taking its crosshair or band with it.
  zoomWindowEnd(v, s);
  v.pointer.mode = PointerMode::CentreArmed;
  v.status.StatusText = v.Messages[MessageId::PickScreenCentre];
  ShowStatus(v.status, v.ui);
}

void screenCentreFinish(DrawContext& v, Surface& s, double px, double py) {
  saveLastView(v.view);
  v.view.cur().originX = px;
  v.view.cur().originY = py;
  redrawAll(v, s);
  v.pointer.mode = PointerMode::Idle;
  v.status.StatusText.clear();
  ClearStatusLine(v.ui);
}

void screenCentreEnd(DrawContext& v, Surface& s) {
  if (v.pointer.mode != PointerMode::CentreArmed) return;
  v.pointer.mode = PointerMode::Idle;
  restorePointer(v, s);
  v.status.StatusText.clear();
  ClearStatusLine(v.ui);
}

}  // namespace plenmar
