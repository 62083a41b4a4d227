// The Screen menu commands that change only what the redraw shows.
#pragma once

#include "platform/surface.h"

namespace plenmar {

struct DrawContext;

// "&Redraw": returns while a redraw runs.
void redrawCommand(DrawContext& v, Surface& s);
// The main window's own view made current and its size read afresh, as a zoom item starts.
void readMainWindowSize(DrawContext& v, const Surface& s);
// A new size of the main window, drawn once the work under way has ended.
void resizeRedraw(DrawContext& v, Surface& s);
// "&Axis Visible" and "&Endpoints Visible": invert the flag and redraw.
void axisVisibleCommand(DrawContext& v, Surface& s);
void endpointsVisibleCommand(DrawContext& v, Surface& s);

// "&Background...": applies a colour chosen in the colour dialog. RGB(1, 1, 1) stands for the
// system window colour and RGB(254, 254, 254) for the button face, which the caller supplies.
// Returns false when the colour did not change.
struct SystemColours {
  Colour window;
  Colour buttonFace;
};
bool backgroundCommand(DrawContext& v, Surface& s, Colour chosen, SystemColours system);

// The main window's own background: white for ordinary colour numbers, black for the large
// (system) ones.
bool mainWindowBackIsWhite(Colour background);

}  // namespace plenmar
