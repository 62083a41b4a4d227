// Tests of the world-to-pixel mapping, the fit and the zoom limits.
#include "view/view_mapping.h"

#include <gtest/gtest.h>

#include "drawing_fixture.h"
#include "platform/helper_maths.h"

namespace plenmar {
namespace {

using test::DrawingFixture;

// Named views hold degrees, while ViewState angles are radians.
void SetAngles(ViewState& view, NamedView n) {
  view.angleX = PBDEGTORAD(n.angleX);
  view.angleY = PBDEGTORAD(n.angleY);
}

// At scale 2 with the origin at (100, 200): x = 100 + 2 × 10 = 120 and y = 200 - 2 × 5 = 190.
// Screen y grows downward, and z has no effect in plan view.
TEST(ViewMapping, PlanViewMapsScaleAndOriginAndIgnoresZ) {
  ViewState view;
  view.window[0].scale = 2;
  view.window[0].originX = 100;
  view.window[0].originY = 200;
  int32_t sx = 0, sy = 0;
  worldToScreen(view, 10, 5, 7, sx, sy);
  EXPECT_EQ(sx, 120);
  EXPECT_EQ(sy, 190);
  worldToScreen(view, 10, 5, -300, sx, sy);
  EXPECT_EQ(sx, 120);
  EXPECT_EQ(sy, 190);
}

// At 315 and 60 degrees, the unit x vector turns to (0.7071, -0.7071 × 0.5). The unit z vector
// rises by sin 60 = 0.866 and does not move sideways.
TEST(ViewMapping, IsoViewTurnsXDownRightAndLiftsZ) {
  ViewState view;
  SetAngles(view, kViewISO);
  double x = 1, y = 0;
  rotatePoint(view, x, y, 0);
  EXPECT_NEAR(x, 0.7071, 1e-4);
  EXPECT_NEAR(y, -0.3536, 1e-4);
  x = 0, y = 0;
  rotatePoint(view, x, y, 1);
  EXPECT_NEAR(x, 0, 1e-12);
  EXPECT_NEAR(y, 0.8660, 1e-4);
}

// In the ZX view, y values far apart land on one pixel: x = 50 + 3 × 4 = 62 and z gives 60 - 3 × 4
// = 48.
TEST(ViewMapping, ZxViewHidesY) {
  ViewState view;
  SetAngles(view, kViewZX);
  view.window[0].scale = 3;
  view.window[0].originX = 50;
  view.window[0].originY = 60;
  int32_t ax, ay, bx, by;
  worldToScreen(view, 4, -100, 4, ax, ay);
  worldToScreen(view, 4, 250, 4, bx, by);
  EXPECT_EQ(ax, bx);
  EXPECT_EQ(ay, by);
  EXPECT_EQ(ax, 62);
  EXPECT_EQ(ay, 48);
}

// The inverse mapping is checked on z = 0 for plan, ISO and an arbitrary 30/20 view, each within
// 1e-9.
TEST(ViewMapping, ScreenToWorldUndoesTheMappingOnThePlaneZ0) {
  for (NamedView n : {kViewXY, kViewISO, NamedView{30, 20}}) {
    ViewState view;
    SetAngles(view, n);
    view.window[0].scale = 4;
    view.window[0].originX = 321;
    view.window[0].originY = 123;
    const ScreenPoint p = worldToScreenRaw(view, 12.5, -7.25, 0);
    const ScreenPoint w = screenToWorld(view, p.x, p.y);
    EXPECT_NEAR(w.x, 12.5, 1e-9) << n.angleX;
    EXPECT_NEAR(w.y, -7.25, 1e-9) << n.angleX;
  }
}

// On screen, values are clamped to ±32767 and rounded half to even. Printing or BigScreen skips
// the clamp.
TEST(ViewMapping, ClampsTo16BitsOnlyOnTheScreen) {
  ViewState view;
  EXPECT_EQ(clampCoord(view, 40000), 32767);
  EXPECT_EQ(clampCoord(view, -40000), -32767);
  EXPECT_EQ(clampCoord(view, 2.5), 2) << "halves to even";
  EXPECT_EQ(clampCoord(view, 3.5), 4);
  view.printing = true;
  EXPECT_EQ(clampCoord(view, 40000), 40000);
  view.printing = false;
  view.BigScreen = true;
  EXPECT_EQ(clampCoord(view, 40000), 40000);
}

// The box is 100 by 50 on a 400 by 400 window. The smaller ratio is 400 / 100 = 4, which gives
// 0.95 × 4 = 3.8, and the box centre (50, 25) lands on pixel (200, 200).
TEST(FitToBox, FillsNinetyFivePercentAndCentresTheBox) {
  DrawingFixture f(400, 400);
  f.Add(kLine, {0, 0, 0, 0, 100, 50, 0});
  double maxX = 100, minX = 0;
  fitToBox(f.v.view, f.v.store, f.v.Messages, f.ui, maxX, minX, 50, 0);
  const WindowView& w = f.v.view.cur();
  EXPECT_EQ(w.scale, 0.95f * 4.0f);
  EXPECT_NEAR(w.originX + 50 * w.scale, 200, 1e-4);
  EXPECT_NEAR(w.originY - 25 * w.scale, 200, 1e-4);
  // The pick tolerance in world units is 8 pixels divided by the new scale.
  EXPECT_FLOAT_EQ(w.gravityWorld, 8 / w.scale);
  EXPECT_TRUE(f.ui.messages.empty());
}

// With no elements, the bounds are replaced by ±100 and written back through the references. That
// gives 0.95 × 300 / 200 = 1.9, centred on the window.
TEST(FitToBox, AnEmptyDrawingFitsTheStartingScale) {
  DrawingFixture f(400, 300);
  double maxX = 5, minX = 1;
  fitToBox(f.v.view, f.v.store, f.v.Messages, f.ui, maxX, minX, 5, 1);
  const WindowView& w = f.v.view.cur();
  EXPECT_FLOAT_EQ(w.scale, 1.9f);
  EXPECT_NEAR(w.originX, 200, 1e-3);
  EXPECT_NEAR(w.originY, 150, 1e-3);
  EXPECT_DOUBLE_EQ(maxX, 100) << "the replaced bounds go back to the caller";
  EXPECT_DOUBLE_EQ(minX, -100);
}

// A single point is a box of zero size. The scale is clamped to kMaxScale and one OK message
// reports it.
TEST(FitToBox, ASinglePointHitsTheMaximumZoom) {
  DrawingFixture f(400, 400);
  f.Add(kPoint, {0, 3, 3, 0, 0, 0, 0});
  double maxX = 3, minX = 3;
  fitToBox(f.v.view, f.v.store, f.v.Messages, f.ui, maxX, minX, 3, 3);
  EXPECT_EQ(f.v.view.cur().scale, kMaxScale);
  ASSERT_EQ(f.ui.messages.size(), 1u);
  EXPECT_EQ(f.ui.messages[0].text, "Zoom is at Maximum");
  EXPECT_EQ(f.ui.messages[0].buttons, MessageButtons::Ok);
}

// A box 2e8 wide needs a scale below kMinScale, so it is clamped and reported.
TEST(FitToBox, AHugeBoxHitsTheMinimumZoom) {
  DrawingFixture f(400, 400);
  f.Add(kLine, {0, -1e8, 0, 0, 1e8, 0, 0});
  double maxX = 1e8, minX = -1e8;
  fitToBox(f.v.view, f.v.store, f.v.Messages, f.ui, maxX, minX, 1, -1);
  EXPECT_EQ(f.v.view.cur().scale, kMinScale);
  ASSERT_EQ(f.ui.messages.size(), 1u);
  EXPECT_EQ(f.ui.messages[0].text, "Zoom is at Minimum");
}

// The view box is symmetric about the origin, so centring it puts world (0, 0) at the window
// centre (200, 100) and leaves scale 2 as it was.
TEST(ViewMapping, CentreViewBoxKeepsTheScale) {
  ViewState view;
  view.viewWidth = 400;
  view.viewHeight = 200;
  view.window[0].scale = 2;
  view.viewBox = {10, -10, 5, -5};
  centreViewBox(view);
  int32_t sx, sy;
  worldToScreen(view, 0, 0, 0, sx, sy);
  EXPECT_EQ(sx, 200);
  EXPECT_EQ(sy, 100);
  EXPECT_EQ(view.cur().scale, 2);
}

// saveLastView copies the current view into its last-view fields, and restoreLastView brings those
// values back after they have been changed.
TEST(ViewMapping, LastViewSwaps) {
  ViewState view;
  view.window[0] = {3, 10, 20, 1, 0, 0, 0};
  saveLastView(view);
  view.window[0].scale = 7;
  view.window[0].originX = 99;
  restoreLastView(view);
  EXPECT_EQ(view.cur().scale, 3);
  EXPECT_EQ(view.cur().originX, 10);
}

}  // namespace
}  // namespace plenmar
