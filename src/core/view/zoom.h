// The zoom and pan commands and the extents of the visible drawing.
#pragma once

#include "platform/surface.h"
#include "platform/ui.h"

namespace plenmar {

struct CurrentElement;
struct DrawContext;
struct RenderState;

// Fills DrawingExtents with the projected box of the visible geometry; measuring a text sets
// UnitsChanged.
void computeExtents(DrawContext& v, Surface& s);
// The same in a render state of its own, the elements of `v` loaded into `cur`.
void computeExtents(RenderState& r, DrawContext& v, CurrentElement& cur, Surface& s);

// Fit's view without its redraw: the extents of the visible drawing fitted to viewWidth and
// viewHeight, again while texts measured in pixels change the scale; messages go to `ui`.
void fitToExtents(DrawContext& v, Surface& s, Ui& ui);
// The same in a render state of its own; without a `ui` nothing is told.
void fitToExtents(RenderState& r, DrawContext& v, CurrentElement& cur, Surface& s, Ui* ui);

// Each returns at once while a redraw runs.
void zoomFit(DrawContext& v, Surface& s);
void zoomHalf(DrawContext& v, Surface& s);
void zoomDouble(DrawContext& v, Surface& s);
void zoomLast(DrawContext& v, Surface& s);
void zoomSize(DrawContext& v, Surface& s);

// Zooms to the box between two corners in projected drawing units, the view before kept for Last.
void zoomToBox(DrawContext& v, Surface& s, double ua, double va, double ub, double vb);

// The mouse wheel: each notch zooms in (positive) or out (negative) by the factors of Double
// and Half, about the pixel (px, py), whose drawing point stays where it is. The view before is
// kept for Last; the limits and their messages are those of Half and Double.
void zoomWheel(DrawContext& v, Surface& s, int notches, double px, double py);
// The same zoom about the pixel by any factor (a high-resolution wheel's fraction of a notch).
void zoomWheelBy(DrawContext& v, Surface& s, double factor, double px, double py);

}  // namespace plenmar
