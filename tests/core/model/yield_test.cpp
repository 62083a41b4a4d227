// Tests of the rate-limited event yield.
#include "model/yield.h"

#include <gtest/gtest.h>

#include "platform/headless_ui.h"
#include "test_support.h"

namespace plenmar {
namespace {

// The state keeps the last yield in whole seconds, so 100.4 is kept as 100. At 101.1 the gap is
// 1.1, under 1.2, so nothing runs. At 101.3 the gap is 1.3, so one turn runs and the mark moves to
// 101. Calling again at 101.3 is then only 0.3 after the mark.
TEST(YieldIfDue, RunsEventsAtMostOnceEvery1Point2Seconds) {
  test::ManualClock clock;
  HeadlessUi ui;
  YieldState state;
  clock.now = 100.4;
  RestartYieldClock(state, clock);
  EXPECT_EQ(state.LastYield, 100) << "kept as whole seconds";
  clock.now = 101.1;
  YieldIfDue(state, clock, ui);
  EXPECT_EQ(ui.eventTurns, 0);
  clock.now = 101.3;
  YieldIfDue(state, clock, ui);
  EXPECT_EQ(ui.eventTurns, 1);
  EXPECT_EQ(state.LastYield, 101);
  YieldIfDue(state, clock, ui);
  EXPECT_EQ(ui.eventTurns, 1);
}

// The mark is 86399. A time of 0.5 lies below it, and that still counts as due, so one turn runs.
// The mark then restarts from the new time, so 1.0 comes too soon for another.
TEST(YieldIfDue, KeepsYieldingAfterMidnight) {
  test::ManualClock clock;
  HeadlessUi ui;
  YieldState state;
  clock.now = 86399.6;
  RestartYieldClock(state, clock);
  clock.now = 0.5;
  YieldIfDue(state, clock, ui);
  EXPECT_EQ(ui.eventTurns, 1) << "a clock that wrapped must not silence Escape for a day";
  clock.now = 1.0;
  YieldIfDue(state, clock, ui);
  EXPECT_EQ(ui.eventTurns, 1);
}

TEST(YieldIfDue, AnEscapeDuringTheYieldReachesTheLoop) {
  test::ManualClock clock;
  HeadlessUi ui;
  YieldState state;
  bool abort = false;
  ui.onProcessEvents = [&] { abort = true; };
  int steps = 0;
  // Each pass adds 0.25 s. When the yield runs, the hook sets abort, and the loop's increment
  // still counts that pass. So the count is the number of passes made, and the clock then reads
  // 1.25. The cap of 1000 ends the loop if a yield never comes.
  for (; steps < 1000 && !abort; ++steps) {
    clock.now += 0.25;
    YieldIfDue(state, clock, ui);
  }
  EXPECT_TRUE(abort);
  EXPECT_EQ(steps, 5) << "the first yield comes after 1.25 s";
}

}  // namespace
}  // namespace plenmar
