// The middle-button pan as a pointer tool: a marker at the press, a line to the pointer, the
// view moved by the line at the release.
#pragma once

#include "platform/surface.h"

namespace plenmar {

struct DrawContext;

void panPress(DrawContext& v, Surface& s, double x, double y);
void panMove(DrawContext& v, Surface& s, double x, double y);
void panRelease(DrawContext& v, Surface& s, double x, double y);
// A pan abandoned without moving the view: its marker and line are taken away.
void panEnd(DrawContext& v, Surface& s);

}  // namespace plenmar
