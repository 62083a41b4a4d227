// Line clipping against the circumscribed circle, arc chords and point crosses.
#include "view/primitives.h"

#include <algorithm>
#include <cmath>

#include "model/element_store.h"
#include "platform/helper_maths.h"
#include "view/draw_context.h"
#include "view/view_mapping.h"

namespace plenmar {

namespace {

bool MonochromePrinter(const RenderState& r, const Surface& s) {
  return r.view.printing && s.IsPrinter() && s.ColorMode() < 2;
}

// An end dot at (x, y): wider than the line, in its colour.
void EndDot(const RenderState& r, Surface& s, const LineStyle& style, int x, int y, Colour colour) {
  const int before = s.GetDrawWidth();
  if (r.view.printing) {
    s.SetDrawWidth(3 * r.draw.PrintLineWidth);
    s.PSet(x, y, colour);
    s.SetDrawWidth(r.draw.PrintLineWidth);
  } else {
    s.SetDrawWidth(style.wideDots ? 5 : 3);
    s.PSet(x, y, colour);
    s.SetDrawWidth(before);
  }
}

bool InMarginBox(double x, double y, double W, double H) {
  return x >= -1000 && x < W + 1000 && y >= -1000 && y < H + 1000;
}

// Adds whole turns until `a` exceeds `b`, in one step when the gap is huge.
void RaisePast(double& a, double b) {
  if (b - a > 3.6e6) a = b - std::fmod(b - a, 360.0);
  while (a <= b) a += 360;
}

// Brings `a` to at most one turn above `b`: an arc of more than a turn covers the whole circle,
// and the chords of a second turn would only retrace the first.
void LowerToOneTurn(double& a, double b) {
  if (a - b > 360) a = b + 360;
}

// How far a pixel position lies outside the rectangle [lo, hiX) x [lo, hiY); 0 inside.
double OutsideBy(double x, double y, double lo, double hiX, double hiY) {
  return std::max({lo - x, x - hiX, lo - y, y - hiY, 0.0});
}

}  // namespace

LineStyle lineStyleOf(const DrawState& draw, double n) {
  if (!draw.LineStyle) return {};
  LineStyle style;
  style.pattern = n == kStyleDotted    ? LinePattern::Dotted
                  : n == kStyleDashDot ? LinePattern::DashDot
                  : n == kStyleThick   ? LinePattern::Thick
                                       : LinePattern::Plain;
  style.wideDots = n < -99999;
  style.halfChords = n > -999999 && n < -9998;
  return style;
}

void drawLine(const RenderState& r, Surface& s, const LineStyle& style, double x1, double y1,
              double x2, double y2, double z1, double z2, Colour& colour) {
  const ViewState& view = r.view;
  rotatePoint(view, x1, y1, z1);
  rotatePoint(view, x2, y2, z2);
  const double sc = view.cur().scale;
  double a = clampCoord(view, view.cur().originX + x1 * sc);
  double b = clampCoord(view, view.cur().originY - y1 * sc);
  double c = clampCoord(view, view.cur().originX + x2 * sc);
  double d = clampCoord(view, view.cur().originY - y2 * sc);
  const double W = view.viewWidth, H = view.viewHeight;

  if ((a < 0 && c < 0) || (b < 0 && d < 0) || (a > W && c > W) || (b > H && d > H)) return;

  const double R = PBRAD(W / 2, H / 2);
  const double mx = R - W / 2, my = R - H / 2;
  auto inside = [&](double x, double y) {
    return -mx <= x && x <= W + mx && -my <= y && y <= H + my;
  };
  const bool firstIn = inside(a, b), secondIn = inside(c, d);
  if (!(firstIn && secondIn)) {
    const double len2 = (c - a) * (c - a) + (d - b) * (d - b);
    if (len2 == 0) return;  // a single point beyond the view
    const double len = PBFR(len2);
    const double ux = (c - a) / len, uy = (d - b) / len;
    const double dist = (a * uy - b * ux) - uy * W / 2 + ux * H / 2;
    if (R - std::fabs(dist) < -r.draw.MatchTolerance) return;
    const double h = R - std::fabs(dist) <= 0.00001 ? 0.0 : PBFR(R * R - dist * dist);
    const double p1x = W / 2 + dist * uy - h * ux, p1y = H / 2 - dist * ux - h * uy;
    const double p2x = W / 2 + dist * uy + h * ux, p2y = H / 2 - dist * ux + h * uy;
    // The crossings measured along the segment from its first end: a crossing that lies
    // within the segment replaces the end beyond it. So an end in a corner of the circle's
    // square, outside the circle, is clipped too, and a segment that stops short of the
    // circle draws nothing.
    const double s1 = (p1x - a) * ux + (p1y - b) * uy, s2 = (p2x - a) * ux + (p2y - b) * uy;
    if (s2 < 0 || s1 > len) return;
    if (s1 > 0) a = p1x, b = p1y;
    if (s2 < len) c = p2x, d = p2y;
  }
  if (MonochromePrinter(r, s)) colour = 0;
  const int ia = clampCoord(view, a), ib = clampCoord(view, b);
  const int ic = clampCoord(view, c), id = clampCoord(view, d);
  s.Line(ia, ib, ic, id, colour);
  s.PSet(ic, id, colour);
  if (r.draw.EndpointsVisible) {
    if (view.printing) {
      s.SetDrawWidth(3 * r.draw.PrintLineWidth);
    } else {
      s.SetDrawWidth(style.wideDots ? 5 : 3);
    }
    s.PSet(ia, ib, colour);
    s.PSet(ic, id, colour);
    s.SetDrawWidth(view.printing ? r.draw.PrintLineWidth : 1);
  }
}

int arcChordCount(double r, double span, double arcDrawStep, float scale) {
  const double d = arcDrawStep / (scale == 0.0f ? 0.001f : scale);
  if (r < d) return 1;
  const double q = std::sqrt(r * r - (r - d) * (r - d));
  const double delta = PBANG(r - d, 2 * q);
  const double n = std::nearbyint(span / delta + 1);
  if (!(n >= 1)) return 1;
  return n > 2e9 ? 2000000000 : static_cast<int>(n);
}

void drawArc(const RenderState& rs, Surface& s, const LineStyle& style, double cx, double cy,
             double z, double startDeg, double endDeg, double radius, Colour& colour) {
  if (radius == 0 || !std::isfinite(radius)) return;
  if (MonochromePrinter(rs, s)) colour = 0;
  if (radius > 0) {
    RaisePast(endDeg, startDeg);
    LowerToOneTurn(endDeg, startDeg);
  } else {
    RaisePast(startDeg, endDeg);
    LowerToOneTurn(startDeg, endDeg);
  }
  const double A = PBDEGTORAD(startDeg), B = PBDEGTORAD(endDeg);
  const double r = std::fabs(radius);
  const ViewState& view = rs.view;
  const double pixelRadius = r * std::fabs(static_cast<double>(view.cur().scale));
  int n = arcChordCount(r, std::fabs(A - B), rs.draw.ArcDrawStep, view.cur().scale);
  // Chords far below a pixel draw nothing new; a quarter pixel on average is still kept, which
  // the coarsest circles of a sane step never go below.
  const double chordCap = 4 * std::ceil(pixelRadius * std::fabs(A - B)) + 8;
  if (n > chordCap) n = static_cast<int>(chordCap);
  if (style.halfChords) {
    n = static_cast<int>(std::nearbyint(n / 2.0));
    if (n < 1) n = 1;
  }
  const double step = (B - A) / n;
  const double W = view.viewWidth, H = view.viewHeight;

  // The projection shortens no distance's share of the plane, so an arc whose circle lies
  // wholly outside the chord margin draws nothing: skip its chords.
  const double limit = pixelLimit(view);
  const ScreenPoint centre = worldToScreenRaw(view, cx, cy, z);
  const double reach = r * std::fabs(static_cast<double>(view.cur().scale)) + 2;
  if (centre.x + reach < -1000 || centre.x - reach >= W + 1000 || centre.y + reach < -1000 ||
      centre.y - reach >= H + 1000)
    return;

  auto project = [&](double angle) {
    return worldToScreenRaw(view, cx + r * std::cos(angle), cy + r * std::sin(angle), z);
  };

  ScreenPoint p = project(A);
  int px = clampCoord(view, p.x), py = clampCoord(view, p.y);
  if (InMarginBox(px, py, W, H) && rs.draw.EndpointsVisible) EndDot(rs, s, style, px, py, colour);

  // Consecutive chord ends lie at most `reachPerStep` pixels apart (the projection lengthens
  // nothing), so a chord end far outside the margin box, or beyond the pixel limit, says how
  // many of the next ones must be outside too: those are passed over uncomputed. Each would
  // have drawn nothing and left no trace on the chain, so what is drawn stays the same.
  const double reachPerStep = pixelRadius * std::fabs(step) * 1.000001 + 1e-9;
  const double clampMax = clampCoord(view, 1e300);
  const bool mayPassOver = W + 1002 < clampMax && H + 1002 < clampMax;
  auto passOver = [&](int i, double distance) {
    if (!mayPassOver || !(distance > 2)) return i;
    const double m = std::floor((distance - 2) / reachPerStep);
    return m >= n - 1 - i ? n - 1 : i + static_cast<int>(m);
  };
  for (int i = 1; i < n; ++i) {
    const ScreenPoint q = project(A + i * step);
    if (std::fabs(q.x) >= limit || std::fabs(q.y) >= limit) {
      i = passOver(i, std::max(std::fabs(q.x), std::fabs(q.y)) - limit);
      continue;
    }
    const int qx = clampCoord(view, q.x), qy = clampCoord(view, q.y);
    if (InMarginBox(px, py, W, H)) s.Line(px, py, qx, qy, colour);
    px = qx, py = qy;
    if (!InMarginBox(px, py, W, H)) i = passOver(i, OutsideBy(q.x, q.y, -1000, W + 1000, H + 1000));
  }

  const ScreenPoint last = project(B);
  if (std::fabs(last.x) > limit || std::fabs(last.y) > limit) return;
  const int lx = clampCoord(view, last.x), ly = clampCoord(view, last.y);
  if (InMarginBox(lx, ly, W, H)) {
    s.Line(px, py, lx, ly, colour);
    s.PSet(lx, ly, colour);
    if (rs.draw.EndpointsVisible) EndDot(rs, s, style, lx, ly, colour);
  }
}

void pointMarker(const RenderState& r, Surface& s, double x, double y, double z, Colour& colour) {
  const ViewState& view = r.view;
  int m = 4;
  if (view.printing) {
    m = 32;
    if (MonochromePrinter(r, s)) colour = 0;
  }
  const ScreenPoint p = worldToScreenRaw(view, x, y, z);
  const double limit = pixelLimit(view);
  if (std::fabs(p.x) > limit || std::fabs(p.y) > limit) return;
  const int sx = clampCoord(view, p.x), sy = clampCoord(view, p.y);
  if (sx < -m || sx > view.viewWidth + m || sy < -m || sy > view.viewHeight + m) return;
  s.Line(sx - m + 1, sy, sx + m, sy, colour);
  s.Line(sx, sy + m - 1, sx, sy - m, colour);
  s.PSet(sx, sy, r.colours.background());
}

void markPoint(DrawContext& v, Surface& s, double x, double y, double z, int penCode) {
  readViewSize(v.view, s);
  if (penCode == kPenBackground) ++penCode;
  Colour colour;
  if (penCode == kPenHighlight) {
    colour = PenCodeColour(v.colours, kPenHighlight, v.layers.ActiveLayerColour);
  } else if (penCode > 15 || penCode < 0) {
    colour = 0;
  } else {
    colour = QBColor(penCode);
  }
  pointMarker(v, s, x, y, z, colour);
}

}  // namespace plenmar
