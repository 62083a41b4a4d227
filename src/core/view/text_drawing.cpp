// Text elements, the dimension-value format and the line helpers.
#include <cmath>
#include <cstdio>

#include "platform/c_locale.h"
#include "platform/helper_maths.h"
#include "view/annotations.h"
#include "view/fonts.h"
#include "view/view_mapping.h"

namespace plenmar {

// The number of places is clamped to 0..15. If value times the power of ten is not finite, the
// unrounded value is printed. For example, places 2 and 0.504 give "0.50", then ".50", then ".5".
// Places 1 and -0.25 round to -0.3 and give "-.3".
std::string formatDimValue(int places, double value) {
  if (places < 0) places = 0;
  if (places > 15) places = 15;
  const double scale = std::pow(10.0, places);
  double rounded = std::round(value * scale) / scale;  // halves away from zero
  if (!std::isfinite(rounded)) rounded = value;
  if (rounded == 0) rounded = 0;  // no "-0"
  std::string s = FormatC("%.*f", places, rounded);
  if (s.rfind("0.", 0) == 0) s.erase(0, 1);
  if (s.rfind("-0.", 0) == 0) s.erase(1, 1);
  // The dot ensures that stripping zeros never reaches integer digits: "100" becomes "100.", keeps
  // its zeros, and then loses only the dot.
  if (s.find('.') == std::string::npos) s += '.';
  s = PBREMOVE(s, ' ');
  while (!s.empty() && s.back() == '0') s.pop_back();
  if (!s.empty() && s.back() == '.') s.pop_back();
  return s;
}

// A zero-length segment gets a tiny squared length, so the divisions stay finite. With c set this
// way, the first point satisfies a*x - b*y = c.
LineCoefficients lineCoefficients(double x1, double y1, double x2, double y2) {
  const double dx = x2 - x1, dy = y2 - y1;
  double len2 = dx * dx + dy * dy;
  if (len2 == 0) len2 = 0.0000001;
  const double L = PBFR(len2);
  LineCoefficients l;
  l.a = dy / L;
  l.b = dx / L;
  l.c = x1 * l.a - y1 * l.b;
  return l;
}

// Cramer's rule on the two a/b pairs. When the determinant is below the tolerance the lines count
// as parallel, x and y are left untouched, and false is returned.
bool intersectLines(const LineCoefficients& l1, const LineCoefficients& l2, double tolerance,
                    double& x, double& y) {
  const double det = l1.a * l2.b - l2.a * l1.b;
  if (std::fabs(det) < tolerance) return false;
  x = (l2.b * l1.c - l1.b * l2.c) / det;
  y = (l2.a * l1.c - l1.a * l2.c) / det;
  return true;
}

// If any end lies beyond the pixel limit, the whole line is skipped rather than clipped. The width
// 1 and solid style stay set on the surface afterwards.
void pixelLine(const RenderState& r, Surface& s, double x1, double y1, double x2, double y2,
               Colour colour) {
  const double limit = pixelLimit(r.view);
  if (!(std::fabs(x1) <= limit && std::fabs(y1) <= limit && std::fabs(x2) <= limit &&
        std::fabs(y2) <= limit))
    return;
  s.SetDrawWidth(1);
  s.SetDrawStyle(DrawStyle::Solid);
  if (r.view.printing && s.IsPrinter() && s.ColorMode() < 2) colour = 0;
  s.Line(static_cast<int>(std::nearbyint(x1)), static_cast<int>(std::nearbyint(y1)),
         static_cast<int>(std::nearbyint(x2)), static_cast<int>(std::nearbyint(y2)), colour);
}

// The returned reference may refer to cut, so cut must outlive every use of the result.
const std::string& shownText(const std::string& text, std::string& cut) {
  if (text.size() <= kMaxShownCharacters) return text;
  cut.assign(text, 0, kMaxShownCharacters);
  return cut;
}

// A height that rounds to zero at four places takes the default dimension height. Text whose
// anchor lies more than the margin outside the view (4 on screen, 32 when printing) is skipped. On
// screen the font is chosen for this height and then set back to the default height. On a page the
// twip coordinates are divided down to the printer's pixels.
void drawText(RenderState& r, Surface& s, double x, double y, double height,
              const std::string& whole, Colour colour) {
  std::string cut;
  const std::string& text = shownText(whole, cut);
  const ViewState& view = r.view;
  FontState& fonts = r.fonts;
  double h = height;
  if (PBROUND(h, 4) == 0) h = fonts.DimHeight;
  const int px = clampCoord(view, view.cur().originX + x * view.cur().scale);
  const int py = clampCoord(view, view.cur().originY - y * view.cur().scale);
  const int m = view.printing ? 32 : 4;
  if (px < -m || px > view.viewWidth + m || py < -m || py > view.viewHeight + m) return;
  if (!view.printing) {
    dimensionFont(fonts, view, h, 0);
    // Placed by the font in use: a redraw zeroes the record to force a new font, and the
    // cache may then keep the one it has.
    s.TextOut(px, py + fonts.DimFont.height, text, fonts.DimFont, colour);
    dimensionFont(fonts, view, fonts.DimHeight, 0);
    return;
  }
  if (s.IsPrinter() && s.ColorMode() < 2) colour = 0;
  fonts.PrintFont = printerFont(fonts, view, s, h, 0);
  const double tx = s.TwipsPerPixelX(), ty = s.TwipsPerPixelY();
  s.TextOut(static_cast<int>(std::nearbyint(px / tx)),
            static_cast<int>(std::nearbyint(py / ty - fonts.PrintFont.width / 0.44)), text,
            fonts.PrintFont, colour);
}

}  // namespace plenmar
