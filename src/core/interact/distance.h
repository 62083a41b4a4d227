// Distance: from the first picked position to each next one, the length, the direction and
// the offsets along the axes.
#pragma once

#include "platform/surface.h"

namespace plenmar {

struct PointerContext;

void firstDistancePick(PointerContext& v, Surface& s);
void nextDistancePick(PointerContext& v, Surface& s);

}  // namespace plenmar
