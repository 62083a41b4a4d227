// How the drawing window's view becomes the printed page's view: the page ratio, the heading's
// shift and shrink, the fit modifier and the offsets.
#pragma once

#include <cstdint>

#include "view/view_state.h"

namespace plenmar {

struct PrintMapping {
  double q = 1;           // printer twips per window pixel, every factor included
  double ox = 0, oy = 0;  // offsets in twips
  bool heading = false;   // the origin moves 18 and 9 window pixels first
  int32_t viewWidth = 0;  // the printed window's size on the page, in twips
  int32_t viewHeight = 0;
};

inline constexpr double kHeadingShiftX = 18;
inline constexpr double kHeadingShiftY = 9;
inline constexpr double kHeadingShrink = 0.97;

// The window W0 x H0 pixels fills the page (twips) by the smaller of its two ratios, so that
// neither side is cut; with a heading it shrinks to 97 percent; then the fit modifier `fit`
// and the offsets apply. W0 and H0 must not be 0.
PrintMapping MapWindowToPage(int32_t W0, int32_t H0, int32_t pageWidth, int32_t pageHeight,
                             bool heading, double fit, double offsetX, double offsetY);

// Scale 1:N: the page's view with `scale` page twips per drawing unit (1440 / 25.4 / N), the
// drawing point at the window's centre at the page's centre, then the offsets.
PrintMapping MapScaleToPage(const ViewState& window, int32_t pageWidth, int32_t pageHeight,
                            bool heading, double scale, double offsetX, double offsetY);
void ApplyScaleMapping(ViewState& view, const PrintMapping& m);

// Twips on paper per drawing unit at 1:N, drawing units being millimetres.
inline double TwipsPerUnitAt(double n) {
  return 1440.0 / 25.4 / n;
}

// The current window's view drawn on the page; the caller keeps a copy to restore.
void ApplyPrintMapping(ViewState& view, const PrintMapping& m);

}  // namespace plenmar
