// Tests of the extents, Fit and the zoom commands.
#include "view/zoom.h"
#include "interact/centre_tool.h"
#include "interact/zoom_window_tool.h"

#include <gtest/gtest.h>

#include "drawing_fixture.h"
#include "view/screen_commands.h"
#include "view/view_mapping.h"

#include <cmath>

namespace plenmar {
namespace {

using test::Call;
using test::DrawingFixture;

// A quarter arc from 0 to 90 degrees with radius 10 gives a box of 0 to 10 on both axes, not the
// box of the whole circle.
TEST(Extents, AnArcGivesItsExactBoxInPlanView) {
  DrawingFixture f(400, 400);
  f.Add(kArc, {0, 0, 0, 0, 10, 0, 90});
  computeExtents(f.v, f.surface);
  const DrawingExtentsBox& e = f.v.view.DrawingExtents;
  EXPECT_NEAR(e.minX, 0, 1e-9);
  EXPECT_NEAR(e.maxX, 10, 1e-9);
  EXPECT_NEAR(e.minY, 0, 1e-9);
  EXPECT_NEAR(e.maxY, 10, 1e-9);
}

// The layer-4 line reaching 200 is hidden, so maxX comes only from the visible line.
TEST(Extents, HiddenLayersAddNothing) {
  DrawingFixture f(400, 400);
  f.Add(kLine, {0, 0, 0, 0, 10, 10, 0}, 1, 0);
  f.Add(kLine, {0, 100, 100, 0, 200, 200, 0}, 1, 4);
  f.v.layers.LayerVisible[4] = false;
  computeExtents(f.v, f.surface);
  EXPECT_DOUBLE_EQ(f.v.view.DrawingExtents.maxX, 10);
}

// This is the same 100 by 50 box as the FitToBox test, so the scale is 3.8. Fit also stores the
// fitted view as the last view.
TEST(Fit, FitsTheVisibleDrawingAndRemembersItAsTheLastView) {
  DrawingFixture f(400, 400);
  f.Add(kLine, {0, 0, 0, 0, 100, 50, 0});
  zoomFit(f.v, f.surface);
  const WindowView& w = f.v.view.cur();
  EXPECT_EQ(w.scale, 0.95f * 4.0f);
  EXPECT_EQ(w.lastScale, w.scale);
  EXPECT_EQ(w.lastOriginX, w.originX);
  EXPECT_FALSE(f.v.gate.Doing(WorkKind::Redraw));
  // DrawingFixture leaves the axes on, so the four axis segments are drawn along with the one
  // line.
  EXPECT_EQ(f.surface.Of(Call::Op::Line).size(), 1u + 4u) << "the line and the axes";
}

// The text's size depends on the scale, so Fit runs a second pass. It then restores the earlier
// prompt, which the caption shows with a leading space.
TEST(Fit, ATextMakesASecondPassWithTheRegenNotice) {
  DrawingFixture f(400, 400);
  f.Add(kText, {0, 0, 0, 5, 0, 0, 0}, 1, 0, 0, 0, "PLATE 4");
  f.v.status.StatusText = "Ready";
  f.v.store.EndpointCount = 1;  // a drawing with something to fit
  zoomFit(f.v, f.surface);
  EXPECT_EQ(f.v.status.StatusText, "Ready") << "the prompt comes back";
  EXPECT_EQ(f.ui.statusCaption, " Ready");
  EXPECT_TRUE(f.v.draw.UnitsChanged);
}

// Texts measured in pixels change the extents with the scale: a Fit that stopped after its
// second pass left a view the next Fit changed again.
TEST(Fit, OneFitFitsAndASecondChangesNothing) {
  // Starting scales from very small to very large must all settle in one Fit, so a second Fit
  // leaves scale and origin exactly as they were.
  for (float start : {0.01f, 2.f, 500.f}) {
    DrawingFixture f(400, 400);
    f.Add(kText, {0, 0, 0, 5, 0, 0, 0}, 1, 0, 0, 0, "PLATE 4");
    f.Add(kText, {0, 30, 12, 2, 0, 0, 0}, 1, 0, 0, 0, "A LONGER NOTE");
    f.v.store.EndpointCount = 1;
    f.v.view.cur().scale = start;
    zoomFit(f.v, f.surface);
    const float once = f.v.view.cur().scale;
    const double originX = f.v.view.cur().originX;
    zoomFit(f.v, f.surface);
    EXPECT_EQ(f.v.view.cur().scale, once) << "from " << start;
    EXPECT_EQ(f.v.view.cur().originX, originX) << "from " << start;
  }
}

TEST(Fit, TheRegenNoticeIsShownBetweenThePasses) {
  DrawingFixture f(400, 400);
  f.Add(kText, {0, 0, 0, 5, 0, 0, 0}, 1, 0, 0, 0, "PLATE 4");
  f.v.store.EndpointCount = 1;
  std::vector<std::string> seen;
  // This UI records every caption, so the order of status messages during Fit can be checked.
  struct RecordingUi : HeadlessUi {
    std::vector<std::string>* seen;
    void SetStatusCaption(const std::string& c) override { seen->push_back(c); }
  } ui;
  ui.seen = &seen;
  test::ManualClock clock;
  Viewer v(ui, clock);
  // The store is copied from the fixture into a fresh Viewer that uses this recording UI.
  v.store = f.v.store;
  v.status.StatusText = "Ready";
  test::RecordingSurface surface(400, 400);
  zoomFit(v, surface);
  EXPECT_EQ(seen, (std::vector<std::string>{" Change in display units Requires Regen", " Ready"}));
}

TEST(Fit, AnEmptyDrawingFitsTheStartingScale) {
  DrawingFixture f(400, 300);
  zoomFit(f.v, f.surface);
  EXPECT_FLOAT_EQ(f.v.view.cur().scale, 1.9f);
  EXPECT_NEAR(f.v.view.cur().originX, 200, 1e-3);
}

// Each Half multiplies the scale by 0.7071, so 26 steps give 2^-13 ≈ 0.000122 without a message.
// The 27th step falls below kMinScale.
TEST(Zoom, Half27TimesReachesTheMinimum) {
  DrawingFixture f(400, 400);
  f.v.view.cur().scale = 1;
  for (int i = 0; i < 26; ++i) zoomHalf(f.v, f.surface);
  EXPECT_NEAR(f.v.view.cur().scale, 0.000122, 0.000001);
  EXPECT_TRUE(f.ui.messages.empty());
  zoomHalf(f.v, f.surface);
  EXPECT_EQ(f.v.view.cur().scale, kMinScale);
  ASSERT_EQ(f.ui.messages.size(), 1u);
  EXPECT_EQ(f.ui.messages[0].text, "Zoom is at Minimum");
}

// Doubling 90000 goes past kMaxScale, so the scale is clamped and one message is shown.
TEST(Zoom, DoubleStopsAtTheMaximum) {
  DrawingFixture f(400, 400);
  f.v.view.cur().scale = 90000;
  zoomDouble(f.v, f.surface);
  EXPECT_EQ(f.v.view.cur().scale, kMaxScale);
  ASSERT_EQ(f.ui.messages.size(), 1u);
  EXPECT_EQ(f.ui.messages[0].text, "Zoom is at Maximum");
}

// Half re-centres on the last Fit's box and undoes the 37 px pan: the box centre x = 50 goes back
// to pixel 200, at 3.8 × 0.7071.
TEST(Zoom, HalfKeepsTheViewBoxCentred) {
  DrawingFixture f(400, 400);
  f.Add(kLine, {0, 0, 0, 0, 100, 50, 0});
  zoomFit(f.v, f.surface);
  f.v.view.cur().originX += 37;  // a pan since the fit
  zoomHalf(f.v, f.surface);
  const WindowView& w = f.v.view.cur();
  EXPECT_NEAR(w.originX + 50 * w.scale, 200, 1e-3) << "the pan is undone";
  EXPECT_FLOAT_EQ(w.scale, 3.8f * 0.7071f);
}

// Last swaps the current and saved views, so pressing it twice returns to the halved view.
TEST(Zoom, LastSwapsBackAndForth) {
  DrawingFixture f(400, 400);
  f.Add(kLine, {0, 0, 0, 0, 100, 50, 0});
  zoomFit(f.v, f.surface);
  const WindowView fitted = f.v.view.cur();
  zoomLast(f.v, f.surface);
  EXPECT_EQ(f.v.view.cur().scale, fitted.scale) << "Last right after Fit changes nothing";
  zoomHalf(f.v, f.surface);
  const WindowView halved = f.v.view.cur();
  zoomLast(f.v, f.surface);
  EXPECT_EQ(f.v.view.cur().scale, fitted.scale);
  EXPECT_EQ(f.v.view.cur().originX, fitted.originX);
  zoomLast(f.v, f.surface);
  EXPECT_EQ(f.v.view.cur().scale, halved.scale);
  EXPECT_EQ(f.v.view.cur().originX, halved.originX);
}

// With a modifier of 0, Zoom Size stores 205 in the modifier. The scale becomes 820 / 205 = 4, and
// the origin stays at 123.
TEST(Zoom, SizeShowsTheConfiguredWidthAboutTheOrigin) {
  DrawingFixture f(820, 400);
  f.SetView(1, 123, 45);
  f.v.options.PrinterScaleModifier = 0;
  zoomSize(f.v, f.surface);
  EXPECT_EQ(f.v.view.cur().scale, 4);
  EXPECT_EQ(f.v.view.cur().originX, 123);
  EXPECT_EQ(f.v.options.PrinterScaleModifier, 205);
}

// Zoom Size on a window with no width leaves a scale of 0; the wheel and Double after it
// take it as 0.001, as every other reader of the scale does, and the view stays finite.
TEST(Zoom, AScaleOfZeroFromZoomSizeIsReadAsAThousandth) {
  // A surface of width 0 makes Zoom Size produce a scale of 0.
  DrawingFixture f(0, 300);
  f.Add(kLine, {0, 0, 0, 0, 10, 10, 0});
  f.SetView(1, 0, 150);
  zoomSize(f.v, f.surface);
  EXPECT_EQ(f.v.view.cur().scale, 0);
  zoomWheelBy(f.v, f.surface, 1.2, 10, 10);
  EXPECT_TRUE(std::isfinite(f.v.view.cur().originX));
  EXPECT_TRUE(std::isfinite(f.v.view.cur().originY));
  EXPECT_GT(f.v.view.cur().scale, 0);
  f.v.view.cur().scale = 0;
  zoomDouble(f.v, f.surface);
  EXPECT_GT(f.v.view.cur().scale, 0);
}

// During a redraw, Half, Double and Fit leave the scale at 1 and send nothing to the surface.
TEST(Zoom, CommandsWaitForARunningRedraw) {
  DrawingFixture f(400, 400);
  f.v.view.cur().scale = 1;
  const EventGate::Turn inARedraw(f.v.gate, WorkKind::Redraw);
  zoomHalf(f.v, f.surface);
  zoomDouble(f.v, f.surface);
  zoomFit(f.v, f.surface);
  EXPECT_EQ(f.v.view.cur().scale, 1);
  EXPECT_TRUE(f.surface.calls.empty());
}

// Arming saves the status caption, prompts for the first corner and draws a cross through the
// pointer at (50, 60).
TEST(ZoomWindow, ArmingDrawsTheCrossAndAsksForTheFirstCorner) {
  DrawingFixture f(400, 300);
  f.v.pointer.CrossX = 50;
  f.v.pointer.CrossY = 60;
  f.v.status.StatusText = "before";
  zoomWindowArm(f.v, f.surface);
  EXPECT_EQ(f.v.pointer.mode, PointerMode::WindowArmed);
  EXPECT_EQ(f.v.pointer.CornerX, 50);
  EXPECT_EQ(f.v.pointer.SavedStatusCaption, "before");
  EXPECT_EQ(f.ui.statusCaption, " Pick first position for Window");
  const auto lines = f.surface.Of(Call::Op::Line);
  ASSERT_EQ(lines.size(), 2u);
  // The first line of the cross spans the whole 400 px width at the pointer's y.
  EXPECT_EQ(std::tie(lines[0].x1, lines[0].y1, lines[0].x2, lines[0].y2),
            std::make_tuple(0, 60, 400, 60));
  EXPECT_EQ(lines[1].mode, kNotXorPen);
  f.surface.calls.clear();
  // A second arm while already armed must not draw the cross again, which would erase it in
  // NotXor.
  zoomWindowArm(f.v, f.surface);
  EXPECT_TRUE(f.surface.calls.empty()) << "an armed pointer is not armed twice";
}

// The picked box is 40 by 10, which gives 0.95 × min(400 / 40, 400 / 10) = 9.5. The scale before
// the zoom, 1, becomes the last scale.
TEST(ZoomWindow, FinishFitsThePickedBox) {
  DrawingFixture f(400, 400);
  f.Add(kLine, {0, 0, 0, 0, 100, 100, 0});
  f.SetView(1, 0, 400);
  zoomToBox(f.v, f.surface, 40, 10, 0, 0);
  EXPECT_FLOAT_EQ(f.v.view.cur().scale, 0.95f * 10.0f);
  EXPECT_EQ(f.v.view.cur().lastScale, 1);
}

// Centring moves the origin to the clicked pixel, keeps the old origin as the last view, and
// clears the pointer mode and caption.
TEST(ScreenCentre, MovesTheOriginToTheClick) {
  DrawingFixture f(400, 400);
  f.SetView(2, 10, 20);
  screenCentreArm(f.v, f.surface);
  EXPECT_EQ(f.v.pointer.mode, PointerMode::CentreArmed);
  EXPECT_EQ(f.ui.statusCaption, " Pick New Screen Centre");
  screenCentreFinish(f.v, f.surface, 150, 160);
  EXPECT_EQ(f.v.view.cur().originX, 150);
  EXPECT_EQ(f.v.view.cur().originY, 160);
  EXPECT_EQ(f.v.view.cur().lastOriginX, 10);
  EXPECT_EQ(f.v.pointer.mode, PointerMode::Idle);
  EXPECT_EQ(f.ui.statusCaption, "");
}

// Each toggle flips its flag and redraws once, as the count of Clear calls shows.
TEST(ScreenCommands, AxisAndEndpointTogglesRedraw) {
  DrawingFixture f(400, 400);
  f.v.draw.AxesVisible = true;
  axisVisibleCommand(f.v, f.surface);
  EXPECT_FALSE(f.v.draw.AxesVisible);
  EXPECT_EQ(f.surface.Of(Call::Op::Clear).size(), 1u);
  endpointsVisibleCommand(f.v, f.surface);
  EXPECT_TRUE(f.v.draw.EndpointsVisible);
  EXPECT_EQ(f.surface.Of(Call::Op::Clear).size(), 2u);
}

TEST(ScreenCommands, BackgroundSavesTheColourPlusOne) {
  test::ScratchDir dir;
  DrawingFixture f(400, 400);
  f.v.user = UserSettings(dir.path("user"));
  // Picking the colour that is already the background returns false and draws nothing.
  EXPECT_FALSE(backgroundCommand(f.v, f.surface, f.v.colours.background(), {1, 2}));
  EXPECT_TRUE(f.surface.calls.empty());
  const Colour buttonFace = Rgb(239, 239, 239);
  EXPECT_TRUE(
      backgroundCommand(f.v, f.surface, Rgb(254, 254, 254), {Rgb(255, 255, 255), buttonFace}));
  EXPECT_EQ(f.v.colours.background(), buttonFace);
  // The colour is saved to the user settings one higher than its value.
  EXPECT_EQ(f.v.user.Read(kUserApp, "Colour", "Display"), std::to_string(buttonFace + 1));
  // The redraw after the change clears to the new colour.
  EXPECT_EQ(f.surface.Of(Call::Op::Clear).back().colour, buttonFace);
  EXPECT_TRUE(mainWindowBackIsWhite(Rgb(255, 0, 30)));
  EXPECT_FALSE(mainWindowBackIsWhite(Rgb(0, 0, 32)));
  EXPECT_FALSE(mainWindowBackIsWhite(-2147483633));
}

}  // namespace
}  // namespace plenmar

namespace plenmar::test {
namespace {

// One wheel case: notch count and the pointer's pixel position.
struct WheelCase {
  const char* name;
  int notches;
  double px, py;
};

class WheelZoom : public ::testing::TestWithParam<WheelCase> {};

// The test takes the world point under the pointer at scale 2 with origin (200, 150). After the
// zoom, that same point must map back to the pointer's pixel.
TEST_P(WheelZoom, KeepsThePointUnderThePointer) {
  const WheelCase& c = GetParam();
  DrawingFixture f(400, 300);
  f.SetView(2, 200, 150);
  const double u = (c.px - 200) / 2, v = (150 - c.py) / 2;
  zoomWheel(f.v, f.surface, c.notches, c.px, c.py);
  int32_t sx = 0, sy = 0;
  worldToScreen(f.v.view, u, v, 0, sx, sy);
  EXPECT_EQ(sx, static_cast<int32_t>(c.px));
  EXPECT_EQ(sy, static_cast<int32_t>(c.py));
  // One notch multiplies the scale by 1.412 inward or 0.7071 outward. Cases with more notches
  // check only that the point stays under the pointer.
  const float expected = c.notches > 0 ? 2 * 1.412f : 2 * 0.7071f;
  if (std::abs(c.notches) == 1) {
    EXPECT_EQ(f.v.view.cur().scale, expected);
  }
  EXPECT_EQ(f.v.view.cur().lastScale, 2) << "Last goes back to the view before";
  EXPECT_FALSE(f.surface.Of(Call::Op::Clear).empty());
}

INSTANTIATE_TEST_SUITE_P(Notches, WheelZoom,
                         ::testing::Values(WheelCase{"InAtCorner", 1, 37, 211},
                                           WheelCase{"OutAtCorner", -1, 390, 12},
                                           WheelCase{"ThreeIn", 3, 120, 80},
                                           WheelCase{"TwoOut", -2, 300, 290}),
                         [](const auto& info) { return std::string(info.param.name); });

// A box for every notch past the limit stopped the user's wheel with modal boxes.
TEST(WheelZoomLimits, StopAtTheLimitsQuietlyWithTheStatusLineSayingSo) {
  // Three notches in from 95000 stop at 95400. Going out from 0.0002 stops at kMinScale. Neither
  // shows a message box; the status line says which limit was hit.
  DrawingFixture f(400, 300);
  f.SetView(95000, 200, 150);
  zoomWheel(f.v, f.surface, 3, 100, 100);
  EXPECT_EQ(f.v.view.cur().scale, 95400);
  EXPECT_TRUE(f.ui.messages.empty());
  EXPECT_EQ(f.v.status.StatusText, "Zoom is at Maximum");
  f.SetView(0.0002f, 200, 150);
  zoomWheel(f.v, f.surface, -2, 100, 100);
  EXPECT_EQ(f.v.view.cur().scale, kMinScale);
  EXPECT_TRUE(f.ui.messages.empty());
  EXPECT_EQ(f.v.status.StatusText, "Zoom is at Minimum");
}

// Half after a wheel zoom jumped back to the middle of the last Fit's box.
TEST(WheelZoom, HalfAndDoubleZoomAboutWhatTheWheelLeftInTheWindow) {
  // The view box is the last Fit's box, and the wheel then moves the window away from its centre.
  DrawingFixture f(400, 300);
  f.SetView(2, 200, 150);
  f.v.view.viewBox = {100, -100, 75, -75};  // the last Fit's box, about the origin
  zoomWheel(f.v, f.surface, 2, 37, 211);
  const WindowView& w = f.v.view.cur();
  // cx and cy are the world point at the window centre after the wheel. Half and Double must keep
  // that point centred and not return to the view box.
  const double cx = (200 - w.originX) / w.scale, cy = (w.originY - 150) / w.scale;
  zoomHalf(f.v, f.surface);
  EXPECT_NEAR((200 - w.originX) / w.scale, cx, 1e-6);
  EXPECT_NEAR((w.originY - 150) / w.scale, cy, 1e-6);
  zoomDouble(f.v, f.surface);
  EXPECT_NEAR((200 - w.originX) / w.scale, cx, 1e-6);
  EXPECT_NEAR((w.originY - 150) / w.scale, cy, 1e-6);
}

// The wheel is ignored while the pointer is on a first corner, a band or a pan, and also while a
// redraw holds the gate.
TEST(WheelZoomLimits, NotWhileABandOrAPanIsShown) {
  DrawingFixture f(400, 300);
  f.SetView(2, 200, 150);
  for (PointerMode mode : {PointerMode::FirstCorner, PointerMode::Band, PointerMode::Panning}) {
    f.v.pointer.mode = mode;
    zoomWheel(f.v, f.surface, 1, 100, 100);
    EXPECT_EQ(f.v.view.cur().scale, 2) << static_cast<int>(mode);
  }
  f.v.pointer.mode = PointerMode::Idle;
  const EventGate::Turn inARedraw(f.v.gate, WorkKind::Redraw);
  zoomWheel(f.v, f.surface, 1, 100, 100);
  EXPECT_EQ(f.v.view.cur().scale, 2);
}

}  // namespace
}  // namespace plenmar::test
