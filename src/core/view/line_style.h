// An element's line style, from its style number when the styles are on.
#pragma once

#include "view/draw_state.h"

namespace plenmar {

enum class LinePattern { Unset, Plain, Dotted, DashDot, Thick };

struct LineStyle {
  LinePattern pattern = LinePattern::Unset;  // Unset: the styles are off, the pen stays as it is
  bool wideDots = false;                     // end dots of 5 pixels rather than 3
  bool halfChords = false;                   // dotted and dash-dot arcs take half the chords
};

// The style of a style number (an element's Extra): exact numbers name a pattern, and the
// ranges around them widen the dots and thin the arcs.
LineStyle lineStyleOf(const DrawState& draw, double styleNumber);

}  // namespace plenmar
