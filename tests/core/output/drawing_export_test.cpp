// The export's walk: which elements, in which order, with which pens and in which view.
#include "output/drawing_export.h"

#include <gtest/gtest.h>

#include <cmath>

#include "drawing_fixture.h"
#include "output/export_view.h"
#include "recording_target.h"
#include "settings/options.h"
#include "view/draw_state.h"

namespace plenmar {
namespace {

using test::DrawingFixture;
using test::RecordingTarget;

struct WalkFixture : DrawingFixture {
  WalkCount Walk(RecordingTarget& t, int onlyLayer = -1) {
    ExportWalk walk;
    walk.view = AnnotationView(v);
    walk.onlyLayer = onlyLayer;
    return WalkDrawing(v, surface, walk, t);
  }
};

// Hidden layers are exported (their layer is switched off by the writer), negative kinds are
// not, and everything keeps its exact coordinates.
TEST(WalkDrawing, HiddenLayersInNegativeKindsOut) {
  WalkFixture f;
  f.Add(kLine, {0, 1.5, 2.25, 3, 4, 5, 6}, 2, 1);
  f.Add(kPoint, {0, 7, 8, 9, 0, 0, 0}, 3, 2);
  f.Add(kArc, {0, 0, 0, 0, 0, 0, 90});      // zero radius: stored with kind -2
  f.Add(kLine, {0, 1, 1, 0, 9.5e8, 1, 0});  // beyond 9e8: stored hidden
  f.v.layers.LayerVisible[2] = false;
  RecordingTarget t;
  const WalkCount count = f.Walk(t);
  ASSERT_EQ(t.Types(), (std::vector<std::string>{"Line", "Point"}));
  EXPECT_EQ(t.entities[0].v, (std::vector<double>{1.5, 2.25, 3, 4, 5, 6}));
  EXPECT_EQ(t.entities[0].layer, 1);
  EXPECT_EQ(t.entities[1].layer, 2);
  EXPECT_TRUE(count.completed);
  EXPECT_EQ(count.elements, 2);
  EXPECT_EQ(count.visible, 1) << "the point's layer is hidden";
}

// The redraw's pens: chain members in the chain colour after the plain elements, a white pen
// raised to cyan on the export's white, dotted and thick styles.
TEST(WalkDrawing, PensAndPassesAsTheRedraw) {
  WalkFixture f;
  f.Add(kLine, {0, 0, 0, 0, 1, 0, 0}, 4, 0, 200);  // a chain member: drawn second
  f.Add(kLine, {0, 0, 1, 0, 1, 1, 0}, 15, 0, 0, kStyleDotted);
  f.Add(kLine, {0, 0, 2, 0, 1, 2, 0}, 1, 0, 0, kStyleThick);
  RecordingTarget t;
  f.Walk(t);
  ASSERT_EQ(t.entities.size(), 3u);
  EXPECT_EQ(t.entities[0].pen.colour, Rgb(0, 192, 192));
  EXPECT_EQ(t.entities[0].pen.style, ExportLineStyle::Dotted);
  EXPECT_EQ(t.entities[1].pen.pixels, 3);
  EXPECT_EQ(t.entities[2].pen.colour, f.v.colours.code[kPenChain]);
  EXPECT_EQ(f.v.colours.background(), Options{}.BackgroundColour) << "background put back";
}

// An arc past a full turn stays one (the writers make it a circle); a band keeps its width.
TEST(WalkDrawing, ArcsPastATurnAndBands) {
  WalkFixture f;
  f.Add(kArc, {0, 1, 2, 0, 5, 30, 450});
  f.Add(kHand, {0, 0, 0, 3, 10, 0, 1.5});
  f.Add(kHand, {0, 0, 5, 0, 10, 5, -1.5});  // negative half-width: not drawn without outlines
  RecordingTarget t;
  f.Walk(t);
  ASSERT_EQ(t.Types(), (std::vector<std::string>{"Arc", "Band"}));
  EXPECT_EQ(t.entities[0].v, (std::vector<double>{1, 2, 0, 5, 30, 450}));
  EXPECT_EQ(t.entities[1].v, (std::vector<double>{0, 0, 10, 0, 3, 3}));
}

// A turned window still exports the plan view, so texts and dimensions are there; the
// drawing's view is as it was afterwards.
TEST(WalkDrawing, PlanViewWhateverTheAngles) {
  WalkFixture f;
  f.SetView(4, 400, 300);
  f.Add(kText, {0, 5, 6, 0, 0, 0, 0}, 1, 0, 0, 0, "NOTE");
  f.Add(kDimension, {0, 0, 0, 10, 0, 5, 3}, 2, 3);
  f.v.view.angleX = 5.497787;
  f.v.view.angleY = 1.047198;
  RecordingTarget t;
  f.Walk(t);
  ASSERT_GE(t.entities.size(), 4u);
  EXPECT_EQ(t.entities[0].type, "Text");
  EXPECT_EQ(t.entities[0].text.text, "NOTE");
  EXPECT_EQ(t.entities[0].v, (std::vector<double>{5, 6}));
  EXPECT_FALSE(t.entities[0].text.centred);
  // Height 0 is the dimension height, pixels at the window's scale.
  EXPECT_DOUBLE_EQ(t.entities[0].text.em, f.v.fonts.DimHeight / 4);
  EXPECT_EQ(t.entities[1].type, "Begin");
  EXPECT_EQ(t.entities[1].number, 2);
  EXPECT_EQ(t.entities[1].layer, 3);
  EXPECT_EQ(t.entities.back().type, "End");
  bool value = false;
  for (const auto& e : t.entities) value |= e.type == "Text" && e.text.text == " 10 ";
  EXPECT_TRUE(value) << "the dimension's value";
  EXPECT_DOUBLE_EQ(f.v.view.angleX, 5.497787);
}

// A dimension far out (coordinates near the 9e8 limit) is laid out as near the origin: its
// lines keep their place within a pixel instead of overflowing the surface's pixels.
TEST(WalkDrawing, FarDimensionsKeepTheirPlace) {
  WalkFixture f;
  f.SetView(2, 400, 300);
  const double x = 8.9e8;
  f.Add(kDimension, {0, x, 0, x + 10, 0, x + 5, 3}, 2);
  RecordingTarget t;
  f.Walk(t);
  int lines = 0;
  for (const auto& e : t.entities) {
    if (e.type != "Line") continue;
    ++lines;
    EXPECT_NEAR(e.v[0], x + 5, 10) << "a line of the dimension strayed";
    EXPECT_NEAR(e.v[1], 2, 8);
  }
  EXPECT_GE(lines, 6);
}

// The walk paints in a render state of its own: the window's view, pens, fonts, current
// element, status line and abort flag are as they were, without being put back.
TEST(WalkDrawing, LeavesTheWindowsRecordsAlone) {
  WalkFixture f;
  f.SetView(3, 100, 200);
  f.Add(kLine, {0, 0, 0, 0, 10, 10, 0}, 4);
  f.Add(kDimension, {0, 0, 0, 10, 0, 5, 3}, 2);
  f.Add(kDimension, {0, 0, 0, 10, 10, 20, 20}, 2);  // no layout: no status line either
  f.Add(kText, {0, 1, 1, 0, 0, 0, 0}, 1, 0, 0, 0, "note");
  f.v.cur = CurrentElement{};
  f.v.cur.CurKind = kPoint;
  f.v.draw.PenColour = 77;
  f.v.draw.EndpointsVisible = true;
  f.v.store.AbortFlag = true;
  f.v.status.StatusText = "kept";
  const ViewState view = f.v.view;
  const FontState fonts = f.v.fonts;
  const Colour background = f.v.colours.background();
  RecordingTarget t;
  EXPECT_TRUE(f.Walk(t).completed) << "a stale abort does not stop an export";
  EXPECT_FALSE(t.entities.empty());
  EXPECT_EQ(f.v.cur.CurKind, kPoint);
  EXPECT_EQ(f.v.draw.PenColour, 77);
  EXPECT_TRUE(f.v.draw.EndpointsVisible);
  EXPECT_TRUE(f.v.store.AbortFlag);
  EXPECT_EQ(f.v.status.StatusText, "kept");
  EXPECT_EQ(f.v.view.cur().scale, view.cur().scale);
  EXPECT_EQ(f.v.view.cur().originX, view.cur().originX);
  EXPECT_EQ(f.v.view.DrawingExtents.maxX, view.DrawingExtents.maxX);
  EXPECT_EQ(f.v.fonts.DimFontRecord.height, fonts.DimFontRecord.height);
  EXPECT_EQ(f.v.fonts.cache.valid, fonts.cache.valid);
  EXPECT_EQ(f.v.colours.background(), background);
}

TEST(WalkDrawing, OneLayerAtATimeAndTheTickStops) {
  WalkFixture f;
  for (int i = 0; i < 1200; ++i) f.Add(kLine, {0, 0, double(i), 0, 1, double(i), 0}, 1, i % 2);
  f.Add(kText, {0, 0, 0, 0, 0, 0, 0}, 1, 12, 0, 0, "high layer");
  RecordingTarget odd, high;
  f.Walk(odd, 1);
  f.Walk(high, 10);
  EXPECT_EQ(odd.entities.size(), 600u);
  ASSERT_EQ(high.Types(), std::vector<std::string>{"Text"});

  ExportWalk walk;
  walk.view = AnnotationView(f.v);
  int ticks = 0;
  walk.tick = [&](int32_t done, int32_t total) {
    EXPECT_LE(done, total);
    return ++ticks == 2;
  };
  RecordingTarget stopped;
  EXPECT_FALSE(WalkDrawing(f.v, f.surface, walk, stopped).completed);
  EXPECT_LT(stopped.entities.size(), 1201u);
}

}  // namespace
}  // namespace plenmar
