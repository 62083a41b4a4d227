// The mouse in the drawing window: the pointer readout, Zoom Window's crosshair and rubber
// band, Screen Centre, the middle-button pan, the pop-up menu and the clicks of the pick
// commands. Buttons are the bits kLeftButton, kRightButton and kMiddleButton; a move carries
// the buttons held, a press or a release the button that changed.
#pragma once

#include "platform/surface.h"

namespace plenmar {

struct DrawContext;
struct PointerContext;

void drawWindowMouseDown(PointerContext& v, Surface& s, int index, int button, int shift, double x,
                         double y);
void drawWindowMouseMove(DrawContext& v, Surface& s, int index, int buttons, int shift, double x,
                         double y);
void drawWindowMouseUp(DrawContext& v, Surface& s, int index, int button, int shift, double x,
                       double y);

// The wheel turned `notches` whole notches over the pixel (x, y) with Ctrl held: Double or Half
// per notch about the pointer, then the readout of the point now under it.
void drawWindowWheel(DrawContext& v, Surface& s, int index, int notches, double x, double y);

// The wheel alone: a zoom by kWheelNotchFactor per notch of 120 eighths of a degree, any part
// of a notch in proportion (high-resolution wheels and touchpads), about the pointer.
inline constexpr double kWheelNotchFactor = 1.2;
void drawWindowWheelDelta(DrawContext& v, Surface& s, int index, int angleDelta, double x,
                          double y);

// Works out the pointer in projected drawing units and on the z = 0 plane.
void updatePointerPosition(DrawContext& v, int index, double x, double y);

// The pointer at the pixel (x, y) worked out again and shown in the readout: after the drawing
// moved under a still pointer.
void refreshReadout(DrawContext& v, int index, double x, double y);

// The readout of the button bar: "X<x>\nY<y>" on the plane.
std::string pointerReadout(const DrawContext& v);

// The pointer of the drawing window as the settings choose it, with a solid line style.
void restorePointer(DrawContext& v, Surface& s);

}  // namespace plenmar
