// What an exported drawing is made of: the redraw's elements as geometry in drawing units,
// each on its layer with the pen the window draws it with. The DXF and SVG writers take it.
#pragma once

#include <cstdint>
#include <string>

#include "platform/surface.h"

namespace plenmar {

enum class ExportLineStyle { Solid, Dotted, DashDot };

struct ExportPen {
  Colour colour = 0;
  ExportLineStyle style = ExportLineStyle::Solid;
  int pixels = 1;  // the screen's line width: 1, or 3 for the thick style
  bool operator==(const ExportPen&) const = default;
};

struct ExportText {
  double x = 0, y = 0;   // the anchor, in drawing units
  bool centred = false;  // the anchor is the middle of the text, else its baseline's left end
  double em = 1;         // the font's character height (its pixel size), in drawing units
  double angle = 0;      // degrees counter-clockwise
  double widthFactor = 1;
  double width = 0;  // the text's advance as the screen measures it, in drawing units
  std::string text;  // Windows-1252
  std::string face;
};

// What a target does with a dimension: takes its parts, has written it whole at once (the
// insert of a block made before), or writes nothing of it.
enum class DimensionTake { Parts, Whole, Nothing };

// Layers 0..9 are the drawing's; 10 and above are always shown.
class ExportTarget {
 public:
  virtual ~ExportTarget() = default;
  virtual void Point(int layer, const ExportPen& pen, double x, double y, double z) = 0;
  virtual void Line(int layer, const ExportPen& pen, double x1, double y1, double z1, double x2,
                    double y2, double z2) = 0;
  // Counter-clockwise from startDeg to endDeg (end > start); a span of 360 or more is a circle.
  virtual void Arc(int layer, const ExportPen& pen, double cx, double cy, double z, double radius,
                   double startDeg, double endDeg) = 0;
  // A band of the given full width along a segment, or along an arc as Arc takes it.
  virtual void Band(int layer, const ExportPen& pen, double x1, double y1, double x2, double y2,
                    double z, double width) = 0;
  virtual void BandArc(int layer, const ExportPen& pen, double cx, double cy, double radius,
                       double startDeg, double endDeg, double width) = 0;
  virtual void Text(int layer, const ExportPen& pen, const ExportText& text) = 0;
  // The parts of one dimension come between these two calls, when the target takes them.
  virtual DimensionTake BeginDimension(int layer, int32_t number) = 0;
  virtual void EndDimension() = 0;
};

}  // namespace plenmar
