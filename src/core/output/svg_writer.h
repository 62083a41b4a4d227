// An ExportTarget that writes SVG: one group per layer (Inkscape layers, hidden ones not
// displayed), one path per run of a pen and style, arcs as SVG arcs, texts as text, drawing
// units in the viewBox with y up through one transform, on white.
#pragma once

#include <string>

#include "output/export_target.h"
#include "platform/atomic_file.h"
#include "view/view_state.h"

namespace plenmar {

class SvgWriter : public ExportTarget {
 public:
  // The picture is `width` x `height` pixels showing the drawing-unit box `box`; lines, point
  // crosses and dashes are as many of its pixels as the screen's.
  SvgWriter(ReplacingFile& out, int width, int height, const ViewBox& box);

  void BeginLayer(int layer, const std::string& name, bool hidden);
  void EndLayer();
  void Finish();

  void Point(int layer, const ExportPen& pen, double x, double y, double z) override;
  void Line(int layer, const ExportPen& pen, double x1, double y1, double z1, double x2, double y2,
            double z2) override;
  void Arc(int layer, const ExportPen& pen, double cx, double cy, double z, double radius,
           double startDeg, double endDeg) override;
  void Band(int layer, const ExportPen& pen, double x1, double y1, double x2, double y2, double z,
            double width) override;
  void BandArc(int layer, const ExportPen& pen, double cx, double cy, double radius,
               double startDeg, double endDeg, double width) override;
  void Text(int layer, const ExportPen& pen, const ExportText& text) override;
  DimensionTake BeginDimension(int layer, int32_t number) override;
  void EndDimension() override;

 private:
  // The path being made: its pen and band width (0 for a line of pen.pixels).
  void Run(const ExportPen& pen, double bandWidth);
  void ClosePath();
  void Put(std::string_view text);
  void ArcPath(double cx, double cy, double radius, double startDeg, double endDeg);

  ReplacingFile& out_;
  std::string buffer_;
  double pixel_;  // one pixel of the picture, in drawing units
  bool pathOpen_ = false;
  ExportPen pathPen_;
  double pathBand_ = 0;
  std::string d_;
};

// XML text: the Windows-1252 bytes as UTF-8, markup characters escaped, characters XML cannot
// hold as U+FFFD.
std::string SvgText(const std::string& cp1252);

}  // namespace plenmar
