// The thumbnail's background and fit.
#include "view/thumbnail_view.h"

#include "view/draw_context.h"
#include "view/zoom.h"

namespace plenmar {

// Only the background pen is changed. The options and the saved colour setting keep the viewer's
// own background.
void useThumbnailBackground(DrawContext& v) {
  v.colours.code[kPenBackground] = Rgb(255, 255, 255);
}

// A store holding no more than its placeholders counts as empty. The axes flag is cleared before
// the fit and stays cleared.
bool fitThumbnail(DrawContext& v, Surface& s) {
  if (v.store.ElementCount <= ElementStore::kPlaceholders) return false;
  v.draw.AxesVisible = false;
  zoomFit(v, s);
  return true;
}

}  // namespace plenmar
