// Screen and printer fonts of dimensions and texts.
#include "view/fonts.h"

#include <cmath>

namespace plenmar {

void setFontFace(FontState& fonts, const std::string& face) {
  fonts.ScreenFontName = face;
  // The whole family name: cut short, a long name would name no font at all.
  fonts.DimFontRecord.face = face;
  fonts.DimFont.face = face;
  fonts.PrintFont.face = face;
}

void dimensionFont(FontState& fonts, const ViewState& view, double h, int e) {
  const float scale = view.cur().scale;
  FontCache& c = fonts.cache;
  if (c.valid && c.height == h && c.escapement == e && c.scaleDimensions == fonts.ScaleDimensions &&
      c.scale == scale)
    return;
  c = {true, h, static_cast<int16_t>(e), fonts.ScaleDimensions, scale};
  double H, width;
  if (fonts.ScaleDimensions) {
    H = -h * scale * 0.8;
    width = 0.44 * h * scale * 0.8;
  } else {
    H = -h;
    width = 0.44 * h;
  }
  // Refused heights are tested before the conversion, which a huge height would overflow.
  if (!(std::fabs(H) <= 400)) return;
  const int height = static_cast<int>(std::nearbyint(H));
  if (height == fonts.DimFontRecord.height && -e == fonts.DimFontRecord.escapement) return;
  fonts.DimFontRecord.height = height;
  fonts.DimFontRecord.width = static_cast<int>(std::nearbyint(width));
  fonts.DimFontRecord.escapement = -e;
  fonts.DimFontRecord.weight = 400;
  fonts.DimFont = fonts.DimFontRecord;
}

LogFont printerFont(const FontState& fonts, const ViewState& view, const Surface& printer, double h,
                    int escapement) {
  const double tx = printer.TwipsPerPixelX(), ty = printer.TwipsPerPixelY();
  const double scale = view.cur().scale;
  double u, w;
  if (fonts.ScaleDimensions) {
    u = h * scale * 0.8 / tx;
    w = h * 0.44 * scale * 0.8 / ty;
  } else {
    u = h * tx;
    w = h * ty * 0.44;
  }
  // A text's own height is any drawing number; past a million twips no page shows it, and
  // past the int range the conversion is undefined.
  constexpr double kLimit = 1e6;
  u = std::fabs(u) <= kLimit ? u : kLimit;
  w = std::fabs(w) <= kLimit ? w : std::copysign(kLimit, std::isnan(w) ? 1.0 : w);
  LogFont f = fonts.PrintFont;
  f.height = -static_cast<int>(std::nearbyint(std::fabs(u)));
  f.width = static_cast<int>(std::nearbyint(w));
  f.escapement = escapement;
  f.weight = 400;
  return f;
}

}  // namespace plenmar
