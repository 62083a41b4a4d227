// Tests of the redraw passes, pen colours, element kinds and the axes.
#include "view/redraw.h"

#include <gtest/gtest.h>

#include "drawing_fixture.h"
#include "platform/helper_maths.h"
#include "view/annotations.h"

namespace plenmar {
namespace {

using test::Call;
using test::DrawingFixture;

// Every redraw test here starts from a 400 by 300 surface at scale 1 with the origin in its
// centre, so a world point (x, y) lands on pixel (200 + x, 150 - y).
struct RedrawFixture : DrawingFixture {
  RedrawFixture() : DrawingFixture(400, 300) {
    SetView(1, 200, 150);
    // With the axes off, every Line call comes from an element, so counting Line calls counts
    // element lines.
    v.draw.AxesVisible = false;
  }
  // The colours of the Line calls, in order.
  std::vector<Colour> LineColours() const {
    std::vector<Colour> out;
    for (const Call& c : surface.Of(Call::Op::Line)) out.push_back(c.colour);
    return out;
  }
};

// A redraw of one pen-4 line must clear once to the grey background, draw the line in its own pen,
// free the gate, put the pointer back and end with a Refresh.
TEST(Redraw, ClearsToTheBackgroundAndRestoresTheState) {
  RedrawFixture f;
  // The first argument after the kind is the pen. Other tests show that the next two are the layer
  // and the tag.
  f.Add(kLine, {0, 0, 0, 0, 10, 10, 0}, 4);
  redrawAll(f.v, f.surface);
  ASSERT_FALSE(f.surface.calls.empty());
  const auto clears = f.surface.Of(Call::Op::Clear);
  ASSERT_EQ(clears.size(), 1u);
  EXPECT_EQ(clears[0].colour, Rgb(192, 192, 192));
  EXPECT_EQ(f.LineColours(), std::vector<Colour>{QBColor(4)});
  // The gate is left holding no Redraw turn; otherwise later commands that wait on a redraw would
  // be refused.
  EXPECT_FALSE(f.v.gate.Doing(WorkKind::Redraw));
  EXPECT_EQ(f.ui.drawingPointer, 2) << "the cross hair is back";
  // Refresh must be the very last call, so nothing is drawn after the picture is shown.
  EXPECT_EQ(f.surface.calls.back().op, Call::Op::Refresh);
}

// The dimension is added first, yet its text must still come after the lines of every plain
// element.
TEST(Redraw, AnnotationsComeAfterEveryLineWhateverTheirRecord) {
  RedrawFixture f;
  f.Add(kDimension, {0, 0, 0, 50, 0, 25, 20}, 1);  // record 11
  f.Add(kLine, {0, -40, -40, 0, 40, -40, 0}, 2);
  f.Add(kPoint, {0, 30, 30, 0, 0, 0, 0}, 3);
  redrawAll(f.v, f.surface);
  const auto& calls = f.surface.calls;
  // lastPlain starts at 0 and firstText past the end, so a redraw that writes no text fails the
  // ASSERT below instead of passing the ordering check.
  size_t lastPlain = 0, firstText = calls.size();
  for (size_t i = 0; i < calls.size(); ++i) {
    // Only pens 2 and 3 count as plain, so the dimension's own pen-1 lines do not count as the
    // last plain line.
    if (calls[i].op == Call::Op::Line &&
        (calls[i].colour == QBColor(2) || calls[i].colour == QBColor(3)))
      lastPlain = i;
    if (calls[i].op == Call::Op::Text) firstText = std::min(firstText, i);
  }
  ASSERT_LT(firstText, calls.size()) << "the dimension wrote its text";
  EXPECT_LT(lastPlain, firstText);
  // The dimension text is its length with a space padded on each side.
  EXPECT_EQ(f.surface.Texts(), std::vector<std::string>{" 50 "});
}

// Four elements give four lines. Only the untagged line keeps pen 4 and the hatch keeps its pen 5.
// The two tagged lines take the group and chain pens and are expected after the others.
TEST(Redraw, ChainMembersFollowInTheChainAndGroupColours) {
  RedrawFixture f;
  f.Add(kLine, {0, 0, 0, 0, 10, 0, 0}, 4, 0, -3);    // chain 3: group colour
  f.Add(kLine, {0, 0, 5, 0, 10, 5, 0}, 4, 0, 0);     // plain
  f.Add(kLine, {0, 0, 9, 0, 10, 9, 0}, 4, 0, 500);   // a tag outside the chain range
  f.Add(kHatch, {0, 0, 20, 0, 10, 20, 0}, 5, 0, 7);  // hatch group 7: its own pen
  redrawAll(f.v, f.surface);
  EXPECT_EQ(f.LineColours(),
            (std::vector<Colour>{QBColor(4), QBColor(5), f.v.colours.code[kPenGroup],
                                 f.v.colours.code[kPenChain]}));
}

// A pen equal to the background is raised to another colour. The first case is white on white; the
// second is a chain-pen line drawn on a chain-coloured background.
TEST(Redraw, APenThatMatchesTheBackgroundIsRaised) {
  RedrawFixture f;
  f.v.colours.code[kPenBackground] = Rgb(255, 255, 255);
  f.Add(kLine, {0, 0, 0, 0, 10, 0, 0}, 15);
  redrawAll(f.v, f.surface);
  EXPECT_EQ(f.LineColours(), std::vector<Colour>{Rgb(0, 192, 192)}) << "white on white is cyan";

  RedrawFixture g;
  g.v.colours.code[kPenBackground] = g.v.colours.code[kPenChain];
  g.Add(kLine, {0, 0, 0, 0, 10, 0, 0}, 4, 0, 200);
  redrawAll(g.v, g.surface);
  // When the chain pen is hidden by the background, the tag-200 line moves on to the group pen.
  EXPECT_EQ(g.LineColours(), std::vector<Colour>{g.v.colours.code[kPenGroup]});
}

// The plain DrawingFixture is used here, and the background is made equal to the group pen, so
// raising pen 18 has to wrap.
TEST(Redraw, RaisingPast18WrapsToBlack) {
  DrawingFixture f(400, 300);
  f.v.colours.code[kPenBackground] = f.v.colours.code[kPenGroup];
  f.Add(kPoint, {0, 0, 0, 0, 0, 0, 0}, 18);
  // Record 11 is the first record Add writes, as the dimension test notes. It is loaded into the
  // current element before drawing it alone.
  LoadElement(f.v.storeContext(), 11);
  int pen = 18;
  // drawElement takes the pen by reference. The test expects both the caller's variable and the
  // draw state to hold the wrapped code 0.
  drawElement(f.v, f.surface, pen);
  EXPECT_EQ(pen, 0) << "the raised code goes back to the caller";
  EXPECT_EQ(f.v.draw.PenColour, 0);
}

// The only element lies on hidden layer 3, so the redraw's lines can come only from the axes.
TEST(Redraw, HiddenLayersAreSkippedButTheAxesStay) {
  RedrawFixture f;
  f.v.draw.AxesVisible = true;
  f.Add(kLine, {0, 0, 0, 0, 10, 0, 0}, 4, 3);
  f.v.layers.LayerVisible[3] = false;
  redrawAll(f.v, f.surface);
  EXPECT_EQ(f.surface.Of(Call::Op::Line).size(), 4u) << "only the four axis segments";
  // In plan view the origin mark is a real Circle call.
  EXPECT_EQ(f.surface.Of(Call::Op::Circle).size(), 1u);
}

// The same text element is drawn in plan view, then drawn again after the view is turned to the
// ISO angles.
TEST(Redraw, TextsAreNotDrawnInRotatedViews) {
  RedrawFixture f;
  f.Add(kText, {0, 10, 10, 5, 0, 0, 0}, 1, 0, 0, 0, "PART");
  redrawAll(f.v, f.surface);
  EXPECT_EQ(f.surface.Texts(), std::vector<std::string>{"PART"});
  // The calls are cleared so that the second check sees only the rotated redraw.
  f.surface.calls.clear();
  f.v.view.angleX = PBDEGTORAD(kViewISO.angleX);
  f.v.view.angleY = PBDEGTORAD(kViewISO.angleY);
  redrawAll(f.v, f.surface);
  EXPECT_TRUE(f.surface.Texts().empty());
}

// Text after the cut character must not reach the surface.
TEST(Redraw, TextStopsAtTheCutCharacterAndSitsOnItsBaseCorner) {
  RedrawFixture f;
  f.Add(kText, {0, 10, 10, 0, 0, 0, 0}, 1, 0, 0, 0,
        "HOLE\xAC"
        "hidden");
  redrawAll(f.v, f.surface);
  const auto texts = f.surface.Of(Call::Op::Text);
  ASSERT_EQ(texts.size(), 1u);
  EXPECT_EQ(texts[0].text, "HOLE");
  // The x position is originX 200 plus 10 world units at scale 1.
  EXPECT_EQ(texts[0].x1, 210);
  // Height 0 takes the dimension height; forced scaling makes it 10 * scale 1 * 0.8 = 8 px.
  EXPECT_EQ(texts[0].font.height, -8);
  // The baseline is at 150 - 10 = 140. The call's y is the top of the text, one height (8 px)
  // above that.
  EXPECT_EQ(texts[0].y1, 140 - 8);
}

// Fifty lines give enough work that the redraw has to check for events part way through.
TEST(Redraw, EscapeStopsAtTheNextElementAndLeavesThePicture) {
  RedrawFixture f;
  for (int i = 0; i < 50; ++i) f.Add(kLine, {0, 0, double(i), 0, 10, double(i), 0}, 4);
  f.clock.step = 0.5;  // each reading half a second later: the third element yields
  // Each event check stands in for a pending Escape by raising AbortFlag.
  f.ui.onProcessEvents = [&] { f.v.store.AbortFlag = true; };  // Escape is pending
  drawAllElements(f.v, f.surface);
  // Lines already drawn are not erased, and no further element is drawn after the abort is seen.
  EXPECT_EQ(f.surface.Of(Call::Op::Line).size(), 3u) << "what was drawn stays";
  EXPECT_FALSE(f.v.gate.Doing(WorkKind::Redraw));
  EXPECT_FALSE(f.v.store.AbortFlag) << "cleared when the redraw gives up";
  // No Refresh is sent, so an aborted redraw is never presented as complete.
  EXPECT_TRUE(f.surface.Of(Call::Op::Refresh).empty());
}

// A bare DrawingFixture is used, and the current kind is set directly without loading any record.
TEST(Redraw, UnknownKindsAreReportedOnEveryDrawing) {
  DrawingFixture f(400, 300);
  f.v.cur.CurKind = 11;
  int pen = 0;
  drawElement(f.v, f.surface, pen);
  ASSERT_EQ(f.ui.messages.size(), 1u);
  // The kind number is written as PlainNumberText writes it: a leading space for 11, and only the
  // minus sign for -5.
  EXPECT_EQ(f.ui.messages[0].text, "Error Type 11 unknown");
  EXPECT_EQ(f.ui.messages[0].title, "Type Error");
  EXPECT_EQ(f.ui.messages[0].icon, MessageIcon::Exclamation);
  f.v.cur.CurKind = -5;
  drawElement(f.v, f.surface, pen);
  ASSERT_EQ(f.ui.messages.size(), 2u);
  EXPECT_EQ(f.ui.messages[1].text, "Error Type-5 unknown");
  // -12 is a hidden kind. It must not add a third message.
  f.v.cur.CurKind = -12;
  drawElement(f.v, f.surface, pen);
  EXPECT_EQ(f.ui.messages.size(), 2u) << "hidden kinds are skipped quietly";
}

// Each CurExtra code maps to a surface line style. Only the thick code changes the width, to 3
// pixels.
TEST(Redraw, LineStylesSetTheSurface) {
  DrawingFixture f(400, 300);
  f.SetView(1, 200, 150);
  const std::pair<double, DrawStyle> styles[] = {{kStyleDotted, DrawStyle::Dot},
                                                 {kStyleDashDot, DrawStyle::DashDot},
                                                 {kStyleThick, DrawStyle::Solid},
                                                 {0, DrawStyle::Solid}};
  for (auto [extra, style] : styles) {
    f.surface.calls.clear();
    // The current element is reset on every pass so that no field from the previous style carries
    // over.
    f.v.cur = CurrentElement{};
    f.v.cur.CurKind = kLine;
    f.v.cur.CurCoord = {0, 0, 0, 0, 10, 0, 0};
    f.v.cur.CurExtra = extra;
    int pen = 1;
    drawElement(f.v, f.surface, pen);
    const auto lines = f.surface.Of(Call::Op::Line);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].style, style) << extra;
    EXPECT_EQ(lines[0].width, extra == kStyleThick ? 3 : 1) << extra;
  }
}

// A band line's width comes from its half-width in CurCoord[6] and the view scale, here 2 × 1.5 ×
// 2 = 6 pixels.
TEST(Redraw, BandLinesAreWideOrOutlined) {
  DrawingFixture f(400, 300);
  f.SetView(2, 200, 150);
  f.v.cur = CurrentElement{};
  f.v.cur.CurKind = kHand;
  f.v.cur.CurCoord = {0, 0, 0, 0, 20, 0, 1.5};
  int pen = 1;
  drawElement(f.v, f.surface, pen);
  auto lines = f.surface.Of(Call::Op::Line);
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0].width, 6) << "2 x half-width x scale";
  // After the wide line the surface width goes back to 1, so later elements are not drawn wide.
  EXPECT_EQ(f.surface.GetDrawWidth(), 1);

  f.surface.calls.clear();
  f.v.cur.CurCoord[6] = -1.5;
  drawElement(f.v, f.surface, pen);
  // The check accepts both no calls at all and calls without any line.
  EXPECT_TRUE(f.surface.calls.empty() || f.surface.Of(Call::Op::Line).empty())
      << "a negative half-width without outlines draws nothing";

  f.surface.calls.clear();
  // With outlines on, the same negative half-width is drawn as one-pixel edges instead of one wide
  // stroke.
  f.v.draw.ShowOutline = true;
  drawElement(f.v, f.surface, pen);
  lines = f.surface.Of(Call::Op::Line);
  EXPECT_GT(lines.size(), 2u) << "two caps and two sides";
  for (const Call& l : lines) EXPECT_EQ(l.width, 1);
}

// The origin is at (100, 120) on a 400 by 300 surface. Each axis is split at the origin and stops
// 4 px from it and 4 px from the edges: y from 116 up to 4 and from 124 down to 296, x from 96 to
// 4 and from 104 to 396.
TEST(Redraw, AxesInPlanViewStopShortOfTheEdgesAndCircleTheOrigin) {
  DrawingFixture f(400, 300);
  f.SetView(1, 100, 120);
  f.v.draw.AxesVisible = true;
  drawViewAxes(f.v, f.surface);
  const auto lines = f.surface.Of(Call::Op::Line);
  ASSERT_EQ(lines.size(), 4u);
  EXPECT_EQ(std::tie(lines[0].x1, lines[0].y1, lines[0].x2, lines[0].y2),
            std::make_tuple(100, 116, 100, 4));
  EXPECT_EQ(std::tie(lines[1].y1, lines[1].y2), std::make_tuple(124, 296));
  EXPECT_EQ(std::tie(lines[2].x1, lines[2].x2), std::make_tuple(96, 4));
  EXPECT_EQ(std::tie(lines[3].x1, lines[3].x2), std::make_tuple(104, 396));
  for (const Call& l : lines) {
    // The axes are drawn in NotXor and dash-dot, but the origin circle is solid.
    EXPECT_EQ(l.mode, kNotXorPen);
    EXPECT_EQ(l.style, DrawStyle::DashDot);
  }
  const auto circles = f.surface.Of(Call::Op::Circle);
  ASSERT_EQ(circles.size(), 1u);
  EXPECT_EQ(circles[0].r, 4);
  EXPECT_EQ(circles[0].style, DrawStyle::Solid);
}

// At the ISO angles there is no Circle call. The origin mark is made of chords, and the x axis
// slopes.
TEST(Redraw, AxesInARotatedViewAreTurnedWithTheDrawing) {
  DrawingFixture f(400, 300);
  f.SetView(1, 200, 150);
  f.v.view.angleX = PBDEGTORAD(315);
  f.v.view.angleY = PBDEGTORAD(60);
  drawViewAxes(f.v, f.surface);
  EXPECT_TRUE(f.surface.Of(Call::Op::Circle).empty());
  const auto lines = f.surface.Of(Call::Op::Line);
  ASSERT_GT(lines.size(), 4u) << "four axis pieces and the chords of the origin circle";
  EXPECT_NE(lines[0].y1, lines[0].y2) << "the x axis is no longer horizontal";
}

// With SuppressRedraw set, not even the background clear reaches the surface.
TEST(Redraw, SuppressedRedrawDoesNothing) {
  RedrawFixture f;
  f.v.draw.SuppressRedraw = true;
  redrawAll(f.v, f.surface);
  EXPECT_TRUE(f.surface.calls.empty());
}

// The highlighted line is drawn a second time, after the plain pass, in NotXor with an offset
// colour.
TEST(Redraw, HighlightsAreDrawnLastInNotXor) {
  RedrawFixture f;
  const int32_t a = f.Add(kLine, {0, 0, 0, 0, 10, 0, 0}, 4);
  f.v.draw.HighlightA = a;
  redrawAll(f.v, f.surface);
  const auto lines = f.surface.Of(Call::Op::Line);
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[1].mode, kNotXorPen);
  EXPECT_EQ(lines[1].colour, QBColor(0) + 104);
}

}  // namespace
}  // namespace plenmar
