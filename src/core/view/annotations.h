// Dimensions (linear, leader, angular) and texts, the number format of dimension values, and
// two line helpers shared with picking.
#pragma once

#include <array>
#include <string>

#include "platform/surface.h"
#include "view/render_state.h"

namespace plenmar {

struct CurrentElement;
struct DrawContext;

// c6 of an angular dimension holds this marker.
inline constexpr double kAngularMarker = 98765.56789;

// Where a dimension's parts go: the primitives on the surface when drawn, geometry when
// exported. World parts are in drawing units, pixel parts in the surface's pixels (before a
// printer's twips are divided out).
class DimensionParts {
 public:
  virtual ~DimensionParts() = default;
  virtual void WorldLine(double x1, double y1, double x2, double y2, Colour colour) = 0;
  // Counter-clockwise from startDeg to endDeg; a negative radius runs clockwise.
  virtual void WorldArc(double cx, double cy, double startDeg, double endDeg, double radius,
                        Colour colour) = 0;
  virtual void PixelLine(double x1, double y1, double x2, double y2, Colour colour) = 0;
  // The text with the top-left corner of its (possibly turned) cell at pixel (x, y).
  virtual void Text(double x, double y, const std::string& text, const LogFont& font,
                    Colour colour) = 0;
};

// Draws a dimension of `cur` from the six values c[1..6]; a leader's pen loses its +1000 and a
// linear dimension moves its text point to the middle, both in the caller's copies.
void drawDimension(RenderState& r, CurrentElement& cur, Surface& s, std::array<double, 7>& c,
                   int& penCode, const PaintOptions& options);
// The same layout, its parts handed to `parts`; `s` measures the texts.
void drawDimension(RenderState& r, CurrentElement& cur, Surface& s, std::array<double, 7>& c,
                   int& penCode, const PaintOptions& options, DimensionParts& parts);
// The window's: its current element, status line and Distance step.
void drawDimension(DrawContext& v, Surface& s, std::array<double, 7>& c, int& penCode);

// Draws a text element's text at (x, y) at a height (0: the dimension height).
void drawText(RenderState& r, Surface& s, double x, double y, double height,
              const std::string& text, Colour colour);

// No surface shows more characters of a line than it has pixels across and down (each drawn
// character is at least a pixel wide), so longer texts are drawn and measured only this far.
inline constexpr size_t kMaxShownCharacters = 2 * 32767;
// The text itself when it is short enough, else its first kMaxShownCharacters characters in
// `cut`.
const std::string& shownText(const std::string& text, std::string& cut);

// The value rounded to `places` decimals and tidied: no leading or trailing zeros, no
// trailing point ("12.5", "10", ".25"; 0 gives "").
std::string formatDimValue(int places, double value);

struct LineCoefficients {
  double a = 0, b = 0, c = 0;  // a*x - b*y = c, (a, b) a unit vector
};
LineCoefficients lineCoefficients(double x1, double y1, double x2, double y2);

// False when the lines are parallel within `tolerance`.
bool intersectLines(const LineCoefficients& l1, const LineCoefficients& l2, double tolerance,
                    double& x, double& y);

// A pixel-coordinate line for arrowheads and dimension lines; nothing beyond +-32757.
void pixelLine(const RenderState& r, Surface& s, double x1, double y1, double x2, double y2,
               Colour colour);

}  // namespace plenmar
