// Primitives as exported geometry; a dimension laid out in pixels and taken back to drawing units.
#include "output/export_sink.h"

#include <cmath>
#include <utility>

#include "model/element_store.h"
#include "output/export_view.h"
#include "view/annotations.h"
#include "view/view_mapping.h"

namespace plenmar {

namespace {

// Texts are measured at this size and scaled: a text's own height may be any number of pixels.
constexpr double kMeasureEm = 100;
// The middle of the 800x600 export window. Dimension shifts the laid-out view so that each
// dimension's first point lands within a pixel of this spot.
constexpr double kExportWindowMiddleX = kExportWindowWidth / 2.0;
constexpr double kExportWindowMiddleY = kExportWindowHeight / 2.0;

// How much the font's width narrows or widens the face, as the screen's font draws the text.
double WidthFactor(Surface& measure, const std::string& text, LogFont font) {
  // Measures the text twice: once with the font's own width, and once with width 0 for the face's
  // natural width. The ratio is the stretch; for example, 220 over 200 gives 1.1. It falls back to
  // 1 when either measure is not positive.
  const int stretched = measure.MeasureText(text, font).cx;
  font.width = 0;
  const int natural = measure.MeasureText(text, font).cx;
  return stretched > 0 && natural > 0 ? static_cast<double>(stretched) / natural : 1.0;
}

// A dimension's parts, its pixels taken back to drawing units through the view it was laid
// out in.
class ExportedParts : public DimensionParts {
 public:
  // Every part counts into the sink's own counter through `handed`, so ExportSink::handed includes
  // a dimension's parts. The references must outlive this object, which lives only for one
  // Dimension call.
  ExportedParts(ExportTarget& t, Surface& measure, const ViewState& view, int layer, long& handed)
      : t_(t), measure_(measure), view_(view), layer_(layer), handed_(handed) {}

  void WorldLine(double x1, double y1, double x2, double y2, Colour colour) override {
    ++handed_;
    t_.Line(layer_, Pen(colour), x1, y1, 0, x2, y2, 0);
  }
  void WorldArc(double cx, double cy, double start, double end, double radius,
                Colour colour) override {
    // CounterClockwise may swap the angles and make the radius positive. A zero or non-finite arc
    // is dropped and not counted.
    if (!CounterClockwise(start, end, radius)) return;
    ++handed_;
    t_.Arc(layer_, Pen(colour), cx, cy, 0, radius, start, end);
  }
  void PixelLine(double x1, double y1, double x2, double y2, Colour colour) override {
    // The window draws these on whole pixels.
    const ScreenPoint a = World(std::nearbyint(x1), std::nearbyint(y1));
    const ScreenPoint b = World(std::nearbyint(x2), std::nearbyint(y2));
    ++handed_;
    t_.Line(layer_, Pen(colour), a.x, a.y, 0, b.x, b.y, 0);
  }
  void Text(double x, double y, const std::string& text, const LogFont& font,
            Colour colour) override {
    const TextExtent e = measure_.MeasureText(text, font);
    // Escapement is in tenths of a degree, so 900 is upright text. Upright, the extent is turned:
    // half the height goes right and half the width goes up, since pixel y grows downward. Any
    // other angle is placed as if horizontal.
    const bool upright = font.escapement == 900;
    const double cx = upright ? x + e.cy / 2.0 : x + e.cx / 2.0;
    const double cy = upright ? y - e.cx / 2.0 : y + e.cy / 2.0;
    const double scale = view_.cur().scale;
    ExportText t;
    // Only the anchor is rounded, as the window rounds it; the half-extent offset stays exact. For
    // example, x 10.4 with an offset of 25.5 gives pixel 35.5.
    const ScreenPoint centre = World(std::nearbyint(x) + (cx - x), std::nearbyint(y) + (cy - y));
    t.x = centre.x;
    t.y = centre.y;
    t.centred = true;
    // A negative LogFont height is a character height, hence the absolute value. Dividing by
    // pixels per unit gives drawing units: height -20 at scale 4 gives em 5.
    t.em = std::abs(font.height) / scale;
    t.angle = font.escapement / 10.0;
    t.width = e.cx / scale;
    t.widthFactor = WidthFactor(measure_, text, font);
    t.text = text;
    t.face = font.face;
    ++handed_;
    t_.Text(layer_, Pen(colour), t);
  }

 private:
  static ExportPen Pen(Colour colour) {
    ExportPen p;
    p.colour = colour;
    return p;
  }
  // Inverts the view mapping, with y flipped because pixel y grows downward. For example, with
  // originX 400 and scale 2, px 420 gives 10; with originY 300, py 280 gives 10.
  ScreenPoint World(double px, double py) const {
    const WindowView& w = view_.cur();
    return {(px - w.originX) / w.scale, (w.originY - py) / w.scale};
  }

  ExportTarget& t_;
  Surface& measure_;
  const ViewState& view_;
  int layer_;
  long& handed_;
};

}  // namespace

// A negative radius is read as the same arc reversed. End is then raised by whole turns above
// start: 350 to 10 becomes 350 to 370. When end equals start, or the gap is an exact multiple of
// 360, the second raise adds a full turn, making a circle.
bool CounterClockwise(double& start, double& end, double& radius) {
  if (!std::isfinite(start) || !std::isfinite(end) || !std::isfinite(radius) || radius == 0)
    return false;
  if (radius < 0) {
    std::swap(start, end);
    radius = -radius;
  }
  if (end <= start) end += 360 * std::ceil((start - end) / 360);
  if (end <= start) end += 360;
  return true;
}

void ExportSink::Style(const LineStyle& style) {
  // Every call resets the pen first, so a pattern holds only until the next Style. A pattern other
  // than the three named leaves it plain.
  Plain();
  if (style.pattern == LinePattern::Dotted) style_ = ExportLineStyle::Dotted;
  if (style.pattern == LinePattern::DashDot) style_ = ExportLineStyle::DashDot;
  if (style.pattern == LinePattern::Thick) pixels_ = 3;
}

void ExportSink::Point(double x, double y, double z, Colour colour) {
  ++handed_;
  t_.Point(layer_, Pen(colour), x, y, z);
}

void ExportSink::Line(double x1, double y1, double z1, double x2, double y2, double z2,
                      Colour colour) {
  ++handed_;
  t_.Line(layer_, Pen(colour), x1, y1, z1, x2, y2, z2);
}

void ExportSink::HatchLine(double x1, double y1, double z1, double x2, double y2, double z2,
                           Colour colour) {
  // Hatching is exported as ordinary lines, counted and penned like them.
  Line(x1, y1, z1, x2, y2, z2, colour);
}

void ExportSink::Arc(double cx, double cy, double z, double start, double end, double radius,
                     Colour colour) {
  if (!CounterClockwise(start, end, radius)) return;
  ++handed_;
  t_.Arc(layer_, Pen(colour), cx, cy, z, radius, start, end);
}

void ExportSink::Band(double x1, double y1, double x2, double y2, double z, double halfWidth,
                      Colour colour) {
  ++handed_;
  // The target takes the full width, twice the half-width. The pen then returns to plain, so a
  // style set for the band does not reach later primitives.
  t_.Band(layer_, Pen(colour), x1, y1, x2, y2, z, 2 * halfWidth);
  Plain();
}

void ExportSink::BandArc(double cx, double cy, double start, double end, double radius,
                         double halfWidth, Colour colour) {
  if (CounterClockwise(start, end, radius)) {
    ++handed_;
    t_.BandArc(layer_, Pen(colour), cx, cy, radius, start, end, 2 * halfWidth);
  }
  // The reset happens even when the arc was rejected.
  Plain();
}

void ExportSink::Text(double x, double y, double height, const std::string& whole, bool scaled,
                      Colour colour) {
  std::string shortened;
  const std::string& shown = shownText(whole, shortened);
  // Text that shows nothing is neither exported nor counted.
  if (shown.empty()) return;
  const FontState& fonts = r_.fonts;
  const double scale = r_.view.cur().scale;
  double h = height;
  // A height that rounds to zero at four decimals falls back to the dimension font's height.
  if (std::round(h * 10000) == 0) h = fonts.DimHeight;
  // Scaled heights are drawing units turned into pixels at 0.8. For example, h 2.5 at scale 4
  // gives 8 pixels and em 2 units. Unscaled heights are already pixels.
  const double emPixels = std::fabs(scaled ? h * scale * 0.8 : h);
  ExportText text;
  text.x = x;
  text.y = y;
  text.em = emPixels / scale;
  text.text = shown;
  text.face = fonts.DimFontRecord.face;
  LogFont probe = fonts.DimFontRecord;
  probe.height = -static_cast<int>(kMeasureEm);
  probe.width = static_cast<int>(std::lround(0.44 * kMeasureEm));
  probe.escapement = 0;
  // The probe measures at a 100-pixel em, and the result is scaled to em. A measure of 600 at em 2
  // gives a width of 12 units.
  text.width = measure_.MeasureText(shown, probe).cx * text.em / kMeasureEm;
  text.widthFactor = WidthFactor(measure_, shown, probe);
  ++handed_;
  t_.Text(layer_, Pen(colour), text);
}

void ExportSink::Dimension(CurrentElement& cur, std::array<double, 7>& coords, int& penCode) {
  std::array<double, 7> c = coords;
  // Laid out near the window's middle: far from the origin its pixels would pass what a
  // surface holds, and a shift by whole pixels leaves every rounding as it was.
  WindowView& w = r_.view.cur();
  // `w` refers to the render state's own view. It is reset to the view captured at construction,
  // so shifts from earlier dimensions never add up.
  w = laidOut_;
  // The shift is the point's pixel position minus the middle. For example, with originX 400, c[1]
  // 1000 and scale 2, the point is at pixel 2400, so the shift is 2000. The origin becomes -1600
  // and the point lands at 400.
  const double shiftX = std::nearbyint(w.originX + c[1] * w.scale - kExportWindowMiddleX);
  const double shiftY = std::nearbyint(w.originY - c[2] * w.scale - kExportWindowMiddleY);
  // Non-finite coordinates leave the view unshifted.
  if (std::isfinite(shiftX) && std::isfinite(shiftY)) {
    w.originX -= shiftX;
    w.originY -= shiftY;
  }
  ExportedParts parts(t_, measure_, r_.view, layer_, handed_);
  const DimensionTake take = t_.BeginDimension(layer_, record_ - ElementStore::kPlaceholders);
  // A dimension written whole counts once. Parts count one by one through `parts`, and Nothing
  // adds nothing. EndDimension follows in every case.
  if (take == DimensionTake::Whole) ++handed_;
  if (take == DimensionTake::Parts) drawDimension(r_, cur, measure_, c, penCode, options_, parts);
  t_.EndDimension();
}

}  // namespace plenmar
