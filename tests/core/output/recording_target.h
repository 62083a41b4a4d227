// An ExportTarget that records every call, for exact assertions on what an export hands on.
#pragma once

#include <string>
#include <vector>

#include "output/export_target.h"

namespace plenmar::test {

// One recorded call: its kind in `type`, the layer and pen it came with, and its numbers in `v` in
// argument order. `text` is filled only for Text entries and `number` only for Begin entries; the
// other fields keep their defaults.
struct Entity {
  std::string type;  // Point, Line, Arc, Band, BandArc, Text, Begin, End
  int layer = 0;
  ExportPen pen;
  std::vector<double> v;  // the numbers in the order of the call
  ExportText text;
  int32_t number = 0;  // a dimension's
};

// Appends one Entity per call to `entities` in call order, so a test can assert on the exact
// sequence and contents an export hands on.
class RecordingTarget : public ExportTarget {
 public:
  std::vector<Entity> entities;

  void Point(int l, const ExportPen& p, double x, double y, double z) override {
    Add("Point", l, p, {x, y, z});
  }
  void Line(int l, const ExportPen& p, double x1, double y1, double z1, double x2, double y2,
            double z2) override {
    Add("Line", l, p, {x1, y1, z1, x2, y2, z2});
  }
  void Arc(int l, const ExportPen& p, double cx, double cy, double z, double r, double a,
           double b) override {
    Add("Arc", l, p, {cx, cy, z, r, a, b});
  }
  void Band(int l, const ExportPen& p, double x1, double y1, double x2, double y2, double z,
            double w) override {
    Add("Band", l, p, {x1, y1, x2, y2, z, w});
  }
  void BandArc(int l, const ExportPen& p, double cx, double cy, double r, double a, double b,
               double w) override {
    Add("BandArc", l, p, {cx, cy, r, a, b, w});
  }
  void Text(int l, const ExportPen& p, const ExportText& t) override {
    // Only the anchor x and y go into `v`; the whole ExportText is copied into the entry for
    // assertions on the string and its placement.
    Add("Text", l, p, {t.x, t.y}).text = t;
  }
  // Every dimension is answered with DimensionTake::Parts, so whatever the export sends for it is
  // recorded between this Begin entry and the End entry.
  DimensionTake BeginDimension(int l, int32_t n) override {
    Add("Begin", l, {}, {}).number = n;
    return DimensionTake::Parts;
  }
  // End has no layer, pen or numbers of its own, so layer 0 and an empty pen are recorded.
  void EndDimension() override { Add("End", 0, {}, {}); }

  // Only the kinds, in call order, for assertions that ignore coordinates and pens.
  std::vector<std::string> Types() const {
    std::vector<std::string> t;
    for (const Entity& e : entities) t.push_back(e.type);
    return t;
  }

 private:
  // Returns the new last element so Text and BeginDimension can fill their extra field. The
  // reference holds only until the next push_back, which may reallocate.
  Entity& Add(const char* type, int layer, const ExportPen& pen, std::vector<double> v) {
    entities.push_back({type, layer, pen, std::move(v), {}, 0});
    return entities.back();
  }
};

}  // namespace plenmar::test
