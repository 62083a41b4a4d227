// Tests of line clipping, arc chords and point crosses against a recording surface.
#include "view/primitives.h"

#include <gtest/gtest.h>

#include <cmath>

#include "drawing_fixture.h"

namespace plenmar {
namespace {

using test::Call;
using test::DrawingFixture;

// 400 x 300 pixels, scale 1, world origin at the top-left so that pixel = (x, -y).
struct LineFixture : DrawingFixture {
  LineFixture() : DrawingFixture(400, 300) { SetView(1, 0, 0); }
  void Draw(double x1, double y1, double x2, double y2) {
    Colour c = 12;
    drawLine(v, surface, lineStyleOf(v.draw, v.cur.CurExtra), x1, -y1, x2, -y2, 0, 0, c);
  }
};

TEST(DrawLine, InsideIsDrawnWithItsEndPixel) {
  LineFixture f;
  f.Draw(10, 20, 30, 40);
  ASSERT_EQ(f.surface.calls.size(), 2u);
  EXPECT_EQ(f.surface.calls[0].op, Call::Op::Line);
  EXPECT_EQ(std::tie(f.surface.calls[0].x1, f.surface.calls[0].y1, f.surface.calls[0].x2,
                     f.surface.calls[0].y2),
            std::make_tuple(10, 20, 30, 40));
  EXPECT_EQ(f.surface.calls[1].op, Call::Op::PSet);
  EXPECT_EQ(f.surface.calls[1].x1, 30);
  EXPECT_EQ(f.surface.calls[1].colour, 12);
}

TEST(DrawLine, EntirelyLeftDrawsNothing) {
  LineFixture f;
  f.Draw(-500, 100, -200, 120);
  EXPECT_TRUE(f.surface.calls.empty());
}

TEST(DrawLine, FarLeftToFarRightRunsBetweenTheCircleEdges) {
  LineFixture f;  // circumscribed circle: centre (200, 150), radius 250
  f.Draw(-1e6, 150, 1e6, 150);
  const auto lines = f.surface.Of(Call::Op::Line);
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0].x1, -50);
  EXPECT_EQ(lines[0].x2, 450);
  EXPECT_EQ(lines[0].y1, 150);
  EXPECT_EQ(lines[0].y2, 150);
}

TEST(DrawLine, OneEndInsideKeepsItAndCutsTheOther) {
  LineFixture f;
  f.Draw(100, 150, 1e6, 150);
  auto lines = f.surface.Of(Call::Op::Line);
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(std::tie(lines[0].x1, lines[0].x2), std::make_tuple(100, 450));
  f.surface.calls.clear();
  f.Draw(-1e6, 150, 100, 150);
  lines = f.surface.Of(Call::Op::Line);
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(std::tie(lines[0].x1, lines[0].x2), std::make_tuple(-50, 100));
}

TEST(DrawLine, ACornerCrossingKeepsOnlyThePartInsideTheCircle) {
  LineFixture f;
  // Both ends beyond the circle's bounding square, the line cutting the circle near the
  // top-left corner of the window.
  f.Draw(-80, 400, 400, -130);
  const auto lines = f.surface.Of(Call::Op::Line);
  ASSERT_EQ(lines.size(), 1u);
  for (auto [x, y] : {std::pair{lines[0].x1, lines[0].y1}, {lines[0].x2, lines[0].y2}}) {
    EXPECT_NEAR(std::hypot(x - 200.0, y - 150.0), 250, 1.5) << x << "," << y;
    // On the original line through (-80, 400) and (400, -130).
    EXPECT_NEAR((x + 80.0) * -530.0 - (y - 400.0) * 480.0, 0, 800);
  }
}

// An end in a corner of the circle's bounding square lies outside the circle: the line must
// still be clipped to the circle at both crossings, in either direction. Taking such an end
// as inside kept the piece beyond the circle and lost everything the window shows.
TEST(DrawLine, AnEndInTheSquaresCornerButOutsideTheCircleIsClippedToo) {
  for (bool reversed : {false, true}) {
    LineFixture f;
    // (-40, -40) is inside the square (-50..450 by -100..400) but 286 px from the centre.
    if (reversed) {
      f.Draw(1e6, 1e6 * 0.6875 - 40 + 27.5, -40, -40);
    } else {
      f.Draw(-40, -40, 1e6, 1e6 * 0.6875 - 40 + 27.5);
    }
    const auto lines = f.surface.Of(Call::Op::Line);
    ASSERT_EQ(lines.size(), 1u) << reversed;
    for (auto [x, y] : {std::pair{lines[0].x1, lines[0].y1}, {lines[0].x2, lines[0].y2}})
      EXPECT_NEAR(std::hypot(x - 200.0, y - 150.0), 250, 1.5) << reversed << " " << x << "," << y;
  }
}

TEST(DrawLine, AMissOfTheCircleDrawsNothing) {
  LineFixture f;
  f.Draw(-60, 10, 10, -120);  // passes about 295 px from the centre
  EXPECT_TRUE(f.surface.calls.empty());
}

TEST(DrawLine, EndDotsSitOnTheClippedEnds) {
  LineFixture f;
  f.v.draw.EndpointsVisible = true;
  f.Draw(-1e6, 150, 100, 150);
  const auto dots = f.surface.Of(Call::Op::PSet);
  ASSERT_EQ(dots.size(), 3u);
  EXPECT_EQ(dots[1].x1, -50);
  EXPECT_EQ(dots[1].width, 3);
  EXPECT_EQ(dots[2].x1, 100);
  EXPECT_EQ(f.surface.GetDrawWidth(), 1);
}

struct ArcFixture : DrawingFixture {
  ArcFixture() : DrawingFixture(800, 600) { SetView(1, 400, 300); }
  void Draw(double start, double end, double radius) {
    Colour c = 9;
    drawArc(v, surface, lineStyleOf(v.draw, v.cur.CurExtra), 0, 0, 0, start, end, radius, c);
  }
};

TEST(DrawArc, FullCircleOfRadius10PixelsHas16Chords) {
  ArcFixture f;
  f.Draw(0, 0, 10);
  const auto lines = f.surface.Of(Call::Op::Line);
  ASSERT_EQ(lines.size(), 16u);
  EXPECT_EQ(std::tie(lines.front().x1, lines.front().y1), std::make_tuple(410, 300));
  EXPECT_EQ(std::tie(lines.back().x2, lines.back().y2), std::make_tuple(410, 300));
  EXPECT_EQ(f.surface.Of(Call::Op::PSet).size(), 1u);
  for (size_t i = 1; i < lines.size(); ++i) {
    EXPECT_EQ(lines[i].x1, lines[i - 1].x2) << "chords join";
    EXPECT_EQ(lines[i].y1, lines[i - 1].y2);
  }
}

TEST(DrawArc, ChordCountFollowsTheAllowedDeviation) {
  EXPECT_EQ(arcChordCount(10, 2 * M_PI, 0.25, 1), 16);
  EXPECT_EQ(arcChordCount(0.1, 2 * M_PI, 0.25, 1), 1);
  EXPECT_EQ(arcChordCount(10, 2 * M_PI, 0.25, 0), 1) << "a zero scale counts as 0.001";
  // Larger radius in pixels, more chords: about span / (2 sqrt(2d/r)) + 1.
  EXPECT_NEAR(arcChordCount(1000, 2 * M_PI, 0.25, 1), 2 * M_PI / (2 * std::sqrt(0.5 / 1000)) + 1,
              2);
}

TEST(DrawArc, DottedArcsUseHalfTheChords) {
  ArcFixture f;
  f.v.cur.CurExtra = kStyleDotted;
  f.Draw(0, 0, 10);
  EXPECT_EQ(f.surface.Of(Call::Op::Line).size(), 8u);
}

TEST(DrawArc, ASmallCircleIsASingleDot) {
  ArcFixture f;
  f.Draw(0, 360, 0.1);
  const auto lines = f.surface.Of(Call::Op::Line);
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(std::tie(lines[0].x1, lines[0].y1), std::tie(lines[0].x2, lines[0].y2));
  EXPECT_EQ(f.surface.Of(Call::Op::PSet).size(), 1u);
}

TEST(DrawArc, EqualAnglesGiveAFullCircleInTheRadiusDirection) {
  ArcFixture ccw;
  ccw.Draw(90, 90, 100);
  ArcFixture cw;
  cw.Draw(90, 90, -100);
  const auto a = ccw.surface.Of(Call::Op::Line);
  const auto b = cw.surface.Of(Call::Op::Line);
  ASSERT_FALSE(a.empty());
  ASSERT_EQ(a.size(), b.size());
  EXPECT_EQ(std::tie(a[0].x1, a[0].y1), std::make_tuple(400, 200)) << "starts at the top";
  EXPECT_LT(a[0].x2, 400) << "counter-clockwise goes left from the top";
  EXPECT_GT(b[0].x2, 400) << "clockwise goes right from the top";
  EXPECT_EQ(std::tie(a.back().x2, a.back().y2), std::make_tuple(400, 200));
}

// An arc of more than a turn covers the whole circle: the chords of the full circle from the
// angle it is drawn from (a clockwise arc's end), not only the part beyond the first turn.
TEST(DrawArc, PastAFullTurnIsTheWholeCircle) {
  struct Case {
    double start, end, radius, from;
  };
  for (const Case c : {Case{-90, 700, 10, -90}, Case{0, 400, 5, 0}, Case{30, -400, -20, -400}}) {
    ArcFixture past;
    past.Draw(c.start, c.end, c.radius);
    ArcFixture circle;
    circle.Draw(c.from, c.from, c.radius);
    const auto a = past.surface.Of(Call::Op::Line);
    const auto b = circle.surface.Of(Call::Op::Line);
    ASSERT_EQ(a.size(), b.size()) << c.start << ".." << c.end;
    for (size_t i = 0; i < a.size(); ++i) {
      EXPECT_EQ(std::tie(a[i].x1, a[i].y1, a[i].x2, a[i].y2),
                std::tie(b[i].x1, b[i].y1, b[i].x2, b[i].y2))
          << c.start << ".." << c.end << " chord " << i;
    }
  }
}

TEST(DrawArc, RadiusZeroDrawsNothing) {
  ArcFixture f;
  f.Draw(0, 90, 0);
  EXPECT_TRUE(f.surface.calls.empty());
}

TEST(DrawArc, ChordsFarOutsideAreLeftOut) {
  ArcFixture f;
  f.SetView(100, 400, 300);
  f.Draw(0, 0, 400);  // radius 40000 px round the window's centre
  EXPECT_TRUE(f.surface.Of(Call::Op::Line).empty());
}

TEST(PointMarker, IsACrossWithAHoleAndStopsJustOutsideTheWindow) {
  DrawingFixture f(400, 300);
  f.SetView(1, 0, 0);
  Colour c = 12;
  pointMarker(f.v, f.surface, 100, -50, 0, c);
  const auto& calls = f.surface.calls;
  ASSERT_EQ(calls.size(), 3u);
  EXPECT_EQ(std::tie(calls[0].x1, calls[0].y1, calls[0].x2, calls[0].y2),
            std::make_tuple(97, 50, 104, 50));
  EXPECT_EQ(std::tie(calls[1].x1, calls[1].y1, calls[1].x2, calls[1].y2),
            std::make_tuple(100, 53, 100, 46));
  EXPECT_EQ(calls[2].op, Call::Op::PSet);
  EXPECT_EQ(calls[2].colour, f.v.colours.background());

  f.surface.calls.clear();
  pointMarker(f.v, f.surface, 405, -50, 0, c);
  EXPECT_TRUE(f.surface.calls.empty()) << "5 pixels outside: no marker";
  pointMarker(f.v, f.surface, 403, -50, 0, c);
  EXPECT_EQ(f.surface.calls.size(), 3u) << "3 pixels outside: a marker the window clips";
}

TEST(MarkPoint, PenCodesMapToTheirColours) {
  DrawingFixture f(400, 300);
  f.SetView(1, 0, 0);
  const std::pair<int, Colour> cases[] = {
      {12, QBColor(12)}, {19, 0}, {17, 0}, {-1, QBColor(0) + 104}};
  for (auto [pen, colour] : cases) {
    f.surface.calls.clear();
    markPoint(f.v, f.surface, 100, -50, 0, pen);
    ASSERT_FALSE(f.surface.calls.empty());
    EXPECT_EQ(f.surface.calls[0].colour, colour) << pen;
  }
}

}  // namespace
}  // namespace plenmar
