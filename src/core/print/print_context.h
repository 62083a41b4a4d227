// The records printing reads and writes: the view's, and the printer, its dialog and the job.
#pragma once

#include "print/print_state.h"
#include "view/draw_context.h"

namespace plenmar {

struct PrintContext : DrawContext {
  using DrawContext::DrawContext;

  PrintState print;
};

}  // namespace plenmar
