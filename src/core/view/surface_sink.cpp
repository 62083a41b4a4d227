// Primitives on a surface, in the surface's pixels or a page's twips.
#include "view/surface_sink.h"

#include <cmath>

#include "view/annotations.h"
#include "view/primitives.h"

namespace plenmar {

// On a printed page the configured print width is used; on any other surface, one pixel.
int SurfaceSink::PlainWidth() const {
  return r_.view.printing ? r_.draw.PrintLineWidth : 1;
}

// The full band width is twice the half width in drawing units times the scale. For example, a
// half width of 0.5 at scale 4 gives 4. Below 1, or NaN (which the negated test catches), becomes
// 1. When printing, the result is divided by the mean twips per pixel, and the whole is capped at
// 32767.
int SurfaceSink::BandWidth(double halfWidth) const {
  double width = std::nearbyint(halfWidth * 2 * r_.view.cur().scale);
  if (!(width >= 1)) width = 1;
  if (r_.view.printing)
    width = std::nearbyint(width / ((s_.TwipsPerPixelX() + s_.TwipsPerPixelY()) / 2));
  if (width > 32767) width = 32767;
  return static_cast<int>(width);
}

// The style is kept for later Line, Arc and Band calls even when its pattern is Unset. Unset
// leaves the surface's style and width as they were.
void SurfaceSink::Style(const LineStyle& style) {
  style_ = style;
  switch (style.pattern) {
    case LinePattern::Unset:
      return;
    case LinePattern::Dotted:
      s_.SetDrawStyle(DrawStyle::Dot);
      s_.SetDrawWidth(1);
      return;
    case LinePattern::DashDot:
      s_.SetDrawStyle(DrawStyle::DashDot);
      s_.SetDrawWidth(1);
      return;
    case LinePattern::Thick:
      s_.SetDrawStyle(DrawStyle::Solid);
      // A thick line is three times the plain width: three pixels on screen, three print widths on
      // a page.
      s_.SetDrawWidth(r_.view.printing ? 3 * r_.draw.PrintLineWidth : 3);
      return;
    case LinePattern::Plain:
      // Back to the plain width too, or a thick element would thicken every later one.
      s_.SetDrawStyle(DrawStyle::Solid);
      s_.SetDrawWidth(PlainWidth());
      return;
  }
}

void SurfaceSink::Point(double x, double y, double z, Colour colour) {
  pointMarker(r_, s_, x, y, z, colour);
}

void SurfaceSink::Line(double x1, double y1, double z1, double x2, double y2, double z2,
                       Colour colour) {
  drawLine(r_, s_, style_, x1, y1, x2, y2, z1, z2, colour);
}

// Only on a page is the width forced to 1 for the hatch and then returned to the print width. On
// screen the hatch takes whatever width is current.
void SurfaceSink::HatchLine(double x1, double y1, double z1, double x2, double y2, double z2,
                            Colour colour) {
  if (r_.view.printing) s_.SetDrawWidth(1);
  drawLine(r_, s_, style_, x1, y1, x2, y2, z1, z2, colour);
  if (r_.view.printing) s_.SetDrawWidth(r_.draw.PrintLineWidth);
}

void SurfaceSink::Arc(double cx, double cy, double z, double startDeg, double endDeg, double radius,
                      Colour colour) {
  drawArc(r_, s_, style_, cx, cy, z, startDeg, endDeg, radius, colour);
}

// The same z is used for both ends. The width goes back to the plain one afterwards, whatever
// width was set before.
void SurfaceSink::Band(double x1, double y1, double x2, double y2, double z, double halfWidth,
                       Colour colour) {
  s_.SetDrawWidth(BandWidth(halfWidth));
  drawLine(r_, s_, style_, x1, y1, x2, y2, z, z, colour);
  s_.SetDrawWidth(PlainWidth());
}

// With radius 0 nothing is drawn, but the width is still reset to the plain one. The arc always
// lies at z = 0.
void SurfaceSink::BandArc(double cx, double cy, double startDeg, double endDeg, double radius,
                          double halfWidth, Colour colour) {
  s_.SetDrawWidth(BandWidth(halfWidth));
  if (radius != 0) drawArc(r_, s_, style_, cx, cy, 0, startDeg, endDeg, radius, colour);
  s_.SetDrawWidth(PlainWidth());
}

// Through r_, the flag is changed in the render state the sink was built on and put back
// afterwards. Later text therefore sees the caller's setting again.
void SurfaceSink::Text(double x, double y, double height, const std::string& text, bool scaled,
                       Colour colour) {
  const bool kept = r_.fonts.ScaleDimensions;
  r_.fonts.ScaleDimensions = scaled;
  drawText(r_, s_, x, y, height, text, colour);
  r_.fonts.ScaleDimensions = kept;
}

// The width goes back to the print width only when printing. On screen it stays at 1 after a
// dimension.
void SurfaceSink::Dimension(CurrentElement& cur, std::array<double, 7>& c, int& penCode) {
  s_.SetDrawWidth(1);
  drawDimension(r_, cur, s_, c, penCode, options_);
  if (r_.view.printing) s_.SetDrawWidth(r_.draw.PrintLineWidth);
}

}  // namespace plenmar
