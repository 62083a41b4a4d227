// The export's walk over the drawing: the redraw's choices for each kind, as geometry.
#include "output/drawing_export.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "output/export_view.h"
#include "platform/headless_ui.h"
#include "settings/options.h"
#include "view/annotations.h"
#include "view/draw_context.h"
#include "view/draw_traversal.h"
#include "view/redraw.h"
#include "view/view_mapping.h"
#include "view/zoom.h"

namespace plenmar {

namespace {

constexpr char kTextCut = '\xAC';  // a text is drawn only up to this character
constexpr int16_t kBackgroundBandTag = 32765;
constexpr double kDegrees = 180.0 / 3.14159265358979323846;
// Texts are measured at this size and scaled: a text's own height may be any number of pixels.
constexpr double kMeasureEm = 100;
constexpr int kTickEvery = 512;
constexpr double kExportWindowMiddleX = kExportWindowWidth / 2.0;
constexpr double kExportWindowMiddleY = kExportWindowHeight / 2.0;

// Counts what reaches the target, so that an element that gave nothing is not counted.
class Counted : public ExportTarget {
 public:
  explicit Counted(ExportTarget& t) : t_(t) {}
  long calls = 0;
  void Point(int l, const ExportPen& p, double x, double y, double z) override {
    ++calls;
    t_.Point(l, p, x, y, z);
  }
  void Line(int l, const ExportPen& p, double x1, double y1, double z1, double x2, double y2,
            double z2) override {
    ++calls;
    t_.Line(l, p, x1, y1, z1, x2, y2, z2);
  }
  void Arc(int l, const ExportPen& p, double cx, double cy, double z, double r, double a,
           double b) override {
    ++calls;
    t_.Arc(l, p, cx, cy, z, r, a, b);
  }
  void Band(int l, const ExportPen& p, double x1, double y1, double x2, double y2, double z,
            double w) override {
    ++calls;
    t_.Band(l, p, x1, y1, x2, y2, z, w);
  }
  void BandArc(int l, const ExportPen& p, double cx, double cy, double r, double a, double b,
               double w) override {
    ++calls;
    t_.BandArc(l, p, cx, cy, r, a, b, w);
  }
  void Text(int l, const ExportPen& p, const ExportText& t) override {
    ++calls;
    t_.Text(l, p, t);
  }
  DimensionTake BeginDimension(int l, int32_t n) override {
    const DimensionTake take = t_.BeginDimension(l, n);
    if (take == DimensionTake::Whole) ++calls;
    return take;
  }
  void EndDimension() override { t_.EndDimension(); }

 private:
  ExportTarget& t_;
};

// Everything the walk changes in the drawing's records, put back when it ends.
struct SavedRecords {
  explicit SavedRecords(DrawContext& v)
      : v(v),
        view(v.view),
        fonts(v.fonts),
        draw(v.draw),
        cur(v.cur),
        background(v.colours.code[kPenBackground]),
        status(v.status.StatusText),
        abort(v.store.AbortFlag) {}
  ~SavedRecords() {
    v.view = view;
    v.fonts = fonts;
    v.draw = draw;
    v.cur = cur;
    v.colours.code[kPenBackground] = background;
    v.status.StatusText = status;
    v.store.AbortFlag = abort;
  }
  DrawContext& v;
  ViewState view;
  FontState fonts;
  DrawState draw;
  CurrentElement cur;
  Colour background;
  std::string status;
  bool abort;
};

// How much the font's width narrows or widens the face, as the screen's font draws the text.
double WidthFactor(Surface& measure, const std::string& text, LogFont font) {
  const int stretched = measure.MeasureText(text, font).cx;
  font.width = 0;
  const int natural = measure.MeasureText(text, font).cx;
  return stretched > 0 && natural > 0 ? static_cast<double>(stretched) / natural : 1.0;
}

// An arc as drawArc runs it, made counter-clockwise with end > start.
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

class ElementExport {
 public:
  ElementExport(DrawContext& v, Surface& measure, const ExportWalk& walk, ExportTarget& t)
      : v_(v), measure_(measure), walk_(walk), t_(t) {}

  void Element(int32_t record, int code) {
    const CurrentElement& cur = v_.cur;
    const int layer = cur.CurLayer;
    if (walk_.onlyLayer >= 0 && std::min(layer, 10) != walk_.onlyLayer) return;
    pen_ = Pen(code);
    const auto& c = cur.CurCoord;
    switch (cur.CurKind) {
      case kPoint:
      case kDimPoint:
        t_.Point(layer, pen_, c[1], c[2], c[3]);
        break;
      case kLine:
      case kHatch:
        t_.Line(layer, pen_, c[1], c[2], c[3], c[4], c[5], c[6]);
        break;
      case kArc:
        Arc(layer, c[1], c[2], c[3], c[5], c[6], c[4]);
        break;
      case kHand:
        Hand(layer);
        break;
      case kHandArc:
        HandArc(layer);
        break;
      case kDimension:
      case kDimension6:
        Dimension(layer, record, code);
        break;
      case kText:
        Text(layer);
        break;
      default:
        break;
    }
  }

 private:
  ExportPen Pen(int& code) {
    ExportPen pen;
    pen.colour = penColour(v_, code);
    if (!v_.draw.LineStyle) return pen;
    const double extra = v_.cur.CurExtra;
    if (extra == kStyleDotted) pen.style = ExportLineStyle::Dotted;
    if (extra == kStyleDashDot) pen.style = ExportLineStyle::DashDot;
    if (extra == kStyleThick) pen.pixels = 3;
    return pen;
  }

  void Arc(int layer, double cx, double cy, double z, double start, double end, double radius) {
    if (CounterClockwise(start, end, radius)) t_.Arc(layer, pen_, cx, cy, z, radius, start, end);
  }

  void Hand(int layer) {
    const CurrentElement& cur = v_.cur;
    const auto& c = cur.CurCoord;
    const double r = cur.CurChainTag > 0 ? std::fabs(c[6]) : c[6];
    if (r < 0 || v_.draw.OpenTool) {
      if (v_.draw.ShowOutline) HandOutline(layer, r, pen_);
      return;
    }
    ExportPen band = pen_;
    if (cur.CurChainTag == kBackgroundBandTag) band.colour = v_.colours.background();
    t_.Band(layer, band, c[1], c[2], c[4], c[5], c[3], 2 * r);
    if (v_.draw.ShowOutline) HandOutline(layer, r, ExportPen{});
  }

  void HandOutline(int layer, double r, const ExportPen& pen) {
    const auto& c = v_.cur.CurCoord;
    const ExportPen kept = pen_;
    pen_ = pen;
    const double phi = std::atan2(c[5] - c[2], c[4] - c[1]) * kDegrees;
    const double ar = std::fabs(r), z = c[3];
    if (r != 0) {
      Arc(layer, c[1], c[2], z, phi - 90, phi + 90, -ar);
      Arc(layer, c[4], c[5], z, phi + 90, phi - 90, -ar);
    }
    for (double side : {phi - 90, phi + 90}) {
      const double ox = ar * std::cos(side / kDegrees), oy = ar * std::sin(side / kDegrees);
      t_.Line(layer, pen_, c[1] + ox, c[2] + oy, z, c[4] + ox, c[5] + oy, z);
    }
    pen_ = kept;
  }

  void HandArc(int layer) {
    const auto& c = v_.cur.CurCoord;
    if (!v_.draw.OpenTool && c[4] != 0) {
      double start = c[5], end = c[6], radius = c[4];
      if (CounterClockwise(start, end, radius))
        t_.BandArc(layer, pen_, c[1], c[2], radius, start, end, 2 * c[3]);
    }
    if (!v_.draw.ShowOutline) return;
    const ExportPen kept = pen_;
    if (!v_.draw.OpenTool) pen_ = ExportPen{};
    const double a = c[5], b = c[6], half = c[3], r = c[4];
    if (half != 0) {
      const double ax = c[1] + std::cos(a / kDegrees) * std::fabs(r);
      const double ay = c[2] + std::sin(a / kDegrees) * std::fabs(r);
      const double bx = c[1] + std::cos(b / kDegrees) * std::fabs(r);
      const double by = c[2] + std::sin(b / kDegrees) * std::fabs(r);
      if (r > 0) {
        Arc(layer, ax, ay, 0, a + 180, a, half);
        Arc(layer, bx, by, 0, b, b + 180, half);
      } else {
        Arc(layer, ax, ay, 0, a, a + 180, half);
        Arc(layer, bx, by, 0, b + 180, b, half);
      }
    }
    auto sign = [](double x) { return x > 0 ? 1 : (x < 0 ? -1 : 0); };
    for (double edge : {r + half, r - half})
      if (sign(edge) == sign(r)) Arc(layer, c[1], c[2], 0, a, b, edge);
    pen_ = kept;
  }

  void Text(int layer) {
    const CurrentElement& cur = v_.cur;
    const size_t cut = cur.CurText.find(kTextCut);
    const std::string whole = cut == std::string::npos ? cur.CurText : cur.CurText.substr(0, cut);
    std::string shortened;
    const std::string& shown = shownText(whole, shortened);
    if (shown.empty()) return;
    const bool scaled = v_.fonts.ScaleDimensions || cut != std::string::npos;
    const double scale = walk_.view.cur().scale;
    double h = cur.CurCoord[3];
    if (std::round(h * 10000) == 0) h = v_.fonts.DimHeight;
    const double emPixels = std::fabs(scaled ? h * scale * 0.8 : h);
    ExportText text;
    text.x = cur.CurCoord[1];
    text.y = cur.CurCoord[2];
    text.em = emPixels / scale;
    text.text = shown;
    text.face = v_.fonts.DimFontRecord.face;
    LogFont probe = v_.fonts.DimFontRecord;
    probe.height = -static_cast<int>(kMeasureEm);
    probe.width = static_cast<int>(std::lround(0.44 * kMeasureEm));
    probe.escapement = 0;
    text.width = measure_.MeasureText(shown, probe).cx * text.em / kMeasureEm;
    text.widthFactor = WidthFactor(measure_, shown, probe);
    t_.Text(layer, pen_, text);
  }

  void Dimension(int layer, int32_t record, int code);

  DrawContext& v_;
  Surface& measure_;
  const ExportWalk& walk_;
  ExportTarget& t_;
  ExportPen pen_;
};

// A dimension's parts, its pixels taken back to drawing units through the view it was laid
// out in.
class ExportedParts : public DimensionParts {
 public:
  ExportedParts(ExportTarget& t, Surface& measure, const ViewState& view, int layer,
                const ExportPen& pen)
      : t_(t), measure_(measure), view_(view), layer_(layer), pen_(pen) {}

  void WorldLine(double x1, double y1, double x2, double y2, Colour colour) override {
    t_.Line(layer_, Pen(colour), x1, y1, 0, x2, y2, 0);
  }
  void WorldArc(double cx, double cy, double start, double end, double radius,
                Colour colour) override {
    if (CounterClockwise(start, end, radius))
      t_.Arc(layer_, Pen(colour), cx, cy, 0, radius, start, end);
  }
  void PixelLine(double x1, double y1, double x2, double y2, Colour colour) override {
    // The window draws these on whole pixels.
    const ScreenPoint a = World(std::nearbyint(x1), std::nearbyint(y1));
    const ScreenPoint b = World(std::nearbyint(x2), std::nearbyint(y2));
    t_.Line(layer_, Pen(colour), a.x, a.y, 0, b.x, b.y, 0);
  }
  void Text(double x, double y, const std::string& text, const LogFont& font,
            Colour colour) override {
    const TextExtent e = measure_.MeasureText(text, font);
    const bool upright = font.escapement == 900;
    const double cx = upright ? x + e.cy / 2.0 : x + e.cx / 2.0;
    const double cy = upright ? y - e.cx / 2.0 : y + e.cy / 2.0;
    const double scale = view_.cur().scale;
    ExportText t;
    const ScreenPoint centre = World(std::nearbyint(x) + (cx - x), std::nearbyint(y) + (cy - y));
    t.x = centre.x;
    t.y = centre.y;
    t.centred = true;
    t.em = std::abs(font.height) / scale;
    t.angle = font.escapement / 10.0;
    t.width = e.cx / scale;
    t.widthFactor = WidthFactor(measure_, text, font);
    t.text = text;
    t.face = font.face;
    t_.Text(layer_, Pen(colour), t);
  }

 private:
  ExportPen Pen(Colour colour) const {
    ExportPen p;
    p.colour = colour;
    return p;
  }
  ScreenPoint World(double px, double py) const {
    const WindowView& w = view_.cur();
    return {(px - w.originX) / w.scale, (w.originY - py) / w.scale};
  }

  ExportTarget& t_;
  Surface& measure_;
  const ViewState& view_;
  int layer_;
  ExportPen pen_;
};

void ElementExport::Dimension(int layer, int32_t record, int code) {
  std::array<double, 7> c = v_.cur.CurCoord;
  // Laid out near the window's middle: far from the origin its pixels would pass what a
  // surface holds, and a shift by whole pixels leaves every rounding as it was.
  v_.view = walk_.view;
  WindowView& w = v_.view.cur();
  const double shiftX = std::nearbyint(w.originX + c[1] * w.scale - kExportWindowMiddleX);
  const double shiftY = std::nearbyint(w.originY - c[2] * w.scale - kExportWindowMiddleY);
  if (std::isfinite(shiftX) && std::isfinite(shiftY)) {
    w.originX -= shiftX;
    w.originY -= shiftY;
  }
  ExportedParts parts(t_, measure_, v_.view, layer, pen_);
  if (t_.BeginDimension(layer, record - ElementStore::kPlaceholders) == DimensionTake::Parts)
    drawDimension(v_, measure_, c, code, parts);
  t_.EndDimension();
}

}  // namespace

WalkCount WalkDrawing(DrawContext& v, Surface& measure, const ExportWalk& walk,
                      ExportTarget& target) {
  const SavedRecords saved(v);
  v.view = walk.view;
  v.colours.code[kPenBackground] = Rgb(255, 255, 255);
  const EventGate::Work work(v.gate, WorkKind::Export);
  v.store.AbortFlag = false;
  v.fonts.cache.valid = false;
  v.fonts.DimFontRecord.height = 0;
  Counted counted(target);
  ElementExport exporter(v, measure, walk, counted);
  const int32_t total = v.store.ElementCount - ElementStore::kPlaceholders;
  int32_t done = 0;
  bool stopped = false;
  WalkCount count;
  forEachDrawnElement(v, /*withHidden=*/true, [&](int32_t record, int code) {
    const long before = counted.calls;
    exporter.Element(record, code);
    if (counted.calls != before) {
      ++count.elements;
      if (!LayerHidden(v.layers, v.cur.CurLayer)) ++count.visible;
    }
    if (++done % kTickEvery == 0 && walk.tick && walk.tick(done, total)) stopped = true;
    return !stopped;
  });
  if (!stopped && walk.tick) stopped = walk.tick(total, total);
  count.completed = !stopped;
  return count;
}

ViewState FittedView(DrawContext& v, Surface& measure, const ViewState& start) {
  const SavedRecords saved(v);
  v.view = start;
  v.view.angleX = 0;
  v.view.angleY = 0;
  v.view.viewWidth = kExportWindowWidth;
  v.view.viewHeight = kExportWindowHeight;
  v.fonts.cache.valid = false;
  v.fonts.DimFontRecord.height = 0;
  HeadlessUi quiet;
  fitToExtents(v, measure, quiet);
  return v.view;
}

}  // namespace plenmar
