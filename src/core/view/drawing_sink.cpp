// A drawing shown as it is read.
#include "view/drawing_sink.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>

#include "view/draw_context.h"
#include "view/redraw.h"
#include "view/screen_rotation.h"
#include "view/view_mapping.h"

namespace plenmar {

namespace {

constexpr double kNoYieldYet = 1e9;  // further than any clock reading

}  // namespace

void DrawingSink::ReadStarts() {
  // Every yield and every full redraw sets the yield clock to a whole second. Set a hair
  // below one, it tells at the end whether any event ran or anything was redrawn meanwhile
  // (the axes below let pending events run too).
  v_.gate.yieldState().LastYield = std::nextafter(v_.gate.yieldState().LastYield, -kNoYieldYet);
  yieldMark_ = v_.gate.yieldState().LastYield;
  v_.view.currentWindow = 0;
  drawViewAxes(v_, s_);
  s_.SetDrawMode(kCopyPen);
  // A full redraw draws in copy pen, and over the elements only the highlights, the axes and
  // an armed zoom window's crosshair: a window cleared for the read, with no highlight and no
  // figure of the pointer on it, can end as the redraw's picture.
  pictureIsRedraw_ = onClearedWindow_ && v_.draw.RedrawDrawMode == kCopyPen &&
                     v_.draw.HighlightA <= 0 && v_.draw.HighlightB <= 0 &&
                     v_.pointer.mode == PointerMode::Idle;
  startCount_ = v_.store.ElementCount;
  drawn_ = 0;
}

bool DrawingSink::DrawnAsTheRedrawDraws(bool inChain) const {
  const CurrentElement& cur = v_.cur;
  const int kind = cur.CurKind;
  // The redraw's first pass, in record order: lines, arcs, points, band lines and hatch lines
  // outside chains, in their own pens. Chains come in a later pass, and annotations (whose
  // drawing may store them again) in the last.
  if (inChain || kind < 0 || (kind > kHandArc && kind != kHatch)) return false;
  if (kind == kHatch && cur.CurChainTag < 0) return false;
  if (cur.CurPen == kTaperPen) return false;  // the redraw loads its taper with it
  // The redraw draws the record, which must be the element as drawn, to the last bit.
  const ElementStore& st = v_.store;
  const int32_t i = st.ElementCount;
  if (i <= ElementStore::kPlaceholders || i > st.ElementCapacity) return false;
  const ElementRecord& rec = st.records[static_cast<size_t>(i)];
  if (UnpackKind(rec.KindLayer) != kind || UnpackLayer(rec.KindLayer) != cur.CurLayer ||
      rec.Pen != cur.CurPen || rec.ChainTag != cur.CurChainTag || rec.ExtraIsText ||
      std::bit_cast<uint64_t>(rec.Extra) != std::bit_cast<uint64_t>(cur.CurExtra))
    return false;
  for (size_t k = 1; k <= 6; ++k)
    if (std::bit_cast<uint64_t>(rec.Coord[k]) != std::bit_cast<uint64_t>(cur.CurCoord[k]))
      return false;
  return true;
}

bool DrawingSink::SameWindow() const {
  const ViewState& view = v_.view;
  const WindowView& w = view.cur();
  return w.scale == firstView_.scale && w.originX == firstView_.originX &&
         w.originY == firstView_.originY && view.angleX == firstAngleX_ &&
         view.angleY == firstAngleY_ && view.viewWidth == firstWidth_ &&
         view.viewHeight == firstHeight_ && v_.layers.LayerVisible == firstLayers_ &&
         v_.draw.AxesVisible == firstAxes_;
}

void DrawingSink::ElementStored(bool inChain) {
  const CurrentElement& cur = v_.cur;
  if (pictureIsRedraw_) {
    if (drawn_ == 0) {
      const ViewState& view = v_.view;
      readViewSize(v_.view, s_);
      firstView_ = view.cur();
      firstAngleX_ = view.angleX;
      firstAngleY_ = view.angleY;
      firstWidth_ = view.viewWidth;
      firstHeight_ = view.viewHeight;
      firstLayers_ = v_.layers.LayerVisible;
      firstAxes_ = v_.draw.AxesVisible;
    }
    pictureIsRedraw_ = DrawnAsTheRedrawDraws(inChain);
  }
  ++drawn_;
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
  // What was drawn was drawn in the view the file now changes.
  if (drawn_ > 0) pictureIsRedraw_ = false;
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
  if (drawn_ > 0) pictureIsRedraw_ = false;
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

ReadOutcome ReadAndDraw(DrawContext& v, Surface& s, std::string& path, bool onClearedWindow,
                        bool& pictureIsRedraw) {
  DrawingSink sink(v, s, false, onClearedWindow);
  const ReadOutcome outcome = ReadGeometryFile(v, sink, path);
  pictureIsRedraw = outcome == ReadOutcome::Read && sink.pictureIsRedraw();
  return outcome;
}

void DrawingSink::ReadEnds() {
  s_.SetDrawMode(kNotXorPen);
  v_.view.currentWindow = 0;
  // Every element stored was drawn as it came (none refused, none on a hidden layer), in a
  // window and with layers that stayed as they were, and no event came in between: the
  // events that run while a long read yields could have drawn or changed anything.
  if (pictureIsRedraw_)
    pictureIsRedraw_ = drawn_ == v_.store.ElementCount - startCount_ &&
                       v_.gate.yieldState().LastYield == yieldMark_ && v_.pointer.mode == PointerMode::Idle &&
                       (drawn_ == 0 || SameWindow());
  drawViewAxes(v_, s_);
  v_.view.Buttons = viewButtonsFor(v_.view);
}

}  // namespace plenmar
