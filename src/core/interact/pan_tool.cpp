// The pan. Transitions of PointerState::mode:
//   any           --middle press-->   Panning   an armed Zoom Window or Screen Centre ends first;
//                                               the marker is drawn
//   Panning       --move with buttons held--> Panning   the pan line follows
//   Panning       --middle release--> Idle      origin moved by the line, redrawn
// A live pan (the "LivePan" choice) draws neither marker nor line: the window shows its picture
// moved by the line's length until the release, which ends as above.
#include "interact/pan_tool.h"

#include "interact/centre_tool.h"
#include "interact/pointer_events.h"
#include "interact/zoom_window_tool.h"
#include "view/draw_context.h"
#include "view/pointer_figures.h"
#include "view/screen_commands.h"

namespace plenmar {

void panEnd(DrawContext& v, Surface& s);

void panPress(DrawContext& v, Surface& s, double x, double y) {
  // The pan never runs on top of another tool's figures, nor of a pan whose release was lost.
  panEnd(v, s);
  zoomWindowEnd(v, s);
  screenCentreEnd(v, s);
  PointerState& p = v.pointer;
  p.PanStartX = static_cast<float>(x);
  p.PanStartY = static_cast<float>(y);
  // The pan line starts with no length, so its first removal removes nothing.
  p.CrossX = p.PanStartX;
  p.CrossY = p.PanStartY;
  p.PanLive = v.options.LivePan;
  if (!p.PanLive) drawPanMarker(v, s, x, y);
  p.mode = PointerMode::Panning;
  s.Refresh();
}

void panMove(DrawContext& v, Surface& s, double x, double y) {
  PointerState& p = v.pointer;
  if (p.mode != PointerMode::Panning) return;
  // A redraw under way puts the line back to the latest position when it ends.
  if (!p.PanLive && !v.gate.Busy()) {
    drawPanLine(v, s, p.CrossX, p.CrossY);
    drawPanLine(v, s, x, y);
  }
  p.CrossX = static_cast<float>(x);
  p.CrossY = static_cast<float>(y);
  s.Refresh();
}

void panRelease(DrawContext& v, Surface& s, double x, double y) {
  PointerState& p = v.pointer;
  if (p.mode != PointerMode::Panning) return;
  WindowView& w = v.view.cur();
  w.originX -= p.PanStartX - x;
  w.originY -= p.PanStartY - y;
  // The redraw shows the moved picture as it is drawn, not shifted by the drag again, and
  // without the marker and line, which it would otherwise put back.
  p.PanLive = false;
  p.mode = PointerMode::Idle;
  redrawCommand(v, s);
  // The drawing moved under a still pointer: the readout says where it now is.
  refreshReadout(v, v.view.currentWindow, x, y);
}

void panEnd(DrawContext& v, Surface& s) {
  PointerState& p = v.pointer;
  if (p.mode != PointerMode::Panning) return;
  if (!p.PanLive) {
    drawPanLine(v, s, p.CrossX, p.CrossY);
    drawPanMarker(v, s, p.PanStartX, p.PanStartY);
  }
  p.PanLive = false;
  p.mode = PointerMode::Idle;
  s.Refresh();
}

}  // namespace plenmar
