// Linear, leader and angular dimensions.
#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/helper_maths.h"
#include "text/status_line.h"
#include "view/annotations.h"
#include "view/draw_context.h"
#include "view/fonts.h"
#include "view/line_style.h"
#include "view/primitives.h"
#include "view/view_mapping.h"

namespace plenmar {

namespace {

constexpr double kLimit = 32757;
constexpr double kDeg = std::numbers::pi / 180.0;

// Exclusive at both ends and in either order: 5 lies between 7 and 3, but a value equal to an end
// does not, so a text point level with an extension point counts as neither horizontal nor
// vertical.
bool StrictlyBetween(double x, double a, double b) {
  return (a < x && x < b) || (b < x && x < a);
}

// Returns 0 for 0, so a text point level with the measured points gives a zero extension overshoot
// `e`.
double Sign(double x) {
  return x > 0 ? 1.0 : (x < 0 ? -1.0 : 0.0);
}

int Round(double x) {
  return static_cast<int>(std::nearbyint(x));
}

// A text placed where no int reaches is off every page and window: it is not drawn. The
// margin leaves room for the font height the surfaces add.
bool TextPlaceable(double x, double y) {
  constexpr double kIntReach = 2e9;
  return std::fabs(x) <= kIntReach && std::fabs(y) <= kIntReach;
}

// Everything a dimension's parts share while it is laid out.
struct Layout {
  RenderState& r;
  Surface& s;
  DimensionParts& parts;
  Colour colour;
  double th = 0;  // height of "R" in the dimension font
  LogFont font;   // the font of the dimension text

  // While printing, the extent is turned from pixels into twips to match the layout's positions;
  // SurfaceParts::Text divides them out again. For example, 10 pixels at 15 twips per pixel give
  // 150.
  TextExtent Measure(const std::string& text) {
    TextExtent e = s.MeasureText(text, font);
    if (r.view.printing) {
      e.cx = Round(e.cx * s.TwipsPerPixelX());
      e.cy = Round(e.cy * s.TwipsPerPixelY());
    }
    return e;
  }

  // Two short lines from the tip at `angle` +- delta, in drawing units.
  void Arrowhead(double x, double y, double angle, double size, double delta) {
    // Both sides start at the tip and run toward `angle`, so the head points the other way.
    const double len = size / 0.93;
    parts.WorldLine(x, y, x + len * std::cos(angle + delta), y + len * std::sin(angle + delta),
                    colour);
    parts.WorldLine(x, y, x + len * std::cos(angle - delta), y + len * std::sin(angle - delta),
                    colour);
  }
};

// A printer gets a new PrintFont with the escapement as given; the screen rebuilds DimFont with
// the escapement negated.
void MakeFont(Layout& L, int escapement) {
  RenderState& r = L.r;
  if (r.view.printing) {
    r.fonts.PrintFont = printerFont(r.fonts, r.view, L.s, r.fonts.DimHeight, escapement);
    L.font = r.fonts.PrintFont;
  } else {
    dimensionFont(r.fonts, r.view, r.fonts.DimHeight, -escapement);
    L.font = r.fonts.DimFont;
  }
}

void WriteText(Layout& L, double x, double y, const std::string& text) {
  L.parts.Text(x, y, text, L.font, L.colour);
}

// The parts drawn with the primitives on the surface.
class SurfaceParts : public DimensionParts {
 public:
  // The line style is held by value, so it outlives the caller's temporary.
  SurfaceParts(const RenderState& r, Surface& s, const LineStyle& style)
      : r_(r), s_(s), style_(style) {}
  void WorldLine(double x1, double y1, double x2, double y2, Colour colour) override {
    drawLine(r_, s_, style_, x1, y1, x2, y2, 0, 0, colour);
  }
  void WorldArc(double cx, double cy, double startDeg, double endDeg, double radius,
                Colour colour) override {
    drawArc(r_, s_, style_, cx, cy, 0, startDeg, endDeg, radius, colour);
  }
  void PixelLine(double x1, double y1, double x2, double y2, Colour colour) override {
    pixelLine(r_, s_, x1, y1, x2, y2, colour);
  }
  void Text(double x, double y, const std::string& text, const LogFont& font,
            Colour colour) override {
    // On screen, a text is dropped past kLimit unless BigScreen is set, and always past int reach.
    if (!r_.view.printing) {
      if (!r_.view.BigScreen && (std::fabs(x) > kLimit || std::fabs(y) > kLimit)) return;
      if (!TextPlaceable(x, y)) return;
      s_.TextOut(Round(x), Round(y), text, font, colour);
      return;
    }
    // A printer whose ColorMode is below 2 draws the text in colour 0.
    if (s_.IsPrinter() && s_.ColorMode() < 2) colour = 0;
    // Printed positions arrive in twips and are turned back into the surface's pixels here.
    const double px = x / s_.TwipsPerPixelX(), py = y / s_.TwipsPerPixelY();
    if (!TextPlaceable(px, py)) return;
    s_.TextOut(Round(px), Round(py), text, font, colour);
  }

 private:
  const RenderState& r_;
  Surface& s_;
  const LineStyle style_;
};

// Puts the caller's raster mode back however the dimension ends.
struct ModeRestorer {
  Surface& s;
  int mode;
  // Runs on every return after the mode is saved, early ones included.
  ~ModeRestorer() { s.SetDrawMode(mode); }
};

// Callers check that `o.say` is set before calling.
void Say(const PaintOptions& o, const std::string& text) {
  o.say->status.StatusText = text;
  ShowStatus(o.say->status, o.say->ui);
}

void ShowInvalid(const PaintOptions& o) {
  if (o.sayInvalidPositions && o.say) Say(o, o.say->Messages[MessageId::PositionNotValid]);
}

}  // namespace

// The line style comes from `cur.CurExtra`, which the shared drawDimension sets to 0 on most of
// its paths.
void drawDimension(RenderState& r, CurrentElement& cur, Surface& s, std::array<double, 7>& c,
                   int& penCode, const PaintOptions& options) {
  SurfaceParts parts(r, s, lineStyleOf(r.draw, cur.CurExtra));
  drawDimension(r, cur, s, c, penCode, options, parts);
}

void drawDimension(DrawContext& v, Surface& s, std::array<double, 7>& c, int& penCode) {
  drawDimension(v, v.cur, s, c, penCode, windowPaint(v));
}

void drawDimension(RenderState& r, CurrentElement& cur, Surface& s, std::array<double, 7>& c,
                   int& penCode, const PaintOptions& options, DimensionParts& parts) {
  ViewState& view = r.view;
  // A rotated view draws no dimension and leaves DimensionPlaced as it was.
  if (view.rotated()) return;
  const double scale = view.window[0].scale;
  // Past this scale nothing is drawn on screen; the message is given only during Distance's step.
  if (scale > 2400 && !view.printing) {
    if (options.distanceStep && options.say)
      Say(options, options.say->Messages[MessageId::PositionNotValid] +
                       " - Scale out of range: Try Zoom Half");
    return;
  }
  // Anything the parts add to DrawingExtents is discarded at the end, and one point per dimension
  // is added instead.
  const DrawingExtentsBox savedExtents = view.DrawingExtents;
  const ModeRestorer restoreMode{s, s.GetDrawMode()};
  enum class Form { Linear, Leader, Angular } form = Form::Linear;
  // Pen 1005, for example, becomes a leader in pen 5; the caller sees 5.
  if (penCode >= kLeaderPenOffset) {
    form = Form::Leader;
    penCode -= kLeaderPenOffset;
  }
  // The angular marker overrides a leader pen, whose offset has already been taken off.
  if (c[6] == kAngularMarker) form = Form::Angular;

  Layout L{r, s, parts, r.draw.PenColour, 0, LogFont{}};
  // Pens 24 to 99 keep the redraw's PenColour; the others go through the pen-code table, so pen 5
  // takes entry 5 and pen 150 takes black.
  if (penCode < 24 || penCode >= 100)
    L.colour = PenCodeColour(r.colours, penCode, options.activeLayerColour);
  s.SetDrawMode(kCopyPen);

  // Measured unturned, the height of "R" sets the arrow sizes, the overshoot and the text offsets.
  MakeFont(L, 0);
  L.th = L.Measure("R").cy;
  // Stays 0 only when a linear dimension finds no layout; the other forms set it to 1.
  r.draw.DimensionPlaced = 0;
  const double th = L.th;
  const int hh = Round(th / 2);
  // Angular values lose one decimal place, never going below none.
  int places = r.fonts.DimPlaces - (form == Form::Angular ? 1 : 0);
  if (places < 0) places = 0;

  const WindowView& w = view.cur();
  double extX = 0, extY = 0;  // the point the extents grow by, in drawing units
  bool extInPixels = false;

  if (form == Form::Linear) {
    // For points (0,0) and (10,0) with the text at (5,3), 5 lies between the x's and 3 does not
    // lie between the y's, so the dimension is horizontal.
    const bool horizontal = StrictlyBetween(c[5], c[1], c[3]);
    const bool vertical = StrictlyBetween(c[6], c[2], c[4]);
    if (horizontal == vertical) {
      ShowInvalid(options);
      return;
    }
    r.draw.DimensionPlaced = 1;
    double e, length, ax, ay;
    if (horizontal) {
      // The overshoot is half the text height in pixels, turned into drawing units and signed
      // toward the text point. Each extension line starts e/2 from its point and ends e past the
      // dimension line; for example, hh 6 and scale 2 give e of 3.
      e = std::nearbyint(hh / scale * Sign(c[6] - c[2]));
      parts.WorldLine(c[1], c[2] + e / 2, c[1], c[6] + e, L.colour);
      parts.WorldLine(c[3], c[4] + e / 2, c[3], c[6] + e, L.colour);
      length = std::fabs(c[3] - c[1]);
      // The text point moves to the midpoint in the caller's array.
      c[5] = c[1] + (c[3] - c[1]) / 2;
      // The dimension line's middle in pixels, with y flipped.
      ax = w.originX + c[5] * scale + 1;
      ay = w.originY - c[6] * scale;
    } else {
      e = std::nearbyint(hh / scale * Sign(c[5] - c[1]));
      parts.WorldLine(c[1] + e / 2, c[2], c[5] + e, c[2], L.colour);
      parts.WorldLine(c[3] + e / 2, c[4], c[5] + e, c[4], L.colour);
      length = std::fabs(c[4] - c[2]);
      c[6] = c[2] + (c[4] - c[2]) / 2;
      ax = w.originX + c[5] * scale;
      ay = w.originY - c[6] * scale;
    }
    // On an ordinary screen this return comes after the extension lines are drawn.
    if (!view.printing && !view.BigScreen && (std::fabs(ax) > kLimit || std::fabs(ay) > kLimit))
      return;
    ax = clampCoord(view, ax);
    ay = clampCoord(view, ay);
    std::string text = " " + formatDimValue(places, length) + " ";
    // Arrowheads are half the text height long and an eighth of it to each side.
    double a = th / 2;
    const double wd = th / 8;
    if (horizontal) {
      double xl = std::nearbyint(ax - length * scale / 2 + 1);
      double xr = std::nearbyint(ax + length * scale / 2 - 2);
      const double y = ay;
      TextExtent t = L.Measure(text);
      double textX, textY;
      // The text sits inside only if the span is at least 1.5 times its width. For example, a
      // length of 20 at scale 2 with text 30 pixels wide fails, since 20 < 22.5. The blanks are
      // then stripped, the arrows turned inward, and the text placed past the right end.
      if (length >= 1.5 * t.cx / scale) {
        textX = ax - t.cx / 2.0;
        textY = ay - t.cy / 2.0;
        parts.PixelLine(xl, y, textX, y, L.colour);
        parts.PixelLine(ax + t.cx / 2.0, y, xr, y, L.colour);
        extX = xl, extY = y;
      } else {
        a = -a;
        xl -= 2;
        xr += 2;
        text = PBREMOVE(text, ' ');
        t = L.Measure(text);
        textX = xr + std::fabs(a) + 2;
        // When e is at most 0 (the dimension line below the points), the text goes under the line;
        // otherwise it goes over it.
        textY = e < 1 ? y + 1 : y - t.cy - 1;
        parts.PixelLine(xr, y, xr + t.cx + std::fabs(a) + 2, y, L.colour);
        // A stub one text height long runs outward past the left arrow.
        parts.PixelLine(xl, y, xl - th, y, L.colour);
        extX = xr + t.cx + std::fabs(a) + 2, extY = y;
      }
      // With a positive `a` each head opens inward, so its tip points outward; a negated `a` flips
      // both heads.
      parts.PixelLine(xl, y, xl + a, y + wd, L.colour);
      parts.PixelLine(xl, y, xl + a, y - wd, L.colour);
      parts.PixelLine(xr, y, xr - a, y + wd, L.colour);
      parts.PixelLine(xr, y, xr - a, y - wd, L.colour);
      // The font is rebuilt before the text is written.
      MakeFont(L, 0);
      WriteText(L, textX, textY, text);
    } else {
      const double x = ax;
      double yb = std::nearbyint(ay + length * scale / 2);
      double yt = std::nearbyint(ay - length * scale / 2);
      // The escapement is in tenths of a degree, so the vertical text is turned by 90 degrees.
      MakeFont(L, 900);
      TextExtent t = L.Measure(text);
      double textX, textY;
      if (length >= 1.5 * t.cx / scale) {
        // For turned text the cell's corner sits a height left and half a width below the middle.
        textX = ax - t.cy / 2.0;
        textY = ay + t.cx / 2.0;
        parts.PixelLine(x, yb, x, ay + t.cx / 2.0, L.colour);
        parts.PixelLine(x, yt, x, ay - t.cx / 2.0, L.colour);
        extX = x, extY = yb;
      } else {
        a = -a;
        yt -= 1;
        text = PBREMOVE(text, ' ');
        t = L.Measure(text);
        // The side of the line is chosen by e, as for horizontal text.
        textX = e < 1 ? ax - t.cy - 2 : ax + 2;
        textY = yt - std::fabs(a) - 2;
        parts.PixelLine(x, yt, x, yt - t.cx - std::fabs(a) - 2, L.colour);
        parts.PixelLine(x, yb, x, yb + th, L.colour);
        extX = x, extY = yt - t.cx - std::fabs(a) - 2;
      }
      parts.PixelLine(x, yt, x + wd, yt + a, L.colour);
      parts.PixelLine(x, yt, x - wd, yt + a, L.colour);
      parts.PixelLine(x, yb, x + wd, yb - a, L.colour);
      parts.PixelLine(x, yb, x - wd, yb - a, L.colour);
      WriteText(L, textX, textY, text);
    }
    extInPixels = true;
  } else if (form == Form::Leader) {
    r.draw.DimensionPlaced = 1;
    // Radial: `g` and `d` are the angle and distance from the centre (c1, c2) to the text point,
    // and the tip lies on radius c4 along `g`.
    const bool radial = cur.CurKind == kDimension;
    double sx, sy, g, d = 0;
    if (radial) {
      g = PBANG(c[5] - c[1], c[6] - c[2]);
      d = PBRAD(c[5] - c[1], c[6] - c[2]);
      sx = c[1] + c[4] * std::cos(g);
      sy = c[2] + c[4] * std::sin(g);
    } else {
      // Otherwise the tip is the foot of the perpendicular from the text point onto the line
      // through (c1, c2) at angle c3. If the lines are parallel, the tip falls back to the text
      // point.
      const LineCoefficients ref =
          lineCoefficients(c[1], c[2], c[1] + std::cos(c[3]), c[2] + std::sin(c[3]));
      const double q = c[3] + std::numbers::pi / 2;
      const LineCoefficients perp =
          lineCoefficients(c[5], c[6], c[5] + std::cos(q), c[6] + std::sin(q));
      if (!intersectLines(ref, perp, r.draw.MatchTolerance, sx, sy)) sx = c[5], sy = c[6];
      g = PBANG(c[5] - sx, c[6] - sy);
    }
    parts.WorldLine(sx, sy, c[5], c[6], L.colour);
    // X is half the text height in drawing units. Delta is the angle of (X, X/4), about 14
    // degrees.
    const double X = th / scale / 2;
    double delta = PBANG(X, X / 4);
    // A text point inside a positive radius turns the head around by half a turn.
    if (radial && c[4] > 0 && d < std::fabs(c[4])) delta += std::numbers::pi;
    L.Arrowhead(sx, sy, g, X, delta);

    const std::string text = (radial ? "R" : "L") + formatDimValue(places, std::fabs(c[4]));
    const TextExtent t = L.Measure(text);
    const double gDeg = PBRADTODEG(g);
    // The text goes left of its point when g, in degrees, lies in (90, 270]; for a radial
    // dimension with its point inside the radius, this is reversed.
    bool left = gDeg > 90 && gDeg <= 270;
    if (radial && d < c[4]) left = !left;
    const double px = w.originX + c[5] * scale, py = w.originY - c[6] * scale;
    const double across = (th - 2) / 2;
    const double cx = left ? px - across : px + across;
    // The text goes below its point when the point lies below the tip, and above it otherwise.
    const double cy = c[6] < sy ? py + (2.0 * hh + 2) / 2 : py - hh;
    WriteText(L, cx - t.cx / 2.0, cy - t.cy / 2.0, text);
    extX = c[5], extY = c[6];
  } else {
    r.draw.DimensionPlaced = 1;
    // Here (c1, c2) is the centre, c3 and c4 are the start and end angles in degrees, and c5 is
    // the radius.
    const double rad = c[5];
    const double X = th / scale / 2;
    const double delta = PBANG(X, X / 4);
    // Turning by ±90 degrees makes each head tangent to the arc and point outward; equal angles
    // give no turn.
    const double turn = Sign(c[3] - c[4]) * 90;
    L.Arrowhead(c[1] + std::fabs(rad) * std::cos(c[3] * kDeg),
                c[2] + std::fabs(rad) * std::sin(c[3] * kDeg), (c[3] - turn) * kDeg, X, delta);
    L.Arrowhead(c[1] + std::fabs(rad) * std::cos(c[4] * kDeg),
                c[2] + std::fabs(rad) * std::sin(c[4] * kDeg), (c[4] + turn) * kDeg, X, delta);
    const std::string text = " A" + formatDimValue(places, std::fabs(c[4] - c[3])) + "\xB0 ";
    const double mid = c[3] + (c[4] - c[3]) / 2;
    const TextExtent t = L.Measure(text);
    // `dt` is half the text's width expressed as an angle at this radius. The arc is drawn in two
    // halves around the text only if its span exceeds 2·dt; otherwise no arc is drawn.
    const double dt = PBRADTODEG(PBANG(rad, t.cx / scale / 2));
    if (std::fabs(c[4] - c[3]) > 2 * dt) {
      parts.WorldArc(c[1], c[2], c[3], mid - dt, rad, L.colour);
      parts.WorldArc(c[1], c[2], mid + dt, c[4], rad, L.colour);
    }
    const double mx = c[1] + std::fabs(rad) * std::cos(mid * kDeg);
    const double my = c[2] + std::fabs(rad) * std::sin(mid * kDeg);
    const double px = w.originX + mx * scale, py = w.originY - my * scale;
    WriteText(L, px - t.cx / 2.0, py - t.cy / 2.0, text);
    extX = mx, extY = my;
  }

  cur.CurExtra = 0;
  view.DrawingExtents = savedExtents;
  if (extInPixels) {
    // A linear dimension's point is turned back from pixels; a zero scale is taken as 0.001. For
    // example, x 300, originX 100 and scale 2 give 100.
    const double sc = w.scale == 0 ? 0.001 : w.scale;
    extX = (extX - w.originX) / sc;
    extY = (w.originY - extY + 1) / sc;
  }
  DrawingExtentsBox& ext = view.DrawingExtents;
  // The extents can only grow.
  ext.maxX = std::max(ext.maxX, extX);
  ext.minX = std::min(ext.minX, extX);
  ext.maxY = std::max(ext.maxY, extY);
  ext.minY = std::min(ext.minY, extY);
  // While printing, the pen width goes back to PrintLineWidth.
  if (view.printing) s.SetDrawWidth(r.draw.PrintLineWidth);
}

}  // namespace plenmar
