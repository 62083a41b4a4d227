// DXF through dxflib, its groups formatted here: numbers the same under any locale and exact,
// the file written as it is made.
#include "output/dxf_writer.h"

#include <dxflib/dl_dxf.h>
#include <dxflib/dl_writer_ascii.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>

#include "model/layer_table.h"
#include "output/aci_colours.h"
#include "output/drawing_export.h"
#include "output/dxf_names.h"
#include "platform/c_locale.h"
#include "view/draw_state.h"

namespace plenmar {

namespace {

constexpr double kPi = 3.14159265358979323846;
// Once the entity buffer reaches this size, Group sends it to the file. Only the second walk has a
// file.
constexpr size_t kFlushAt = 1 << 16;
// Block pieces are started afresh past this size, so a growing block text is never copied as a
// whole again.
constexpr size_t kBlockPiece = 1 << 20;
constexpr int kThickLineWeight = 50;  // hundredths of a millimetre
// DXF lineweight codes: -1 is BYLAYER and -3 the default weight. Colour 256 is BYLAYER in the ACI.
constexpr int kLineWeightByLayer = -1;
constexpr int kLineWeightDefault = -3;
constexpr int kColourByLayer = 256;

// A dimension's block name, for example number 12 gives "DIM12". The same name ties the BLOCK, the
// block record and the INSERT together.
std::string BlockName(int32_t number) {
  return "DIM" + std::to_string(number);
}

// Brings an angle into [0, 360). -90 gives 270. A tiny negative angle such as -1e-20 rounds to 360
// after the addition, hence the last test, which turns it into 0.
double Reduced(double degrees) {
  double a = std::fmod(degrees, 360.0);
  if (a < 0) a += 360;
  return a >= 360 ? 0 : a;
}

}  // namespace

// dxflib's writer with the groups formatted here and sent to a buffer.
class DxfStream : public DL_WriterA {
 public:
  explicit DxfStream(DL_Codes::version version) : DL_WriterA("", version) {}

  // The first group 30 written after nextZ is set takes that value in place of dxflib's, and nextZ
  // is then cleared. This is how an R12 polyline header gets its elevation.
  void dxfReal(int gc, double value) const override {
    if (gc == 30 && nextZ) {
      value = *nextZ;
      nextZ.reset();
    }
    Group(gc, DxfNumber(value));
  }
  void dxfInt(int gc, int value) const override { Group(gc, std::to_string(value)); }
  void dxfHex(int gc, int value) const override {
    Group(gc, FormatC("%X", static_cast<unsigned>(value)));
  }
  void dxfString(int gc, const char* value) const override { Group(gc, value); }
  void dxfString(int gc, const std::string& value) const override {
    // dxflib writes an R12 entity's linetype only when it is BYLAYER: the entity's own goes in
    // its place.
    if (gc == 6 && !linetype.empty() && value == "BYLAYER") {
      Group(gc, linetype);
      return;
    }
    Group(gc, value);
  }

  // Writes the group code right-aligned in three columns ("  8", " 10", "330"), then the value,
  // each on its own line.
  void Group(int gc, std::string_view value) const {
    char code[8];
    const auto r = std::to_chars(code, code + sizeof code, gc);
    const size_t digits = static_cast<size_t>(r.ptr - code);
    if (digits < 3) sink->append(3 - digits, ' ');
    sink->append(code, digits);
    *sink += '\n';
    *sink += value;
    *sink += '\n';
    // Flushes only when a file is attached. In the first walk the sink is a block piece or the
    // discard string, and it stays in memory.
    if (file != nullptr && sink->size() >= kFlushAt) Flush();
  }
  void Flush() const {
    if (file == nullptr) return;
    file->Write(*sink);
    sink->clear();
  }
  // dxflib's running handle counter, which Header uses to place $HANDSEED past it.
  unsigned long nextHandle() const { return m_handle; }

  std::string* sink = nullptr;
  ReplacingFile* file = nullptr;
  std::string linetype;                 // R12: the linetype of the entity being written
  mutable std::optional<double> nextZ;  // R12: a polyline's elevation
};

struct DxfWriter::Dxf {
  DL_Dxf dxf;
  std::string own;        // the buffer of the entities, flushed to the file
  // Entities written in the first walk outside any dimension land here. EndDimension clears it, so
  // it never grows across dimensions.
  std::string dimension;  // the first walk's sink outside dimensions: nothing is kept
};

struct DxfWriter::Attributes {
  DL_Attributes attributes;
  std::string linetype;
};

DxfWriter::DxfWriter(DxfVersion version, const LayerTable& layers, double pixel)
    : version_(version), pixel_(pixel), dxf_(std::make_unique<Dxf>()) {
  const bool r12 = version == DxfVersion::R12;
  const DL_Codes::version v = r12 ? DL_Codes::AC1009 : DL_Codes::AC1015;
  // out() is where dxflib takes the version its entity writers follow; with no file it makes
  // no writer.
  delete dxf_->dxf.out("", v);
  stream_ = std::make_unique<DxfStream>(v);
  layerNames_ = DxfLayerNames(layers, r12);
  // Layer 10 ("0") gets ACI 7. Its off flag stays false from value-initialisation, so it is always
  // on.
  layerColours_[10] = 7;
  for (size_t n = 0; n < LayerTable::kLayers; ++n) {
    layerColours_[n] = NearestAci(QBColor(layers.LayerColour[n]));
    layerOff_[n] = !layers.LayerVisible[n];
  }
}

DxfWriter::~DxfWriter() = default;

void DxfWriter::BeginBlocks() {
  mode_ = Mode::Blocks;
  // In the first walk, entities outside a dimension go to the discard string and reach no file.
  // The walk only grows the extents.
  stream_->sink = &dxf_->dimension;
  stream_->file = nullptr;
}

bool DxfWriter::Writes() const {
  return mode_ == Mode::Blocks ? dimension_ != 0 : dimension_ == 0;
}

void DxfWriter::Grow(double x, double y) {
  // Only the first walk measures extents, and non-finite points are skipped so they cannot spoil
  // the box.
  if (mode_ != Mode::Blocks || !std::isfinite(x) || !std::isfinite(y)) return;
  if (!hasExtents_) {
    minX_ = maxX_ = x;
    minY_ = maxY_ = y;
    hasExtents_ = true;
    return;
  }
  minX_ = std::min(minX_, x), maxX_ = std::max(maxX_, x);
  minY_ = std::min(minY_, y), maxY_ = std::max(maxY_, y);
}

DxfWriter::Attributes DxfWriter::AttributesOf(int layer, const ExportPen& pen) const {
  // Layers past 10 fall to index 10, so layer 14 is written on "0". Negative layers go to index 0.
  const size_t n = static_cast<size_t>(std::clamp(layer, 0, 10));
  const bool r12 = version_ == DxfVersion::R12;
  std::string linetype = "BYLAYER";
  if (pen.style == ExportLineStyle::Dotted) linetype = "DOTTED";
  if (pen.style == ExportLineStyle::DashDot) linetype = "DASHDOT";
  // A drawing has few pens: the search of the table is kept for each colour.
  auto [at, added] = aci_.try_emplace(pen.colour, 0);
  if (added) at->second = NearestAci(pen.colour);
  // R2000 carries the true colour and the linetype on the entity. R12 gets no true colour (-1) and
  // "BYLAYER" here, and the real linetype travels in `linetype` so DxfStream can swap it into
  // group 6.
  Attributes a{DL_Attributes(layerNames_[n], at->second, r12 ? -1 : DxfTrueColour(pen.colour),
                             pen.pixels > 1 ? kThickLineWeight : kLineWeightByLayer,
                             r12 ? "BYLAYER" : linetype),
               r12 && linetype != "BYLAYER" ? linetype : ""};
  return a;
}

void DxfWriter::Point(int layer, const ExportPen& pen, double x, double y, double z) {
  Grow(x, y);
  if (!Writes()) return;
  const Attributes a = AttributesOf(layer, pen);
  // The linetype is set just for this entity and cleared after it, so the next entity cannot pick
  // it up.
  stream_->linetype = a.linetype;
  dxf_->dxf.writePoint(*stream_, DL_PointData(x, y, z), a.attributes);
  stream_->linetype.clear();
  ++entities_;
  dimensionHasParts_ = true;
}

void DxfWriter::Line(int layer, const ExportPen& pen, double x1, double y1, double z1, double x2,
                     double y2, double z2) {
  Grow(x1, y1);
  Grow(x2, y2);
  if (!Writes()) return;
  const Attributes a = AttributesOf(layer, pen);
  stream_->linetype = a.linetype;
  dxf_->dxf.writeLine(*stream_, DL_LineData(x1, y1, z1, x2, y2, z2), a.attributes);
  stream_->linetype.clear();
  ++entities_;
  dimensionHasParts_ = true;
}

void DxfWriter::Arc(int layer, const ExportPen& pen, double cx, double cy, double z, double radius,
                    double startDeg, double endDeg) {
  // A span of 360 or more becomes a CIRCLE with the full square as its extents.
  const bool full = endDeg - startDeg >= 360;
  if (full) {
    Grow(cx - radius, cy - radius);
    Grow(cx + radius, cy + radius);
  } else {
    Grow(cx + radius * std::cos(startDeg * kPi / 180),
         cy + radius * std::sin(startDeg * kPi / 180));
    Grow(cx + radius * std::cos(endDeg * kPi / 180), cy + radius * std::sin(endDeg * kPi / 180));
    // Adds each multiple of 90° inside the arc, where the arc reaches its extreme x or y. For an
    // arc from 30 to 200 this adds 90 and 180, the top and the left.
    for (double q = std::ceil(startDeg / 90) * 90; q < endDeg; q += 90)
      Grow(cx + radius * std::cos(q * kPi / 180), cy + radius * std::sin(q * kPi / 180));
  }
  if (!Writes()) return;
  const Attributes a = AttributesOf(layer, pen);
  stream_->linetype = a.linetype;
  if (full) {
    dxf_->dxf.writeCircle(*stream_, DL_CircleData(cx, cy, z, radius), a.attributes);
  } else {
    // dxflib gets reduced angles, so an arc from -45 to 45 is written as 315 to 45.
    dxf_->dxf.writeArc(*stream_, DL_ArcData(cx, cy, z, radius, Reduced(startDeg), Reduced(endDeg)),
                       a.attributes);
  }
  stream_->linetype.clear();
  ++entities_;
  dimensionHasParts_ = true;
}

// Vertices are packed as (x, y, bulge) triples, up to three. This method does not grow the
// extents: Band and BandArc do that before calling it.
void DxfWriter::Polyline(int layer, const ExportPen& pen, double z, double width,
                         const std::array<double, 9>& v, int count) {
  if (!Writes()) return;
  const Attributes a = AttributesOf(layer, pen);
  const bool r12 = version_ == DxfVersion::R12;
  stream_->linetype = a.linetype;
  // The R12 header's group 30 carries z through nextZ. Reset straight after, it cannot reach a
  // later group 30.
  if (r12) stream_->nextZ = z;
  dxf_->dxf.writePolyline(*stream_, DL_PolylineData(count, 0, 0, 0), a.attributes);
  stream_->nextZ.reset();
  stream_->linetype.clear();
  // dxflib has no width or elevation for a polyline: their groups follow its header.
  if (r12) {
    stream_->dxfReal(40, width);
    stream_->dxfReal(41, width);
  } else {
    stream_->dxfReal(43, width);
    // An elevation of zero is left out of group 38.
    if (z != 0) stream_->dxfReal(38, z);
  }
  for (int i = 0; i < count; ++i) {
    const size_t k = static_cast<size_t>(3 * i);
    dxf_->dxf.writeVertex(*stream_, DL_VertexData(v[k], v[k + 1], z, v[k + 2]));
  }
  dxf_->dxf.writePolylineEnd(*stream_);
  // A polyline counts as one entity, whatever its number of vertices.
  ++entities_;
  dimensionHasParts_ = true;
}

void DxfWriter::Band(int layer, const ExportPen& pen, double x1, double y1, double x2, double y2,
                     double z, double width) {
  const double h = std::fabs(width) / 2;
  // The box grows by half the width on every side of both ends.
  Grow(std::min(x1, x2) - h, std::min(y1, y2) - h);
  Grow(std::max(x1, x2) + h, std::max(y1, y2) + h);
  Polyline(layer, pen, z, width, {x1, y1, 0, x2, y2, 0, 0, 0, 0}, 2);
}

void DxfWriter::BandArc(int layer, const ExportPen& pen, double cx, double cy, double radius,
                        double startDeg, double endDeg, double width) {
  // The extents are the whole outer circle's box, whatever the span.
  const double outer = radius + std::fabs(width) / 2;
  Grow(cx - outer, cy - outer);
  Grow(cx + outer, cy + outer);
  auto at = [&](double deg, double& x, double& y) {
    x = cx + radius * std::cos(deg * kPi / 180);
    y = cy + radius * std::sin(deg * kPi / 180);
  };
  std::array<double, 9> v{};
  const double span = endDeg - startDeg;
  at(startDeg, v[0], v[1]);
  if (span >= 360) {
    // A closed band: two half turns.
    v[2] = 1;
    at(startDeg + 180, v[3], v[4]);
    v[5] = 1;
    v[6] = v[0], v[7] = v[1];
    Polyline(layer, pen, 0, width, v, 3);
    return;
  }
  // The bulge is tan(span/4): 90° gives about 0.414. The closed case above uses 1, which is
  // tan(45°), for each half turn, and repeats the first vertex to close.
  v[2] = std::tan(span * kPi / 180 / 4);
  at(endDeg, v[3], v[4]);
  Polyline(layer, pen, 0, width, v, 2);
}

void DxfWriter::Text(int layer, const ExportPen& pen, const ExportText& t) {
  if (t.centred) {
    // An upright (90°) centred text has its box's width and height swapped.
    const bool upright = std::fabs(t.angle - 90) < 1e-9;
    const double hw = (upright ? t.em * 0.6 : t.width / 2), hh = upright ? t.width / 2 : t.em * 0.6;
    Grow(t.x - hw, t.y - hh);
    Grow(t.x + hw, t.y + hh);
  } else {
    // A left-aligned text spans from a quarter em below the baseline to one em above it, and its
    // width to the right.
    Grow(t.x, t.y - t.em / 4);
    Grow(t.x + t.width, t.y + t.em);
  }
  if (!Writes()) return;
  const Attributes a = AttributesOf(layer, pen);
  stream_->linetype = a.linetype;
  // DXF alignment 1/2 centres the text horizontally and vertically on its point. 0/0 puts its
  // start point at the baseline's left end.
  const int h = t.centred ? 1 : 0, v = t.centred ? 2 : 0;
  dxf_->dxf.writeText(*stream_,
                      DL_TextData(t.x, t.y, 0, t.x, t.y, 0, t.em * kCapHeightPerEm, t.widthFactor,
                                  0, h, v, DxfText(t.text), "Standard", t.angle * kPi / 180),
                      a.attributes);
  stream_->linetype.clear();
  ++entities_;
  dimensionHasParts_ = true;
}

// The first walk writes the dimension's BLOCK header into the last piece and returns Parts. The
// second walk returns Nothing when that block ended empty, otherwise it writes an INSERT at the
// origin at scale 1 and returns Whole.
DimensionTake DxfWriter::BeginDimension(int layer, int32_t number) {
  dimension_ = number;
  dimensionLayer_ = layer;
  dimensionHasParts_ = false;
  if (mode_ == Mode::Blocks) {
    // The block is written in its place among the others, and taken back if it stays empty.
    if (blocks_.empty() || blocks_.back().size() >= kBlockPiece) {
      blocks_.emplace_back();
      blocks_.back().reserve(kBlockPiece + kFlushAt);
    }
    // Recorded so that EndDimension can cut an empty block back out, BLOCK header included.
    blockStart_ = blocks_.back().size();
    stream_->sink = &blocks_.back();
    dxf_->dxf.writeBlock(*stream_, DL_BlockData(BlockName(number), 0, 0, 0, 0));
    return DimensionTake::Parts;
  }
  // The second walk only inserts the block the first one made.
  if (dimensions_.count(number) == 0) return DimensionTake::Nothing;
  const size_t n = static_cast<size_t>(std::clamp(layer, 0, 10));
  dxf_->dxf.writeInsert(
      *stream_, DL_InsertData(BlockName(number), 0, 0, 0, 1, 1, 1, 0, 1, 1, 0, 0),
      DL_Attributes(layerNames_[n], kColourByLayer, -1, kLineWeightByLayer, "BYLAYER"));
  ++entities_;
  return DimensionTake::Whole;
}

void DxfWriter::EndDimension() {
  // A block with parts is closed and its number kept for the tables, the inserts and $HANDSEED. An
  // empty one is cut back to where it started.
  if (mode_ == Mode::Blocks && dimensionHasParts_) {
    dxf_->dxf.writeEndBlock(*stream_, BlockName(dimension_));
    dimensions_.insert(dimension_);
  } else if (mode_ == Mode::Blocks && dimension_ != 0 && !blocks_.empty()) {
    blocks_.back().resize(blockStart_);
  }
  if (mode_ == Mode::Blocks) {
    dxf_->dimension.clear();
    // The sink returns to the cleared discard string for entities outside dimensions.
    stream_->sink = &dxf_->dimension;
  }
  dimension_ = 0;
}

void DxfWriter::Header(int32_t elements) {
  DxfStream& w = *stream_;
  const bool r12 = version_ == DxfVersion::R12;
  w.sectionHeader();
  w.dxfString(9, "$ACADVER");
  w.dxfString(1, r12 ? "AC1009" : "AC1015");
  w.dxfString(9, "$DWGCODEPAGE");
  w.dxfString(3, "ANSI_1252");
  w.dxfString(9, "$INSBASE");
  for (int gc : {10, 20, 30}) w.dxfReal(gc, 0);
  w.dxfString(9, "$EXTMIN");
  // With nothing measured, the extents fall back to 0,0.
  w.dxfReal(10, hasExtents_ ? minX_ : 0);
  w.dxfReal(20, hasExtents_ ? minY_ : 0);
  w.dxfReal(30, 0);
  w.dxfString(9, "$EXTMAX");
  w.dxfReal(10, hasExtents_ ? maxX_ : 0);
  w.dxfReal(20, hasExtents_ ? maxY_ : 0);
  w.dxfReal(30, 0);
  if (!r12) {
    w.dxfString(9, "$INSUNITS");
    w.dxfInt(70, 4);  // millimetres
    w.dxfString(9, "$MEASUREMENT");
    w.dxfInt(70, 1);
    // The next free handle: past every one the tables, the entities (at most eight to an
    // element) and the objects will take.
    w.dxfString(9, "$HANDSEED");
    // Example: with 1000 elements and 3 dimension blocks, the seed is nextHandle() + 8000 + 3 +
    // 4096, written in hex.
    w.dxfHex(5, static_cast<int>(w.nextHandle() + 8 * static_cast<unsigned long>(elements) +
                                 static_cast<unsigned long>(dimensions_.size()) + 4096));
  }
  w.sectionEnd();
}

void DxfWriter::Tables() {
  DxfStream& w = *stream_;
  DL_Dxf& dxf = dxf_->dxf;
  const bool r12 = version_ == DxfVersion::R12;
  w.sectionTables();
  dxf.writeVPort(w);
  w.tableLinetypes(5);
  dxf.writeLinetype(w, DL_LinetypeData("BYBLOCK", "", 0, 0, 0));
  dxf.writeLinetype(w, DL_LinetypeData("BYLAYER", "", 0, 0, 0));
  dxf.writeLinetype(w, DL_LinetypeData("CONTINUOUS", "Solid line", 0, 0, 0));
  // The screen's dashes, in pixels: dotted 3 on 3 off, dash-dot 9, 6, 3, 6.
  double dotted[] = {3 * pixel_, -3 * pixel_};
  dxf.writeLinetype(w, DL_LinetypeData("DOTTED", "Dotted . . . .", 0, 2, 6 * pixel_, dotted));
  double dashDot[] = {9 * pixel_, -6 * pixel_, 3 * pixel_, -6 * pixel_};
  dxf.writeLinetype(w,
                    DL_LinetypeData("DASHDOT", "Dash dot __ . __ .", 0, 4, 24 * pixel_, dashDot));
  w.tableEnd();
  w.tableLayers(11);
  // Layer 10 ("0") is written first, then layers 0 to 9, which makes 11 entries to match
  // tableLayers(11).
  for (size_t n : {size_t{10}, size_t{0}, size_t{1}, size_t{2}, size_t{3}, size_t{4}, size_t{5},
                   size_t{6}, size_t{7}, size_t{8}, size_t{9}}) {
    dxf.writeLayer(w, DL_LayerData(layerNames_[n], 0, layerOff_[n]),
                   DL_Attributes("", layerColours_[n], -1, kLineWeightDefault, "CONTINUOUS"));
  }
  w.tableEnd();
  w.tableStyle(1);
  dxf.writeStyle(w, DL_StyleData("Standard", 0, 0, 1, 0, 0, 2.5, "arial.ttf", ""));
  w.tableEnd();
  dxf.writeView(w);
  dxf.writeUcs(w);
  w.tableAppid(1);
  dxf.writeAppid(w, "ACAD");
  w.tableEnd();
  dxf.writeDimStyle(w, 1, 1, 1, 1, 1);
  if (!r12) {
    dxf.writeBlockRecord(w);
    // Each dimension with a block gets a block record, but only in R2000.
    for (int32_t number : dimensions_) dxf.writeBlockRecord(w, BlockName(number));
    w.tableEnd();
  }
  w.sectionEnd();
}

void DxfWriter::Blocks() {
  DxfStream& w = *stream_;
  DL_Dxf& dxf = dxf_->dxf;
  w.sectionBlocks();
  for (const char* name : {"*Model_Space", "*Paper_Space", "*Paper_Space0"}) {
    dxf.writeBlock(w, DL_BlockData(name, 0, 0, 0, 0));
    dxf.writeEndBlock(w, name);
  }
  // The buffered header, tables and standard blocks must reach the file before the pieces, which
  // are written straight to it.
  w.Flush();
  for (const std::string& piece : blocks_) stream_->file->Write(piece);
  // Clearing the pieces frees the first walk's memory before the entities are written.
  blocks_.clear();
  w.sectionEnd();
}

// Must follow the first walk. Header needs the extents and the dimension count, and Tables and
// Blocks need the dimensions' blocks.
void DxfWriter::BeginEntities(ReplacingFile& out, int32_t elements) {
  mode_ = Mode::Entities;
  dimension_ = 0;
  // The count is reset, so entities() reports only the second walk.
  entities_ = 0;
  stream_->sink = &dxf_->own;
  stream_->file = &out;
  Header(elements);
  Tables();
  Blocks();
  stream_->sectionEntities();
}

void DxfWriter::Finish() {
  DxfStream& w = *stream_;
  w.sectionEnd();
  // Only R2000 has an OBJECTS section.
  if (version_ == DxfVersion::R2000) {
    dxf_->dxf.writeObjects(w);
    dxf_->dxf.writeObjectsEnd(w);
  }
  w.dxfEOF();
  // Sends the rest of the buffer, which is below the flush size, to the file.
  w.Flush();
}

}  // namespace plenmar
