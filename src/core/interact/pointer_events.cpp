// The mouse in the drawing window: each event handed to the pointer tool its mode names.
//   Idle: a left press runs the pick command (Analyse, Distance), a right press shows the
//         pop-up menu (or cancels with "NoEscMenu"); moves update the readout.
//   WindowArmed, FirstCorner(WaitUp), Band: zoom_window_tool.   CentreArmed: centre_tool.
//   a middle press from any mode, and Panning: pan_tool.
#include "interact/pointer_events.h"

#include <cmath>

#include "interact/cancel_command.h"
#include "interact/centre_tool.h"
#include "interact/pan_tool.h"
#include "interact/pick_commands.h"
#include "interact/pointer_context.h"
#include "interact/zoom_window_tool.h"
#include "platform/helper_maths.h"
#include "platform/numeric_text.h"
#include "text/number_format.h"
#include "text/status_line.h"
#include "view/zoom.h"

namespace plenmar {

namespace {

// Shows the plane coordinates already held in v.pointer, so updatePointerPosition must run before
// it.
void ShowReadout(DrawContext& v) {
  v.ui.SetMouseBoxCaption(pointerReadout(v));
}

}  // namespace

namespace {

// Runs a zoom and, when it changed the view, shows the point now under the pointer.
template <typename Zoom>
void wheelZoom(DrawContext& v, int index, double x, double y, Zoom zoom) {
  // Kept before the zoom for the exact comparison below: when scale and both origins are
  // unchanged, so is the point under the pointer, and the readout is left alone.
  const float scale = v.view.cur().scale;
  const double originX = v.view.cur().originX, originY = v.view.cur().originY;
  zoom();
  const WindowView& w = v.view.cur();
  if (w.scale == scale && w.originX == originX && w.originY == originY) return;
  refreshReadout(v, index, x, y);
}

}  // namespace

void drawWindowWheel(DrawContext& v, Surface& s, int index, int notches, double x, double y) {
  wheelZoom(v, index, x, y, [&] { zoomWheel(v, s, notches, x, y); });
}

void drawWindowWheelDelta(DrawContext& v, Surface& s, int index, int angleDelta, double x,
                          double y) {
  // No turn, no zoom: zoomWheelBy is never called with a factor of exactly 1.
  if (angleDelta == 0) return;
  // 120 units make a notch: 120 gives 1.2, 60 gives about 1.095 and -120 about 0.833.
  const double factor = std::pow(kWheelNotchFactor, angleDelta / 120.0);
  wheelZoom(v, index, x, y, [&] { zoomWheelBy(v, s, factor, x, y); });
}

void refreshReadout(DrawContext& v, int index, double x, double y) {
  updatePointerPosition(v, index, x, y);
  ShowReadout(v);
}

void updatePointerPosition(DrawContext& v, int index, double x, double y) {
  v.view.currentWindow = static_cast<int16_t>(index);
  WindowView& w = v.view.cur();
  // A zero scale is set to 0.001 in the view itself, so the divisions below never divide by zero.
  if (w.scale == 0) w.scale = 0.001f;
  PointerState& p = v.pointer;
  // Pixels to projected units, y upward: originX 100, originY 300 and scale 2 take the pixel (150,
  // 200) to (25, 50).
  p.PointerWorldX = (x - w.originX) / w.scale;
  p.PointerWorldY = (w.originY - y) / w.scale;
  if (v.view.angleX == 0 && v.view.angleY == 0) {
    p.PointerPlaneX = p.PointerWorldX;
    p.PointerPlaneY = p.PointerWorldY;
    return;
  }
  const double u = p.PointerWorldX;
  double vv = p.PointerWorldY;
  const double c = std::cos(v.view.angleY);
  // Undoes the tilt about angleY by dividing by its cosine, skipped when PBROUND(c, 5) is 0 rather
  // than divide by a near-zero cosine.
  if (PBROUND(c, 5) != 0) vv /= c;
  // The point, as distance r and angle theta from PBRAD and PBANG, is turned back by angleX about
  // the origin.
  const double r = PBRAD(u, vv), theta = PBANG(u, vv);
  p.PointerPlaneX = r * std::cos(theta - v.view.angleX);
  p.PointerPlaneY = r * std::sin(theta - v.view.angleX);
}

std::string pointerReadout(const DrawContext& v) {
  return Trim(v.Messages[MessageId::AxisX]) + FormatCoordinate(v.pointer.PointerPlaneX) + "\n" +
         Trim(v.Messages[MessageId::AxisY]) + FormatCoordinate(v.pointer.PointerPlaneY);
}

void restorePointer(DrawContext& v, Surface& s) {
  const int style = v.options.DrawingPointer;
  const bool analysing = v.picking.command == PickCommand::Analyse;
  v.ui.SetDrawingPointer(style == kCustomPointer && analysing ? kAnalysisPointer : style);
  s.SetDrawStyle(DrawStyle::Solid);
}

void drawWindowMouseDown(PointerContext& v, Surface& s, int index, int button, int, double x,
                         double y) {
  PointerState& p = v.pointer;
  // In another command's event turn nothing but Escape acts.
  if (v.gate.Busy()) return;
  // Any other button starts a pan from any mode, before the test that ties presses to a first
  // corner's window.
  if (button != kLeftButton && button != kRightButton) {
    if (v.gate.Busy()) return;
    panPress(v, s, x, y);
    return;
  }
  // A right press in Idle never reaches the pick commands; in other modes it goes to the mode's
  // tool.
  if (button == kRightButton && p.mode == PointerMode::Idle) {
    if (v.options.NoEscMenu) {
      cancelCommand(v, s);
    } else {
      v.ui.ShowDrawingPopup(static_cast<int>(std::lround(x)), static_cast<int>(std::lround(y)));
    }
    return;
  }
  // FirstCornerWindow is index + 1: a corner placed in window 0 stores 1, and a press in window 2
  // (3) is ignored.
  if (p.FirstCornerWindow != 0 && p.FirstCornerWindow != index + 1) return;
  if (v.gate.Busy()) return;
  v.view.currentWindow = static_cast<int16_t>(index);
  p.FirstCornerWindow = 0;

  switch (p.mode) {
    case PointerMode::WindowArmed:
      zoomWindowPress(v, s, index, button, x, y);
      break;
    case PointerMode::CentreArmed:
      screenCentreFinish(v, s, x, y);
      break;
    case PointerMode::Idle:
      if (button == kLeftButton) runPickCommand(v.pickContext(), s);
      break;
    default:
      break;
  }
}

void drawWindowMouseMove(DrawContext& v, Surface& s, int index, int buttons, int, double x,
                         double y) {
  if (v.gate.Busy()) return;
  if (PanButtonsHeld(buttons)) {
    panMove(v, s, x, y);
    return;
  }
  if (v.gate.Busy()) return;
  PointerState& p = v.pointer;
  // While HeldToItsWindow(p) holds, a move over a window other than the current one only resets
  // the pointer shape; position and readout stay.
  if (HeldToItsWindow(p) && index != v.view.currentWindow) {
    v.ui.SetDrawingPointer(v.options.DrawingPointer);
    return;
  }
  // Worked out before the switch so the tool uses this move's point; zoomWindowRelease takes it as
  // the second corner.
  updatePointerPosition(v, index, x, y);
  switch (p.mode) {
    case PointerMode::Idle:
      // Kept even in Idle: zoomWindowArm starts the crosshair and the corner from this pixel.
      p.CrossX = static_cast<float>(x);
      p.CrossY = static_cast<float>(y);
      ShowReadout(v);
      break;
    case PointerMode::WindowArmed:
    case PointerMode::FirstCorner:
    case PointerMode::Band:
      zoomWindowMove(v, s, x, y);
      break;
    case PointerMode::FirstCornerWaitUp:
    case PointerMode::CentreArmed:
      ShowReadout(v);
      break;
    default:
      break;
  }
}

void drawWindowMouseUp(DrawContext& v, Surface& s, int index, int button, int, double x, double y) {
  if (v.gate.Busy()) return;
  if (button != kLeftButton && button != kRightButton) {
    panRelease(v, s, x, y);
    return;
  }
  if (v.gate.Busy()) return;
  PointerState& p = v.pointer;
  if (p.FirstCornerWindow != 0 && p.FirstCornerWindow != index + 1) return;
  // After a WaitMouseUp first corner the release moves the tool on, so later moves draw the band;
  // zoomWindowRelease then finds no band and returns.
  if (p.mode == PointerMode::FirstCornerWaitUp) p.mode = PointerMode::FirstCorner;
  v.view.currentWindow = static_cast<int16_t>(index);
  zoomWindowRelease(v, s, button);
}

}  // namespace plenmar
