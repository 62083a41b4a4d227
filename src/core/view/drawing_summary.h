// What the drawing holds and how it is shown, as the command line's dump reports it beside the
// records: the counts, the layers, the view and the status line.
#pragma once

#include <cstdint>
#include <string>

#include "model/layer_table.h"
#include "view/view_state.h"

namespace plenmar {

struct DrawContext;

struct DrawingSummary {
  int32_t elements = 0;  // stored, the placeholders left out
  int32_t points = 0, lines = 0, arcs = 0, hatches = 0, annotations = 0, endpoints = 0;
  LayerTable layers;
  WindowView view;  // the main window's
  double angleX = 0, angleY = 0;
  std::string status;
};

DrawingSummary summariseDrawing(const DrawContext& v);

}  // namespace plenmar
