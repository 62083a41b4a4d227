// Tests of dimension layouts, texts, the value format, the font cache and the line helpers.
#include "view/annotations.h"

#include <gtest/gtest.h>

#include "drawing_fixture.h"
#include "view/fonts.h"
#include "view/redraw.h"

namespace plenmar {
namespace {

using test::Call;
using test::DrawingFixture;

// 400 x 300 pixels with the world origin in the middle; the recorder's "R" is 10 x 6 pixels.
struct DimFixture : DrawingFixture {
  // SetView places world (0, 0) at pixel (200, 150), with y growing upwards, so a world point (x,
  // y) falls on pixel (200 + scale x, 150 - scale y). At the default scale of 10, y = 3 lies on
  // pixel row 120.
  explicit DimFixture(float scale = 10) : DrawingFixture(400, 300) { SetView(scale, 200, 150); }

  // Indices 1..2 and 3..4 hold the two measured points, and 5..6 the text point. The pen goes
  // through penAfter, which drawDimension may rewrite (1004 comes back as 4).
  void Draw(int16_t kind, std::array<double, 7> c, int pen = 1) {
    v.cur = CurrentElement{};
    v.cur.CurKind = kind;
    v.cur.CurCoord = c;
    penAfter = pen;
    drawDimension(v, surface, v.cur.CurCoord, penAfter);
  }
  // Holds the pen value after drawDimension returns; tests read it to check the pen rewrite.
  int penAfter = 0;
};

TEST(LinearDimension, HorizontalIsCentredOnItsLine) {
  DimFixture f;
  f.Draw(kDimension, {0, 0, 0, 10, 0, 5, 3});
  // A dimension that was placed sets DimensionPlaced to 1; a refused one leaves it 0.
  EXPECT_EQ(f.v.draw.DimensionPlaced, 1);
  const auto texts = f.surface.Of(Call::Op::Text);
  ASSERT_EQ(texts.size(), 1u);
  EXPECT_EQ(texts[0].text, " 10 ");
  // Anchor (251, 120); the 24 x 10 text centred on it.
  EXPECT_EQ(std::tie(texts[0].x1, texts[0].y1), std::make_tuple(239, 115));
  EXPECT_EQ(texts[0].font.escapement, 0);
  const auto lines = f.surface.Of(Call::Op::Line);
  // Two extension lines (e is 0 at this zoom: from the points to y = 3), two dimension line
  // pieces beside the text, four arrowhead strokes.
  ASSERT_EQ(lines.size(), 8u);
  EXPECT_EQ(std::tie(lines[0].x1, lines[0].y1, lines[0].x2, lines[0].y2),
            std::make_tuple(200, 150, 200, 120));
  // The left piece of the dimension line runs from 202, 2 px right of the tip at 200, to the
  // text's left edge at 239. The right piece starts at the text's right edge, 263 (239 + 24), and
  // ends at 299, one pixel before the tip at 300.
  EXPECT_EQ(std::tie(lines[2].x1, lines[2].x2, lines[2].y1), std::make_tuple(202, 239, 120));
  EXPECT_EQ(std::tie(lines[3].x1, lines[3].x2), std::make_tuple(263, 299));
  EXPECT_EQ(std::tie(lines[4].x1, lines[4].y1, lines[4].x2, lines[4].y2),
            std::make_tuple(202, 120, 207, 121))
      << "arrowheads point outwards";
  // The middle of the measured points 0 and 10 is 5.
  EXPECT_EQ(f.v.cur.CurCoord[5], 5) << "the text point moves to the middle";
}

// An escapement of 900 is 90 degrees in tenths. The dimension line sits at x = 3, which is pixel
// column 230.
TEST(LinearDimension, VerticalIsWrittenUpwards) {
  DimFixture f;
  f.Draw(kDimension, {0, 0, 0, 0, 10, 3, 5});
  const auto texts = f.surface.Of(Call::Op::Text);
  ASSERT_EQ(texts.size(), 1u);
  EXPECT_EQ(texts[0].text, " 10 ");
  EXPECT_EQ(texts[0].font.escapement, 900);
  EXPECT_EQ(std::tie(texts[0].x1, texts[0].y1), std::make_tuple(225, 112));
}

// At scale 1 the measured 10 units span only 10 pixels. The text loses its padding spaces and
// moves off the line, and the test takes the fourth line from the end as a stroke of the left
// arrowhead.
TEST(LinearDimension, ShortOnesTurnTheirArrowsAndPutTheTextBeyond) {
  DimFixture f(1);
  f.Draw(kDimension, {0, 0, 0, 10, 0, 5, 3});
  const auto texts = f.surface.Of(Call::Op::Text);
  ASSERT_EQ(texts.size(), 1u);
  EXPECT_EQ(texts[0].text, "10") << "without its spaces";
  EXPECT_EQ(std::tie(texts[0].x1, texts[0].y1), std::make_tuple(218, 136));
  const auto lines = f.surface.Of(Call::Op::Line);
  ASSERT_GE(lines.size(), 4u);
  const Call& arrow = lines[lines.size() - 4];
  EXPECT_LT(arrow.x2, arrow.x1) << "the left arrow now points inwards from outside";
}

// In the first case the text point (5, 5) lies between the diagonal's ends (0, 0) and (10, 10); in
// the second, (20, 20) lies beyond them on the same diagonal. Both are refused: no lines are
// drawn, DimensionPlaced stays 0, and the status text and the status caption (with one leading
// space) carry the prompt.
TEST(LinearDimension, ATextPointInsideOrBesideIsRefused) {
  for (std::array<double, 7> c : {std::array<double, 7>{0, 0, 0, 10, 10, 5, 5},
                                  std::array<double, 7>{0, 0, 0, 10, 10, 20, 20}}) {
    DimFixture f;
    f.Draw(kDimension, c);
    EXPECT_EQ(f.v.draw.DimensionPlaced, 0);
    EXPECT_TRUE(f.surface.Of(Call::Op::Line).empty());
    EXPECT_EQ(f.v.status.StatusText, "Please re-try, position not valid!");
    EXPECT_EQ(f.ui.statusCaption, " Please re-try, position not valid!");
  }
  DimFixture quiet;
  // While this Redraw work item of the gate is alive, the same refused position sets no status
  // prompt.
  const EventGate::Work redraw(quiet.v.gate, WorkKind::Redraw);
  quiet.Draw(kDimension, {0, 0, 0, 10, 10, 5, 5});
  EXPECT_EQ(quiet.v.status.StatusText, "") << "no prompt during a redraw";
}

// Pen 1004 comes back as 4, and the leader is drawn in QBColor(4). The text is "R" followed by the
// radius, which is coordinate 4 (value 5).
TEST(LeaderDimension, RadiusLeaderShowsRAndDropsThe1000) {
  DimFixture f;
  f.Draw(kDimension, {0, 0, 0, 0, 5, 10, 10}, 1004);
  EXPECT_EQ(f.penAfter, 4);
  EXPECT_EQ(f.v.draw.DimensionPlaced, 1);
  EXPECT_EQ(f.surface.Texts(), std::vector<std::string>{"R5"});
  const auto lines = f.surface.Of(Call::Op::Line);
  ASSERT_EQ(lines.size(), 3u) << "the leader and two arrowhead strokes";
  // The leader starts on the circle at 45 degrees: (5 cos 45, 5 sin 45) * 10 px.
  EXPECT_EQ(std::tie(lines[0].x1, lines[0].y1), std::make_tuple(235, 115));
  EXPECT_EQ(lines[0].colour, QBColor(4));
}

// The text point (4, 6) lies on pixel column 200 + 40 = 240. The first leader line runs from y = 0
// (pixel 150) up to y = 6 (pixel 150 - 60 = 90), and the text is "L" followed by coordinate 4
// (value 7.5).
TEST(LeaderDimension, LineLeaderStartsAtTheFootOnTheReferenceLine) {
  DimFixture f;
  f.Draw(kDimension6, {0, 0, 0, 0, 7.5, 4, 6}, 1001);
  EXPECT_EQ(f.surface.Texts(), std::vector<std::string>{"L7.5"});
  const auto lines = f.surface.Of(Call::Op::Line);
  ASSERT_FALSE(lines.empty());
  EXPECT_EQ(std::tie(lines[0].x1, lines[0].y1, lines[0].x2, lines[0].y2),
            std::make_tuple(240, 150, 240, 90));
}

// At scale 1 the radius of 100 gives an arc about 100 px across, long enough to be split around
// the text. The radius-5 arc below gets no arc pieces.
TEST(AngularDimension, LeavesAGapForItsTextWhenTheArcIsLongEnough) {
  DimFixture f(1);
  f.Draw(kDimension, {0, 0, 0, 0, 90, 100, kAngularMarker});
  EXPECT_EQ(f.surface.Texts(), std::vector<std::string>{" A90\xB0 "}) << "one place fewer";
  EXPECT_GT(f.surface.Of(Call::Op::Line).size(), 4u) << "arrowheads and the two arc pieces";
}

// A dimension whose text lands beyond the reach of an int (far outside the view at a large
// scale) draws no text, on a large screen as on a printed page, rather than one at a position
// the conversion made up (under the sanitizers, such a conversion fails the test by itself).
TEST(Dimensions, ATextBeyondTheReachOfAnIntIsNotDrawn) {
  // Each case pairs a dimension kind with a text position of 3e7 units. At scale 1e4 that is 3e11
  // pixels, far beyond an int's 2147483647.
  struct Case {
    const char* what;
    std::array<double, 7> c;
    int pen;
  };
  const Case cases[] = {
      {"angular", {3e7, 3e7, 0, 0, 90, 100, kAngularMarker}, 1},
      {"radius leader", {0, 0, 0, 0, 5, 3e7, 3e7}, 1004},
  };
  // Each kind is tried both on screen and printed, with BigScreen on in both.
  for (const bool printing : {false, true}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(c.what) + (printing ? " printed" : " on a large screen"));
      DimFixture f(1e4);
      f.v.view.BigScreen = true;
      f.v.view.printing = printing;
      f.surface.printer = printing;
      f.Draw(kDimension, c.c, c.pen);
      EXPECT_TRUE(f.surface.Texts().empty());
    }
  }
}

// Exactly four lines, the strokes of the two arrowheads, and one text are expected; no arc pieces.
TEST(AngularDimension, ATooShortArcGetsOnlyArrowsAndText) {
  DimFixture f(1);
  f.Draw(kDimension, {0, 0, 0, 0, 90, 5, kAngularMarker});
  EXPECT_EQ(f.surface.Texts().size(), 1u);
  EXPECT_EQ(f.surface.Of(Call::Op::Line).size(), 4u);
}

// With angleY nonzero nothing at all is recorded, and a preset DimensionPlaced of 0 is left
// untouched.
TEST(Dimensions, AreNotDrawnRotatedOrTooFarZoomedIn) {
  DimFixture rotated;
  rotated.v.view.angleY = 1;
  rotated.v.draw.DimensionPlaced = 0;
  rotated.Draw(kDimension, {0, 0, 0, 10, 0, 5, 3});
  EXPECT_TRUE(rotated.surface.calls.empty());
  EXPECT_EQ(rotated.v.draw.DimensionPlaced, 0) << "kept as it was";

  // At scale 3000 with picking.step set to 2, no line is drawn, and the status text adds the zoom
  // hint after the refusal.
  DimFixture zoomed(3000);
  zoomed.v.picking.step = 2;
  zoomed.Draw(kDimension, {0, 0, 0, 10, 0, 5, 3});
  EXPECT_TRUE(zoomed.surface.Of(Call::Op::Line).empty());
  EXPECT_EQ(zoomed.v.status.StatusText,
            "Please re-try, position not valid! - Scale out of range: Try Zoom Half");
}

// The caller's kNotXorPen mode is back after drawing, while each line of the dimension itself was
// drawn with kCopyPen.
TEST(Dimensions, LeaveTheCallersRasterMode) {
  DimFixture f;
  f.surface.SetDrawMode(kNotXorPen);
  f.Draw(kDimension, {0, 0, 0, 10, 0, 5, 3});
  EXPECT_EQ(f.surface.GetDrawMode(), kNotXorPen);
  for (const Call& c : f.surface.Of(Call::Op::Line)) EXPECT_EQ(c.mode, kCopyPen);
}

// places is the count of decimals, value the number, and text the expected result of
// formatDimValue.
struct FormatCase {
  int places;
  double value;
  const char* text;
};

class FormatDimValue : public ::testing::TestWithParam<FormatCase> {};

TEST_P(FormatDimValue, TidiesTheNumber) {
  EXPECT_EQ(formatDimValue(GetParam().places, GetParam().value), GetParam().text);
}

// The value is rounded to the given places, and trailing zeros, a bare point and a leading zero
// are dropped: 0.25 gives ".25". 0.0005 with 3 places rounds up to ".001", while 0.0001 and 0
// round to nothing and give "". 2.5 with 0 places gives "3". 1234567.5 keeps every digit.
INSTANTIATE_TEST_SUITE_P(
    Cases, FormatDimValue,
    ::testing::Values(FormatCase{3, 12.5, "12.5"}, FormatCase{3, 10, "10"},
                      FormatCase{3, 0.25, ".25"}, FormatCase{3, 1.23456, "1.235"},
                      FormatCase{3, 3.10, "3.1"}, FormatCase{3, 0, ""}, FormatCase{2, 90, "90"},
                      FormatCase{3, 0.0005, ".001"}, FormatCase{0, 2.5, "3"},
                      FormatCase{3, 1234567.5, "1234567.5"}, FormatCase{3, 0.0001, ""}));

// The horizontal line y = 0 and the vertical line x = 5 meet at (5, 0). The line y = 3 is parallel
// to y = 0, so intersectLines returns false.
TEST(LineHelpers, IntersectOrReportParallel) {
  const LineCoefficients h = lineCoefficients(0, 0, 10, 0);
  const LineCoefficients v = lineCoefficients(5, -5, 5, 5);
  double x = 0, y = 0;
  ASSERT_TRUE(intersectLines(h, v, 0.0002, x, y));
  EXPECT_NEAR(x, 5, 1e-12);
  EXPECT_NEAR(y, 0, 1e-12);
  EXPECT_FALSE(intersectLines(h, lineCoefficients(0, 3, 7, 3), 0.0002, x, y));
}

// Without scaling, a request of 10 gives height -10 and width 4 at any zoom. With ScaleDimensions
// on, the height grows with the scale: scale 4 gives 32 px and scale 40 gives 320 px, which is 8
// px per scale unit for this request. Scale 60 would need 480 px, past 400, so the font stays at
// 320.
TEST(DimensionFont, IsMadeAnewOnlyWhenTheRequestChanges) {
  FontState fonts;
  ViewState view;
  view.window[0].scale = 1;
  dimensionFont(fonts, view, 10, 0);
  EXPECT_EQ(fonts.DimFont.height, -10);
  EXPECT_EQ(fonts.DimFont.width, 4);
  view.window[0].scale = 4;
  dimensionFont(fonts, view, 10, 0);
  EXPECT_EQ(fonts.DimFont.height, -10) << "pixel heights ignore the zoom";

  fonts.ScaleDimensions = true;
  dimensionFont(fonts, view, 10, 0);
  EXPECT_EQ(fonts.DimFont.height, -32);
  view.window[0].scale = 40;
  dimensionFont(fonts, view, 10, 0);
  EXPECT_EQ(fonts.DimFont.height, -320);
  view.window[0].scale = 60;
  dimensionFont(fonts, view, 10, 0);
  EXPECT_EQ(fonts.DimFont.height, -320) << "past 400 pixels the font in use stays";
}

// World (10, 10) at scale 1 is pixel (210, 140). The recorded y of 130 is 140 less the 10 px
// dimension height, which is used because the text height is 0. x = 205 maps to pixel 405, past
// the 400-pixel width.
TEST(DrawText, UsesTheDimensionHeightForHeightZeroAndSkipsFarTexts) {
  DrawingFixture f(400, 300);
  f.SetView(1, 200, 150);
  f.v.cur.CurCoord[3] = 0;
  drawText(f.v, f.surface, 10, 10, f.v.cur.CurCoord[3], "A", 3);
  const auto texts = f.surface.Of(Call::Op::Text);
  ASSERT_EQ(texts.size(), 1u);
  EXPECT_EQ(texts[0].font.height, -10);
  EXPECT_EQ(std::tie(texts[0].x1, texts[0].y1), std::make_tuple(210, 130));
  EXPECT_EQ(texts[0].colour, 3);
  f.surface.calls.clear();
  drawText(f.v, f.surface, 205, 10, f.v.cur.CurCoord[3], "A", 3);
  EXPECT_TRUE(f.surface.Of(Call::Op::Text).empty()) << "5 pixels past the right edge";
}

// A redraw zeroes the font record so that a new font is made, but at an unchanged scale the
// font cache keeps the one it has: placing by the record put every text a cell lower.
TEST(DrawText, ARedrawAtTheSameScaleDoesNotMoveATextTest) {
  // The text sits at (10, 10) with height 8, so its point falls on pixel row 140, and both redraws
  // must record the text at 140 - 8.
  DrawingFixture f(400, 300);
  f.SetView(1, 200, 150);
  f.Add(kText, {0, 10, 10, 8, 0, 0, 0}, 0, 0, 0, 0, "A");
  redrawAll(f.v, f.surface);
  const auto first = f.surface.Of(Call::Op::Text);
  f.surface.calls.clear();
  redrawAll(f.v, f.surface);
  const auto second = f.surface.Of(Call::Op::Text);
  ASSERT_EQ(first.size(), 1u);
  ASSERT_EQ(second.size(), 1u);
  EXPECT_EQ(std::tie(second[0].x1, second[0].y1), std::tie(first[0].x1, first[0].y1));
  EXPECT_EQ(first[0].y1, 140 - 8) << "the point is the text's lower left corner";
}

}  // namespace
}  // namespace plenmar
