// Zoom Window as a pointer tool: a crosshair, then a first corner, then a rubber band to the
// second corner. Its transitions are listed in zoom_window_tool.cpp.
#pragma once

#include "platform/surface.h"

namespace plenmar {

struct DrawContext;

// Arms Zoom Window (Idle -> WindowArmed): the pointer's cross is drawn and the first corner
// awaited.
void zoomWindowArm(DrawContext& v, Surface& s);

// A left or right press while the tool is armed: the first corner, or (right) the end.
void zoomWindowPress(DrawContext& v, Surface& s, int index, int button, double x, double y);
// A move: the crosshair or the rubber band follows the pointer.
void zoomWindowMove(DrawContext& v, Surface& s, double x, double y);
// A left or right release: a band of at least 2 pixels each way zooms (left) or is dropped.
void zoomWindowRelease(DrawContext& v, Surface& s, int button);
// Takes the tool's figure away and goes back to Idle (a pan starts).
void zoomWindowEnd(DrawContext& v, Surface& s);

// The prompt that was shown when Zoom Window was armed comes back.
void restoreSavedCaption(DrawContext& v);

}  // namespace plenmar
