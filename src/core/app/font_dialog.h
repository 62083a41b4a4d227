// The dimension font dialog's rules: what its boxes show, and what OK reads and stores.
#pragma once

#include <string>

#include "platform/surface.h"

namespace plenmar {

struct Viewer;

struct FontDialogTexts {
  std::string face;    // the current face
  std::string height;  // "DimHeight" as a report number
  std::string places;  // "DimPlaces", a whole number
};
FontDialogTexts fontDialogLoad(const Viewer& v);
// The face the drawing's texts are shown in, which the list marks.
std::string fontInUse(const Viewer& v);

// What OK is given: the chosen face (empty when the list has no selection) and the two boxes,
// with whether the user changed each.
struct FontDialogInput {
  std::string face;
  std::string height;
  bool heightEdited = false;
  std::string places;
  bool placesEdited = false;
};

enum class FontDialogField { None, Height, Places };

// OK: reads the boxes; a box that is no number is reported and named in the result, and
// nothing at all is stored. Otherwise stores the face, the height and the places (0..15),
// remakes the font, redraws when the drawing has dimensions or texts, and saves them.
FontDialogField fontDialogOk(Viewer& v, Surface& main, const FontDialogInput& input);

}  // namespace plenmar
