// The drawing's summary.
#include "view/drawing_summary.h"

#include "view/draw_context.h"

namespace plenmar {

// Copies the store's counts, the layers, the current view with its angles and the status text into
// one value; the element count leaves out ElementStore::kPlaceholders.
DrawingSummary summariseDrawing(const DrawContext& v) {
  const ElementStore& st = v.store;
  DrawingSummary s;
  s.elements = st.ElementCount - ElementStore::kPlaceholders;
  s.points = st.PointCount;
  s.lines = st.LineCount;
  s.arcs = st.ArcCount;
  s.hatches = st.HatchCount;
  s.annotations = st.AnnotationCount;
  s.endpoints = st.EndpointCount;
  s.layers = v.layers;
  s.view = v.view.cur();
  s.angleX = v.view.angleX;
  s.angleY = v.view.angleY;
  s.status = v.status.StatusText;
  return s;
}

}  // namespace plenmar
