// Zoom Window. Transitions of PointerState::mode:
//   Idle          --arm (Z, menu, button)-->      WindowArmed   crosshair drawn
//   WindowArmed   --move-->                       WindowArmed   crosshair follows
//   WindowArmed   --left press-->                 FirstCorner (FirstCornerWaitUp with
//                                                 "WaitMouseUp")  first corner kept
//   WindowArmed   --right press-->                Idle          abandoned
//   FirstCornerWaitUp --release-->                FirstCorner
//   FirstCorner   --move that changes the band--> Band          rubber band drawn
//   Band          --release, band >= 2 px each way--> Idle      left zooms, right drops it
//   any of them   --middle press-->               Idle          figure taken away (a pan starts)
#include "interact/zoom_window_tool.h"

#include <cmath>

#include "interact/pointer_events.h"
#include "platform/helper_maths.h"
#include "text/status_line.h"
#include "view/draw_context.h"
#include "view/pointer_figures.h"
#include "view/view_mapping.h"
#include "view/zoom.h"

namespace plenmar {

void restoreSavedCaption(DrawContext& v) {
  PointerState& p = v.pointer;
  v.ui.SetStatusCaption(p.SavedStatusCaption.empty() ? "" : " " + p.SavedStatusCaption);
  // The prompt kept for showing again goes back too, or the next command that shows it would
  // bring back this tool's prompt after the tool has ended.
  v.status.StatusText = p.SavedStatusCaption;
  p.SavedStatusCaption.clear();
}

void zoomWindowArm(DrawContext& v, Surface& s) {
  if (v.gate.Busy() || v.pointer.mode != PointerMode::Idle) return;
  PointerState& p = v.pointer;
  p.CornerX = p.CrossX;
  p.CornerY = p.CrossY;
  p.mode = PointerMode::WindowArmed;
  p.SavedStatusCaption = v.status.StatusText;
  v.status.StatusText = v.Messages[MessageId::PickWindowFirst];
  ShowStatus(v.status, v.ui);
  readViewSize(v.view, s);
  v.ui.SetDrawingPointer(kCustomPointer);
  drawCrosshair(v, s);
  s.Refresh();
}

void zoomWindowPress(DrawContext& v, Surface& s, int index, int button, double x, double y) {
  PointerState& p = v.pointer;
  if (p.mode != PointerMode::WindowArmed) return;
  // The crosshair is taken away where it stands before the corner moves it.
  drawCrosshair(v, s);
  p.CrossX = static_cast<float>(x);
  p.CrossY = static_cast<float>(y);
  p.CornerWorldX = p.PointerWorldX;
  p.CornerWorldY = p.PointerWorldY;
  p.mode = p.cornerMode;
  p.CornerX = p.CrossX;
  p.CornerY = p.CrossY;
  s.Refresh();
  if (button == kRightButton) {
    p.mode = PointerMode::Idle;
    restorePointer(v, s);
    ClearStatusLine(v.ui);
    v.status.StatusText.clear();
    p.SavedStatusCaption.clear();
    return;
  }
  v.status.StatusText = v.Messages[MessageId::PickWindowSecond];
  ShowStatus(v.status, v.ui);
  p.FirstCornerWindow = static_cast<int16_t>(index + 1);
}

void zoomWindowMove(DrawContext& v, Surface& s, double x, double y) {
  PointerState& p = v.pointer;
  switch (p.mode) {
    case PointerMode::WindowArmed:
      drawCrosshair(v, s);
      p.CrossX = static_cast<float>(x);
      p.CrossY = static_cast<float>(y);
      drawCrosshair(v, s);
      s.Refresh();
      v.ui.SetMouseBoxCaption("");
      break;
    case PointerMode::FirstCorner:
    case PointerMode::Band: {
      drawRubberBand(v, s);
      const float cx = p.CrossX, cy = p.CrossY;
      p.CrossX = static_cast<float>(x);
      p.CrossY = static_cast<float>(y);
      drawRubberBand(v, s);
      if (p.CrossX == cx && p.CrossY == cy) break;
      p.mode = PointerMode::Band;
      s.Refresh();
      break;
    }
    default:
      break;
  }
}

void zoomWindowRelease(DrawContext& v, Surface& s, int button) {
  PointerState& p = v.pointer;
  if (p.mode == PointerMode::FirstCornerWaitUp) p.mode = PointerMode::FirstCorner;
  if (p.mode != PointerMode::Band) return;

  const double dx = PBROUND(static_cast<double>(p.CornerX) - p.CrossX, 1);
  const double dy = PBROUND(static_cast<double>(p.CornerY) - p.CrossY, 1);
  if (std::fabs(dx) < 2 || std::fabs(dy) < 2) return;
  p.mode = PointerMode::Idle;
  drawRubberBand(v, s);
  restorePointer(v, s);
  s.Refresh();
  restoreSavedCaption(v);
  if (button == kRightButton) return;
  zoomToBox(v, s, p.CornerWorldX, p.CornerWorldY, p.PointerWorldX, p.PointerWorldY);
}

void zoomWindowEnd(DrawContext& v, Surface& s) {
  PointerState& p = v.pointer;
  switch (p.mode) {
    case PointerMode::WindowArmed:
      drawCrosshair(v, s);
      break;
    case PointerMode::FirstCorner:
    case PointerMode::Band:
      drawRubberBand(v, s);
      break;
    case PointerMode::FirstCornerWaitUp:
      break;
    default:
      return;
  }
  p.mode = PointerMode::Idle;
  p.FirstCornerWindow = 0;
  restorePointer(v, s);
  restoreSavedCaption(v);
  s.Refresh();
}

}  // namespace plenmar
