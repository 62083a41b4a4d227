// Analyse and Distance as armed from the menu, the clicks they take, and the cancel command.
#include "interact/pick_commands.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "interact/cancel_command.h"
#include "model/file_commands.h"
#include "pointer_test_support.h"
#include "view/redraw.h"
#include "view/zoom.h"

namespace plenmar::test {
namespace {

using E = MouseEvent;

struct PickFixture : DrawingFixture {
  PickFixture() : DrawingFixture(400, 300) {
    a = Add(kLine, {0, -50, -30, 0, 50, 30, 0});
    b = Add(kLine, {0, 10, 10, 0, 40, 10, 0});
    SetView(2, 200, 150);
    v.hooks.analysePick = [this] { steps.push_back("analyse"); };
    v.hooks.firstDistancePick = [this] {
      steps.push_back("first");
      v.pointer.PickStep = 2;
    };
    v.hooks.nextDistancePick = [this] { steps.push_back("next"); };
    v.hooks.endAnalyseMode = [this] { steps.push_back("end"); };
  }
  // Highlights an element as a pick would: drawn once in the not-xor pen.
  void Highlight(int32_t& slot, int32_t element) {
    slot = element;
    surface.SetDrawMode(kNotXorPen);
    LoadElement(v.storeContext(), element);
    drawHighlighted(v, surface);
  }
  int32_t a = 0, b = 0;
  std::vector<std::string> steps;
};

TEST(PickCommands, AnalyseWaitsForClicksUntilCancelled) {
  PickFixture f;
  armAnalyse(f.v, f.surface);
  EXPECT_EQ(f.ui.statusCaption, " Pick Element to Analyse");
  EXPECT_EQ(f.v.pointer.PickCommand, kPickAnalyse);
  EXPECT_EQ(f.v.pointer.PickStep, 1);
  EXPECT_EQ(f.v.pointer.AnalyseCaption, "Analyse");
  Play(f, {{E::Down, kLeftButton, 10, 10}, {E::Down, kLeftButton, 20, 20}});
  EXPECT_EQ(f.steps, (std::vector<std::string>{"end", "analyse", "analyse"}));
  EXPECT_EQ(f.v.pointer.SavedPrompt, "Pick Element to Analyse");
  cancelCommand(f.v, f.surface);
  Play(f, {{E::Down, kLeftButton, 10, 10}});
  EXPECT_EQ(f.steps.size(), 3u) << "no pick after the cancel";
  EXPECT_EQ(f.v.pointer.PickCommand, kPickNone);
  EXPECT_EQ(f.ui.statusCaption, " ");
}

TEST(PickCommands, DistanceGoesFromTheFirstPickToTheNext) {
  PickFixture f;
  armDistance(f.v, f.surface);
  EXPECT_EQ(f.ui.statusCaption, " Pick First position");
  EXPECT_EQ(f.v.pointer.AnalyseCaption, "Distance");
  Play(f, {{E::Down, kLeftButton, 10, 10},
           {E::Down, kLeftButton, 20, 20},
           {E::Down, kLeftButton, 30, 30}});
  EXPECT_EQ(f.steps, (std::vector<std::string>{"end", "first", "next", "next"}));
}

TEST(PickCommands, ArmingWithoutItsStepsDoesNothing) {
  DrawingFixture f;
  EXPECT_FALSE(analyseAvailable(f.v));
  EXPECT_FALSE(distanceAvailable(f.v));
  armAnalyse(f.v, f.surface);
  armDistance(f.v, f.surface);
  EXPECT_EQ(f.v.pointer.PickStep, 0);
}

TEST(PickCommands, ArmingTakesTheHighlightsAway) {
  PickFixture f;
  f.Highlight(f.v.draw.HighlightA, f.a);
  armDistance(f.v, f.surface);
  EXPECT_EQ(f.v.draw.HighlightA, 0);
  EXPECT_TRUE(ShownFigures(f.surface).empty()) << "the highlight is drawn away, not left";
}

TEST(PickCommands, TheCustomPointerTakesTheAnalysisPictureUntilTheFileMenuOpens) {
  PickFixture f;
  f.v.options.DrawingPointer = kCustomPointer;
  armAnalyse(f.v, f.surface);
  EXPECT_EQ(f.ui.drawingPointer, kAnalysisPointer);
  EXPECT_TRUE(f.v.pointer.AnalyseIconInUse);
  fileMenuOpened(f.v);
  EXPECT_EQ(f.ui.drawingPointer, kCustomPointer);
  EXPECT_FALSE(f.v.pointer.AnalyseIconInUse);
  EXPECT_EQ(f.v.pointer.PickCommand, kPickAnalyse) << "the command stays armed";
}

TEST(Cancel, EndsTheCommandRemovesHighlightsAndStopsLoops) {
  PickFixture f;
  armDistance(f.v, f.surface);
  f.Highlight(f.v.draw.HighlightA, f.a);
  f.Highlight(f.v.draw.HighlightB, f.b);
  f.v.progress.visible = true;
  int arrows = 0;
  f.v.hooks.analyseArrow = [&] { ++arrows; };
  f.v.pointer.DialogAnswer = 6;
  cancelCommand(f.v, f.surface);
  EXPECT_EQ(f.v.pointer.PickStep, 0);
  EXPECT_EQ(f.v.draw.HighlightA, 0);
  EXPECT_EQ(f.v.draw.HighlightB, 0);
  EXPECT_TRUE(ShownFigures(f.surface).empty());
  EXPECT_TRUE(f.v.store.AbortFlag);
  EXPECT_FALSE(f.ui.progress.visible);
  EXPECT_EQ(f.v.pointer.DialogAnswer, 0);
  EXPECT_EQ(arrows, 1);
  EXPECT_GT(f.ui.focusRequests, 0);
}

TEST(Cancel, KeepsAnArmedZoomWindow) {
  PickFixture f;
  zoomWindowArm(f.v, f.surface);
  cancelCommand(f.v, f.surface);
  EXPECT_EQ(f.v.pointer.PointerMode, kWindowArmed);
  EXPECT_EQ(ShownFigures(f.surface).size(), 2u) << "the crosshair is still shown";
}

TEST(Highlights, ARedrawSkipsHighlightsPastTheStore) {
  PickFixture f;
  f.v.draw.HighlightA = 999;
  f.surface.calls.clear();
  redrawAll(f.v, f.surface);
  for (const Call& c : f.surface.Of(Call::Op::Line))
    EXPECT_NE(c.colour, PenCodeColour(f.v.colours, kPenHighlight, 0));
}

TEST(Highlights, AReplacingOpenForgetsThem) {
  PickFixture f;
  ScratchDir dir;
  WriteFile(dir.path("next.geo"), "LINE,0,0,0,5,5,0\r\n");
  f.Highlight(f.v.draw.HighlightA, f.b);
  f.v.files.OpenWithoutDialog = true;
  f.v.files.PendingOpenPath = dir.path("next.geo");
  f.ui.answers.push_back(kAnswerYes);
  fileOpen(f.v, f.surface);
  EXPECT_EQ(f.v.draw.HighlightA, 0) << "the record now holds another element";
}

}  // namespace
}  // namespace plenmar::test
