// What drawing an element reads besides the element: the view, the pens, colours and fonts.
#pragma once

#include "view/draw_state.h"
#include "view/fonts.h"
#include "view/view_state.h"

namespace plenmar {

struct ModelContext;

// The window holds one (DrawContext derives from it); a print, an export or a saved view copies
// the window's and changes its copy, so the window's own is never borrowed.
struct RenderState {
  ViewState view;  // the mapping, the surface's size and whether a page is printed
  DrawState draw;  // pens, line styles, outlines and end dots
  ColourTable colours;
  FontState fonts;  // drawing changes it: the font cache and the printer font
};

// The window's pens, colours and fonts under another view.
inline RenderState renderStateUnder(const RenderState& window, const ViewState& view) {
  return RenderState{view, window.draw, window.colours, window.fonts};
}

// What the one who asks for a drawing gives it besides the render state.
struct PaintOptions {
  int activeLayerColour = 0;  // the colour the pen codes of the active layer take
  // Where an unknown kind's box and the status line go; without one nothing is told.
  ModelContext* say = nullptr;
  // A dimension that finds no layout says so on the status line.
  bool sayInvalidPositions = false;
  // Distance waits for its second point: a dimension too magnified to draw says so.
  bool distanceStep = false;
};

}  // namespace plenmar
