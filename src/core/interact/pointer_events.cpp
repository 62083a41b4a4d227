// The pointer state machine of the drawing window.
#include "interact/pointer_events.h"

#include <cmath>

#include "app/status_line.h"
#include "interact/cancel_command.h"
#include "interact/number_format.h"
#include "interact/pick_commands.h"
#include "platform/helper_maths.h"
#include "platform/numeric_text.h"
#include "view/pointer_figures.h"
#include "view/screen_commands.h"
#include "view/zoom.h"
#include "viewer.h"

namespace plenmar {

namespace {

bool RedrawRunning(const Viewer& v) {
  return v.draw.RedrawBusy || v.draw.MenuRedrawRunning || v.print.Running;
}

void ShowReadout(Viewer& v) {
  v.ui.SetMouseBoxCaption(pointerReadout(v));
}

// The prompt that was shown when Zoom Window was armed comes back.
void RestoreSavedCaption(Viewer& v) {
  PointerState& p = v.pointer;
  v.ui.SetStatusCaption(p.SavedStatusCaption.empty() ? "" : " " + p.SavedStatusCaption);
  p.SavedStatusCaption.clear();
}

// A middle press first ends an armed Zoom Window or Screen Centre, so the pan never runs on
// top of their figures.
void EndArmedCommand(Viewer& v, Surface& s) {
  PointerState& p = v.pointer;
  switch (p.PointerMode) {
    case kWindowArmed:
      drawCrosshair(v, s);
      break;
    case kWindowCorner:
    case kWindowBand:
      drawRubberBand(v, s);
      break;
    case kWindowCornerWaitUp:
      break;
    case kCentreArmed:
      p.PointerMode = kPointerIdle;
      restorePointer(v, s);
      v.status.StatusText.clear();
      ClearStatusLine(v.ui);
      return;
    default:
      return;
  }
  p.PointerMode = kPointerIdle;
  p.FirstCornerWindow = 0;
  restorePointer(v, s);
  RestoreSavedCaption(v);
  s.Refresh();
}

void MiddleDown(Viewer& v, Surface& s, double x, double y) {
  if (RedrawRunning(v)) return;
  EndArmedCommand(v, s);
  PointerState& p = v.pointer;
  p.PanStartX = static_cast<float>(x);
  p.PanStartY = static_cast<float>(y);
  // The pan line starts with no length, so its first removal removes nothing.
  p.CrossX = p.PanStartX;
  p.CrossY = p.PanStartY;
  drawPanMarker(v, s, x, y);
  p.PointerMode = kPanDrag;
  s.Refresh();
}

void MiddleMove(Viewer& v, Surface& s, double x, double y) {
  PointerState& p = v.pointer;
  if (p.PointerMode != kPanDrag) return;
  drawPanLine(v, s, p.CrossX, p.CrossY);
  drawPanLine(v, s, x, y);
  p.CrossX = static_cast<float>(x);
  p.CrossY = static_cast<float>(y);
  s.Refresh();
}

void MiddleUp(Viewer& v, Surface& s, double x, double y) {
  PointerState& p = v.pointer;
  if (p.PointerMode != kPanDrag) return;
  WindowView& w = v.view.cur();
  w.originX -= p.PanStartX - x;
  w.originY -= p.PanStartY - y;
  redrawCommand(v, s);
  p.PointerMode = kPointerIdle;
}

}  // namespace

void updatePointerPosition(Viewer& v, int index, double x, double y) {
  v.view.currentWindow = static_cast<int16_t>(index);
  WindowView& w = v.view.cur();
  if (w.scale == 0) w.scale = 0.001f;
  PointerState& p = v.pointer;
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
  if (PBROUND(c, 5) != 0) vv /= c;
  const double r = PBRAD(u, vv), theta = PBANG(u, vv);
  p.PointerPlaneX = r * std::cos(theta - v.view.angleX);
  p.PointerPlaneY = r * std::sin(theta - v.view.angleX);
}

std::string pointerReadout(const Viewer& v) {
  return Trim(v.Messages[13]) + FormatCoordinate(v.pointer.PointerPlaneX) + "\n" +
         Trim(v.Messages[14]) + FormatCoordinate(v.pointer.PointerPlaneY);
}

void restorePointer(Viewer& v, Surface& s) {
  const int style = v.options.DrawingPointer;
  const bool analysing = v.pointer.PickCommand == kPickAnalyse;
  v.ui.SetDrawingPointer(style == kCustomPointer && analysing ? kAnalysisPointer : style);
  s.SetDrawStyle(DrawStyle::Solid);
}

void drawWindowMouseDown(Viewer& v, Surface& s, int index, int button, int, double x,
                         double y) {
  PointerState& p = v.pointer;
  // While a page prints the view is the page's: the pointer commands wait for its end.
  if (v.print.Running) return;
  if (button != kLeftButton && button != kRightButton) {
    MiddleDown(v, s, x, y);
    return;
  }
  if (button == kRightButton && p.PointerMode == kPointerIdle) {
    if (v.options.NoEscMenu) {
      cancelCommand(v, s);
    } else {
      v.ui.ShowDrawingPopup(static_cast<int>(std::lround(x)), static_cast<int>(std::lround(y)));
    }
    return;
  }
  if (p.FirstCornerWindow != 0 && p.FirstCornerWindow != index + 1) return;
  if (RedrawRunning(v)) return;
  v.view.currentWindow = static_cast<int16_t>(index);
  p.FirstCornerWindow = 0;

  switch (p.PointerMode) {
    case kWindowArmed:
      // The crosshair is taken away where it stands before the corner moves it.
      drawCrosshair(v, s);
      p.CrossX = static_cast<float>(x);
      p.CrossY = static_cast<float>(y);
      p.CornerWorldX = p.PointerWorldX;
      p.CornerWorldY = p.PointerWorldY;
      p.PointerMode = p.WindowCornerStyle;
      p.CornerX = p.CrossX;
      p.CornerY = p.CrossY;
      s.Refresh();
      if (button == kRightButton) {
        p.PointerMode = kPointerIdle;
        restorePointer(v, s);
        ClearStatusLine(v.ui);
        p.SavedStatusCaption.clear();
        return;
      }
      v.status.StatusText = v.Messages[734];
      ShowStatus(v.status, v.ui);
      p.FirstCornerWindow = static_cast<int16_t>(index + 1);
      break;
    case kCentreArmed:
      screenCentreFinish(v, s, x, y);
      break;
    case kPointerIdle:
      if (button == kLeftButton) runPickCommand(v, s);
      break;
    default:
      break;
  }
}

void drawWindowMouseMove(Viewer& v, Surface& s, int index, int buttons, int, double x,
                         double y) {
  if (v.print.Running) return;
  if (buttons >= 3) {
    MiddleMove(v, s, x, y);
    return;
  }
  if (RedrawRunning(v)) return;
  PointerState& p = v.pointer;
  if (p.PointerMode >= kWindowCorner && index != v.view.currentWindow) {
    v.ui.SetDrawingPointer(v.options.DrawingPointer);
    return;
  }
  updatePointerPosition(v, index, x, y);
  switch (p.PointerMode) {
    case kPointerIdle:
      p.CrossX = static_cast<float>(x);
      p.CrossY = static_cast<float>(y);
      ShowReadout(v);
      break;
    case kWindowArmed:
      drawCrosshair(v, s);
      p.CrossX = static_cast<float>(x);
      p.CrossY = static_cast<float>(y);
      drawCrosshair(v, s);
      s.Refresh();
      v.ui.SetMouseBoxCaption("");
      break;
    case kWindowCorner:
    case kWindowBand: {
      drawRubberBand(v, s);
      const float cx = p.CrossX, cy = p.CrossY;
      p.CrossX = static_cast<float>(x);
      p.CrossY = static_cast<float>(y);
      drawRubberBand(v, s);
      if (p.CrossX == cx && p.CrossY == cy) break;
      p.PointerMode = kWindowBand;
      s.Refresh();
      break;
    }
    case kWindowCornerWaitUp:
    case kCentreArmed:
      ShowReadout(v);
      break;
    default:
      break;
  }
}

void drawWindowMouseUp(Viewer& v, Surface& s, int index, int button, int, double x, double y) {
  if (v.print.Running) return;
  if (button != kLeftButton && button != kRightButton) {
    MiddleUp(v, s, x, y);
    return;
  }
  if (RedrawRunning(v)) return;
  PointerState& p = v.pointer;
  if (p.FirstCornerWindow != 0 && p.FirstCornerWindow != index + 1) return;
  if (p.PointerMode == kWindowCornerWaitUp) p.PointerMode = kWindowCorner;
  v.view.currentWindow = static_cast<int16_t>(index);
  if (p.PointerMode != kWindowBand) return;

  const double dx = PBROUND(static_cast<double>(p.CornerX) - p.CrossX, 1);
  const double dy = PBROUND(static_cast<double>(p.CornerY) - p.CrossY, 1);
  if (std::fabs(dx) < 2 || std::fabs(dy) < 2) return;
  p.PointerMode = kPointerIdle;
  drawRubberBand(v, s);
  restorePointer(v, s);
  s.Refresh();
  RestoreSavedCaption(v);
  if (button == kRightButton) return;
  zoomWindowFinish(v, s, p.CornerWorldX, p.CornerWorldY, p.PointerWorldX, p.PointerWorldY);
}

}  // namespace plenmar
