// The records Analyse and Distance read and write: the drawing's, the last pick and its report.
#pragma once

#include "interact/pick_search.h"
#include "interact/report_state.h"
#include "view/draw_context.h"

namespace plenmar {

// Passed by value, as StoreContext is: it only refers to records owned by the viewer.
struct PickContext {
  DrawContext& draw;
  PickResult& pick;
  ReportState& report;
};

}  // namespace plenmar
