// The opening view that exports lay annotations out in.
#include "output/export_view.h"

#include "view/draw_context.h"
#include "view/view_mapping.h"

namespace plenmar {

WindowView OpenedView(const DrawContext& v, bool fitAfresh) {
  ViewState view = v.view;
  if (v.files.FitAfterLoad && (fitAfresh || view.viewWidth != kExportWindowWidth ||
                               view.viewHeight != kExportWindowHeight)) {
    view.viewWidth = kExportWindowWidth;
    view.viewHeight = kExportWindowHeight;
    DrawingExtentsBox e = view.SavedExtents;
    // The window's own fit has shown any limit already.
    fitToBox(view, v.store, e.maxX, e.minX, e.maxY, e.minY);
  }
  return view.cur();
}

ViewState AnnotationView(const DrawContext& v) {
  ViewState view = v.view;
  if (view.openedRecorded) view.cur() = view.opened;
  view.angleX = 0;
  view.angleY = 0;
  view.viewWidth = kExportWindowWidth;
  view.viewHeight = kExportWindowHeight;
  return view;
}

}  // namespace plenmar
