// Taking away the highlights that Analyse and Distance leave on the drawing.
#pragma once

#include "platform/surface.h"

namespace plenmar {

struct DrawContext;

// Draws the highlighted elements once more (the not-xor pen takes them away) and forgets
// them. A highlight past the end of the store is forgotten without drawing.
void removeHighlights(DrawContext& v, Surface& s);

}  // namespace plenmar
