// The view of the drawing window: scale, origin, the saved last view, the two view angles
// and the boxes the zoom commands work with.
#pragma once

#include <array>
#include <cstdint>

namespace plenmar {

struct WindowView {
  float scale = 2;     // pixels per drawing unit
  double originX = 0;  // pixel position of the projected world origin
  double originY = 0;
  float gravityWorld = 4;  // pick aperture in drawing units
  double lastScale = 0;    // the view saved for Zoom Last
  double lastOriginX = 0;
  double lastOriginY = 0;
};

// A box in projected drawing units, in the order the zoom commands pass it.
struct ViewBox {
  double maxX = 0, minX = 0, maxY = 0, minY = 0;
};

struct DrawingExtentsBox {
  static constexpr double kEmpty = 9999999;
  double maxX = -kEmpty, maxY = -kEmpty, minX = kEmpty, minY = kEmpty;
};

// The view option buttons and their pop-up twins: plan, ISO, or neither for any other pair.
enum class ViewButtons { XY, ISO, None };

struct ViewState {
  std::array<WindowView, 1> window;  // DrawWindow(0) is the only drawing window
  double angleX = 0;                 // radians, about the axis out of the screen
  double angleY = 0;                 // radians, tilt about the screen's horizontal axis
  ViewBox viewBox;
  DrawingExtentsBox DrawingExtents;
  DrawingExtentsBox SavedExtents;         // the extents after the last read or fit
  ViewButtons Buttons = ViewButtons::XY;  // which view button and pop-up item is on
  // The surface's size: screen pixels, which stay within 16 bits, or a printed page in twips,
  // which need not (an A2 page is 33,676 twips wide).
  int32_t viewWidth = 0;
  int32_t viewHeight = 0;
  int16_t currentWindow = 0;
  bool printing = false;
  // The view the drawing opened with on an 800x600 window, which exports lay annotations out in.
  WindowView opened;
  bool openedRecorded = false;

  // Settings read at start-up.
  float GravityField = 8;
  float DefaultScale = 2;
  bool BigScreen = false;

  WindowView& cur() { return window[0]; }
  const WindowView& cur() const { return window[0]; }
  bool rotated() const { return angleX != 0 || angleY != 0; }
};

// Keeps the view a drawing opened with, which exports lay annotations out in.
inline void recordOpenedView(ViewState& view, const WindowView& opened) {
  view.opened = opened;
  view.openedRecorded = true;
}

// Named views, in degrees.
struct NamedView {
  double angleX, angleY;
};
inline constexpr NamedView kViewXY{0, 0};
inline constexpr NamedView kViewISO{315, 60};
inline constexpr NamedView kViewZX{0, 90};
inline constexpr NamedView kViewZY{270, 90};

}  // namespace plenmar
