// The stored elements as an exported drawing: the redraw's passes and pens, every layer, the
// plan view, each element handed to an ExportTarget as geometry in drawing units.
#pragma once

#include <cstdint>
#include <functional>

#include "output/export_target.h"
#include "platform/surface.h"
#include "view/view_state.h"

namespace plenmar {

struct DrawContext;

struct ExportWalk {
  ExportWalk() = default;
  explicit ExportWalk(const ViewState& laidOutIn) : view(laidOutIn) {}

  // The view dimensions and pixel-high texts are laid out in (AnnotationView for a file).
  ViewState view;
  // Which layers to take: -1 every one, 0..9 that layer, 10 the layers of 10 and above.
  int onlyLayer = -1;
  // Called now and then with the share of the elements done; true stops the walk.
  std::function<bool(int32_t done, int32_t total)> tick;
};

struct WalkCount {
  bool completed = false;  // false when the tick stopped the walk
  long elements = 0;       // elements that gave the target something
  long visible = 0;        // of those, the ones on shown layers
};

// Hands every element the redraw would draw, hidden layers included, to `target`, on a white
// background (a pen of that colour is raised as the window raises it). `measure` measures the
// texts. The walk paints in a render state of its own: the drawing's records are not touched.
WalkCount WalkDrawing(DrawContext& v, Surface& measure, const ExportWalk& walk,
                      ExportTarget& target);

// Fits the drawing's visible elements to an 800x600 window in plan view from `start`, as Fit
// does, and returns the view.
ViewState FittedView(DrawContext& v, Surface& measure, const ViewState& start);

// Cap height over character height of the faces the screen uses (Arial and its metric twin):
// DXF readers size a text by its capitals.
inline constexpr double kCapHeightPerEm = 0.716;

}  // namespace plenmar
