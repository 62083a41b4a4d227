// The whole-drawing redraw: plain elements, then chain members, then annotations, then the
// highlights and the axes.
#include "view/redraw.h"

#include <algorithm>
#include <cmath>

#include "view/draw_context.h"
#include "view/pointer_figures.h"
#include "view/primitives.h"
#include "view/view_mapping.h"

namespace plenmar {

namespace {

constexpr int kHourglass = 11;

// Draws the current element with a pen code computed for it.
void DrawWithPen(DrawContext& v, Surface& s, int pen) {
  drawElement(v, s, pen);
  v.Yield();
}

// A hatch's positive tag is its group number, not a chain.
int16_t ChainTagOf(const CurrentElement& cur) {
  return (cur.CurKind == kHatch && cur.CurChainTag > 0) ? int16_t{0} : cur.CurChainTag;
}

}  // namespace

void redrawAll(DrawContext& v, Surface& s) {
  if (v.draw.SuppressRedraw) return;
  drawAllElements(v, s);
  drawViewAxes(v, s);
}

void drawAllElements(DrawContext& v, Surface& s) {
  ElementStore& st = v.store;
  CurrentElement& cur = v.cur;
  v.draw.RedrawBusy = true;
  st.AbortFlag = false;
  RestartYieldClock(v.yield, v.clock);
  BeginBoxPass(v.boxes);

  s.SetDrawStyle(DrawStyle::Solid);
  s.SetDrawMode(v.draw.RedrawDrawMode);
  v.ui.SetDrawingPointer(kHourglass);
  s.Clear(v.colours.background());
  v.fonts.DimFontRecord.height = 0;

  int32_t firstChain = 0, lastChain = 0, firstNote = 0, lastNote = 0;
  for (int32_t i = ElementStore::kPlaceholders + 1; i <= st.ElementCount && !st.AbortFlag; ++i) {
    LoadElement(v.storeContext(), i);
    const int kind = cur.CurKind;
    if (kind > 4) {
      if (firstNote == 0) firstNote = i;
      lastNote = i;
    }
    if (kind < 0 || (kind > 4 && kind != kHatch) || LayerHidden(v.layers, cur.CurLayer)) continue;
    if (ChainTagOf(cur) != 0) {
      if (firstChain == 0) firstChain = i;
      lastChain = i;
      continue;
    }
    DrawWithPen(v, s, cur.CurPen);
  }

  for (int32_t i = firstChain; firstChain > 0 && i <= lastChain && !st.AbortFlag; ++i) {
    LoadElement(v.storeContext(), i);
    const int16_t tag = ChainTagOf(cur);
    if (cur.CurKind < 0 || LayerHidden(v.layers, cur.CurLayer) || tag == 0) continue;
    const int offset = cur.CurPen < kLeaderPenOffset ? 0 : kLeaderPenOffset;
    const bool group = tag < 0 && tag > -v.draw.MaximumChains;
    DrawWithPen(v, s, (group ? kPenGroup : kPenChain) + offset);
  }

  for (int32_t i = firstNote; firstNote > 0 && i <= lastNote && !st.AbortFlag; ++i) {
    LoadElement(v.storeContext(), i);
    if (cur.CurKind < 5 || cur.CurKind == kHatch || LayerHidden(v.layers, cur.CurLayer)) continue;
    const int16_t tag = ChainTagOf(cur);
    const int offset = cur.CurPen < kLeaderPenOffset ? 0 : kLeaderPenOffset;
    const int pen = tag < 0 ? kPenGroup + offset : (tag == 0 ? cur.CurPen : kPenChain + offset);
    DrawWithPen(v, s, pen);
  }

  s.SetDrawMode(kNotXorPen);
  for (int32_t h : {v.draw.HighlightA, v.draw.HighlightB}) {
    if (h <= 0 || h > st.ElementCount) continue;
    LoadElement(v.storeContext(), h);
    int pen = kPenHighlight;
    drawElement(v, s, pen);
  }

  EndBoxPass(v.boxes, v.status.StatusText, v.ui);
  if (st.AbortFlag) {
    v.draw.RedrawBusy = false;
    st.AbortFlag = false;
    return;
  }

  if (v.pointer.mode == PointerMode::WindowArmed) drawCrosshair(v, s);

  v.Yield();
  v.draw.RedrawBusy = false;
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
    v.ui.ProcessEvents();
    return;
  }
  const double sc = view.cur().scale == 0 ? 0.001 : view.cur().scale;
  const double far = 2660 / sc, near = g / 2 / sc;
  drawLine(v, s, -far, 0, -near, 0, 0, 0, black);
  drawLine(v, s, near, 0, far, 0, 0, 0, black);
  drawLine(v, s, 0, -far, 0, -near, 0, 0, black);
  drawLine(v, s, 0, near, 0, far, 0, 0, black);
  s.SetDrawStyle(DrawStyle::Solid);
  drawArc(v, s, 0, 0, 0, 0, 0, near, black);
}

}  // namespace plenmar
