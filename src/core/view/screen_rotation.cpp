// The rotation window's steps, presets, preview and Set, and the view buttons.
#include "view/screen_rotation.h"
#include "platform/c_locale.h"

#include <cmath>
#include <cstdio>

#include "platform/helper_maths.h"
#include "text/number_format.h"
#include "view/draw_context.h"
#include "view/draw_state.h"
#include "view/screen_commands.h"
#include "view/zoom.h"

namespace plenmar {

namespace {

// The preview axis length in pixels, shared by all three axes.
constexpr double kAxisLength = 48;
// A quarter turn in radians. Added to the X angle, it projects the Y axis at right angles to X.
constexpr double kQuarterTurn = 1.570796326794895;
constexpr Colour kLabelColour = 0;

// The view holds radians and a named view holds degrees, so the named angles are converted before
// the comparison.
bool Is(const ViewState& view, NamedView named) {
  // Angles read from a file are written with a few decimals (5.497787 for 315 degrees).
  constexpr double kSame = 1e-5;
  return std::fabs(view.angleX - PBDEGTORAD(named.angleX)) < kSame &&
         std::fabs(view.angleY - PBDEGTORAD(named.angleY)) < kSame;
}

// lround rounds halves away from zero, so 2.5 gives 3 and -2.5 gives -3.
int Round(double value) {
  return static_cast<int>(std::lround(value));
}

// Within one turn: 360 is 0 and a step below 0 comes in from 360.
double Wrap(double degrees) {
  // One correction each way is enough for a single ±5 step from within [0, 360): 0 - 5 gives 355,
  // and 355 + 5 gives 360, which becomes 0.
  if (degrees < 0) degrees += 360;
  if (degrees >= 360) degrees -= 360;
  return degrees;
}

std::string PanelText(double degrees) {
  return formatNumber("##0", degrees);
}

}  // namespace

// XY is tested before ISO. Any other angles give None.
ViewButtons viewButtonsFor(const ViewState& view) {
  if (Is(view, kViewXY)) return ViewButtons::XY;
  if (Is(view, kViewISO)) return ViewButtons::ISO;
  return ViewButtons::None;
}

// Screen y grows downwards, hence the minus signs. X is foreshortened vertically by cos b, Y uses
// the angle a plus a quarter turn, and Z moves only vertically by -sin b. For a = 0 and b = 0, X
// ends at (cx+48, cy), Y at (cx, cy-48), and Z stays at the centre.
PreviewAxes previewAxes(double a, double b, int cx, int cy) {
  PreviewAxes p{cx, cy, {}, {}, {}};
  int dx = Round(std::cos(a) * kAxisLength), dy = Round(-std::sin(a) * std::cos(b) * kAxisLength);
  p.x = {cx + dx, cy + dy, cx + dx - 3, cy + dy - 6};
  dx = Round(std::cos(a + kQuarterTurn) * kAxisLength);
  dy = Round(-std::sin(a + kQuarterTurn) * std::cos(b) * kAxisLength);
  p.y = {cx + dx, cy + dy, cx + dx - 2, cy + dy - 6};
  dy = Round(-std::sin(b) * kAxisLength);
  p.z = {cx, cy + dy, cx - 3, cy + dy - 6};
  return p;
}

PreviewAxes viewPreviewAxes(const DrawContext& v, int cx, int cy) {
  return previewAxes(v.view.angleX, v.view.angleY, cx, cy);
}

// The 3-by-3 centre box is drawn in the copy pen, so erasing the axes with a second not-xor call
// leaves it in place. Not-xor is the mode left set for the next call.
void LineDraw(Surface& preview, const PreviewAxes& p) {
  preview.SetDrawMode(kNotXorPen);
  preview.Line(p.cx, p.cy, p.x.x2, p.x.y2, QBColor(10));
  preview.Line(p.cx, p.cy, p.y.x2, p.y.y2, QBColor(11));
  preview.Line(p.cx, p.cy, p.z.x2, p.z.y2, QBColor(12));
  preview.SetDrawMode(kCopyPen);
  for (int y = p.cy - 1; y <= p.cy + 1; ++y) preview.Line(p.cx - 1, y, p.cx + 2, y, kLabelColour);
  preview.SetDrawMode(kNotXorPen);
}

// The spin degrees come straight from the view's radians, unrounded. Rounding waits for the first
// step.
void spinActivate(const DrawContext& v, SpinState& spin) {
  spin.AxesShown = false;
  spin.degreesX = PBRADTODEG(v.view.angleX);
  spin.degreesY = PBRADTODEG(v.view.angleY);
  spin.panelX = PanelText(spin.degreesX);
  spin.panelY = PanelText(spin.degreesY);
}

// XMinus adds 5 and XPlus subtracts 5. Only the view's angle and the panel change: nothing is
// fitted or redrawn until Set or close.
bool spinStep(DrawContext& v, SpinState& spin, SpinButton button) {
  if (v.gate.Busy() || DragUnderWay(v.pointer)) return false;
  // A step starts from the whole degrees the panel shows, so that steps stay on the grid of
  // 5 and presets are met exactly.
  switch (button) {
    case SpinButton::YPlus:
    case SpinButton::YMinus:
      spin.degreesY = Wrap(std::round(spin.degreesY) + (button == SpinButton::YPlus ? 5 : -5));
      v.view.angleY = PBDEGTORAD(spin.degreesY);
      spin.panelY = PanelText(spin.degreesY);
      break;
    case SpinButton::XMinus:
    case SpinButton::XPlus:
      spin.degreesX = Wrap(std::round(spin.degreesX) + (button == SpinButton::XMinus ? 5 : -5));
      v.view.angleX = PBDEGTORAD(spin.degreesX);
      spin.panelX = PanelText(spin.degreesX);
      break;
  }
  return true;
}

// When the view is not yet at the preset, the preset's degrees go into the spin record and the
// view exactly. The panels use the plain number text rather than the whole-degree format, and
// nothing is drawn.
PresetOutcome spinPreset(DrawContext& v, Surface& main, SpinState& spin, NamedView preset) {
  if (v.gate.Busy() || DragUnderWay(v.pointer)) return PresetOutcome::Refused;
  if (Is(v.view, preset)) {
    spinSet(v, main, spin);
    return PresetOutcome::Set;
  }
  spin.degreesX = preset.angleX;
  spin.degreesY = preset.angleY;
  v.view.angleX = PBDEGTORAD(preset.angleX);
  v.view.angleY = PBDEGTORAD(preset.angleY);
  spin.panelX = PlainNumberText(preset.angleX);
  spin.panelY = PlainNumberText(preset.angleY);
  v.ui.FocusDrawWindow();
  return PresetOutcome::Shown;
}

// Unlike a step, this checks only the gate and not a drag. zoomFit works on the main window's view
// because currentWindow was set to 0 just before.
bool spinSet(DrawContext& v, Surface& main, SpinState& spin) {
  if (v.gate.Busy()) return false;
  spin.AxesShown = false;
  v.view.currentWindow = 0;
  zoomFit(v, main);
  v.view.Buttons = viewButtonsFor(v.view);
  v.news.viewChanged();
  v.ui.FocusDrawWindow();
  v.gate.LetEventsIn();
  return true;
}

// There is no gate check here. redrawCommand itself returns while busy, but the buttons are still
// recomputed and viewChanged is still announced.
void spinClose(DrawContext& v, Surface& main, SpinState& spin) {
  spin.AxesShown = false;
  // The picture, the readout and the picks must agree with the angles the window left.
  redrawCommand(v, main);
  v.view.Buttons = viewButtonsFor(v.view);
  v.news.viewChanged();
}

// When refused, the only effect is the focus returning to the drawing window.
void viewButtonCommand(DrawContext& v, Surface& main, NamedView view) {
  if (v.gate.Busy() || DragUnderWay(v.pointer)) {
    v.ui.FocusDrawWindow();
    return;
  }
  v.view.currentWindow = 0;
  v.view.angleX = PBDEGTORAD(view.angleX);
  v.view.angleY = PBDEGTORAD(view.angleY);
  zoomFit(v, main);
  v.view.Buttons = viewButtonsFor(v.view);
  v.news.viewChanged();
  v.ui.FocusDrawWindow();
}

// A negative zero is turned into 0 so that it gets the blank. For example, 315 gives " 315" and
// -45 gives "-45".
std::string PlainNumberText(double value) {
  return (value >= 0 ? " " : "") + FormatC("%.15g", value == 0 ? 0.0 : value);
}

}  // namespace plenmar
