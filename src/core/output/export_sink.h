// The painter's primitives as an export's geometry: drawing units handed to an ExportTarget,
// each with its layer and the pen the window draws it with.
#pragma once

#include <cstdint>

#include "output/export_target.h"
#include "view/paint_sink.h"
#include "view/render_state.h"

namespace plenmar {

class ExportSink : public PaintSink {
 public:
  // `r` is the export's own render state, in the view dimensions are laid out in; `measure`
  // measures the texts.
  ExportSink(RenderState& r, Surface& measure, ExportTarget& target, const PaintOptions& options)
      : r_(r), measure_(measure), t_(target), options_(options), laidOut_(r.view.cur()) {}

  // The layer and record of the primitives that follow.
  void Element(int layer, int32_t record) {
    layer_ = layer;
    record_ = record;
  }
  // How many primitives reached the target, a dimension written whole counting as one.
  long handed() const { return handed_; }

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
  ExportPen Pen(Colour colour) const { return {colour, style_, pixels_}; }
  void Plain() {
    style_ = ExportLineStyle::Solid;
    pixels_ = 1;
  }

  RenderState& r_;
  Surface& measure_;
  ExportTarget& t_;
  const PaintOptions options_;
  const WindowView laidOut_;
  int layer_ = 0;
  int32_t record_ = 0;
  long handed_ = 0;
  ExportLineStyle style_ = ExportLineStyle::Solid;
  int pixels_ = 1;
};

// An arc as drawArc runs it, made counter-clockwise with end > start; false for none.
bool CounterClockwise(double& start, double& end, double& radius);

}  // namespace plenmar
