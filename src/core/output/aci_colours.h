// The 256 standard colours of DXF files (AutoCAD Colour Index) and the nearest one to a colour.
#pragma once

#include "platform/surface.h"

namespace plenmar {

// The red + 256 * green + 65536 * blue colour of index 1..255.
Colour AciColour(int index);

// The index 1..255 nearest to the colour (least squared distance, the lowest index on a tie);
// black is 7, the index readers show black on a light background and white on a dark one.
int NearestAci(Colour colour);

// The colour as DXF's true-colour group 420 holds it: 65536 * red + 256 * green + blue.
int DxfTrueColour(Colour colour);

}  // namespace plenmar
