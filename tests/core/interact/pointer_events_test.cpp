// The pointer state machine: Zoom Window, Screen Centre, the pan, the pop-up, the readout.
#include "interact/pointer_events.h"

#include <gtest/gtest.h>

#include <cmath>

#include "app/file_commands.h"
#include "interact/cancel_command.h"
#include "interact/centre_tool.h"
#include "interact/key_commands.h"
#include "interact/zoom_window_tool.h"
#include "pointer_test_support.h"
#include "view/screen_rotation.h"
#include "view/view_mapping.h"
#include "view/zoom.h"

namespace plenmar::test {
namespace {

using E = MouseEvent;
// Short names for the three buttons keep the event lists readable.
constexpr int L = kLeftButton, R = kRightButton, M = kMiddleButton;

// A 400 x 300 window at scale 2 with the origin in the middle and one line to draw.
struct PointerFixture : DrawingFixture {
  // Pixel (px, py) is the drawing point ((px - 200) / 2, (150 - py) / 2). For example, (30, 40)
  // reads X -85, Y 55, and (100, 100) reads X -50, Y 25.
  PointerFixture() : DrawingFixture(400, 300) {
    Add(kLine, {0, -50, -30, 0, 50, 30, 0});
    SetView(2, 200, 150);
    // A known prompt, shown with a leading space as " before", lets the tests check whether a tool
    // restores its prompt or clears it.
    status.StatusText = "before";
    ShowStatus(status, ui);
  }
  // Arms Zoom Window with the pointer resting at (x, y).
  void Arm(double x, double y) {
    // The move sets the pointer position where arming draws the crosshair: Arm(50, 60) shows the
    // horizontal line (0, 60) to (400, 60).
    Play(*this, {{E::Move, 0, x, y}});
    zoomWindowArm(v, surface);
  }
  // A reference, so the fixture's status and the view's status are one object.
  StatusLine& status = v.status;
};

TEST(ZoomWindow, DragZoomsToTheBandAndRestoresThePrompt) {
  PointerFixture f;
  f.Arm(100, 100);
  // The press takes the first corner and erases the crosshair.
  Play(f, {{E::Move, 0, 120, 90}, {E::Down, L, 120, 90}});
  EXPECT_EQ(f.v.pointer.mode, PointerMode::FirstCorner);
  EXPECT_EQ(f.ui.statusCaption, " Pick second position for Window");
  EXPECT_TRUE(ShownFigures(f.surface).empty()) << "the crosshair goes when the corner is taken";
  // A move with the left button held turns the corner into a band with four sides.
  Play(f, {{E::Move, L, 160, 130}});
  EXPECT_EQ(f.v.pointer.mode, PointerMode::Band);
  EXPECT_EQ(ShownFigures(f.surface).size(), 4u) << "the band's four sides";
  // Each move erases the band it drew last before drawing the new one.
  Play(f, {{E::Move, L, 200, 150}});
  EXPECT_TRUE(ShowsLine(f.surface, 120, 90, 200, 90));
  EXPECT_FALSE(ShowsLine(f.surface, 120, 90, 160, 90)) << "the old band is removed";
  f.surface.calls.clear();
  // The release zooms to the band, ends the tool and shows the saved prompt again.
  Play(f, {{E::Up, L, 200, 150}});
  EXPECT_EQ(f.v.pointer.mode, PointerMode::Idle);
  EXPECT_EQ(f.ui.statusCaption, " before");
  EXPECT_EQ(f.v.status.StatusText, "before") << "the prompt kept for showing again, too";
  // The band (-40..0 by 0..30 in drawing units) fills the window: its centre is the centre.
  int32_t sx = 0, sy = 0;
  // Band pixels 120..200 by 90..150 are drawing x -40..0 and y 30..0. Their centre (-20, 15) must
  // land on the window centre (200, 150).
  worldToScreen(f.v.view, -20, 15, 0, sx, sy);
  EXPECT_NEAR(sx, 200, 1);
  EXPECT_NEAR(sy, 150, 1);
  EXPECT_GT(f.v.view.cur().scale, 2.f);
  EXPECT_EQ(f.v.view.cur().lastScale, 2) << "the view before is kept for Last";
}

TEST(ZoomWindow, TwoClicksGiveTheWindowToo) {
  PointerFixture f;
  f.Arm(100, 100);
  // A press and release at one point make no band, so the first corner stays taken.
  Play(f, {{E::Down, L, 100, 100}, {E::Up, L, 100, 100}});
  EXPECT_EQ(f.v.pointer.mode, PointerMode::FirstCorner) << "a click without a move is no band";
  // The move to (150, 140) already shows a band; the press adds nothing, and the following release
  // completes the window.
  Play(f, {{E::Move, 0, 150, 140}, {E::Down, L, 150, 140}});
  EXPECT_EQ(f.v.pointer.mode, PointerMode::Band) << "the second press does nothing";
  Play(f, {{E::Up, L, 150, 140}});
  EXPECT_EQ(f.v.pointer.mode, PointerMode::Idle);
  EXPECT_GT(f.v.view.cur().scale, 2.f);
}

TEST(ZoomWindow, WithWaitMouseUpADragShowsCoordinatesNotABand) {
  PointerFixture f;
  // The view is set again after the options are applied, so the readout below uses the fixture's
  // mapping.
  f.v.options.WaitMouseUp = true;
  ApplyOptions(f.v);
  f.SetView(2, 200, 150);
  f.Arm(100, 100);
  // With WaitMouseUp, a drag with the button held shows only the readout: (140, 120) reads X -30,
  // Y 15.
  Play(f, {{E::Down, L, 100, 100}, {E::Move, L, 140, 120}});
  EXPECT_EQ(f.v.pointer.mode, PointerMode::FirstCornerWaitUp);
  EXPECT_EQ(f.ui.mouseBox, "X-30.0000\nY15.0000");
  EXPECT_EQ(ShownFigures(f.surface).size(), 0u);
  // The release ends the wait with the first corner kept; the second corner then comes from a
  // separate click.
  Play(f, {{E::Up, L, 140, 120}});
  EXPECT_EQ(f.v.pointer.mode, PointerMode::FirstCorner);
  Play(f, {{E::Move, 0, 160, 130}, {E::Down, L, 160, 130}, {E::Up, L, 160, 130}});
  EXPECT_EQ(f.v.pointer.mode, PointerMode::Idle);
  EXPECT_GT(f.v.view.cur().scale, 2.f);
}

TEST(ZoomWindow, ABandUnderTwoPixelsNeverCompletes) {
  PointerFixture f;
  f.Arm(100, 100);
  // The band is 1 pixel wide (100 to 101), under 2 pixels, so the release leaves it a band and
  // keeps scale 2.
  Play(f, {{E::Down, L, 100, 100}, {E::Move, L, 101, 150}, {E::Up, L, 101, 150}});
  EXPECT_EQ(f.v.pointer.mode, PointerMode::Band);
  EXPECT_EQ(f.v.view.cur().scale, 2);
  // Another release, after a move widens it to 2 pixels (100 to 102), completes without a new
  // press.
  Play(f, {{E::Move, 0, 102, 150}, {E::Up, L, 102, 150}});
  EXPECT_EQ(f.v.pointer.mode, PointerMode::Idle) << "the next release with 2 pixels does";
  EXPECT_GT(f.v.view.cur().scale, 2.f);
}

TEST(ZoomWindow, RightReleaseAbandonsTheBandAndKeepsTheView) {
  PointerFixture f;
  f.Arm(100, 100);
  // A right-button release drops the band without zooming: scale and origin stay, and the saved
  // prompt returns.
  Play(f, {{E::Down, L, 100, 100}, {E::Move, L, 150, 150}, {E::Up, R, 150, 150}});
  EXPECT_EQ(f.v.pointer.mode, PointerMode::Idle);
  EXPECT_EQ(f.v.view.cur().scale, 2);
  EXPECT_EQ(f.v.view.cur().originX, 200);
  EXPECT_EQ(f.ui.statusCaption, " before");
  EXPECT_TRUE(ShownFigures(f.surface).empty()) << "the band is taken away";
  EXPECT_EQ(f.ui.drawingPointer, f.v.options.DrawingPointer);
}

TEST(ZoomWindow, RightPressAtTheFirstCornerAbandonsWithAnEmptyPrompt) {
  PointerFixture f;
  f.Arm(100, 100);
  // Unlike the right release, a right press at the first corner clears the prompt instead of
  // restoring " before".
  Play(f, {{E::Down, R, 100, 100}});
  EXPECT_EQ(f.v.pointer.mode, PointerMode::Idle);
  EXPECT_EQ(f.ui.statusCaption, "");
  EXPECT_EQ(f.v.status.StatusText, "") << "no prompt of the abandoned tool is kept";
  EXPECT_TRUE(ShownFigures(f.surface).empty());
  EXPECT_TRUE(f.ui.popups.empty()) << "the press that abandons opens no menu";
}

TEST(ZoomWindow, CrosshairFollowsThePointerAndLeavesNoTrail) {
  PointerFixture f;
  f.Arm(50, 60);
  EXPECT_TRUE(ShowsLine(f.surface, 0, 60, 400, 60));
  // After two moves only the crosshair at the last position is shown, so each move erased the one
  // before.
  Play(f, {{E::Move, 0, 70, 80}, {E::Move, 0, 90, 100}});
  const auto shown = ShownFigures(f.surface);
  ASSERT_EQ(shown.size(), 2u);
  EXPECT_TRUE(ShowsLine(f.surface, 0, 100, 400, 100));
  EXPECT_TRUE(ShowsLine(f.surface, 90, 0, 90, 300));
  EXPECT_EQ(f.ui.mouseBox, "") << "no readout while the crosshair moves";
}

TEST(ZoomWindow, TheFirstCornerRemovesTheCrosshairWhereItStood) {
  // A press without a move before it: the crosshair is still at the last pointer position.
  PointerFixture f;
  f.Arm(50, 60);
  // No move comes before the press, so the crosshair still stands at (50, 60) and is erased there
  // while the corner is taken at (70, 80).
  Play(f, {{E::Down, L, 70, 80}});
  EXPECT_TRUE(ShownFigures(f.surface).empty());
  EXPECT_EQ(f.v.pointer.CornerX, 70);
  EXPECT_EQ(f.v.pointer.CornerY, 80);
}

TEST(ZoomWindow, EscapeDuringTheBandKeepsIt) {
  PointerFixture f;
  f.Arm(100, 100);
  Play(f, {{E::Down, L, 100, 100}, {E::Move, L, 150, 150}});
  // The cancel leaves a band in progress alone.
  cancelCommand(f.v, f.surface);
  EXPECT_EQ(f.v.pointer.mode, PointerMode::Band);
  EXPECT_EQ(ShownFigures(f.surface).size(), 4u);
  Play(f, {{E::Up, L, 150, 150}});
  EXPECT_EQ(f.v.pointer.mode, PointerMode::Idle) << "the band still completes";
}

TEST(ZoomWindow, ClicksDuringARedrawAreDropped) {
  PointerFixture f;
  f.Arm(100, 100);
  // For as long as this Turn lives a redraw counts as running; presses, moves and releases in that
  // time are dropped.
  const EventGate::Turn inARedraw(f.v.gate, WorkKind::Redraw);
  f.surface.calls.clear();
  Play(f, {{E::Down, L, 120, 120}, {E::Move, L, 150, 150}, {E::Up, L, 150, 150}});
  EXPECT_EQ(f.v.pointer.mode, PointerMode::WindowArmed);
  EXPECT_TRUE(f.surface.calls.empty());
}

// A band given by two clicks, or a pan with its marker, stays on the picture through every
// command that redraws, and the view under it does not change; its next move leaves no trace.
TEST(PointerFigures, CommandsKeepABandOrAPanLineOnThePicture) {
  struct Command {
    const char* what;
    void (*run)(PointerFixture&);
  };
  // 'R', 'A' and 'E' go through the key handler as characters; 18 is the control character for
  // Ctrl+R.
  const Command commands[] = {
      {"Half", [](PointerFixture& f) { zoomHalf(f.v, f.surface); }},
      {"Double", [](PointerFixture& f) { zoomDouble(f.v, f.surface); }},
      {"Fit", [](PointerFixture& f) { zoomFit(f.v, f.surface); }},
      {"Last", [](PointerFixture& f) { zoomLast(f.v, f.surface); }},
      {"Size", [](PointerFixture& f) { zoomSize(f.v, f.surface); }},
      {"View ISO", [](PointerFixture& f) { viewButtonCommand(f.v, f.surface, kViewISO); }},
      {"R", [](PointerFixture& f) { drawWindowKeyPress(f.v, f.surface, 0, 'R'); }},
      {"A", [](PointerFixture& f) { drawWindowKeyPress(f.v, f.surface, 0, 'A'); }},
      {"E", [](PointerFixture& f) { drawWindowKeyPress(f.v, f.surface, 0, 'E'); }},
      {"Ctrl+R", [](PointerFixture& f) { drawWindowKeyPress(f.v, f.surface, 0, 18); }},
  };
  for (const bool pan : {false, true}) {
    for (const Command& c : commands) {
      SCOPED_TRACE(std::string(c.what) + (pan ? " during a pan" : " during a band"));
      PointerFixture f;
      // The marker pan draws a line the checks can find, while a live pan draws none.
      f.v.options.LivePan = false;
      if (pan) {
        // A middle-button drag draws a pan line from (100, 100) to (150, 140).
        Play(f, {{E::Down, M, 100, 100}, {E::Move, M, 150, 140}});
      } else {
        f.Arm(100, 100);
        // Corner at (100, 100) by a click, then a move: a band to (150, 140) whose top side is
        // (100, 100) to (150, 100).
        Play(f, {{E::Down, L, 100, 100}, {E::Up, L, 100, 100}, {E::Move, 0, 150, 140}});
      }
      // Taken before the command so the checks can compare mode, view and turn after it.
      const PointerMode mode = f.v.pointer.mode;
      const WindowView view = f.v.view.cur();
      const double angleY = f.v.view.angleY;
      c.run(f);
      EXPECT_EQ(f.v.pointer.mode, mode);
      EXPECT_EQ(f.v.view.cur().scale, view.scale);
      EXPECT_EQ(f.v.view.cur().originX, view.originX);
      EXPECT_EQ(f.v.view.angleY, angleY);
      if (pan) {
        EXPECT_TRUE(ShowsLine(f.surface, 100, 100, 150, 140)) << "the pan line is shown";
      } else {
        EXPECT_TRUE(ShowsLine(f.surface, 100, 100, 150, 100)) << "the band is shown";
        EXPECT_TRUE(ShowsLine(f.surface, 150, 140, 100, 140));
      }
      // The next move has to erase the figure the command drew again, not just the one drawn
      // before it.
      Play(f, {{E::Move, pan ? M : 0, 180, 170}});
      EXPECT_FALSE(ShowsLine(f.surface, 100, 100, 150, 100)) << "no band left behind";
      EXPECT_FALSE(ShowsLine(f.surface, 100, 100, 150, 140)) << "no pan line left behind";
    }
  }
}

// Screen Centre, chosen while a band is shown, takes the band away with the Zoom Window.
TEST(ScreenCentre, ArmedDuringABandTakesTheBandAway) {
  PointerFixture f;
  f.Arm(100, 100);
  Play(f, {{E::Down, L, 100, 100}, {E::Up, L, 100, 100}, {E::Move, 0, 150, 140}});
  // Arming Screen Centre while the band shows erases the band and ends Zoom Window.
  screenCentreArm(f.v, f.surface);
  EXPECT_EQ(f.v.pointer.mode, PointerMode::CentreArmed);
  EXPECT_FALSE(ShowsLine(f.surface, 100, 100, 150, 100));
  Play(f, {{E::Move, 0, 180, 170}});
  EXPECT_TRUE(ShownFigures(f.surface).empty()) << "nothing drawn by the moves";
}

// An Escape in the event turn of a redraw stops the redraw, but the crosshair of an armed
// Zoom Window is drawn on what was drawn, and the next move moves it.
TEST(ZoomWindow, AnEscapeThatStopsTheRedrawKeepsTheCrosshair) {
  PointerFixture f;
  f.Arm(100, 100);
  f.clock.step = 2;
  // Runs once, during the redraw's event processing, and presses key 27, Escape, which stops that
  // redraw.
  f.ui.onProcessEvents = [&f] {
    f.ui.onProcessEvents = nullptr;
    drawWindowKeyPress(f.v, f.surface, 0, 27);
  };
  // R starts the redraw that the Escape interrupts.
  drawWindowKeyPress(f.v, f.surface, 0, 'R');
  EXPECT_EQ(f.v.pointer.mode, PointerMode::WindowArmed);
  EXPECT_FALSE(f.v.gate.Doing(WorkKind::Redraw));
  EXPECT_TRUE(ShowsLine(f.surface, 0, 100, 400, 100)) << "the crosshair is back";
  Play(f, {{E::Move, 0, 130, 120}});
  EXPECT_FALSE(ShowsLine(f.surface, 0, 100, 400, 100)) << "and moves away with the pointer";
  EXPECT_TRUE(ShowsLine(f.surface, 0, 120, 400, 120));
}

// Open and New replace the picture: an armed tool or a pan ends with it, leaving no figure.
TEST(PointerFigures, NewEndsTheArmedToolsAndThePan) {
  // 0 arms Zoom Window, 1 starts a marker pan and 2 arms Screen Centre.
  for (const int tool : {0, 1, 2}) {
    SCOPED_TRACE(tool);
    PointerFixture f;
    f.v.options.LivePan = false;
    if (tool == 0) f.Arm(100, 100);
    if (tool == 1) Play(f, {{E::Down, M, 100, 100}, {E::Move, M, 150, 140}});
    if (tool == 2) screenCentreArm(f.v, f.surface);
    fileNew(f.v, f.surface);
    EXPECT_EQ(f.v.pointer.mode, PointerMode::Idle);
    // Moves after New would draw a crosshair again if a tool were still armed.
    Play(f, {{E::Move, 0, 120, 110}, {E::Move, 0, 130, 115}});
    // A crosshair line is drawn in colour 0 from a window edge, so such a figure starting at x1 =
    // 0 or y1 = 0 is one left behind.
    for (const Call& c : ShownFigures(f.surface))
      EXPECT_FALSE(c.colour == 0 && (c.x1 == 0 || c.y1 == 0)) << "a crosshair line is left";
  }
}

class ScreenCentre : public ::testing::TestWithParam<int> {};

TEST_P(ScreenCentre, EitherButtonPlacesTheOrigin) {
  PointerFixture f;
  screenCentreArm(f.v, f.surface);
  EXPECT_EQ(f.ui.statusCaption, " Pick New Screen Centre");
  Play(f, {{E::Move, 0, 30, 40}});
  EXPECT_EQ(f.ui.mouseBox, "X-85.0000\nY55.0000") << "the readout runs while armed";
  // The press puts the drawing origin at pixel (30, 40), keeps the scale and saves the old origin
  // 200 for Last. No popup opens, even for the right button.
  Play(f, {{E::Down, GetParam(), 30, 40}});
  EXPECT_EQ(f.v.view.cur().originX, 30);
  EXPECT_EQ(f.v.view.cur().originY, 40);
  EXPECT_EQ(f.v.view.cur().scale, 2);
  EXPECT_EQ(f.v.view.cur().lastOriginX, 200);
  EXPECT_EQ(f.v.pointer.mode, PointerMode::Idle);
  EXPECT_EQ(f.ui.statusCaption, "");
  EXPECT_TRUE(f.ui.popups.empty());
}

INSTANTIATE_TEST_SUITE_P(Buttons, ScreenCentre, ::testing::Values(kLeftButton, kRightButton));

TEST(Pan, MovesTheOriginByTheDragAndRedraws) {
  PointerFixture f;
  f.v.options.LivePan = false;  // the marker and the line
  // The move first centres the marker on (100, 100).
  Play(f, {{E::Move, 0, 100, 100}, {E::Down, M, 100, 100}});
  EXPECT_EQ(f.v.pointer.mode, PointerMode::Panning);
  // The marker: circles of the gravity field and a third of it, a cross, in colour 19.
  const auto shown = ShownFigures(f.surface);
  ASSERT_EQ(shown.size(), 4u);
  // The cross arms span 93..108 across and 92..107 up and down around (100, 100).
  EXPECT_TRUE(ShowsLine(f.surface, 93, 100, 108, 100));
  EXPECT_TRUE(ShowsLine(f.surface, 100, 107, 100, 92));
  for (const Call& c : shown) EXPECT_EQ(c.colour, 19);
  // The drag line follows the pointer, and the line to (110, 95) is erased.
  Play(f, {{E::Move, M, 110, 95}, {E::Move, M, 130, 90}});
  EXPECT_TRUE(ShowsLine(f.surface, 100, 100, 130, 90));
  EXPECT_FALSE(ShowsLine(f.surface, 100, 100, 110, 95));
  f.surface.calls.clear();
  // The release moves the origin by the drag of (+30, -10): 200 + 30 = 230 and 150 - 10 = 140.
  Play(f, {{E::Up, M, 130, 90}});
  EXPECT_EQ(f.v.view.cur().originX, 230);
  EXPECT_EQ(f.v.view.cur().originY, 140);
  EXPECT_EQ(f.v.pointer.mode, PointerMode::Idle);
  EXPECT_FALSE(f.surface.Of(Call::Op::Clear).empty()) << "the redraw clears marker and line";
  EXPECT_EQ(f.v.view.cur().lastOriginX, 0) << "a pan is no view for Last";
  // The drawing moved under the pointer: the readout names the point now under it.
  EXPECT_EQ(f.ui.mouseBox, "X-50.0000\nY25.0000");
}

// A live pan draws no figure; the window shows the picture moved by the drag, and the release
// ends in the same view as the pan with marker and line.
TEST(Pan, ALivePanDrawsNothingAndEndsInTheSameView) {
  // Both fixtures get the same drag, one with marker and line and one live, which is the fixture
  // default.
  PointerFixture marker, live;
  marker.v.options.LivePan = false;
  for (PointerFixture* f : {&marker, &live})
    Play(*f, {{E::Move, 0, 100, 100},
              {E::Down, M, 100, 100},
              {E::Move, M, 110, 95},
              {E::Move, M, 130, 90}});
  EXPECT_TRUE(live.v.pointer.PanLive);
  EXPECT_TRUE(ShownFigures(live.surface).empty());
  // CrossX and CrossY track the pointer from PanStartX and PanStartY, giving the drag (30, -10).
  EXPECT_EQ(live.v.pointer.CrossX - live.v.pointer.PanStartX, 30);
  EXPECT_EQ(live.v.pointer.CrossY - live.v.pointer.PanStartY, -10);
  EXPECT_FALSE(ShownFigures(marker.surface).empty());
  for (PointerFixture* f : {&marker, &live}) Play(*f, {{E::Up, M, 130, 90}});
  EXPECT_EQ(live.v.view.cur().originX, marker.v.view.cur().originX);
  EXPECT_EQ(live.v.view.cur().originY, marker.v.view.cur().originY);
  EXPECT_FALSE(live.v.pointer.PanLive);
  EXPECT_EQ(live.v.pointer.mode, PointerMode::Idle);
  EXPECT_EQ(live.ui.mouseBox, marker.ui.mouseBox);
}

// A fraction of a notch zooms at once, by 1.2 to the power of the notches.
TEST(Wheel, ADeltaZoomsByItsShareOfANotch) {
  // A delta of 120 is one notch and the factor is 1.2 to the power delta / 120. So 60 gives the
  // square root of 1.2, -240 gives 1 / 1.44 and 15 gives 1.2 to the power 0.125.
  struct Case {
    int delta;
    double factor;
  };
  for (const Case c : {Case{120, 1.2}, Case{60, std::sqrt(1.2)}, Case{-120, 1 / 1.2},
                       Case{-240, 1 / 1.44}, Case{15, std::pow(1.2, 0.125)}}) {
    PointerFixture f;
    Play(f, {{E::Move, 0, 100, 100}});
    // The pointer at (100, 100) reads (-50, 25), and the zoom keeps that point under it.
    drawWindowWheelDelta(f.v, f.surface, 0, c.delta, 100, 100);
    EXPECT_NEAR(f.v.view.cur().scale, 2 * c.factor, 1e-5) << c.delta;
    // The point under the pointer stays there.
    EXPECT_EQ(f.ui.mouseBox, "X-50.0000\nY25.0000") << c.delta;
  }
  PointerFixture f;
  // A zero delta leaves the scale at 2.
  drawWindowWheelDelta(f.v, f.surface, 0, 0, 100, 100);
  EXPECT_EQ(f.v.view.cur().scale, 2);
}

// After a wheel zoom the readout names the point under the pointer at the new scale.
TEST(Wheel, ZoomsAboutThePointerAndRefreshesTheReadout) {
  PointerFixture f;
  Play(f, {{E::Move, 0, 100, 100}});
  f.ui.mouseBox.clear();
  // This form takes a count of notches and scales by 1.412 for one notch, not by the 1.2 of the
  // delta form.
  drawWindowWheel(f.v, f.surface, 0, 1, 100, 100);
  EXPECT_EQ(f.v.view.cur().scale, 2 * 1.412f);
  EXPECT_EQ(f.ui.mouseBox, "X-50.0000\nY25.0000");
}

TEST(Pan, APressDuringARedrawIsIgnored) {
  PointerFixture f;
  // During a redraw the middle press starts no pan, so the release moves nothing.
  const EventGate::Turn inARedraw(f.v.gate, WorkKind::Redraw);
  Play(f, {{E::Down, M, 100, 100}, {E::Move, M, 150, 150}, {E::Up, M, 150, 150}});
  EXPECT_EQ(f.v.pointer.mode, PointerMode::Idle);
  EXPECT_EQ(f.v.view.cur().originX, 200) << "the origin does not move mid-drawing";
}

TEST(Pan, AMiddlePressFirstAbandonsAnArmedZoomWindow) {
  PointerFixture f;
  f.v.options.LivePan = false;
  f.Arm(100, 100);
  // A band from (100, 100) to (150, 150), then a middle press: the band goes, the prompt comes
  // back, and a pan starts at (150, 150).
  Play(f, {{E::Down, L, 100, 100}, {E::Move, L, 150, 150}, {E::Down, M, 150, 150}});
  EXPECT_EQ(f.v.pointer.mode, PointerMode::Panning);
  EXPECT_EQ(f.ui.statusCaption, " before");
  EXPECT_EQ(ShownFigures(f.surface).size(), 4u) << "only the pan marker is left";
  for (const Call& c : ShownFigures(f.surface)) EXPECT_EQ(c.colour, 19);
  // A drag of 10 pixels to the right: origin 200 + 10 = 210 with the scale unchanged.
  Play(f, {{E::Up, M, 160, 150}});
  EXPECT_EQ(f.v.view.cur().originX, 210);
  EXPECT_EQ(f.v.view.cur().scale, 2);
}

TEST(Pan, AMiddlePressDisarmsScreenCentreWithoutMovingTheOrigin) {
  PointerFixture f;
  screenCentreArm(f.v, f.surface);
  // The middle press disarms Screen Centre and clears its prompt without moving the origin.
  Play(f, {{E::Down, M, 50, 50}});
  EXPECT_EQ(f.v.view.cur().originX, 200);
  EXPECT_EQ(f.ui.statusCaption, "");
  EXPECT_EQ(f.v.status.StatusText, "");
  // The left press that follows is not taken as a centre.
  Play(f, {{E::Up, M, 50, 50}, {E::Down, L, 10, 10}});
  EXPECT_EQ(f.v.view.cur().originX, 200) << "the next click is no centre";
}

// For each case: whether NoEscMenu is on, how many popups the right press opens, and the pick step
// left after it.
struct RightClickCase {
  const char* name;
  bool noEscMenu;
  size_t popups;
  int16_t pickStepAfter;
};

class RightClick : public ::testing::TestWithParam<RightClickCase> {};

TEST_P(RightClick, OpensThePopupOrCancels) {
  const RightClickCase& c = GetParam();
  PointerFixture f;
  f.v.options.NoEscMenu = c.noEscMenu;
  // A pick step of 1 lets the test see whether the right press cancels the pick.
  f.v.picking.step = 1;
  Play(f, {{E::Down, R, 30, 40}});
  EXPECT_EQ(f.ui.popups.size(), c.popups);
  if (c.popups > 0) {
    EXPECT_EQ(f.ui.popups[0], std::make_pair(30, 40));
  }
  EXPECT_EQ(f.v.picking.step, c.pickStepAfter);
}

// Without NoEscMenu the right press opens the popup at the pointer and keeps the pick. With it,
// the press opens nothing and the step drops to 0.
INSTANTIATE_TEST_SUITE_P(Cases, RightClick,
                         ::testing::Values(RightClickCase{"Popup", false, 1, 1},
                                           RightClickCase{"NoEscMenu", true, 0, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Idle, ALeftClickWithNoCommandDoesNothing) {
  PointerFixture f;
  f.surface.calls.clear();
  // With no command armed, a left click draws nothing at all.
  Play(f, {{E::Down, L, 30, 40}, {E::Up, L, 30, 40}});
  EXPECT_TRUE(f.surface.calls.empty());
  EXPECT_EQ(f.v.pointer.mode, PointerMode::Idle);
}

// Each case gives the view angles and a drawing point on the plane z = 0.
struct ReadoutCase {
  const char* name;
  double angleX, angleY;  // degrees
  double x, y, z;         // a drawing point
};

class Readout : public ::testing::TestWithParam<ReadoutCase> {};

TEST_P(Readout, CarriesThePointerBackOntoThePlane) {
  const ReadoutCase& c = GetParam();
  PointerFixture f;
  f.v.view.angleX = PBDEGTORAD(c.angleX);
  f.v.view.angleY = PBDEGTORAD(c.angleY);
  // The raw screen point is unrounded, so carrying it back onto the plane must return x and y to
  // within 1e-9.
  const ScreenPoint p = worldToScreenRaw(f.v.view, c.x, c.y, c.z);
  Play(f, {{E::Move, 0, p.x, p.y}});
  EXPECT_NEAR(f.v.pointer.PointerPlaneX, c.x, 1e-9);
  EXPECT_NEAR(f.v.pointer.PointerPlaneY, c.y, 1e-9);
}

// Plan view, an isometric turn of (315, 60), and a turn about one axis only of (30, 0).
INSTANTIATE_TEST_SUITE_P(Views, Readout,
                         ::testing::Values(ReadoutCase{"Plan", 0, 0, 12.5, -7.25, 0},
                                           ReadoutCase{"Iso", 315, 60, 12.5, -7.25, 0},
                                           ReadoutCase{"Turned", 30, 0, -40, 22, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Readout, ShowsTheFormattedPlanePosition) {
  PointerFixture f;
  // (201, 149) is one pixel right of and one above the origin, which is 0.5 units each way at
  // scale 2.
  Play(f, {{E::Move, 0, 201, 149}});
  EXPECT_EQ(f.ui.mouseBox, "X0.5000\nY0.5000");
  // At scale 0.001 with the origin at (0, 0), pixel x 123.456789 is over a hundred thousand units,
  // and a value that large is shown with one decimal.
  f.SetView(0.001f, 0, 0);
  Play(f, {{E::Move, 0, 123.456789, 0}});
  EXPECT_EQ(f.ui.mouseBox, "X123456.7\nY0.0000");
}

TEST(Readout, AScaleOfZeroIsTakenAsAThousandth) {
  PointerFixture f;
  // A scale of 0 is taken as 0.001, so pixel x 1 from origin 0 reads 1 / 0.001 = 1000 units.
  f.SetView(0, 0, 0);
  Play(f, {{E::Move, 0, 1, 0}});
  EXPECT_FLOAT_EQ(f.v.view.cur().scale, 0.001f);
  EXPECT_NEAR(f.v.pointer.PointerWorldX, 1000, 1e-3);
}

}  // namespace
}  // namespace plenmar::test
