// Distance: from the first picked position to each next one, the length, the direction and
// the offsets along the axes.
#pragma once

#include "platform/surface.h"

namespace plenmar {

struct PickContext;

void firstDistancePick(PickContext c, Surface& s);
void nextDistancePick(PickContext c, Surface& s);

}  // namespace plenmar
