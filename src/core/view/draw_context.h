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
#include "view/view_state.h"

namespace plenmar {

// The axis letters of the axes and the reports, and the letter pairs of the four view planes.
struct AxisLetters {
  std::string X = "X", Y = "Y", Z = "Z";
  std::array<std::pair<std::string, std::string>, 4> planes;
};

struct DrawContext : ModelContext {
  using ModelContext::ModelContext;

  ViewState view;
  DrawState draw;
  ColourTable colours;
  FontState fonts;
  PointerState pointer;
  PickState picking;
  AxisLetters axes;
};

}  // namespace plenmar
