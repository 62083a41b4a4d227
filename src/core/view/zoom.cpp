// Zoom commands: fit to the visible geometry, half, double, last, size, window and centre.
#include "view/zoom.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

#include "platform/helper_maths.h"
#include "text/status_line.h"
#include "view/annotations.h"
#include "view/draw_context.h"
#include "view/fonts.h"
#include "view/pointer_figures.h"
#include "view/redraw.h"
#include "view/view_mapping.h"

namespace plenmar {

namespace {

// Grows a box point by point: Add first projects through the view's rotation, while AddProjected
// takes points that are already projected. Pushing maxX outward clears UnitsChanged unless
// clearsUnits is false, so the flag ends set only when a text was handled after the last element
// that pushed maxX out.
struct Extender {
  RenderState& r;
  DrawingExtentsBox& e;

  void Add(double x, double y, double z, bool clearsUnits = true) {
    rotatePoint(r.view, x, y, z);
    AddProjected(x, y, clearsUnits);
  }
  void AddProjected(double x, double y, bool clearsUnits = true) {
    // Only growth on the maxX side touches the flag; the other three sides only widen the box.
    if (x > e.maxX) {
      e.maxX = x;
      if (clearsUnits) r.draw.UnitsChanged = false;
    }
    if (x < e.minX) e.minX = x;
    if (y > e.maxY) e.maxY = y;
    if (y < e.minY) e.minY = y;
  }
};

void ClearWindow(DrawContext& v, Surface& s) {
  s.Clear(v.colours.background());
}

}  // namespace

void computeExtents(DrawContext& v, Surface& s) {
  // The viewer's own records serve as the render state and as the current element.
  computeExtents(v, v, v.cur, s);
}

void computeExtents(RenderState& r, DrawContext& v, CurrentElement& cur, Surface& s) {
  ViewState& view = r.view;
  FontState& fonts = r.fonts;
  // The reset box is inverted (max -9999999, min 9999999) so that the first point sets all four
  // sides; when no element is visible it stays inverted.
  view.DrawingExtents = DrawingExtentsBox{};
  Extender x{r, view.DrawingExtents};
  // s0 turns measured pixel sizes into drawing units at the scale in force before the fit, with
  // zero read as 0.001.
  const double s0 = view.window[0].scale == 0 ? 0.001 : view.window[0].scale;
  const bool rotated = view.rotated();
  double b = 0;  // the measured size of the last dimension's text, drawing units
  const StoreContext into{v.store, cur, v.layers, v.Messages, v.ui, v.boxes};
  // Elements are numbered from 1 through ElementCount inclusive.
  for (int32_t i = 1; i <= v.store.ElementCount; ++i) {
    LoadElement(into, i);
    // Elements on hidden layers do not count toward the extents.
    if (LayerHidden(v.layers, cur.CurLayer)) continue;
    const auto& c = cur.CurCoord;
    switch (cur.CurKind) {
      case kPoint:
        x.Add(c[1], c[2], c[3]);
        break;
      case kLine:
        x.Add(c[1], c[2], c[3]);
        x.Add(c[4], c[5], c[6]);
        break;
      case kText: {
        x.Add(c[1], c[2], c[3]);
        // The dimension font is sized from c[3] for the measurement and then returned to
        // DimHeight, so later measurements use the dimension font.
        dimensionFont(fonts, view, c[3], 0);
        std::string cut;
        const TextExtent t = s.MeasureText(shownText(cur.CurText, cut), fonts.DimFont);
        // The text's far corner is its pixel size divided by the scale, at z 0, and it does not
        // clear the flag: 80 pixels at scale 2 adds 40 units.
        x.Add(c[1] + t.cx / s0, c[2] + t.cy / s0, 0, false);
        // This corner depends on the scale, so the flag asks fitToExtents to fit again.
        r.draw.UnitsChanged = true;
        dimensionFont(fonts, view, fonts.DimHeight, 0);
        break;
      }
      case kArc: {
        // The arc's two ends are added, plus each axis direction strictly between them: every 90
        // degrees, or every 15 degrees when rotated, since projected extremes no longer lie on the
        // axes. Ends above 360.01 are scanned to 720, so an arc from 300 to 420 adds 360.
        const double r = c[4];
        auto at = [&](double deg) {
          const double a = PBDEGTORAD(deg);
          x.Add(c[1] + r * std::cos(a), c[2] + r * std::sin(a), c[3]);
        };
        at(c[5]);
        at(c[6]);
        const double step = rotated ? 15 : 90;
        const double top = c[6] > 360.01 ? 720 : 360;
        for (double a = 0; a <= top; a += step)
          if (a > c[5] && a < c[6]) at(a);
        break;
      }
      case kHand: {
        // Each projected end is widened by m on both axes, where m is |c[6]| multiplied by the
        // current scale: at scale 2, a value of 3 widens by 6.
        const double m = std::fabs(c[6]) * view.cur().scale;
        for (int end = 0; end < 2; ++end) {
          double px = end == 0 ? c[1] : c[4], py = end == 0 ? c[2] : c[5];
          rotatePoint(view, px, py, c[3]);
          x.AddProjected(px + m, py + m);
          x.AddProjected(px - m, py - m);
        }
        break;
      }
      case kDimension:
      case kDimension6: {
        // Dimensions add nothing to the extents in a rotated view.
        if (rotated) break;
        double tx = c[5], ty = c[6];
        // An angular dimension's text sits at radius |c[5]| from (c[1], c[2]), halfway between the
        // angles c[3] and c[4].
        if (c[6] == kAngularMarker) {
          const double g = PBDEGTORAD(c[3] + (c[4] - c[3]) / 2);
          tx = c[1] + std::fabs(c[5]) * std::cos(g);
          ty = c[2] + std::fabs(c[5]) * std::sin(g);
        }
        // Only pens below kLeaderPenOffset are measured; others reuse b from the last measured
        // dimension, which starts at 0 and carries across elements.
        if (cur.CurPen < kLeaderPenOffset) {
          // When c[5] lies within the x span from c[1] to c[3] the x distance is taken, otherwise
          // the y distance: c1 0, c3 10 and c5 4 give 10.
          const bool between = (c[1] <= c[5] && c[5] <= c[3]) || (c[3] < c[5] && c[5] < c[1]);
          const double value = between ? std::fabs(c[3] - c[1]) : std::fabs(c[4] - c[2]);
          const std::string text = " " + formatDimValue(fonts.DimPlaces, value) + " ";
          dimensionFont(fonts, view, fonts.DimHeight, 0);
          const TextExtent t = s.MeasureText(text, fonts.DimFont);
          // b is the larger of the text's width and height, in drawing units and rounded.
          b = std::nearbyint(std::max(t.cx, t.cy) / s0);
        }
        DrawingExtentsBox& e = view.DrawingExtents;
        // The text's position is widened by b to the right and by b/2 on the other sides; only the
        // right side clears the flag.
        if (tx > e.maxX) {
          e.maxX = tx + b;
          r.draw.UnitsChanged = false;
        }
        if (tx < e.minX) e.minX = tx - b / 2;
        if (ty > e.maxY) e.maxY = ty + b / 2;
        if (ty < e.minY) e.minY = ty - b / 2;
        break;
      }
      default:
        break;
    }
  }
}

void fitToExtents(DrawContext& v, Surface& s, Ui& ui) {
  fitToExtents(v, v, v.cur, s, &ui);
}

void fitToExtents(RenderState& r, DrawContext& v, CurrentElement& cur, Surface& s, Ui* ui) {
  // The flag is cleared first, so that only texts measured in this pass can set it.
  r.draw.UnitsChanged = false;
  computeExtents(r, v, cur, s);
  DrawingExtentsBox& e = r.view.DrawingExtents;
  const auto fit = [&] {
    const std::optional<MessageId> limit =
        fitToBox(r.view, v.store, e.maxX, e.minX, e.maxY, e.minY);
    if (limit && ui)
      ui->ShowMessage(v.Messages[*limit], kPlainMessageTitle, MessageIcon::None,
                      MessageButtons::Ok);
  };
  fit();
  // A second stage is needed only when some text made the box depend on the scale.
  if (r.draw.UnitsChanged) {
    const std::string saved = v.status.StatusText;
    if (ui) {
      v.status.StatusText = v.Messages[MessageId::UnitsChangedRegen];
      ShowStatus(v.status, *ui);
    }
    // Texts measured in pixels change size with the scale: fit again until the scale comes
    // back to one it had. When it goes round between a few, the smallest is taken, so that a
    // second Fit, starting on that round, ends where the first did.
    const auto pass = [&] {
      computeExtents(r, v, cur, s);
      fit();
      return r.view.cur().scale;
    };
    // At most eight passes look for a repeated scale, and at most eight more settle on the
    // smallest. Scales 2, 1.9, 2 repeat at the first entry, so the smallest is 1.9 and the passes
    // run until the scale is 1.9.
    constexpr size_t kMostPasses = 8;
    std::vector<float> seen{r.view.cur().scale};
    while (seen.size() <= kMostPasses) {
      const float now = pass();
      // Scales are compared for exact float equality.
      const auto again = std::find(seen.begin(), seen.end(), now);
      if (again == seen.end()) {
        seen.push_back(now);
        continue;
      }
      const float smallest = *std::min_element(again, seen.end());
      for (size_t i = 0; i < kMostPasses && r.view.cur().scale != smallest; ++i) pass();
      break;
    }
    if (ui) {
      v.status.StatusText = saved;
      ShowStatus(v.status, *ui);
    }
  }
}

void zoomFit(DrawContext& v, Surface& s) {
  if (v.gate.Busy() || DragUnderWay(v.pointer)) return;
  v.gate.RestartClock();
  const EventGate::Work work(v.gate, WorkKind::Redraw);
  v.ui.SetDrawingPointer(kHourglassPointer);
  ClearWindow(v, s);
  // The size is read first because the fit divides viewWidth and viewHeight.
  readViewSize(v.view, s);
  fitToExtents(v, s, v.ui);
  redrawAll(v, s);
  // The view is saved after the fit, so Last afterwards holds the fitted view itself.
  saveLastView(v.view);
  v.ui.FocusDrawWindow();
}

namespace {

// The two factors are about 1/sqrt(2) and sqrt(2), so two Halfs come to about half the scale and
// two Doubles to about twice it.
constexpr float kHalfFactor = 0.7071f;
constexpr float kDoubleFactor = 1.412f;

// The scale times the factor as a 32-bit float, held within the limits with their messages.
void ScaleBy(DrawContext& v, float factor) {
  WindowView& w = v.view.cur();
  if (w.scale == 0) w.scale = 0.001f;
  // The product is taken in double and rounded to float; a scale landing exactly on a limit is not
  // reported.
  w.scale = static_cast<float>(static_cast<double>(w.scale) * factor);
  if (const std::optional<MessageId> limit = holdToZoomLimits(w.scale, factor, false))
    v.ui.ShowMessage(v.Messages[*limit], kPlainMessageTitle, MessageIcon::None, MessageButtons::Ok);
}

void ZoomBy(DrawContext& v, Surface& s, float factor) {
  if (v.gate.Busy() || DragUnderWay(v.pointer)) return;
  v.gate.RestartClock();
  ClearWindow(v, s);
  // The view is saved before the scale changes, and the new view is centred on the viewBox last
  // set by a fit, a box zoom or the wheel.
  saveLastView(v.view);
  readViewSize(v.view, s);
  ScaleBy(v, factor);
  centreViewBox(v.view);
  redrawAll(v, s);
}

}  // namespace

void zoomHalf(DrawContext& v, Surface& s) {
  ZoomBy(v, s, kHalfFactor);
}

void zoomDouble(DrawContext& v, Surface& s) {
  ZoomBy(v, s, kDoubleFactor);
}

namespace {

// The zoom about the pixel (px, py), whose drawing point stays where it is: `step` changes the
// scale and names the limit it stopped at, if any.
template <typename Step>
void zoomAboutPixel(DrawContext& v, Surface& s, double px, double py, Step step) {
  if (v.gate.Busy() || DragUnderWay(v.pointer)) return;
  v.gate.RestartClock();
  v.view.currentWindow = 0;
  saveLastView(v.view);
  readViewSize(v.view, s);
  WindowView& w = v.view.cur();
  // Zoom Size on a window with no width leaves a scale of 0, which is read as 0.001.
  if (w.scale == 0) w.scale = 0.001f;
  // These are the projected coordinates under the pixel before the step; the origin is then
  // rebuilt to keep them there. With px 400, originX 300 and scale 2, u is 50, and at scale 4
  // originX becomes 200.
  const double u = (px - w.originX) / w.scale, vv = (w.originY - py) / w.scale;
  // The wheel stops at a limit without a box each notch; the status line says so.
  const std::optional<MessageId> limit = step(w.scale);
  w.originX = px - u * w.scale;
  w.originY = py + vv * w.scale;
  w.gravityWorld = v.view.GravityField / w.scale;
  // Half and Double zoom about the middle of what the wheel left in the window.
  const double W = v.view.viewWidth, H = v.view.viewHeight;
  // The viewBox becomes the projected box visible in the window, so Half and Double centre on it.
  v.view.viewBox = {(W - w.originX) / w.scale, -w.originX / w.scale, w.originY / w.scale,
                    (w.originY - H) / w.scale};
  ClearWindow(v, s);
  redrawAll(v, s);
  // A limit goes to the status line rather than a message box.
  if (limit) {
    v.status.StatusText = v.Messages[*limit];
    ShowStatus(v.status, v.ui);
  }
}

// Multiplies the scale by `factor`, held at the zoom limits.
std::optional<MessageId> scaleBy(float& scale, double factor) {
  scale = static_cast<float>(static_cast<double>(scale) * factor);
  // With onLimit set, landing exactly on a limit counts as held, which stops the wheel's loop.
  return holdToZoomLimits(scale, factor, true);
}

}  // namespace

void zoomWheel(DrawContext& v, Surface& s, int notches, double px, double py) {
  if (notches == 0) return;
  zoomAboutPixel(v, s, px, py, [notches](float& scale) {
    std::optional<MessageId> limit;
    // The loop stops at the first notch that reaches a limit: with three notches and a limit at
    // the second, the third is skipped.
    for (int i = 0; i < std::abs(notches) && !limit; ++i)
      limit = scaleBy(scale, notches > 0 ? kDoubleFactor : kHalfFactor);
    return limit;
  });
}

void zoomWheelBy(DrawContext& v, Surface& s, double factor, double px, double py) {
  // Non-positive, NaN, infinite and unit factors are ignored; !(factor > 0) also rejects NaN.
  if (!(factor > 0) || factor == 1 || !std::isfinite(factor)) return;
  zoomAboutPixel(v, s, px, py, [factor](float& scale) { return scaleBy(scale, factor); });
}

void zoomLast(DrawContext& v, Surface& s) {
  if (v.gate.Busy() || DragUnderWay(v.pointer)) return;
  v.gate.RestartClock();
  ClearWindow(v, s);
  WindowView& w = v.view.cur();
  // The current view is captured before the restore and becomes the new last view, so a second
  // Last swaps back.
  const double scale = w.scale, ox = w.originX, oy = w.originY;
  restoreLastView(v.view);
  redrawAll(v, s);
  w.lastScale = scale;
  w.lastOriginX = ox;
  w.lastOriginY = oy;
}

void zoomSize(DrawContext& v, Surface& s) {
  if (v.gate.Busy() || DragUnderWay(v.pointer)) return;
  // A zero modifier becomes 205 and stays in the options.
  if (v.options.PrinterScaleModifier == 0) v.options.PrinterScaleModifier = 205;
  v.gate.RestartClock();
  // The scale is the surface width over the modifier, e.g. 820 / 205 = 4; the origin is left as it
  // is.
  v.view.window[0].scale = static_cast<float>(v.view.viewWidth / v.options.PrinterScaleModifier);
  ClearWindow(v, s);
  v.view.currentWindow = 0;
  redrawAll(v, s);
}

void zoomToBox(DrawContext& v, Surface& s, double ua, double va, double ub, double vb) {
  saveLastView(v.view);
  // The corners are ordered so that any two opposite corners work; maxX and minX are locals
  // because fitToBox may write to them.
  double maxX = std::max(ua, ub), minX = std::min(ua, ub);
  fitToBox(v.view, v.store, v.Messages, v.ui, maxX, minX, std::max(va, vb), std::min(va, vb));
  redrawAll(v, s);
}

}  // namespace plenmar
