// An ExportTarget that writes a DXF file through dxflib: R2000 (AC1015) or R12 (AC1009) ASCII.
#pragma once

#include <array>
#include <memory>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

#include "output/export_target.h"
#include "platform/atomic_file.h"

namespace plenmar {

struct LayerTable;
class DxfStream;

enum class DxfVersion { R2000, R12 };

class DxfWriter : public ExportTarget {
 public:
  // `pixel` is one screen pixel in drawing units: the linetypes' dashes are the screen's.
  DxfWriter(DxfVersion version, const LayerTable& layers, double pixel);
  ~DxfWriter() override;

  // The first walk: the dimensions' blocks are made and the extents taken.
  void BeginBlocks();
  // Header, tables and blocks to `out`, then the second walk writes the entities there.
  void BeginEntities(ReplacingFile& out, int32_t elements);
  // The end of the file.
  void Finish();
  // Entities written in the second walk (a dimension's insert counts one).
  long entities() const { return entities_; }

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
  enum class Mode { Blocks, Entities };
  // Whether the entity goes out now: a dimension's parts in the first walk, the rest in the
  // second; the extents grow in the first either way.
  bool Writes() const;
  void Grow(double x, double y);
  struct Attributes;
  Attributes AttributesOf(int layer, const ExportPen& pen) const;
  void Polyline(int layer, const ExportPen& pen, double z, double width,
                const std::array<double, 9>& vertices, int count);
  void Header(int32_t elements);
  void Tables();
  void Blocks();

  DxfVersion version_;
  std::array<std::string, 11> layerNames_;
  std::array<int, 11> layerColours_{};
  std::array<bool, 11> layerOff_{};
  double pixel_;
  std::unique_ptr<DxfStream> stream_;
  struct Dxf;
  std::unique_ptr<Dxf> dxf_;
  Mode mode_ = Mode::Blocks;
  // The dimensions' blocks, made in the first walk: pieces of about a megabyte, never copied
  // again as they grow.
  std::vector<std::string> blocks_;
  size_t blockStart_ = 0;         // where the dimension being written began in the last piece
  std::set<int32_t> dimensions_;  // the dimensions whose block holds something
  int32_t dimension_ = 0;         // the dimension being written, 0 outside one
  int dimensionLayer_ = 0;
  bool dimensionHasParts_ = false;
  double minX_ = 0, minY_ = 0, maxX_ = 0, maxY_ = 0;
  bool hasExtents_ = false;
  long entities_ = 0;
  mutable std::unordered_map<Colour, int> aci_;
};

}  // namespace plenmar
