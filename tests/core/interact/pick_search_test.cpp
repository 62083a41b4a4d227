// The snap and element searches: what a click of Analyse or Distance picks.
#include "interact/pick_search.h"

#include <gtest/gtest.h>

#include "drawing_fixture.h"
#include "interact/pointer_events.h"
#include "platform/helper_maths.h"
#include "view/view_mapping.h"

namespace plenmar::test {
namespace {

// 400 x 300 pixels at scale 2 with the origin in the middle: the aperture is 8 pixels, 4 units.
struct PickSearchFixture : DrawingFixture {
  PickSearchFixture() : DrawingFixture(400, 300) { SetView(2, 200, 150); }
  // The pointer over the drawing point (x, y, z) as the window shows it.
  void PointAt(double x, double y, double z = 0) {
    const ScreenPoint p = worldToScreenRaw(v.view, x, y, z);
    updatePointerPosition(v, 0, p.x, p.y);
  }
  void Search(PickCommand command, double x, double y, double z = 0) {
    v.picking.command = command;
    PointAt(x, y, z);
    PickSearch(v, v.pick, surface);
  }
  int32_t Picked() const { return v.pick.PickedElement; }
};

TEST(PickSearch, AnalysePrefersAPointToACloserLine) {
  PickSearchFixture f;
  const int32_t line = f.Add(kLine, {0, -20, 0, 0, 20, 0, 0});
  const int32_t point = f.Add(kPoint, {0, 3, 2, 0, 0, 0, 0});
  f.Search(PickCommand::Analyse, 2.5, 0.2);
  EXPECT_EQ(f.Picked(), point);
  EXPECT_NE(f.Picked(), line);
  EXPECT_DOUBLE_EQ(f.v.pick.PickFirst.x, 3);
  EXPECT_EQ(f.v.cur.CurKind, kPoint) << "the picked element is loaded";
}

TEST(PickSearch, AnalyseNeverSnapsToEndsOrTheOrigin) {
  PickSearchFixture f;
  f.Add(kLine, {0, 1, 1, 0, 1, 40, 0});
  f.Search(PickCommand::Analyse, 0.5, 0.5);
  // Not the origin and not the end point: the element search finds the line itself.
  EXPECT_EQ(f.Picked(), 11);
  EXPECT_DOUBLE_EQ(f.v.pick.PickFirst.y, 1);
  EXPECT_DOUBLE_EQ(f.v.pick.PickSecond.y, 40);
}

TEST(PickSearch, DistanceNearTheOriginPicksIt) {
  PickSearchFixture f;
  f.Add(kLine, {0, 30, 30, 0, 40, 40, 0});
  f.Search(PickCommand::Distance, 1, -1);
  EXPECT_EQ(f.Picked(), f.v.store.ElementCount + 1);
  EXPECT_DOUBLE_EQ(f.v.pick.PickFirst.x, 0);
  EXPECT_FALSE(PickedARecord(f.v.store, f.v.pick));
}

TEST(PickSearch, DistanceSnapsToTheNearerEndPointOverTheOrigin) {
  PickSearchFixture f;
  f.Add(kLine, {0, 2, 1, 0, 20, 20, 5});
  f.Search(PickCommand::Distance, 1.5, 1);
  EXPECT_EQ(f.Picked(), 11);
  EXPECT_DOUBLE_EQ(f.v.pick.PickFirst.x, 2);
  EXPECT_DOUBLE_EQ(f.v.pick.PickSecond.x, 2) << "an end point is picked twice over";
}

TEST(PickSearch, AHiddenLayersEndPointFallsBackToTheVisibleElements) {
  PickSearchFixture f;
  f.v.layers.LayerVisible[3] = false;
  f.Add(kLine, {0, 10, 10, 0, 10, 40, 0}, 0, 3);
  const int32_t shown = f.Add(kLine, {0, 12, 0, 0, 12, 30, 0});
  f.Search(PickCommand::Distance, 10.5, 10.5);
  EXPECT_EQ(f.Picked(), shown);
}

TEST(PickSearch, AnArcPastAFullTurnIsFoundOnItsSecondLap) {
  PickSearchFixture f;
  f.Add(kArc, {0, 0, 0, 0, 20, 300, 420});
  const double a = PBDEGTORAD(30);
  f.Search(PickCommand::Analyse, 20 * std::cos(a), 20 * std::sin(a));
  EXPECT_EQ(f.Picked(), 11);
}

TEST(PickSearch, NearTheSecondEndOfALineThatEndComesFirst) {
  PickSearchFixture f;
  f.Add(kLine, {0, 0, 10, 1, 30, 10, 2});
  f.Search(PickCommand::Analyse, 27, 10.5);
  EXPECT_DOUBLE_EQ(f.v.pick.PickFirst.x, 30);
  EXPECT_DOUBLE_EQ(f.v.pick.PickFirst.z, 2);
  EXPECT_DOUBLE_EQ(f.v.pick.PickSecond.x, 0);
}

TEST(PickSearch, TiesGoToTheLaterElementButTheEarlierPoint) {
  PickSearchFixture f;
  f.Add(kLine, {0, -10, 1, 0, 10, 1, 0});
  const int32_t later = f.Add(kLine, {0, -10, -1, 0, 10, -1, 0});
  f.Search(PickCommand::Analyse, 0, 0);
  EXPECT_EQ(f.Picked(), later);

  PickSearchFixture g;
  const int32_t earlier = g.Add(kPoint, {0, 1, 0, 0, 0, 0, 0});
  g.Add(kPoint, {0, -1, 0, 0, 0, 0, 0});
  g.Search(PickCommand::Analyse, 0, 0);
  EXPECT_EQ(g.Picked(), earlier);
}

TEST(PickSearch, DimensionsHatchesAndBandArcsAreNeverPicked) {
  PickSearchFixture f;
  f.Add(kDimension, {0, -10, 0, 10, 0, 0, 5});
  f.Add(kHatch, {0, -10, 0, 0, 10, 0, 0});
  f.Add(kHandArc, {0, 0, 0, 1, 10, 0, 360});
  f.Search(PickCommand::Analyse, 0, 0);
  EXPECT_EQ(f.Picked(), -1);
}

TEST(PickSearch, NothingNearGivesThePointerOnThePlane) {
  PickSearchFixture f;
  f.Add(kLine, {0, 50, 50, 0, 60, 60, 0});
  f.Search(PickCommand::Distance, 20, -30);
  EXPECT_EQ(f.Picked(), -1);
  EXPECT_DOUBLE_EQ(f.v.pick.PickFirst.x, 20);
  EXPECT_DOUBLE_EQ(f.v.pick.PickFirst.y, -30);
  EXPECT_DOUBLE_EQ(f.v.pick.PickFirst.z, 0);
}

TEST(PickSearch, ATextIsPickedInsideItsBoxInPlanViewOnly) {
  PickSearchFixture f;
  f.Add(kText, {0, 10, 10, 4, 0, 0, 0}, 0, 0, 0, 0, "ABC");
  f.Search(PickCommand::Analyse, 11, 11);
  EXPECT_EQ(f.Picked(), 11);
  EXPECT_EQ(f.v.cur.CurKind, kText);
  // Turned, texts are not drawn, so they cannot be clicked.
  f.v.view.angleX = PBDEGTORAD(315);
  f.v.view.angleY = PBDEGTORAD(60);
  f.Search(PickCommand::Analyse, 11, 11);
  EXPECT_EQ(f.Picked(), -1);
}

TEST(PickSearch, InATurnedViewARaisedEndPointSnapsAtItsPlanPosition) {
  PickSearchFixture f;
  f.v.view.angleX = PBDEGTORAD(315);
  f.v.view.angleY = PBDEGTORAD(60);
  f.Add(kLine, {0, 10, 10, 7, 30, 10, 7});
  // The pointer over the plan position (10, 10, 0), not over the drawn end at z = 7.
  f.Search(PickCommand::Distance, 10.5, 10, 0);
  EXPECT_EQ(f.Picked(), 11);
  EXPECT_DOUBLE_EQ(f.v.pick.PickFirst.z, 7);
}

// In a turned view the snap point of a raised line lies between its ends as stored (the share
// along it measured between the carried ends), as the element search has it.
TEST(PickSearch, InATurnedViewARaisedLinesSnapPointLiesBetweenItsStoredEnds) {
  PickSearchFixture f;
  f.v.view.angleX = PBDEGTORAD(315);
  f.v.view.angleY = PBDEGTORAD(60);
  f.Add(kLine, {0, -20, 0, 10, 20, 0, 10});
  f.Search(PickCommand::Analyse, 5, 0, 10);  // over the drawn line, a quarter from its end
  ASSERT_EQ(f.Picked(), 11);
  EXPECT_NEAR(f.v.pointer.PointerWorldY, 0, 1e-9) << "on the stored line y = 0";
  EXPECT_NEAR(f.v.pointer.PointerWorldX, 5, 1e-4);  // the ends are rounded to 5 places
}

// A band line's second end is taken as stored in a turned view: only a line's is carried.
TEST(PickSearch, InATurnedViewABandLinesSecondEndIsNotCarried) {
  PickSearchFixture f;
  f.v.view.angleX = PBDEGTORAD(315);
  f.v.view.angleY = PBDEGTORAD(60);
  f.Add(kHand, {0, 0, 0, 20, 40, 0, 1.5});
  // Near the second end of the band from the carried first end to the stored second end;
  // carried too, that end would lie far outside the aperture.
  double x1 = 0, y1 = 0;
  {
    PickSearchFixture g;
    g.v.view = f.v.view;
    g.PointAt(0, 0, 20);
    x1 = g.v.pointer.PointerPlaneX;
    y1 = g.v.pointer.PointerPlaneY;
  }
  const double mx = x1 + 0.95 * (40 - x1), my = y1 + 0.95 * (0 - y1);
  f.v.picking.command = PickCommand::Analyse;
  f.PointAt(mx, my, 0);
  PickSearch(f.v, f.v.pick, f.surface);
  EXPECT_EQ(f.Picked(), 11);
}

TEST(PickSearch, EdgeOnViewsPickWhatIsDrawn) {
  // Seen from the side (ZX), the drawing's plane is a line: the pointer cannot be carried back
  // onto it, so a pick compares what the window shows.
  PickSearchFixture f;
  f.v.view.angleX = PBDEGTORAD(0);
  f.v.view.angleY = PBDEGTORAD(90);
  const int32_t low = f.Add(kLine, {0, -20, 5, 0, 20, 5, 0});
  const int32_t high = f.Add(kLine, {0, -20, 5, 30, 20, 5, 30});
  f.Search(PickCommand::Analyse, 0, 5, 30);
  EXPECT_EQ(f.Picked(), high);
  f.Search(PickCommand::Analyse, 0, 5, 0);
  EXPECT_EQ(f.Picked(), low);
  const int32_t arc = f.Add(kArc, {0, 50, 0, 10, 8, 0, 180});
  f.Search(PickCommand::Analyse, 50, 8, 10);
  EXPECT_EQ(f.Picked(), arc);
}

TEST(PickSearch, ABandLinesSecondEndStandsAtItsHeight) {
  PickSearchFixture f;
  f.Add(kHand, {0, 0, 10, 3, 20, 10, 1.5});
  f.Search(PickCommand::Distance, 19.5, 10);
  EXPECT_EQ(f.Picked(), 11);
  EXPECT_DOUBLE_EQ(f.v.pick.PickFirst.z, 3) << "slot 6 is the half-width, not a height";
}

TEST(PickSearch, TheApertureFollowsTheScaleOfTheMoment) {
  PickSearchFixture f;
  f.Add(kLine, {0, -20, 0, 0, 20, 0, 0});
  // A zoom that left the stored aperture behind: 8 pixels at scale 20 are 0.4 units.
  f.v.view.cur().scale = 20;
  f.v.view.cur().gravityWorld = 100;
  f.Search(PickCommand::Analyse, 0, 1);
  EXPECT_EQ(f.Picked(), -1);
  f.Search(PickCommand::Analyse, 0, 0.3);
  EXPECT_EQ(f.Picked(), 11);
}

}  // namespace
}  // namespace plenmar::test
