// The whole-drawing redraw: plain elements, then chain members, then annotations, then the
// highlights and the axes.
#include "view/redraw.h"

#include <algorithm>
#include <cmath>

#include "view/draw_context.h"
#include "view/draw_traversal.h"
#include "view/pointer_figures.h"
#include "view/primitives.h"
#include "view/view_mapping.h"

namespace plenmar {

namespace {

// Draws the current element with a pen code computed for it.
void DrawWithPen(DrawContext& v, Surface& s, int pen) {
  drawElement(v, s, pen);
  v.gate.LetEventsInIfDue();
}

}  // namespace

void redrawAll(DrawContext& v, Surface& s) {
  if (v.draw.SuppressRedraw) return;
  drawAllElements(v, s);
  drawViewAxes(v, s);
}

void drawAllElements(DrawContext& v, Surface& s) {
  ElementStore& st = v.store;
  const EventGate::Work work(v.gate, WorkKind::Redraw);
  st.AbortFlag = false;
  v.gate.RestartClock();
  BeginBoxPass(v.boxes);

  s.SetDrawStyle(DrawStyle::Solid);
  s.SetDrawMode(v.draw.RedrawDrawMode);
  v.ui.SetDrawingPointer(kHourglassPointer);
  s.Clear(v.colours.background());
  v.fonts.DimFontRecord.height = 0;

  forEachDrawnElement(v, v.cur, /*withHidden=*/false, /*heedsAbort=*/true, [&](int32_t, int pen) {
    DrawWithPen(v, s, pen);
    return true;
  });

  s.SetDrawMode(kNotXorPen);
  for (int32_t h : {v.draw.HighlightA, v.draw.HighlightB}) {
    if (h <= 0 || h > st.ElementCount) continue;
    LoadElement(v.storeContext(), h);
    int pen = kPenHighlight;
    drawElement(v, s, pen);
  }

  EndBoxPass(v.boxes, v.status.StatusText, v.Messages[MessageId::MoreBoxes], v.ui);
  v.gate.LetEventsInIfDue();
  // The pointer's figure goes back on the new picture, even a partial one: its state stays.
  drawPointerFigure(v, s);
  if (st.AbortFlag) {
    st.AbortFlag = false;
    return;
  }

  s.Refresh();
  v.ui.SetDrawingPointer(v.options.DrawingPointer);
}

void drawViewAxes(DrawContext& v, Surface& s) {
  if (!v.draw.AxesVisible) return;
  const ViewState& view = v.view;
  if (v.draw.AxesDotted) s.SetDrawStyle(DrawStyle::DashDot);
  s.SetDrawMode(kNotXorPen);
  const double g = view.GravityField;
  Colour black = 0;
  if (!view.rotated()) {
    const WindowView& w = view.cur();
    const double ox = std::clamp(w.originX, -10.0, view.viewWidth + 10.0);
    const double oy = std::clamp(w.originY, -10.0, view.viewHeight + 10.0);
    auto px = [](double x) { return static_cast<int>(std::nearbyint(x)); };
    const int sw = s.ScaleWidth(), sh = s.ScaleHeight();
    s.Line(px(ox), px(oy - g / 2), px(ox), px(g / 2), black);
    s.Line(px(ox), px(oy + g / 2), px(ox), px(sh - g / 2), black);
    s.Line(px(ox - g / 2), px(oy), px(g / 2), px(oy), black);
    s.Line(px(ox + g / 2), px(oy), px(sw - g / 2), px(oy), black);
    s.SetDrawStyle(DrawStyle::Solid);
    if (0 < w.originX && w.originX < view.viewWidth && 0 < w.originY && w.originY < view.viewHeight)
      s.Circle(w.originX, w.originY, g / 2, black);
    v.gate.LetEventsIn();
    return;
  }
  const double sc = view.cur().scale == 0 ? 0.001 : view.cur().scale;
  const double far = 2660 / sc, near = g / 2 / sc;
  // The turned axes have always taken the dots and chords of the element loaded last.
  const LineStyle style = lineStyleOf(v.draw, v.cur.CurExtra);
  drawLine(v, s, style, -far, 0, -near, 0, 0, 0, black);
  drawLine(v, s, style, near, 0, far, 0, 0, 0, black);
  drawLine(v, s, style, 0, -far, 0, -near, 0, 0, black);
  drawLine(v, s, style, 0, near, 0, far, 0, 0, black);
  s.SetDrawStyle(DrawStyle::Solid);
  drawArc(v, s, style, 0, 0, 0, 0, 0, near, black);
}

}  // namespace plenmar
