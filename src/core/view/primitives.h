// The three primitives that draw everything but text: segments, arcs as chains of chords, and
// point crosses; each projects, clips to what 16-bit pixels can hold, and draws.
#pragma once

#include "platform/surface.h"
#include "view/line_style.h"
#include "view/render_state.h"

namespace plenmar {

struct DrawContext;

void drawLine(const RenderState& r, Surface& s, const LineStyle& style, double x1, double y1,
              double x2, double y2, double z1, double z2, Colour& colour);

// Angles in degrees counter-clockwise; a negative radius runs clockwise; radius 0 draws
// nothing; equal angles give a full circle.
void drawArc(const RenderState& r, Surface& s, const LineStyle& style, double cx, double cy,
             double z, double startDeg, double endDeg, double radius, Colour& colour);

void pointMarker(const RenderState& r, Surface& s, double x, double y, double z, Colour& colour);

// A point cross in the colour of a pen code, for the pointer commands.
void markPoint(DrawContext& v, Surface& s, double x, double y, double z, int penCode);

// The chord count of an arc of radius r (drawing units) over |A - B| radians.
int arcChordCount(double r, double spanRadians, double arcDrawStep, float scale);

}  // namespace plenmar
