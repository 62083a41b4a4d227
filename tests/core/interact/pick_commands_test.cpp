// Analyse and Distance as armed from the menu, the clicks they take, and the cancel command.
#include "interact/pick_commands.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/file_commands.h"
#include "interact/cancel_command.h"
#include "interact/zoom_window_tool.h"
#include "pointer_test_support.h"
#include "view/redraw.h"
#include "view/zoom.h"

namespace plenmar::test {
namespace {

using E = MouseEvent;

// Two lines in a 400 x 300 window at scale 2, origin in the middle: drawing (x, y) is the
// pixel (200 + 2x, 150 - 2y).
struct PickFixture : DrawingFixture {
  PickFixture() : DrawingFixture(400, 300) {
    // Line a runs from (-50, -30) to (50, 30) in colour 12. With slope 0.6, the point (-45, -27)
    // lies on it, and (-49, -29) is about 1.4 units from its first end.
    a = Add(kLine, {0, -50, -30, 0, 50, 30, 0}, 12);
    // Line b runs along y = 10 from x = 10 to 40 in colour 9, so (11, 10) and (39, 10) each sit
    // one unit inside an end.
    b = Add(kLine, {0, 10, 10, 0, 40, 10, 0}, 9);
    // Scale 2 with the drawing origin at the window's centre pixel (200, 150).
    SetView(2, 200, 150);
    v.paths.InstallDirectory = dir.path() + "/";
  }
  void Click(double x, double y) {
    // Applies the fixture's mapping, with y flipped because pixel rows grow downwards: (-45, -27)
    // becomes pixel (110, 204).
    const double px = 200 + 2 * x, py = 150 - 2 * y;
    // The move comes before the press so the pointer position the press picks at is the clicked
    // one.
    Play(*this, {{E::Move, 0, px, py}, {E::Down, kLeftButton, px, py}});
  }
  // Highlights an element as a pick would: drawn once in the not-xor pen.
  void Highlight(int32_t& slot, int32_t element) {
    slot = element;
    // Drawing the same figure twice in the not-xor pen gives the old pixels back. A later draw of
    // this element in this pen therefore removes the highlight, which the arming and cancel tests
    // depend on.
    surface.SetDrawMode(kNotXorPen);
    LoadElement(v.storeContext(), element);
    drawHighlighted(v, surface);
  }
  ScratchDir dir;
  int32_t a = 0, b = 0;
};

TEST(PickCommands, AnalyseReportsEachClickUntilCancelled) {
  PickFixture f;
  // Analyse arms at step 1 and stays there: every click reports and then waits for the next.
  armAnalyse(f.v.pickContext(), f.surface);
  EXPECT_EQ(f.ui.statusCaption, " Pick Element to Analyse");
  EXPECT_EQ(f.v.picking.command, PickCommand::Analyse);
  EXPECT_EQ(f.v.picking.step, 1);
  // (-45, -27) is on line a, so this report names a's colour 12.
  f.Click(-45, -27);
  EXPECT_EQ(f.ui.report.caption, "Analyse");
  EXPECT_EQ(f.ui.report.lines.front(), "Analyse");
  EXPECT_EQ(f.v.report.ReportLine1, "Analyse [Line] Element:1  Colour:12  ");
  // The prompt is saved without the leading space that the status caption carries.
  EXPECT_EQ(f.v.picking.SavedPrompt, "Pick Element to Analyse");
  f.Click(39, 10);
  EXPECT_EQ(f.v.report.ReportLine1, "Analyse [Line] Element:2  Colour:9  ");
  // Unlike Distance, Analyse never moves past step 1.
  EXPECT_EQ(f.v.picking.step, 1);
  cancelCommand(f.v, f.surface);
  // Cleared so the check below can tell whether the click after the cancel made a report.
  f.v.report.ReportLine1.clear();
  f.Click(-45, -27);
  EXPECT_EQ(f.v.report.ReportLine1, "") << "no pick after the cancel";
  EXPECT_EQ(f.v.picking.command, PickCommand::None);
  EXPECT_EQ(f.ui.statusCaption, " ");
}

TEST(PickCommands, DistanceMeasuresAChain) {
  PickFixture f;
  armDistance(f.v.pickContext(), f.surface);
  EXPECT_EQ(f.ui.statusCaption, " Pick First position");
  // This click is within the 4-unit aperture of a's first end (-50, -30), so that end is snapped
  // and a stays highlighted for the next step.
  f.Click(-49, -29);
  EXPECT_EQ(f.v.picking.step, 2);
  EXPECT_EQ(f.ui.statusCaption, " Pick Second position");
  EXPECT_EQ(f.v.draw.HighlightA, f.a);
  // Snaps b's first end (10, 10): XLen = 10 - (-50) = 60 and YLen = 10 - (-30) = 40.
  f.Click(11, 10);
  EXPECT_EQ(f.ui.report.caption, "Distance");
  EXPECT_EQ(f.v.report.ReportLine3, "  XLen:60.0   YLen:40.0");
  EXPECT_EQ(f.ui.statusCaption, " Pick Next position");
  // The chain goes on from (10, 10) to b's second end (40, 10), giving 30 and 0.
  f.Click(39, 10);
  EXPECT_EQ(f.v.report.ReportLine3, "  XLen:30.0   YLen:0.0") << "from the last position on";
}

TEST(PickCommands, ArmingTakesTheHighlightsAwayAndClosesTheReport) {
  PickFixture f;
  // Highlighted first, so arming must draw it a second time to take it away.
  f.Highlight(f.v.draw.HighlightA, f.a);
  f.v.report.AnalyseWindowShown = true;
  f.ui.reportShown = true;
  armDistance(f.v.pickContext(), f.surface);
  EXPECT_EQ(f.v.draw.HighlightA, 0);
  EXPECT_FALSE(f.ui.reportShown);
  EXPECT_EQ(f.v.picking.command, PickCommand::Distance);
  EXPECT_TRUE(ShownFigures(f.surface).empty()) << "the highlight is drawn away, not left";
}

TEST(PickCommands, TheCustomPointerTakesTheAnalysisPictureUntilTheFileMenuOpens) {
  PickFixture f;
  // With the custom pointer chosen, Analyse puts its own picture on the drawing and keeps the
  // custom one for the report window.
  f.v.options.DrawingPointer = kCustomPointer;
  armAnalyse(f.v.pickContext(), f.surface);
  EXPECT_EQ(f.ui.drawingPointer, kAnalysisPointer);
  EXPECT_EQ(f.ui.reportPointer, kCustomPointer);
  EXPECT_TRUE(f.v.picking.AnalyseIconInUse);
  // Opening the File menu gives the custom pointer back but leaves the command armed.
  fileMenuOpened(f.v);
  EXPECT_EQ(f.ui.drawingPointer, kCustomPointer);
  EXPECT_FALSE(f.v.picking.AnalyseIconInUse);
  EXPECT_EQ(f.v.picking.command, PickCommand::Analyse) << "the command stays armed";
}

TEST(Cancel, EndsTheCommandRemovesHighlightsAndStopsLoops) {
  PickFixture f;
  armDistance(f.v.pickContext(), f.surface);
  // Leaves Distance at step 2 with a highlighted; b is highlighted as well, so the cancel has to
  // remove both.
  f.Click(-49, -29);
  f.Highlight(f.v.draw.HighlightB, f.b);
  // Each of these is set away from its resting value so the checks below can show the cancel
  // resetting it.
  f.v.progress.visible = true;
  f.v.print.DialogAnswer = kAnswerYes;
  f.ui.reportPointer = kCustomPointer;
  cancelCommand(f.v, f.surface);
  EXPECT_EQ(f.v.picking.step, 0);
  EXPECT_EQ(f.v.draw.HighlightA, 0);
  EXPECT_EQ(f.v.draw.HighlightB, 0);
  // Only the pick's marker is left; the highlighted lines are drawn away.
  for (const Call& c : ShownFigures(f.surface)) EXPECT_LT(std::abs(c.x2 - c.x1), 20);
  // The abort flag is how the cancel stops a running loop; the progress display is hidden along
  // with it.
  EXPECT_TRUE(f.v.store.AbortFlag);
  EXPECT_FALSE(f.ui.progress.visible);
  EXPECT_EQ(f.v.print.DialogAnswer, 0);
  EXPECT_EQ(f.ui.reportPointer, 0);
  EXPECT_GT(f.ui.focusRequests, 0);
}

TEST(Cancel, KeepsAnArmedZoomWindow) {
  PickFixture f;
  // Zoom Window armed with its two crosshair lines drawn; the cancel must leave both in place.
  zoomWindowArm(f.v, f.surface);
  cancelCommand(f.v, f.surface);
  EXPECT_EQ(f.v.pointer.mode, PointerMode::WindowArmed);
  EXPECT_EQ(ShownFigures(f.surface).size(), 2u) << "the crosshair is still shown";
}

// An Escape waiting when the report shows runs in the report's event turn: the command it
// cancelled must stay cancelled, whichever command reported.
TEST(Cancel, AnEscapeInTheReportsEventTurnStaysDone) {
  struct Case {
    const char* what;
    void (*arm)(PickContext, Surface&);
    int clicksBefore;
  };
  // Distance needs its first position picked before the click at (11, 10) shows a report; Analyse
  // reports on that click at once.
  const Case cases[] = {{"Analyse", &armAnalyse, 0}, {"Distance", &armDistance, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    PickFixture f;
    c.arm(f.v.pickContext(), f.surface);
    if (c.clicksBefore > 0) f.Click(-49, -29);
    // Runs while the report is being shown, as an Escape waiting there would. It unhooks itself
    // first so the cancel runs only once.
    f.ui.onProcessEvents = [&f] {
      f.ui.onProcessEvents = nullptr;
      cancelCommand(f.v, f.surface);
    };
    // (11, 10) is near b's first end, so both commands report on this click.
    f.Click(11, 10);
    EXPECT_TRUE(f.ui.reportShown) << "the report was shown";
    EXPECT_EQ(f.v.picking.command, PickCommand::None);
    EXPECT_EQ(f.v.picking.step, 0);
    EXPECT_EQ(f.ui.statusCaption, " ") << "no prompt for a command that is gone";
    // Cleared so that any report from the next click would show.
    f.v.report.ReportLine2.clear();
    f.Click(39, 10);
    EXPECT_EQ(f.v.report.ReportLine2, "") << "later clicks pick nothing";
  }
}

TEST(Highlights, ARedrawSkipsHighlightsPastTheStore) {
  PickFixture f;
  // Only two elements are stored, so 999 names none. The redraw has to skip it instead of drawing
  // a highlight.
  f.v.draw.HighlightA = 999;
  // Cleared so only the redraw's own calls are checked.
  f.surface.calls.clear();
  redrawAll(f.v, f.surface);
  // No line may be drawn in the highlight pen's colour.
  for (const Call& c : f.surface.Of(Call::Op::Line))
    EXPECT_NE(c.colour, PenCodeColour(f.v.colours, kPenHighlight, 0));
}

TEST(Highlights, AReplacingOpenForgetsThem) {
  PickFixture f;
  // The file holds one line, so after the open the element number in HighlightA would name a
  // different record.
  WriteFile(f.dir.path("next.geo"), "LINE,0,0,0,5,5,0\r\n");
  f.Highlight(f.v.draw.HighlightA, f.b);
  // PendingOpenPath is taken without a dialog, and the queued Yes answers any question the open
  // asks.
  f.v.files.OpenWithoutDialog = true;
  f.v.files.PendingOpenPath = f.dir.path("next.geo");
  f.ui.answers.push_back(kAnswerYes);
  fileOpen(f.v, f.surface);
  EXPECT_EQ(f.v.draw.HighlightA, 0) << "the record now holds another element";
}

}  // namespace
}  // namespace plenmar::test
