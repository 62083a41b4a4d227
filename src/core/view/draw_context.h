// The records the view's functions read and write: the model's, and the view mapping, the
// redraw's state, the colours, the fonts and the figures the pointer keeps on the drawing.
#pragma once

#include <array>
#include <string>
#include <utility>

#include "model/model_context.h"
#include "view/draw_state.h"
#include "view/fonts.h"
#include "view/pointer_state.h"
#include "view/render_state.h"
#include "view/view_state.h"

namespace plenmar {

// The axis letters of the axes and the reports, and the letter pairs of the four view planes.
struct AxisLetters {
  std::string X = "X", Y = "Y", Z = "Z";
  std::array<std::pair<std::string, std::string>, 4> planes;
};

// The view, pens, colours and fonts are the window's render state.
struct DrawContext : ModelContext, RenderState {
  using ModelContext::ModelContext;

  PointerState pointer;
  PickState picking;
  AxisLetters axes;
};

// How the window paints: in its active layer's colour, telling its status line (except while
// a whole-drawing pass runs, whose line it is) and minding Distance's step.
inline PaintOptions windowPaint(DrawContext& v) {
  return {v.layers.ActiveLayerColour, &v, !v.gate.Doing(WorkKind::Redraw), v.picking.step == 2};
}

}  // namespace plenmar
