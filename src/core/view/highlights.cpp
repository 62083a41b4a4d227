// Highlights taken away by drawing them once more with the not-xor pen.
#include "view/highlights.h"

#include "view/draw_context.h"
#include "view/redraw.h"

namespace plenmar {

namespace {

void RemoveHighlight(DrawContext& v, Surface& s, int32_t& element) {
  if (element > 0 && element <= v.store.ElementCount) {
    LoadElement(v.storeContext(), element);
    drawHighlighted(v, s);
  }
  element = 0;
}

}  // namespace

void removeHighlights(DrawContext& v, Surface& s) {
  if (v.draw.HighlightA <= 0 && v.draw.HighlightB <= 0) return;
  s.SetDrawMode(kNotXorPen);
  RemoveHighlight(v, s, v.draw.HighlightA);
  RemoveHighlight(v, s, v.draw.HighlightB);
  s.Refresh();
}

}  // namespace plenmar
