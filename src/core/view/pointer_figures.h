// The temporary figures of the pointer: crosshair, rubber band, pan marker and pan line. Each
// is drawn with the not-xor pen, so drawing it a second time removes it.
#pragma once

#include "platform/surface.h"

namespace plenmar {

struct DrawContext;

// Two lines across the whole window through (CrossX, CrossY).
void drawCrosshair(DrawContext& v, Surface& s);
// The rectangle from (CornerX, CornerY) to (CrossX, CrossY).
void drawRubberBand(DrawContext& v, Surface& s);
// Two circles and a cross round (x, y), sized by the gravity field.
void drawPanMarker(DrawContext& v, Surface& s, double x, double y);
// The line from the pan's start to (x, y).
void drawPanLine(DrawContext& v, Surface& s, double x, double y);

// The figure the pointer's mode shows, drawn on a picture just made: the crosshair, the band,
// or the pan marker and line.
void drawPointerFigure(DrawContext& v, Surface& s);

}  // namespace plenmar
