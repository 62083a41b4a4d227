// The export's walk over the drawing: the redraw's passes and painter, into an export sink.
#include "output/drawing_export.h"

#include <algorithm>

#include "output/export_sink.h"
#include "output/export_view.h"
#include "settings/options.h"
#include "view/draw_context.h"
#include "view/draw_traversal.h"
#include "view/painter.h"
#include "view/zoom.h"

namespace plenmar {

namespace {

constexpr int kTickEvery = 512;

// The window's pens, colours and fonts under `view`, with a font made afresh.
RenderState ExportRenderState(const DrawContext& v, const ViewState& view) {
  RenderState r = renderStateUnder(v, view);
  r.fonts.cache.valid = false;
  r.fonts.DimFontRecord.height = 0;
  return r;
}

}  // namespace

WalkCount WalkDrawing(DrawContext& v, Surface& measure, const ExportWalk& walk,
                      ExportTarget& target) {
  RenderState r = ExportRenderState(v, walk.view);
  r.colours.code[kPenBackground] = Rgb(255, 255, 255);
  r.draw.EndpointsVisible = false;  // the window's end dots are no geometry
  const EventGate::Work work(v.gate, WorkKind::Export);
  const PaintOptions options{v.layers.ActiveLayerColour};
  ExportSink sink(r, measure, target, options);
  CurrentElement cur;
  const int32_t total = v.store.ElementCount - ElementStore::kPlaceholders;
  int32_t done = 0;
  bool stopped = false;
  WalkCount count;
  // Escape reaches an export through its tick, not through AbortFlag.
  forEachDrawnElement(v, cur, /*withHidden=*/true, /*heedsAbort=*/false,
                      [&](int32_t record, int code) {
                        const int layer = cur.CurLayer;
                        if (walk.onlyLayer < 0 || std::min(layer, 10) == walk.onlyLayer) {
                          const long before = sink.handed();
                          sink.Element(layer, record);
                          paintElement(r, cur, code, sink, options);
                          if (sink.handed() != before) {
                            ++count.elements;
                            if (!LayerHidden(v.layers, cur.CurLayer)) ++count.visible;
                          }
                        }
                        if (++done % kTickEvery == 0 && walk.tick && walk.tick(done, total))
                          stopped = true;
                        return !stopped;
                      });
  if (!stopped && walk.tick) stopped = walk.tick(total, total);
  count.completed = !stopped;
  return count;
}

ViewState FittedView(DrawContext& v, Surface& measure, const ViewState& start) {
  RenderState r = ExportRenderState(v, start);
  r.view.angleX = 0;
  r.view.angleY = 0;
  r.view.viewWidth = kExportWindowWidth;
  r.view.viewHeight = kExportWindowHeight;
  CurrentElement cur;
  fitToExtents(r, v, cur, measure, nullptr);
  return r.view;
}

}  // namespace plenmar
