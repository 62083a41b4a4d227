// The redraw of the whole drawing in its passes, the per-element dispatcher, and the axes.
#pragma once

#include "platform/surface.h"

namespace plenmar {

struct DrawContext;

// Does nothing while SuppressRedraw is set; else every element, then the axes.
void redrawAll(DrawContext& v, Surface& s);

// Clears the surface and draws the plain elements, then chain members, then annotations, then
// the highlights.
void drawAllElements(DrawContext& v, Surface& s);

// Draws the window's current element on its surface in the colour of the pen code (see
// paintElement), unless its layer is hidden.
void drawElement(DrawContext& v, Surface& s, int& penCode);

// The current element in the highlight colour; drawn twice in not-xor mode it disappears.
void drawHighlighted(DrawContext& v, Surface& s);

void drawViewAxes(DrawContext& v, Surface& s);

}  // namespace plenmar
