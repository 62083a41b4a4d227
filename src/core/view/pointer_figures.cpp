// Crosshair, rubber band and pan figures in the not-xor pen.
#include "view/pointer_figures.h"

#include <cmath>

#include "view/draw_context.h"

namespace plenmar {

namespace {

constexpr Colour kForeColour = 0;
constexpr Colour kPanMarkerColour = 19;  // red 19, green 0, blue 0

int Px(double value) {
  return static_cast<int>(std::lround(value));
}

// The zoom window's figures share one style, so that each second drawing matches the first.
void ZoomFigurePen(const DrawContext& v, Surface& s) {
  s.SetDrawMode(kNotXorPen);
  s.SetDrawWidth(1);
  s.SetDrawStyle(v.options.ZoomDotted ? DrawStyle::Dot : DrawStyle::Solid);
}

}  // namespace

void drawCrosshair(DrawContext& v, Surface& s) {
  ZoomFigurePen(v, s);
  const PointerState& p = v.pointer;
  s.Line(0, Px(p.CrossY), v.view.viewWidth, Px(p.CrossY), kForeColour);
  s.Line(Px(p.CrossX), 0, Px(p.CrossX), v.view.viewHeight, kForeColour);
}

void drawRubberBand(DrawContext& v, Surface& s) {
  ZoomFigurePen(v, s);
  const PointerState& p = v.pointer;
  const int x1 = Px(p.CornerX), y1 = Px(p.CornerY), x2 = Px(p.CrossX), y2 = Px(p.CrossY);
  // Each side leaves out its end pixel, which is where the next side starts: every corner
  // is drawn once.
  s.Line(x1, y1, x2, y1, kForeColour);
  s.Line(x2, y1, x2, y2, kForeColour);
  s.Line(x2, y2, x1, y2, kForeColour);
  s.Line(x1, y2, x1, y1, kForeColour);
}

void drawPanMarker(DrawContext& v, Surface& s, double x, double y) {
  s.SetDrawMode(kNotXorPen);
  s.SetDrawWidth(1);
  s.SetDrawStyle(DrawStyle::Solid);
  const double g = v.view.GravityField;
  s.Circle(x, y, g, kPanMarkerColour);
  s.Circle(x, y, g / 3, kPanMarkerColour);
  s.Line(Px(x - g + 1), Px(y), Px(x + g), Px(y), kPanMarkerColour);
  s.Line(Px(x), Px(y + g - 1), Px(x), Px(y - g), kPanMarkerColour);
}

void drawPanLine(DrawContext& v, Surface& s, double x, double y) {
  s.SetDrawMode(kNotXorPen);
  s.SetDrawWidth(1);
  s.SetDrawStyle(DrawStyle::Solid);
  const PointerState& p = v.pointer;
  s.Line(Px(p.PanStartX), Px(p.PanStartY), Px(x), Px(y), kForeColour);
}

void drawPointerFigure(DrawContext& v, Surface& s) {
  const PointerState& p = v.pointer;
  switch (p.mode) {
    case PointerMode::WindowArmed:
      drawCrosshair(v, s);
      break;
    case PointerMode::FirstCorner:
    case PointerMode::Band:
      drawRubberBand(v, s);
      break;
    case PointerMode::Panning:
      if (p.PanLive) break;
      drawPanMarker(v, s, p.PanStartX, p.PanStartY);
      drawPanLine(v, s, p.CrossX, p.CrossY);
      break;
    default:
      break;
  }
}

}  // namespace plenmar
