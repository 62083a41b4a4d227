// The one place that decides what an element becomes: which primitives, in which pens.
#pragma once

#include "view/paint_sink.h"
#include "view/render_state.h"

namespace plenmar {

struct CurrentElement;

// The colour of a pen code; a code whose colour equals the background is raised (past 18 to 0)
// and written back, and white prints black.
Colour penColour(const RenderState& r, int activeLayerColour, int& code);

// Hands the element's primitives to `sink` in the colour of the pen code, raised as penColour
// raises it. The element is drawn whatever its layer: skipping hidden ones is the caller's.
void paintElement(RenderState& r, CurrentElement& cur, int& penCode, PaintSink& sink,
                  const PaintOptions& options);

}  // namespace plenmar
