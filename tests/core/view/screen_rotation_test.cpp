// The rotation window's preview, steps, presets and Set, and the view buttons.
#include "view/screen_rotation.h"

#include <gtest/gtest.h>

#include "drawing_fixture.h"
#include "model/geometry_reader.h"
#include "platform/helper_maths.h"

namespace plenmar::test {
namespace {

// Expected pixel ends of the three preview axes around a centre of (50, 50). The Z end's x is
// always 50, so only its y is listed.
struct AxesCase {
  const char* name;
  double angleX, angleY;  // degrees
  int xx, xy, yx, yy, zy;  // axis ends from a centre of (50, 50)
};

class PreviewAxesTable : public ::testing::TestWithParam<AxesCase> {};

// Each case also checks the label places: the X label sits 3 px left of the X end and the Y label
// 6 px above the Y end.
TEST_P(PreviewAxesTable, ProjectTheUnitAxes) {
  const AxesCase& c = GetParam();
  // Worked ISO case, a = 315 and b = 60: X = (0.7071 × 48, 0.7071 × 0.5 × 48) = (34, 17), which
  // gives (84, 67). Z = -0.866 × 48 = -42, which gives y 8.
  const PreviewAxes p = previewAxes(PBDEGTORAD(c.angleX), PBDEGTORAD(c.angleY), 50, 50);
  EXPECT_EQ(p.x.x2, c.xx);
  EXPECT_EQ(p.x.y2, c.xy);
  EXPECT_EQ(p.y.x2, c.yx);
  EXPECT_EQ(p.y.y2, c.yy);
  EXPECT_EQ(p.z.x2, 50);
  EXPECT_EQ(p.z.y2, c.zy);
  EXPECT_EQ(p.x.labelX, c.xx - 3);
  EXPECT_EQ(p.y.labelY, c.yy - 6);
}

// By hand: X (cos a, -sin a cos b), Y (cos(a+90), -sin(a+90) cos b), Z (0, -sin b), times 48.
INSTANTIATE_TEST_SUITE_P(
    Views, PreviewAxesTable,
    ::testing::Values(AxesCase{"XY", 0, 0, 98, 50, 50, 2, 50},
                      AxesCase{"ISO", 315, 60, 84, 67, 84, 33, 8},
                      // ZX: X right, Z up, Y collapsed into the centre.
                      AxesCase{"ZX", 0, 90, 98, 50, 50, 50, 2},
                      AxesCase{"ZY", 270, 90, 50, 50, 98, 50, 2},
                      AxesCase{"Turned355", 355, 0, 98, 54, 54, 2, 50}),
    [](const auto& info) { return std::string(info.param.name); });

// The three axes are drawn in NotXor with QBColor(10), so a second LineDraw erases them. The
// centre box rows use the copy pen and stay.
TEST(LineDraw, DrawnTwiceTheAxesAreGoneButTheCentreBoxStays) {
  RecordingSurface preview(101, 101);
  const PreviewAxes p = previewAxes(PBDEGTORAD(315), PBDEGTORAD(60), 50, 50);
  LineDraw(preview, p);
  const auto lines = preview.Of(Call::Op::Line);
  ASSERT_EQ(lines.size(), 6u) << "three axes and the three rows of the centre box";
  EXPECT_EQ(lines[0].mode, kNotXorPen);
  EXPECT_EQ(lines[0].colour, QBColor(10));
  EXPECT_EQ(lines[3].mode, kCopyPen);
  EXPECT_EQ(std::tie(lines[3].x1, lines[3].x2), std::make_tuple(49, 52));
  // LineDraw leaves the surface in NotXor mode.
  EXPECT_EQ(preview.GetDrawMode(), kNotXorPen);
}

// The fixture holds one line and opens the rotation window before every Spin test, with both
// angles at 0.
struct SpinFixture : DrawingFixture {
  SpinFixture() : DrawingFixture(400, 300) {
    Add(kLine, {0, 0, 0, 0, 10, 10, 10});
    spinActivate(v, spin);
  }
  SpinState spin;
};

// A step is 5 degrees. XPlus and YMinus take 5 off and wrap 0 to 355. YPlus adds 5, so 355 + 5 =
// 360 is stored and shown as 0.
TEST(Spin, OneStepEachWayFromZeroGives355) {
  SpinFixture f;
  spinStep(f.v, f.spin, SpinButton::XPlus);
  // Step panels are written without the leading space that preset panels get.
  EXPECT_EQ(f.spin.panelX, "355");
  EXPECT_EQ(f.v.view.angleX, PBDEGTORAD(355));
  spinStep(f.v, f.spin, SpinButton::YMinus);
  EXPECT_EQ(f.spin.panelY, "355");
  spinStep(f.v, f.spin, SpinButton::YPlus);
  EXPECT_EQ(f.spin.panelY, "0") << "a full turn is 0";
  EXPECT_EQ(f.v.view.angleY, 0);
}

// 72 steps of 5 degrees make a full turn, and the angle must come back to exactly 0 with no
// rounding drift.
TEST(Spin, SeventyTwoStepsComeBackExactlyAndFindThePreset) {
  SpinFixture f;
  for (int i = 0; i < 72; ++i) spinStep(f.v, f.spin, SpinButton::XMinus);
  EXPECT_EQ(f.v.view.angleX, 0);
  // 360 - 9 × 5 = 315 and 12 × 5 = 60, which are the ISO angles, so the view buttons recognise
  // ISO.
  for (int i = 0; i < 9; ++i) spinStep(f.v, f.spin, SpinButton::XPlus);   // 315
  for (int i = 0; i < 12; ++i) spinStep(f.v, f.spin, SpinButton::YPlus);  // 60
  EXPECT_EQ(viewButtonsFor(f.v.view), ViewButtons::ISO);
  EXPECT_EQ(f.v.view.angleX, PBDEGTORAD(315));
  EXPECT_TRUE(spinSet(f.v, f.surface, f.spin));
  EXPECT_EQ(f.v.view.Buttons, ViewButtons::ISO);
}

// Steps only move the preview, so the drawing surface gets no calls.
TEST(Spin, StepsDoNotRedrawTheDrawing) {
  SpinFixture f;
  f.surface.calls.clear();
  spinStep(f.v, f.spin, SpinButton::YPlus);
  EXPECT_TRUE(f.surface.calls.empty());
}

// While the Turn object holds a Redraw turn, step, preset and Set are all refused and the angles
// stay as they were.
TEST(Spin, EverythingIsRefusedWhileARedrawRuns) {
  SpinFixture f;
  const EventGate::Turn inARedraw(f.v.gate, WorkKind::Redraw);
  EXPECT_FALSE(spinStep(f.v, f.spin, SpinButton::YPlus));
  EXPECT_EQ(spinPreset(f.v, f.surface, f.spin, kViewISO), PresetOutcome::Refused);
  EXPECT_FALSE(spinSet(f.v, f.surface, f.spin));
  EXPECT_EQ(f.v.view.angleY, 0);
}

// The first press only shows the preset angles in the panels. The second press of the same preset
// applies and redraws.
TEST(Spin, APresetIsShownFirstAndSetOnItsSecondPress) {
  SpinFixture f;
  f.surface.calls.clear();
  EXPECT_EQ(spinPreset(f.v, f.surface, f.spin, kViewZX), PresetOutcome::Shown);
  EXPECT_EQ(f.spin.panelX, " 0");
  EXPECT_EQ(f.spin.panelY, " 90");
  EXPECT_TRUE(f.surface.calls.empty()) << "not fitted yet";
  EXPECT_EQ(spinPreset(f.v, f.surface, f.spin, kViewZX), PresetOutcome::Set);
  EXPECT_FALSE(f.surface.calls.empty());
  // ZX matches no view button, so the buttons show None.
  EXPECT_EQ(f.v.view.Buttons, ViewButtons::None);
}

// Closing the window redraws at the preview's angles but keeps the old scale, and the buttons
// follow the new angles.
TEST(Spin, TheCloseBoxRedrawsWithoutAFitAndTheButtonsFollow) {
  SpinFixture f;
  const float scale = f.v.view.cur().scale;
  spinPreset(f.v, f.surface, f.spin, kViewISO);
  f.surface.calls.clear();
  spinClose(f.v, f.surface, f.spin);
  EXPECT_FALSE(f.surface.Of(Call::Op::Clear).empty()) << "redrawn at the new angles";
  EXPECT_EQ(f.v.view.cur().scale, scale) << "not fitted";
  EXPECT_EQ(f.v.view.Buttons, ViewButtons::ISO);
}

struct ButtonsCase {
  const char* name;
  double angleX, angleY;  // radians
  ViewButtons buttons;
};

class ViewButtonsTable : public ::testing::TestWithParam<ButtonsCase> {};

TEST_P(ViewButtonsTable, FollowTheAngles) {
  ViewState view;
  view.angleX = GetParam().angleX;
  view.angleY = GetParam().angleY;
  EXPECT_EQ(viewButtonsFor(view), GetParam().buttons);
}

// Only ISO and plan views light a button. The file-rounded ISO angles are off by under 5e-7 rad
// and still match, while 5.4978 is off by about 1.3e-5 and does not.
INSTANTIATE_TEST_SUITE_P(
    Angles, ViewButtonsTable,
    ::testing::Values(ButtonsCase{"Plan", 0, 0, ViewButtons::XY},
                      ButtonsCase{"Iso", PBDEGTORAD(315), PBDEGTORAD(60), ViewButtons::ISO},
                      // As written in a file, with fewer digits.
                      ButtonsCase{"IsoFromAFile", 5.497787, 1.047198, ViewButtons::ISO},
                      ButtonsCase{"NearIso", 5.4978, 1.047198, ViewButtons::None},
                      ButtonsCase{"ZX", 0, PBDEGTORAD(90), ViewButtons::None},
                      ButtonsCase{"Other", 0.5, 0.25, ViewButtons::None}),
    [](const auto& info) { return std::string(info.param.name); });

// A view button sets the angles, redraws, and updates the buttons.
TEST(ViewButtonCommand, SetsTheNamedViewAndFits) {
  SpinFixture f;
  viewButtonCommand(f.v, f.surface, kViewISO);
  EXPECT_EQ(f.v.view.angleX, PBDEGTORAD(315));
  EXPECT_EQ(f.v.view.Buttons, ViewButtons::ISO);
  EXPECT_FALSE(f.surface.Of(Call::Op::Clear).empty());
  // While a redraw holds the gate, the XY press is ignored and the buttons stay on ISO.
  const EventGate::Turn inARedraw(f.v.gate, WorkKind::Redraw);
  viewButtonCommand(f.v, f.surface, kViewXY);
  EXPECT_EQ(f.v.view.Buttons, ViewButtons::ISO) << "refused while a redraw runs";
}

TEST(PlainNumberText, WritesAsThePlatformsConversion) {
  EXPECT_EQ(PlainNumberText(315), " 315");
  EXPECT_EQ(PlainNumberText(0), " 0");
  EXPECT_EQ(PlainNumberText(-5), "-5");
  EXPECT_EQ(PlainNumberText(0.1 + 0.2), " 0.3");
}

}  // namespace
}  // namespace plenmar::test
