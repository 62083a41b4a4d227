// Tests of the pixel gate: closed, only the pixels are held back.
#include "platform/pixel_gate.h"

#include <gtest/gtest.h>

#include "recording_surface.h"

namespace plenmar {
namespace {

using Op = test::Call::Op;

// Every call of the interface once.
void DrawEverything(Surface& s) {
  // The arguments are distinct numbers so that the open test can find one call's fields again: it
  // expects the Line call to keep its third argument, 3, as x2.
  s.SetDrawWidth(3);
  s.SetDrawStyle(DrawStyle::Dot);
  s.SetDrawMode(kNotXorPen);
  s.Line(1, 2, 3, 4, 5);
  s.PSet(6, 7, 8);
  s.Circle(9, 10, 11, 12);
  s.Clear(13);
  s.TextOut(14, 15, "A", LogFont{}, 16);
  s.Refresh();
}

TEST(PixelGate, ClosedHoldsBackOnlyThePixels) {
  test::RecordingSurface behind(320, 200);
  PixelGate gate(behind);
  gate.setOpen(false);
  DrawEverything(gate);
  std::vector<Op> ops;
  for (const test::Call& c : behind.calls) ops.push_back(c.op);
  // With the gate closed, only the width, style, mode and refresh calls reach the surface behind
  // it. Line, PSet, Circle, Clear and TextOut are dropped rather than queued, since none of them
  // turns up afterwards.
  EXPECT_EQ(ops, (std::vector<Op>{Op::Width, Op::Style, Op::Mode, Op::Refresh}));
  // A closed gate still answers queries: width and mode as they were set, the size of the surface
  // behind it (320 x 200), and text measured as that surface measures it.
  EXPECT_EQ(gate.GetDrawWidth(), 3);
  EXPECT_EQ(gate.GetDrawMode(), kNotXorPen);
  EXPECT_EQ(gate.ScaleWidth(), 320);
  EXPECT_EQ(gate.ScaleHeight(), 200);
  EXPECT_EQ(gate.MeasureText("ABCD", LogFont{}).cx, behind.MeasureText("ABCD", LogFont{}).cx);
}

TEST(PixelGate, OpenPassesEveryCallInOrder) {
  test::RecordingSurface behind;
  PixelGate gate(behind);
  // Closing and then reopening before any drawing shows that reopening brings back full
  // pass-through.
  gate.setOpen(false);
  gate.setOpen(true);
  DrawEverything(gate);
  std::vector<Op> ops;
  for (const test::Call& c : behind.calls) ops.push_back(c.op);
  EXPECT_EQ(ops, (std::vector<Op>{Op::Width, Op::Style, Op::Mode, Op::Line, Op::PSet, Op::Circle,
                                  Op::Clear, Op::Text, Op::Refresh}));
  // Index 3 is the Line call and index 7 the TextOut call, and their arguments arrive unchanged.
  EXPECT_EQ(behind.calls[3].x2, 3);
  EXPECT_EQ(behind.calls[7].text, "A");
}

}  // namespace
}  // namespace plenmar
