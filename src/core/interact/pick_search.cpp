// Snap and element searches over the store, compared on the drawing's z = 0 plane (or, in
// the edge-on views where that plane is a line, on the screen's projection).
#include "interact/pick_search.h"

#include <algorithm>
#include <cmath>

#include "platform/helper_maths.h"
#include "view/draw_context.h"
#include "view/fonts.h"
#include "view/view_mapping.h"

namespace plenmar {

namespace {

constexpr double kFarAway = 9999999;

// How points are brought to where the pointer is compared.
struct PickPlane {
  const ViewState& view;
  bool rotated;
  bool edgeOn;  // cos(angleY) rounds to 0: the z = 0 plane shows as a line
  double px, py, t;

  // An element point on the compared plane: carried back onto z = 0 in a turned view (as the
  // pointer is), projected as drawn in an edge-on view, as stored otherwise.
  void Carry(double& x, double& y, double z) const {
    if (edgeOn) {
      rotatePoint(view, x, y, z);
      return;
    }
    if (!rotated || z == 0) return;
    rotatePoint(view, x, y, z);
    const double c = std::cos(view.angleY);
    if (PBROUND(c, 5) != 0) y /= c;
    const double r = PBRAD(x, y), theta = PBANG(x, y);
    x = r * std::cos(theta - view.angleX);
    y = r * std::sin(theta - view.angleX);
  }
  bool InBox(double x, double y, double aperture) const {
    return px - aperture <= x && x <= px + aperture && py - aperture <= y && y <= py + aperture;
  }
};

PickPlane PlaneOf(DrawContext& v) {
  const ViewState& view = v.view;
  const WindowView& w = view.cur();
  const bool rotated = view.rotated();
  const bool edgeOn = rotated && PBROUND(std::cos(view.angleY), 5) == 0;
  // The aperture follows the scale of this moment, whatever command changed it last.
  const double scale = w.scale == 0 ? 0.001 : w.scale;
  const double t = view.GravityField / scale;
  const PointerState& p = v.pointer;
  return {view,
          rotated,
          edgeOn,
          edgeOn ? p.PointerWorldX : p.PointerPlaneX,
          edgeOn ? p.PointerWorldY : p.PointerPlaneY,
          t};
}

// The centre in slots 1 to 3, from a record or from a copy of its coordinates.
template <typename Coords>
PickPoint ArcPoint(const Coords& c, double radius, double degrees) {
  const double a = PBDEGTORAD(degrees);
  return {c[1] + radius * std::cos(a), c[2] + radius * std::sin(a), c[3]};
}

const ElementRecord& Record(const DrawContext& v, int32_t i) {
  return v.store.records[static_cast<size_t>(i)];
}

struct Candidate {
  bool found = false;
  int32_t element = -1;
  float distance = static_cast<float>(kFarAway);
  PickPoint first, second;
  double snapX = 0, snapY = 0;
};

// Ranks a candidate: the distance rounded to 3 decimals as a 32-bit float; of equal
// distances the later one wins.
void Rank(Candidate& best, int32_t element, const PickPlane& plane, double sx, double sy,
          const PickPoint& first, const PickPoint& second) {
  const float d = static_cast<float>(PBROUND(PBRAD(plane.px - sx, plane.py - sy), 3));
  if (best.distance >= d) best = {true, element, d, first, second, sx, sy};
}

void TestArc(const DrawContext& v, Candidate& best, const PickPlane& plane, int32_t i, int pass,
             double aperture) {
  const ElementRecord& rec = Record(v, i);
  std::array<double, 7> c = rec.Coord;
  const double radius = std::fabs(c[4]);
  if (pass == 2 && c[6] < 360) return;
  if (plane.edgeOn) {
    // Edge-on, an arc shows as a flattened curve: measure to its drawn chords.
    const double start = c[5], end = c[6];
    const int steps = std::max(8, static_cast<int>(std::ceil((end - start) / 2)));
    double bestD = kFarAway, bestX = 0, bestY = 0, bestAt = 0;
    PickPoint a = ArcPoint(c, radius, start);
    rotatePoint(plane.view, a.x, a.y, a.z);
    for (int k = 1; k <= steps; ++k) {
      const double at = start + (end - start) * k / steps;
      PickPoint b = ArcPoint(c, radius, at);
      rotatePoint(plane.view, b.x, b.y, b.z);
      const double dx = b.x - a.x, dy = b.y - a.y, len2 = dx * dx + dy * dy;
      double f = len2 == 0 ? 0 : ((plane.px - a.x) * dx + (plane.py - a.y) * dy) / len2;
      f = std::clamp(f, 0.0, 1.0);
      const double qx = a.x + f * dx, qy = a.y + f * dy;
      const double d = PBRAD(plane.px - qx, plane.py - qy);
      if (d < bestD) {
        bestD = d, bestX = qx, bestY = qy;
        bestAt = start + (end - start) * (k - 1 + f) / steps;
      }
      a = b;
    }
    if (bestD > aperture) return;
    PickPoint first = ArcPoint(c, radius, start), second = ArcPoint(c, radius, end);
    if (bestAt - start > end - bestAt) std::swap(first, second);
    Rank(best, i, plane, bestX, bestY, first, second);
    return;
  }
  double cx = c[1], cy = c[2];
  plane.Carry(cx, cy, c[3]);
  const double dx = plane.px - cx, dy = plane.py - cy;
  const double dist = PBRAD(dx, dy);
  if (dist < radius - aperture || dist > radius + aperture) return;
  const double a = PBRADTODEG(std::atan(plane.t / radius));  // the aperture as an angle
  double b = PBRADTODEG(PBANG(dx, dy));
  if (pass == 2 && PBROUND(c[6], 3) > 360) b += 360;
  if (b < c[5] - a || b > c[6] + a) return;
  const bool nearerEnd = (b - c[5]) > (c[6] - b);
  PickPoint first = ArcPoint(rec.Coord, radius, c[5]);
  PickPoint second = ArcPoint(rec.Coord, radius, c[6]);
  const PickPoint snap = ArcPoint(rec.Coord, radius, b);
  if (nearerEnd) {
    std::swap(first.x, second.x);
    std::swap(first.y, second.y);
  }
  Rank(best, i, plane, snap.x, snap.y, first, second);
}

void TestText(DrawContext& v, Surface& s, Candidate& best, const PickPlane& plane, int32_t i) {
  LoadElement(v.storeContext(), i);
  const double x = v.cur.CurCoord[1], y = v.cur.CurCoord[2];
  const double scale = v.view.cur().scale == 0 ? 0.001 : v.view.cur().scale;
  dimensionFont(v.fonts, v.view, v.cur.CurCoord[3], 0);
  const TextExtent e = s.MeasureText(v.cur.CurText, v.fonts.DimFont);
  dimensionFont(v.fonts, v.view, v.fonts.DimHeight, 0);
  if (plane.px < x || plane.px > x + e.cx / scale) return;
  if (plane.py < y || plane.py > y + e.cy / scale) return;
  const PickPoint at{x, y, v.cur.CurCoord[3]};
  Rank(best, i, plane, plane.px, plane.py, at, at);
}

void TestLine(DrawContext& v, Candidate& best, const PickPlane& plane, int32_t i, double aperture) {
  const ElementRecord& rec = Record(v, i);
  const bool hand = UnpackKind(rec.KindLayer) == kHand;
  const auto& c = rec.Coord;
  // A band line's slot 6 is its half-width: both ends stand at slot 3.
  const double z1 = c[3], z2 = hand ? c[3] : c[6];
  double x1 = c[1], y1 = c[2], x2 = c[4], y2 = c[5];
  // In a turned view the first point is carried onto the plane, and the second of a line;
  // a band line's second end is taken as stored.
  plane.Carry(x1, y1, z1);
  if (!hand) plane.Carry(x2, y2, z2);
  const double T = aperture, P = plane.px, Q = plane.py;
  const double a = x2 - x1, b = y2 - y1;
  double sq = a * a + b * b;
  if (sq == 0) sq = 0.0000001;
  const double L = PBFR(sq), p = b / L, q = a / L, r = x1 * p - y1 * q;
  const double e = r - p * P + q * Q;
  if (std::fabs(T) - std::fabs(e) < -v.draw.MatchTolerance) return;
  const double h = std::fabs(T) - std::fabs(e) > 0.00001 ? PBFR(T * T - e * e) : 0;
  const double i1x = P + e * p - h * q, i1y = Q - e * q - h * p;
  const double i2x = P + e * p + h * q, i2y = Q - e * q + h * p;
  const double rx1 = PBROUND(x1, 5), ry1 = PBROUND(y1, 5), rx2 = PBROUND(x2, 5),
               ry2 = PBROUND(y2, 5);
  const double mx = (rx1 + rx2) / 2, my = (ry1 + ry2) / 2;
  const bool takeFirst = PBRAD(i1x - mx, i1y - my) < PBRAD(i2x - mx, i2y - my);
  const double ix = PBROUND(takeFirst ? i1x : i2x, 5), iy = PBROUND(takeFirst ? i1y : i2y, 5);
  const auto between = [](double value, double u, double w) {
    return (u <= value && value <= w) || (w <= value && value <= u);
  };
  if (!between(ix, rx1, rx2) || !between(iy, ry1, ry2)) return;
  double len = PBRAD(rx2 - rx1, ry2 - ry1);
  if (len == 0) len = 1;
  const double d1 = PBRAD(P - rx1, Q - ry1), d2 = PBRAD(P - rx2, Q - ry2);
  PickPoint first{c[1], c[2], z1}, second{c[4], c[5], z2};
  double f = d1 / len;
  if (!(d1 < d2)) {
    std::swap(first, second);
    f = d2 / len;
  }
  // The snap point lies between the ends as stored, at the share f the carried ends gave.
  Rank(best, i, plane, first.x + f * (second.x - first.x), first.y + f * (second.y - first.y),
       first, second);
}

}  // namespace

namespace {

// The kind and layer packed in a record, read here without a call per record: kind * 512 plus
// the layer, its sign that of the kind.
int16_t KindOf(const ElementRecord& r) {
  return static_cast<int16_t>(r.KindLayer / 512);
}
bool Hidden(const LayerTable& layers, const ElementRecord& r) {
  const int layer = std::abs(r.KindLayer % 512);
  return layer < LayerTable::kAlwaysLayer && !layers.LayerVisible[static_cast<size_t>(layer)];
}

// One walk over the store gathering what both searches look for, so that a pick costs one
// pass however it ends.
struct Scan {
  bool points = false, ends = false, elements = false;
  int32_t point = -1;  // the nearest visible point; the lower number of equal distances
  double pointDistance = kFarAway;
  int32_t end = -1;  // the nearest end point on any layer
  double endDistance = kFarAway;
  PickPoint endAt;
  Candidate first, second;  // element candidates of the first and the second lap of arcs
};

void RunScan(DrawContext& v, Surface& s, const PickPlane& plane, Scan& scan) {
  const double aperture = plane.rotated ? plane.t * 1.4 : plane.t;
  // A line can only be a candidate when the pointer lies within this of its box.
  const double reach = aperture + std::fabs(v.draw.MatchTolerance) + 1e-4;
  const double boxLeft = plane.px - plane.t, boxRight = plane.px + plane.t;
  const double boxBottom = plane.py - plane.t, boxTop = plane.py + plane.t;
  const LayerTable& layers = v.layers;
  const int32_t count = v.store.ElementCount;
  const RecordChunks& records = v.store.records;
  for (int32_t i = ElementStore::kPlaceholders + 1; i <= count; ++i) {
    const ElementRecord& rec = records[i];
    const int16_t kind = KindOf(rec);
    if (kind < kPoint || kind > kText) continue;
    const auto& c = rec.Coord;
    switch (kind) {
      case kPoint: {
        if (!scan.points || Hidden(layers, rec)) break;
        double x = c[1], y = c[2];
        plane.Carry(x, y, c[3]);
        if (!plane.InBox(x, y, plane.t)) break;
        const double d = PBRAD(plane.px - x, plane.py - y);
        if (d < scan.pointDistance) scan.pointDistance = d, scan.point = i;
        break;
      }
      case kLine:
      case kHand:
      case kArc: {
        if (scan.ends) {
          // An end point is taken when it lies in the aperture's box round the pointer.
          auto tryEnd = [&](PickPoint end) {
            double x = end.x, y = end.y;
            if (plane.edgeOn) rotatePoint(v.view, x, y, end.z);
            if (x < boxLeft || x > boxRight || y < boxBottom || y > boxTop) return;
            const double d = PBRAD(plane.px - x, plane.py - y);
            if (d < scan.endDistance) scan.endDistance = d, scan.end = i, scan.endAt = end;
          };
          if (kind != kArc) {
            tryEnd({c[1], c[2], c[3]});
            // A band line's slot 6 is its half-width: both ends stand at slot 3.
            tryEnd({c[4], c[5], kind == kLine ? c[6] : c[3]});
          } else if (plane.edgeOn || std::fabs(PBRAD(plane.px - c[1], plane.py - c[2]) -
                                               std::fabs(c[4])) <= plane.t * 1.5) {
            // Both ends lie on the circle: far from it, neither can be in the box.
            tryEnd(ArcPoint(c, c[4], c[5]));
            tryEnd(ArcPoint(c, c[4], c[6]));
          }
        }
        if (!scan.elements || Hidden(layers, rec)) break;
        if (kind == kArc) {
          TestArc(v, scan.first, plane, i, 1, aperture);
          if (c[6] >= 360) TestArc(v, scan.second, plane, i, 2, aperture);
        } else if (plane.rotated || (plane.px >= std::min(c[1], c[4]) - reach &&
                                     plane.px <= std::max(c[1], c[4]) + reach &&
                                     plane.py >= std::min(c[2], c[5]) - reach &&
                                     plane.py <= std::max(c[2], c[5]) + reach)) {
          TestLine(v, scan.first, plane, i, aperture);
        }
        break;
      }
      case kText:
        // Texts are not drawn in a turned view, so nothing there can be clicked; a text's box
        // starts at its point and runs up and to the right.
        if (!scan.elements || plane.rotated || Hidden(layers, rec)) break;
        if (plane.px < c[1] || plane.py < c[2]) break;
        TestText(v, s, scan.first, plane, i);
        break;
      default:
        break;
    }
  }
}

void TakePoint(DrawContext& v, PickResult& pick, int32_t element) {
  pick.PickedElement = element;
  LoadElement(v.storeContext(), element);
  const auto& c = v.cur.CurCoord;
  pick.PickFirst = pick.PickSecond = {c[1], c[2], c[3]};
  v.pointer.PointerWorldX = c[1];
  v.pointer.PointerWorldY = c[2];
}

// The snap search's outcome: a point, then (Distance) an end point or the origin.
void TakeSnap(DrawContext& v, PickResult& pick, const PickPlane& plane, const Scan& scan) {
  pick.PickedElement = -1;
  if (scan.point > 0) {
    TakePoint(v, pick, scan.point);
    return;
  }
  if (v.picking.command == PickCommand::Analyse) return;
  if (-plane.t < plane.px && plane.px < plane.t && -plane.t < plane.py && plane.py < plane.t) {
    pick.PickFirst = pick.PickSecond = {0, 0, 0};
    pick.PickedElement = v.store.ElementCount + 1;
  }
  if (scan.end > 0) {
    pick.PickedElement = scan.end;
    pick.PickFirst = pick.PickSecond = scan.endAt;
    v.pointer.PointerWorldX = scan.endAt.x;
    v.pointer.PointerWorldY = scan.endAt.y;
  }
}

// The element search's outcome. Of equal distances the later candidate wins, the second lap
// of arcs coming after the first.
void TakeElement(DrawContext& v, PickResult& pick, const PickPlane& plane, const Scan& scan) {
  const Candidate& best =
      scan.second.found && scan.second.distance <= scan.first.distance ? scan.second : scan.first;
  if (!best.found) {
    pick.PickedElement = -1;
    pick.PickFirst = {plane.px, plane.py, 0};
    return;
  }
  pick.PickedElement = best.element;
  pick.PickFirst = best.first;
  pick.PickSecond = best.second;
  v.pointer.PointerWorldX = best.snapX;
  v.pointer.PointerWorldY = best.snapY;
  LoadElement(v.storeContext(), best.element);
}

}  // namespace

bool PickedARecord(const ElementStore& store, const PickResult& pick) {
  const int32_t n = pick.PickedElement;
  return n > ElementStore::kPlaceholders && n <= store.ElementCount;
}

int16_t PickedKind(const ElementStore& store, const PickResult& pick) {
  return PickedARecord(store, pick) ? KindOf(store.records[static_cast<size_t>(pick.PickedElement)])
                                    : int16_t{-1};
}

void SnapSearch(DrawContext& v, PickResult& pick, Surface& s) {
  const PickPlane plane = PlaneOf(v);
  Scan scan;
  scan.points = true;
  scan.ends = v.picking.command != PickCommand::Analyse;
  RunScan(v, s, plane, scan);
  TakeSnap(v, pick, plane, scan);
}

void ElementSearch(DrawContext& v, PickResult& pick, Surface& s) {
  const PickPlane plane = PlaneOf(v);
  Scan scan;
  scan.elements = true;
  RunScan(v, s, plane, scan);
  TakeElement(v, pick, plane, scan);
}

void PickSearch(DrawContext& v, PickResult& pick, Surface& s) {
  const PickPlane plane = PlaneOf(v);
  Scan scan;
  scan.points = true;
  scan.ends = v.picking.command != PickCommand::Analyse;
  scan.elements = true;
  RunScan(v, s, plane, scan);
  TakeSnap(v, pick, plane, scan);
  const int32_t n = pick.PickedElement;
  // Nothing to snap to, or an end point on a hidden layer: the nearest visible element.
  if (n == -1 ||
      (PickedARecord(v.store, pick) && Hidden(v.layers, v.store.records[static_cast<size_t>(n)])))
    TakeElement(v, pick, plane, scan);
}

}  // namespace plenmar
