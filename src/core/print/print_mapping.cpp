// The window-to-page mapping of a print.
#include "print/print_mapping.h"

#include <cmath>

namespace plenmar {

namespace {

int32_t Round32(double x) {
  return static_cast<int32_t>(std::nearbyint(x));
}

}  // namespace

PrintMapping MapWindowToPage(int32_t W0, int32_t H0, int32_t pageWidth, int32_t pageHeight,
                             bool heading, double fit, double offsetX, double offsetY) {
  PrintMapping m;
  // byWidth and byHeight are page twips per window pixel along each side, and the smaller one wins
  // so that both sides fit. For a window of 800 x 600 pixels on a page of 16000 x 9000 twips,
  // byWidth is 20 and byHeight is 15, so q is 15, viewHeight is 9000 and viewWidth is round(9000 *
  // 800 / 600) = 12000.
  const double byWidth = static_cast<double>(pageWidth) / W0;
  const double byHeight = static_cast<double>(pageHeight) / H0;
  // By the width whenever the window is at least as wide for its height as the page, so a
  // landscape page no longer cuts the foot of the drawing.
  if (byWidth <= byHeight) {
    m.q = byWidth;
    m.viewWidth = pageWidth;
    m.viewHeight = Round32(static_cast<double>(pageWidth) * H0 / W0);
  } else {
    m.q = byHeight;
    m.viewHeight = pageHeight;
    m.viewWidth = Round32(static_cast<double>(pageHeight) * W0 / H0);
  }
  // A page side of 0 makes q 0, and q is then reset to 1 before the heading and fit factors
  // multiply it.
  if (m.q == 0) m.q = 1;
  m.heading = heading;
  if (heading) m.q *= kHeadingShrink;
  m.q *= fit;
  m.ox = offsetX;
  m.oy = offsetY;
  return m;
}

PrintMapping MapScaleToPage(const ViewState& window, int32_t pageWidth, int32_t pageHeight,
                            bool heading, double scale, double offsetX, double offsetY) {
  const WindowView& w = window.cur();
  // cx and cy are the drawing coordinates of the window's centre. They invert screen x = originX +
  // x * scale and screen y = originY - y * scale, with y growing upward.
  const double cx = (window.viewWidth / 2.0 - w.originX) / w.scale;
  const double cy = (w.originY - window.viewHeight / 2.0) / w.scale;
  PrintMapping m;
  m.q = scale;
  m.heading = heading;
  m.viewWidth = pageWidth;
  m.viewHeight = pageHeight;
  // The origin is chosen so that (cx, cy) lands at the page's centre, with the offsets added
  // afterwards. For example, cx 100 at scale 10 on a page 20000 wide gives ox = 10000 - 1000 +
  // offsetX.
  m.ox = pageWidth / 2.0 - cx * scale + offsetX;
  m.oy = pageHeight / 2.0 + cy * scale + offsetY;
  return m;
}

void ApplyScaleMapping(ViewState& view, const PrintMapping& m) {
  WindowView& w = view.cur();
  w.scale = static_cast<float>(m.q);
  w.originX = m.ox;
  w.originY = m.oy;
  view.viewWidth = m.viewWidth;
  view.viewHeight = m.viewHeight;
}

void ApplyPrintMapping(ViewState& view, const PrintMapping& m) {
  WindowView& w = view.cur();
  if (m.heading) {
    // The heading shift is added in window pixels before the multiply, so it reaches the page as
    // 18 * q and 9 * q twips.
    w.originX += kHeadingShiftX;
    w.originY += kHeadingShiftY;
  }
  w.scale = static_cast<float>(w.scale * m.q);
  // Window pixel positions become twips through q, and then the page offsets are added.
  w.originX = w.originX * m.q + m.ox;
  w.originY = w.originY * m.q + m.oy;
  view.viewWidth = m.viewWidth;
  view.viewHeight = m.viewHeight;
}

}  // namespace plenmar
