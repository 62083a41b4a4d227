// A drawing shown as it is read.
#include "view/drawing_sink.h"

#include <algorithm>
#include <cmath>

#include "view/draw_context.h"
#include "view/redraw.h"
#include "view/screen_rotation.h"
#include "view/view_mapping.h"

namespace plenmar {

void DrawingSink::ReadStarts() {
  v_.view.currentWindow = 0;
  drawViewAxes(v_, s_);
  s_.SetDrawMode(kCopyPen);
}

void DrawingSink::ElementStored(bool inChain) {
  const CurrentElement& cur = v_.cur;
  int code = cur.CurPen;
  if (inChain) {
    const int16_t tag = cur.CurChainTag;
    code = (tag < 0 && tag > -v_.draw.MaximumChains) ? kPenGroup : kPenChain;
    if (cur.CurPen > 1000) code += kLeaderPenOffset;
  }
  readViewSize(v_.view, s_);
  s_.SetDrawMode(kCopyPen);
  const bool text = cur.CurKind == kText;
  if (!text || v_.view.currentWindow == 0) drawElement(v_, s_, code);
  if (text) s_.Refresh();
  s_.SetDrawMode(kNotXorPen);
}

bool DrawingSink::DimensionPlaced() const {
  return v_.draw.DimensionPlaced == 1;
}

void DrawingSink::ShowSoFar() {
  s_.Refresh();
}

void DrawingSink::WindowRead(const FileWindow& f) {
  const std::array<double, 7>& q = f.q;
  ViewState& view = v_.view;
  view.DrawingExtents = {q[2], q[4], q[1], q[3]};
  view.SavedExtents = view.DrawingExtents;
  WindowView kept;
  WindowView& w = keepView_ ? kept : view.cur();
  if (!keepView_) {
    view.viewBox = {q[2], q[1], q[4], q[3]};
    view.angleX = f.angleX;
    view.angleY = f.angleY;
  }
  w.originX = q[5];
  w.originY = q[6];
  // A file's scale keeps to the limits of Fit and the zooms, or arcs run to billions of chords.
  const double magnitude = std::clamp(std::fabs(f.scale), double{kMinScale}, double{kMaxScale});
  float scale = static_cast<float>(std::copysign(magnitude, f.scale));
  if (f.scale == 0) scale = 0.001f;
  w.scale = scale;
  w.gravityWorld = view.GravityField / w.scale;
  if (keepView_) {
    fileWindow_ = kept;
    return;
  }
  if (f.axesVisible) v_.draw.AxesVisible = *f.axesVisible;
  v_.fonts.cache.valid = false;
  v_.fonts.DimFontRecord.height = 0;
  dimensionFont(v_.fonts, view, v_.fonts.DimHeight, 0);
}

void DrawingSink::FontsRead(const FileFonts& f) {
  if (f.face) setFontFace(v_.fonts, *f.face);
  if (f.height) v_.fonts.DimHeight = *f.height;
  if (f.places) v_.fonts.DimPlaces = *f.places;
  v_.fonts.cache.valid = false;
  v_.fonts.DimFontRecord.height = 0;
  dimensionFont(v_.fonts, v_.view, v_.fonts.DimHeight, 0);
}

ReadOutcome ReadAndDraw(DrawContext& v, Surface& s, std::string& path) {
  DrawingSink sink(v, s);
  return ReadGeometryFile(v, sink, path);
}

void DrawingSink::ReadEnds() {
  s_.SetDrawMode(kNotXorPen);
  v_.view.currentWindow = 0;
  drawViewAxes(v_, s_);
  v_.view.Buttons = viewButtonsFor(v_.view);
}

}  // namespace plenmar
