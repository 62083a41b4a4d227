// The dimension font: one logical font for the screen, made anew only when a request
// changes, and its printer counterpart.
#pragma once

#include <cstdint>
#include <string>

#include "platform/surface.h"
#include "view/view_state.h"

namespace plenmar {

// The last font request: height, escapement, the "ScaleDimensions" flag and the scale.
struct FontCache {
  bool valid = false;
  double height = 0;
  int16_t escapement = 0;
  bool scaleDimensions = false;
  float scale = 0;
};

struct FontState {
  LogFont DimFontRecord;  // the LOGFONT the next screen font is made from
  LogFont DimFont;        // the screen font in use
  LogFont PrintFont;      // the printer text font in use
  FontCache cache;
  // Settings.
  double DimHeight = 10;
  int16_t DimPlaces = 3;
  bool ScaleDimensions = false;
  std::string ScreenFontName = "Arial";
};

// Sets the face name of both fonts (start-up and the font dialog).
void setFontFace(FontState& fonts, const std::string& face);

// Makes the screen font current for a height (drawing units with "ScaleDimensions", else
// pixels) and an angle in tenths of a degree (its escapement is the negative).
void dimensionFont(FontState& fonts, const ViewState& view, double height, int angleTenths);

// The printer font for a height and escapement.
LogFont printerFont(const FontState& fonts, const ViewState& view, const Surface& printer,
                    double height, int escapement);

}  // namespace plenmar
