// The cancel command (Escape): stops what runs, ends the pick command, takes the highlights
// away and hides the progress bar. An armed Zoom Window or Screen Centre stays armed. During a
// print it only stops the print.
#pragma once

#include "platform/surface.h"

namespace plenmar {

struct DrawContext;
struct PrintContext;

void cancelCommand(PrintContext& v, Surface& s);

// Ends Zoom Window, Screen Centre and a pan, taking their figures away: before the picture
// they were drawn on is replaced by another drawing.
void endPointerTools(DrawContext& v, Surface& s);

}  // namespace plenmar
