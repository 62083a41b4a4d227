// Turning the view: the rotation window's steps of 5 degrees, its presets, its preview of the
// three axes, Set, and the view buttons that follow the angles.
#pragma once

#include <string>

#include "platform/surface.h"
#include "view/view_state.h"

namespace plenmar {

struct DrawContext;

// The view buttons for the angles: plan XY, the ISO preset, or neither.
ViewButtons viewButtonsFor(const ViewState& view);

// The preview: each unit axis projected, 48 pixels long, from the centre; where each label's
// top-left corner goes.
struct PreviewAxis {
  int x2, y2;          // the axis' end
  int labelX, labelY;  // its label
};
struct PreviewAxes {
  int cx, cy;
  PreviewAxis x, y, z;
};
PreviewAxes previewAxes(double angleX, double angleY, int cx, int cy);
// The preview of the view's own angles.
PreviewAxes viewPreviewAxes(const DrawContext& v, int cx, int cy);

// Draws the axes in the not-xor pen (a second drawing takes them away) and the centre box.
void LineDraw(Surface& preview, const PreviewAxes& axes);

// The rotation window's own record. Its angles are whole turns of 5 degrees from where the
// view stood, kept in degrees, so that steps never drift and presets compare exactly.
struct SpinState {
  double degreesX = 0;
  double degreesY = 0;
  bool AxesShown = false;
  std::string panelX;  // the texts of the angle panels
  std::string panelY;
};

enum class SpinButton { YPlus, YMinus, XMinus, XPlus };
enum class PresetOutcome { Refused, Shown, Set };

// The window is shown: its angles and panels from the view.
void spinActivate(const DrawContext& v, SpinState& spin);
// One step; false (nothing changed) while a redraw runs.
bool spinStep(DrawContext& v, SpinState& spin, SpinButton button);
// A preset: shown in the window, or, when the view already has it, Set.
PresetOutcome spinPreset(DrawContext& v, Surface& main, SpinState& spin, NamedView preset);
// Set: the main window fitted to the new angles, the view buttons following them.
bool spinSet(DrawContext& v, Surface& main, SpinState& spin);
// The close box: the main window redrawn (not fitted) at the angles the window left.
void spinClose(DrawContext& v, Surface& main, SpinState& spin);

// A view button or its pop-up twin: the named view, fitted.
void viewButtonCommand(DrawContext& v, Surface& main, NamedView view);

// A number as the platform's plain conversion writes it: up to 15 significant digits, a
// leading blank for values of 0 and above.
std::string PlainNumberText(double value);

}  // namespace plenmar
