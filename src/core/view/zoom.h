// The zoom and pan commands and the extents of the visible drawing.
#pragma once

#include "platform/surface.h"

namespace plenmar {

struct Viewer;

// Fills DrawingExtents with the projected box of the visible geometry; measuring a text sets
// UnitsChanged.
void computeExtents(Viewer& v, Surface& s);

// Each returns at once while a redraw runs.
void zoomFit(Viewer& v, Surface& s);
void zoomHalf(Viewer& v, Surface& s);
void zoomDouble(Viewer& v, Surface& s);
void zoomLast(Viewer& v, Surface& s);
void zoomSize(Viewer& v, Surface& s);
// Arms Zoom Window: the pointer's cross is drawn and the first corner awaited.
void zoomWindowArm(Viewer& v, Surface& s);
// Arms Screen Centre: the next click places the world origin.
void screenCentreArm(Viewer& v, Surface& s);

// The mouse wheel: each notch zooms in (positive) or out (negative) by the factors of Double
// and Half, about the pixel (px, py), whose drawing point stays where it is. The view before is
// kept for Last; the limits and their messages are those of Half and Double.
void zoomWheel(Viewer& v, Surface& s, int notches, double px, double py);

// The second corner of Zoom Window, in projected drawing units.
void zoomWindowFinish(Viewer& v, Surface& s, double ua, double va, double ub, double vb);
// The click of Screen Centre, in pixels.
void screenCentreFinish(Viewer& v, Surface& s, double px, double py);

}  // namespace plenmar
