// The middle-button pan as a pointer tool: a marker at the press, a line to the pointer, the
// view moved by the line at the release.
#pragma once

#include "platform/surface.h"

namespace plenmar {

struct PointerContext;

void panPress(PointerContext& v, Surface& s, double x, double y);
void panMove(PointerContext& v, Surface& s, double x, double y);
void panRelease(PointerContext& v, Surface& s, double x, double y);
// A pan abandoned without moving the view: its marker and line are taken away.
void panEnd(PointerContext& v, Surface& s);

}  // namespace plenmar
