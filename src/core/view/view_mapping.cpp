// World-to-pixel mapping, the last view, centring and fitting.
#include "view/view_mapping.h"

#include <algorithm>
#include <cmath>

#include "platform/helper_maths.h"

namespace plenmar {

namespace {
// Only an exact zero is replaced, by 0.001, so a division by the scale stays finite; every other
// value, negative ones included, passes through unchanged.
float NonZero(float s) {
  return s == 0.0f ? 0.001f : s;
}
}  // namespace

void rotatePoint(const ViewState& view, double& x, double& y, double z) {
  // In plan view, with both angles zero, the point is left as it is, so unrotated drawings skip
  // the projection entirely.
  if (view.rotated()) PBDOROTATE(x, y, z, view.angleX, view.angleY);
}

int32_t clampCoord(const ViewState& view, double value) {
  // A comparison with NaN is false, so a NaN maps to -32767 while +infinity maps to 32767 and
  // -infinity to -32767.
  if (!std::isfinite(value)) return value > 0 ? 32767 : -32767;
  // The screen without BigScreen keeps to the 16-bit range, while printing or BigScreen allow the
  // whole int32 range: 40000.4 gives 40000 when printing but 32767 on the screen.
  if (!view.printing && !view.BigScreen) {
    if (value > 32767) value = 32767;
    if (value < -32767) value = -32767;
  } else {
    if (value > 2147483647.0) value = 2147483647.0;
    if (value < -2147483647.0) value = -2147483647.0;
  }
  // nearbyint rounds in the current rounding mode, which by default is to nearest with ties to
  // even, so 2.5 gives 2.
  return static_cast<int32_t>(std::nearbyint(value));
}

double pixelLimit(const ViewState& view) {
  return view.printing ? 2e9 : 32757;
}

ScreenPoint worldToScreenRaw(const ViewState& view, double x, double y, double z) {
  rotatePoint(view, x, y, z);
  const WindowView& w = view.cur();
  const double s = w.scale;
  // Pixel rows grow downward while drawing y grows upward, hence the minus: with scale 2, origin
  // (100, 300) and projected (10, 20), the pixel is (120, 260).
  return {w.originX + x * s, w.originY - y * s};
}

void worldToScreen(const ViewState& view, double x, double y, double z, int32_t& sx, int32_t& sy) {
  const ScreenPoint p = worldToScreenRaw(view, x, y, z);
  sx = clampCoord(view, p.x);
  sy = clampCoord(view, p.y);
}

ScreenPoint screenToProjected(const ViewState& view, double sx, double sy) {
  const WindowView& w = view.cur();
  // This inverts worldToScreenRaw, so the pixel (120, 260) in the same view gives back (10, 20); a
  // zero scale is read as 0.001.
  const double s = NonZero(w.scale);
  return {(sx - w.originX) / s, (w.originY - sy) / s};
}

ScreenPoint screenToWorld(const ViewState& view, double sx, double sy) {
  ScreenPoint p = screenToProjected(view, sx, sy);
  // Without rotation the projected point already is the world point.
  if (!view.rotated()) return p;
  double u = p.x, v = p.y;
  const double c = std::cos(view.angleY);
  // The tilt's cos(angleY) is divided back out of v, except when the cosine rounds to zero at five
  // places (the view is edge-on), where v is left as it is.
  if (PBROUND(c, 5) != 0) v = v / c;
  const double r = PBRAD(u, v);
  const double theta = PBANG(u, v);
  // The point is turned back by angleX about the axis out of the screen, from the radius and angle
  // the helpers give for (u, v).
  return {r * std::cos(theta - view.angleX), r * std::sin(theta - view.angleX)};
}

void saveLastView(ViewState& view) {
  WindowView& w = view.cur();
  // Only the current window's view is saved; the float scale is widened into the double lastScale.
  w.lastScale = w.scale;
  w.lastOriginX = w.originX;
  w.lastOriginY = w.originY;
}

void restoreLastView(ViewState& view) {
  WindowView& w = view.cur();
  // lastScale starts at 0, so restoring before any save leaves a scale of 0, which the zoom code
  // later reads as 0.001.
  w.scale = static_cast<float>(w.lastScale);
  w.originX = w.lastOriginX;
  w.originY = w.lastOriginY;
}

void centreViewBox(ViewState& view) {
  WindowView& w = view.cur();
  const double W = view.viewWidth, H = view.viewHeight;
  const double s = w.scale;
  const ViewBox& b = view.viewBox;
  // The box's centre lands on the surface's centre: W 800, H 600, s 2 and a box x -10..10, y -5..5
  // give originX 800-380-20 = 400 and originY 600-290-10 = 300.
  w.originX = W - (W - (b.maxX - b.minX) * s) / 2 - b.maxX * s;
  w.originY = H - (H - (b.maxY - b.minY) * s) / 2 + b.minY * s;
  // The guard comes after the origins are computed, so only the aperture's division below relies
  // on it.
  w.scale = NonZero(w.scale);
  // The aperture in drawing units is GravityField pixels divided by the scale, e.g. 8 / 2 = 4.
  w.gravityWorld = view.GravityField / w.scale;
}

std::optional<MessageId> holdToZoomLimits(float& scale, double factor, bool onLimit) {
  const bool below = onLimit ? scale <= kMinScale : scale < kMinScale;
  const bool above = onLimit ? !(scale < kMaxScale) : !(scale <= kMaxScale);
  // The minimum is checked only when the factor shrinks the scale or leaves it unchanged, and the
  // maximum only when it grows it or leaves it unchanged; a factor of 1 checks the minimum first.
  if (factor <= 1 && below) {
    scale = kMinScale;
    return MessageId::ZoomAtMinimum;
  }
  if (factor >= 1 && above) {
    scale = kMaxScale;
    return MessageId::ZoomAtMaximum;
  }
  return std::nullopt;
}

void fitToBox(ViewState& view, const ElementStore& store, const MessageTable& messages, Ui& ui,
              double& maxX, double& minX, double maxY, double minY) {
  // The view is changed either way; the OK-only message box is shown only when a limit was hit.
  if (const std::optional<MessageId> limit = fitToBox(view, store, maxX, minX, maxY, minY))
    ui.ShowMessage(messages[*limit], kPlainMessageTitle, MessageIcon::None, MessageButtons::Ok);
}

std::optional<MessageId> fitToBox(ViewState& view, const ElementStore& store, double& maxX,
                                  double& minX, double maxY, double minY) {
  WindowView& w = view.cur();
  const double W = view.viewWidth, H = view.viewHeight;
  // An empty drawing gets a box of the starting scale about the origin: W 800 and DefaultScale 2
  // give x from -200 to 200; the x bounds pass through float and are written back to the caller.
  if (store.ElementCount == ElementStore::kPlaceholders || store.EndpointCount == 0) {
    const double ds = view.DefaultScale;
    maxX = static_cast<float>(W / (2 * ds));
    minX = static_cast<float>(-W / (2 * ds));
    maxY = H / (2 * ds);
    minY = -H / (2 * ds);
  }
  // The box is stored before the zero guards, so centreViewBox later sees it as the caller gave
  // it.
  view.viewBox = {maxX, minX, maxY, minY};
  double width = maxX - minX, height = maxY - minY;
  // A zero width or height, as for a single point, becomes 0.00001 so the division stays finite;
  // the huge scale that results is then held at kMaxScale.
  if (width == 0) width = 0.00001;
  if (height == 0) height = 0.00001;
  const float fy = static_cast<float>(std::fabs(H / height));
  const float fx = static_cast<float>(std::fabs(W / width));
  const float k = 0.95f;
  // The smaller fit keeps the whole box on the surface in both directions: an 800x600 surface and
  // a 400x100 box give fx 2 and fy 6, so s = 1.9.
  float s = fy > fx ? fx * k : fy * k;
  // With a factor of 1 both limits are checked, strictly, so a scale that lands exactly on a limit
  // is not reported.
  const std::optional<MessageId> limit = holdToZoomLimits(s, 1, false);
  w.scale = s;
  w.gravityWorld = view.GravityField / s;
  // This is the same centring as centreViewBox, using the fitted scale and the guarded width and
  // height.
  w.originX = (W - (W - width * s) / 2) - s * maxX;
  w.originY = (H - (H - height * s) / 2) + s * minY;
  return limit;
}

void readViewSize(ViewState& view, const Surface& surface) {
  // A negative size reads as 0, and anything above 32767 reads as 32767.
  view.viewWidth = std::clamp(surface.ScaleWidth(), 0, 32767);
  view.viewHeight = std::clamp(surface.ScaleHeight(), 0, 32767);
}

}  // namespace plenmar
