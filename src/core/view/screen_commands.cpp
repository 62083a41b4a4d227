// Redraw, Axis Visible, Endpoints Visible and Background.
#include "view/screen_commands.h"

#include <cstdlib>
#include <string>

#include "settings/options.h"
#include "view/draw_context.h"
#include "view/redraw.h"
#include "view/view_mapping.h"

namespace plenmar {

// Refused while the gate is busy. It makes the main window's view current and reads its size again
// before redrawing, so the mapping matches the surface as it is now. Focus then goes back to the
// drawing window.
void redrawCommand(DrawContext& v, Surface& s) {
  if (v.gate.Busy()) return;
  v.gate.RestartClock();
  v.view.currentWindow = 0;
  readViewSize(v.view, s);
  redrawAll(v, s);
  v.ui.FocusDrawWindow();
}

void readMainWindowSize(DrawContext& v, const Surface& s) {
  v.view.currentWindow = 0;
  readViewSize(v.view, s);
}

// Setting the current window here does not get past a busy gate: redrawCommand still returns
// early, so a resize during work draws nothing from this call.
void resizeRedraw(DrawContext& v, Surface& s) {
  v.view.currentWindow = 0;
  redrawCommand(v, s);
}

// The flag flips and viewChanged is announced before the redraw. The hourglass pointer shows only
// while redrawAll runs; the pointer from the options comes back afterwards.
void axisVisibleCommand(DrawContext& v, Surface& s) {
  if (v.gate.Busy()) return;
  v.draw.AxesVisible = !v.draw.AxesVisible;
  v.news.viewChanged();
  v.ui.SetDrawingPointer(kHourglassPointer);
  v.view.currentWindow = 0;
  redrawAll(v, s);
  v.ui.SetDrawingPointer(v.options.DrawingPointer);
}

void endpointsVisibleCommand(DrawContext& v, Surface& s) {
  if (v.gate.Busy()) return;
  v.ui.SetDrawingPointer(kHourglassPointer);
  v.draw.EndpointsVisible = !v.draw.EndpointsVisible;
  v.news.viewChanged();
  v.view.currentWindow = 0;
  redrawAll(v, s);
  v.ui.SetDrawingPointer(v.options.DrawingPointer);
}

// Compares the magnitude of the colour number with the threshold, so a negative number is judged
// by its absolute value.
bool mainWindowBackIsWhite(Colour background) {
  return std::llabs(background) <= 2049999;
}

bool backgroundCommand(DrawContext& v, Surface& s, Colour chosen, SystemColours system) {
  // Its redraw would run inside the one under way.
  if (v.gate.Busy()) return false;
  if (chosen == v.colours.background()) {
    v.ui.FocusDrawWindow();
    return false;
  }
  // The two marker colours are replaced first, so the pen, the options and the saved setting all
  // hold the real system colour.
  if (chosen == Rgb(1, 1, 1)) chosen = system.window;
  if (chosen == Rgb(254, 254, 254)) chosen = system.buttonFace;
  v.colours.code[kPenBackground] = chosen;
  v.options.BackgroundColour = chosen;
  // The setting is stored one above the colour. The widening to int64_t keeps that +1 from
  // overflowing.
  v.user.Write(kUserApp, "Colour", "Display", std::to_string(static_cast<int64_t>(chosen) + 1));
  v.view.currentWindow = 0;
  // Calls the two passes directly rather than redrawAll, so a set SuppressRedraw does not skip
  // this picture.
  drawAllElements(v, s);
  drawViewAxes(v, s);
  v.ui.FocusDrawWindow();
  return true;
}

}  // namespace plenmar
