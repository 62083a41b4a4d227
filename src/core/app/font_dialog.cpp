// OK of the dimension font dialog: read, check, store, remake the font, redraw, save.
#include "app/font_dialog.h"

#include <algorithm>
#include <cmath>

#include "app/viewer.h"
#include "model/number_entry.h"
#include "platform/numeric_text.h"
#include "settings/options.h"
#include "text/number_format.h"
#include "view/fonts.h"
#include "view/highlights.h"
#include "view/redraw.h"

namespace plenmar {

namespace {

// Reads a box as the expression reader does; false (after the report) when it is no number.
bool ReadBox(Viewer& v, Surface& main, std::string text, double& value) {
  int16_t error = 0;
  value = PBRVAL(text, v.AnalyseValues, error);
  if (error <= 0) return true;
  ReportNumberError({v.ui, v.status, v.Messages, v.GeometryErrorText, v.AnalyseValues,
                     [&v, &main] { removeHighlights(v, main); }});
  return false;
}

}  // namespace

std::string fontInUse(const Viewer& v) {
  return v.fonts.ScreenFontName;
}

FontDialogTexts fontDialogLoad(const Viewer& v) {
  return {fontInUse(v), FormatReportNumber(v.fonts.DimHeight),
          formatNumber("#0", v.fonts.DimPlaces)};
}

FontDialogField fontDialogOk(Viewer& v, Surface& main, const FontDialogInput& input) {
  // An unchanged box keeps its value: read back, its shown text could cut digits.
  double height = v.fonts.DimHeight;
  if (input.heightEdited && !ReadBox(v, main, input.height, height)) return FontDialogField::Height;
  int places = v.fonts.DimPlaces;
  if (input.placesEdited) {
    double read = 0;
    if (!ReadBox(v, main, input.places, read)) return FontDialogField::Places;
    places = static_cast<int>(std::clamp(std::round(std::fabs(read)), 0.0, 15.0));
  }

  // With nothing chosen in the list the face in use stays.
  const std::string face = input.face.empty() ? v.fonts.ScreenFontName : input.face;
  setFontFace(v.fonts, face);
  v.fonts.DimHeight = height;
  v.fonts.DimPlaces = places;
  v.options.ScreenFontName = face;
  v.options.DimHeight = height;
  v.options.DimPlaces = places;
  if (v.store.AnnotationCount > 0) {
    v.view.currentWindow = 0;
    dimensionFont(v.fonts, v.view, v.fonts.DimHeight, 0);
    drawAllElements(v, main);
    drawViewAxes(v, main);
  }
  v.settings.WriteSetting("Options", "FontName", face);
  v.user.Write(kUserApp, "Options", "DimHeight", FormatDouble(height));
  v.user.Write(kUserApp, "Options", "DimPlaces", std::to_string(places));
  return FontDialogField::None;
}

}  // namespace plenmar
