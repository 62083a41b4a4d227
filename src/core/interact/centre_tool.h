// Screen Centre as a pointer tool: the next click becomes the place of the drawing's origin.
#pragma once

#include "platform/surface.h"

namespace plenmar {

struct DrawContext;

// Arms Screen Centre (Idle -> CentreArmed).
void screenCentreArm(DrawContext& v, Surface& s);
// The click (CentreArmed -> Idle): the world origin moves to the pixel (px, py).
void screenCentreFinish(DrawContext& v, Surface& s, double px, double py);
// Abandoned by a middle press (CentreArmed -> Idle).
void screenCentreEnd(DrawContext& v, Surface& s);

}  // namespace plenmar
