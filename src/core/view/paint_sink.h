// Where the painter's primitives go: a surface projects and clips them, an export takes them
// as geometry in drawing units.
#pragma once

#include <array>
#include <string>

#include "platform/surface.h"
#include "view/line_style.h"

namespace plenmar {

struct CurrentElement;

class PaintSink {
 public:
  virtual ~PaintSink() = default;
  // The element's line style, before its primitives.
  virtual void Style(const LineStyle& style) = 0;
  virtual void Point(double x, double y, double z, Colour colour) = 0;
  virtual void Line(double x1, double y1, double z1, double x2, double y2, double z2,
                    Colour colour) = 0;
  // A hatch line: a hair line on a page.
  virtual void HatchLine(double x1, double y1, double z1, double x2, double y2, double z2,
                         Colour colour) = 0;
  // Angles in degrees counter-clockwise; a negative radius runs clockwise; equal angles give a
  // full circle.
  virtual void Arc(double cx, double cy, double z, double startDeg, double endDeg, double radius,
                   Colour colour) = 0;
  // Bands of a half width in drawing units; the pen is plain after them.
  virtual void Band(double x1, double y1, double x2, double y2, double z, double halfWidth,
                    Colour colour) = 0;
  virtual void BandArc(double cx, double cy, double startDeg, double endDeg, double radius,
                       double halfWidth, Colour colour) = 0;
  // A text element's text at its anchor; `scaled` sizes it in drawing units.
  virtual void Text(double x, double y, double height, const std::string& text, bool scaled,
                    Colour colour) = 0;
  // A dimension of the element from the six values c[1..6], which the layout may change, as
  // it may the pen code (see drawDimension).
  virtual void Dimension(CurrentElement& cur, std::array<double, 7>& c, int& penCode) = 0;
};

}  // namespace plenmar
