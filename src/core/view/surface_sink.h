// The painter's primitives projected, clipped and drawn on a surface: the window, a printed
// page, a bitmap or a metafile.
#pragma once

#include "view/paint_sink.h"
#include "view/render_state.h"

namespace plenmar {

// Holds references to the render state and the surface, so both must outlive the sink. Every
// drawing call forwards to the shared primitives, using the line style last given to Style.
class SurfaceSink : public PaintSink {
 public:
  SurfaceSink(RenderState& r, Surface& s, const PaintOptions& options)
      : r_(r), s_(s), options_(options) {}

  void Style(const LineStyle& style) override;
  void Point(double x, double y, double z, Colour colour) override;
  void Line(double x1, double y1, double z1, double x2, double y2, double z2,
            Colour colour) override;
  void HatchLine(double x1, double y1, double z1, double x2, double y2, double z2,
                 Colour colour) override;
  void Arc(double cx, double cy, double z, double startDeg, double endDeg, double radius,
           Colour colour) override;
  void Band(double x1, double y1, double x2, double y2, double z, double halfWidth,
            Colour colour) override;
  void BandArc(double cx, double cy, double startDeg, double endDeg, double radius,
               double halfWidth, Colour colour) override;
  void Text(double x, double y, double height, const std::string& text, bool scaled,
            Colour colour) override;
  void Dimension(CurrentElement& cur, std::array<double, 7>& c, int& penCode) override;

 private:
  int PlainWidth() const;
  int BandWidth(double halfWidth) const;

  // Non-const because Text switches the font flag, and drawing text changes the font cache.
  RenderState& r_;
  Surface& s_;
  // Held by value, so the caller's PaintOptions need not outlive the sink.
  const PaintOptions options_;
  // Default-constructed until Style is first called. Line, Arc and the band calls pass it to the
  // primitives.
  LineStyle style_;
};

}  // namespace plenmar
