// The opening view that exports lay annotations out in.
#include "output/export_view.h"

#include "platform/headless_ui.h"
#include "view/draw_context.h"
#include "view/view_mapping.h"

namespace plenmar {

void RecordOpenedView(DrawContext& v) {
  ViewState view = v.view;
  if (v.files.FitAfterLoad &&
      (view.viewWidth != kExportWindowWidth || view.viewHeight != kExportWindowHeight)) {
    view.viewWidth = kExportWindowWidth;
    view.viewHeight = kExportWindowHeight;
    DrawingExtentsBox e = view.SavedExtents;
    HeadlessUi quiet;  // the window's own fit has shown any limit already
    fitToBox(view, v.store, v.Messages, quiet, e.maxX, e.minX, e.maxY, e.minY);
  }
  v.view.opened = view.cur();
  v.view.openedRecorded = true;
}

ViewState AnnotationView(const DrawContext& v) {
  ViewState view = v.view;
  if (view.openedRecorded) view.cur() = view.opened;
  view.angleX = 0;
  view.angleY = 0;
  view.viewWidth = kExportWindowWidth;
  view.viewHeight = kExportWindowHeight;
  view.printing = false;
  return view;
}

}  // namespace plenmar
