// Tests of the drawing's summary and the thumbnail's picture.
#include "view/drawing_summary.h"

#include <gtest/gtest.h>

#include "drawing_fixture.h"
#include "view/thumbnail_view.h"

namespace plenmar {
namespace {

// An empty drawing counts 0 elements. With one line and one point, the counts are 2 elements, 1
// line, 1 point and 3 endpoints. The layer names, the active layer, the current window's scale and
// origin, both angles and the status text are copied into the summary.
TEST(DrawingSummary, CountsWithoutThePlaceholdersAndTellsTheView) {
  test::DrawingFixture f;
  EXPECT_EQ(summariseDrawing(f.v).elements, 0);
  f.Add(kLine, {0, 0, 0, 0, 10, 0, 0});
  f.Add(kPoint, {0, 5, 5, 0, 0, 0, 0});
  f.v.store.LineCount = 1;
  f.v.store.PointCount = 1;
  f.v.layers.LayerName[2] = "Holes";
  f.v.layers.ActiveLayer = 2;
  f.SetView(4, 10, 20);
  f.v.view.angleX = 0.5;
  f.v.status.StatusText = "Ready";
  const DrawingSummary s = summariseDrawing(f.v);
  EXPECT_EQ(s.elements, 2);
  EXPECT_EQ(s.lines, 1);
  EXPECT_EQ(s.points, 1);
  EXPECT_EQ(s.endpoints, 3);
  EXPECT_EQ(s.layers.LayerName[2], "Holes");
  EXPECT_EQ(s.layers.ActiveLayer, 2);
  EXPECT_EQ(s.view.scale, 4);
  EXPECT_EQ(s.view.originX, 10);
  EXPECT_EQ(s.view.originY, 20);
  EXPECT_EQ(s.angleX, 0.5);
  EXPECT_EQ(s.angleY, 0);
  EXPECT_EQ(s.status, "Ready");
}

// With nothing to fit, fitThumbnail returns false and leaves the axes visible and the scale at 3.
TEST(ThumbnailView, AnEmptyDrawingIsNotFitted) {
  test::DrawingFixture f;
  f.v.draw.AxesVisible = true;
  f.SetView(3, 1, 2);
  EXPECT_FALSE(fitThumbnail(f.v, f.surface));
  EXPECT_TRUE(f.v.draw.AxesVisible);
  EXPECT_EQ(f.v.view.cur().scale, 3);
}

// useThumbnailBackground sets a white background. Fitting the line to (1000, 500) returns true,
// hides the axes and brings the scale below 1.
TEST(ThumbnailView, TheDrawingIsFittedOnWhiteWithoutTheAxes) {
  test::DrawingFixture f;
  useThumbnailBackground(f.v);
  EXPECT_EQ(f.v.colours.background(), Rgb(255, 255, 255));
  f.Add(kLine, {0, 0, 0, 0, 1000, 500, 0});
  f.v.draw.AxesVisible = true;
  f.SetView(3, 1, 2);
  EXPECT_TRUE(fitThumbnail(f.v, f.surface));
  EXPECT_FALSE(f.v.draw.AxesVisible);
  EXPECT_LT(f.v.view.cur().scale, 1) << "the line fits the 800-pixel window";
}

}  // namespace
}  // namespace plenmar
