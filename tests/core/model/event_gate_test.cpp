// Tests of the event gate: the 1.2 s turns, the table row by row, work and what waits for it.
#include "model/event_gate.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/headless_ui.h"
#include "test_support.h"

namespace plenmar {
namespace {

struct GateFixture {
  test::ManualClock clock;
  HeadlessUi ui;
  EventGate gate{ui, clock};
};

// RestartClock keeps 100 from 100.4. At 101.1 only 1.1 s have passed since 100, so no turn runs.
// At 101.3, 1.3 s have passed, so one turn runs and LastYield becomes 101. An immediate second
// call then finds 0.3 s and waits.
TEST(YieldIfDue, RunsEventsAtMostOnceEvery1Point2Seconds) {
  GateFixture f;
  f.clock.now = 100.4;
  f.gate.RestartClock();
  EXPECT_EQ(f.gate.yieldState().LastYield, 100) << "kept as whole seconds";
  f.clock.now = 101.1;
  f.gate.LetEventsInIfDue();
  EXPECT_EQ(f.ui.eventTurns, 0);
  f.clock.now = 101.3;
  f.gate.LetEventsInIfDue();
  EXPECT_EQ(f.ui.eventTurns, 1);
  EXPECT_EQ(f.gate.yieldState().LastYield, 101);
  f.gate.LetEventsInIfDue();
  EXPECT_EQ(f.ui.eventTurns, 1);
}

// A now of 0.5, below the kept 86399, counts as a wrapped clock and yields at once. LastYield
// becomes 0, so at 1.0 only 1 s has passed and no turn runs.
TEST(YieldIfDue, KeepsYieldingAfterMidnight) {
  GateFixture f;
  f.clock.now = 86399.6;
  f.gate.RestartClock();
  f.clock.now = 0.5;
  f.gate.LetEventsInIfDue();
  EXPECT_EQ(f.ui.eventTurns, 1) << "a clock that wrapped must not silence Escape for a day";
  f.clock.now = 1.0;
  f.gate.LetEventsInIfDue();
  EXPECT_EQ(f.ui.eventTurns, 1);
}

// The clock starts at 0 and steps 0.25 s. The fifth call, at 1.25 s, is the first past 1.2 s, and
// its turn sets abort, which ends the loop with steps at 5.
TEST(YieldIfDue, AnEscapeDuringTheYieldReachesTheLoop) {
  GateFixture f;
  bool abort = false;
  f.ui.onProcessEvents = [&] { abort = true; };
  int steps = 0;
  for (; steps < 1000 && !abort; ++steps) {
    f.clock.now += 0.25;
    f.gate.LetEventsInIfDue();
  }
  EXPECT_TRUE(abort);
  EXPECT_EQ(steps, 5) << "the first yield comes after 1.25 s";
}

// What each input gets while work runs; the same for every kind of work.
struct Row {
  GateInput input;
  GateAnswer answer;
  const char* name;
};
constexpr Row kRows[] = {
    {GateInput::Escape, GateAnswer::Deliver, "Escape"},
    {GateInput::Key, GateAnswer::Refuse, "Key"},
    {GateInput::Click, GateAnswer::Refuse, "Click"},
    {GateInput::Release, GateAnswer::Hold, "Release"},
    {GateInput::PointerMove, GateAnswer::Refuse, "PointerMove"},
    {GateInput::Wheel, GateAnswer::Refuse, "Wheel"},
    {GateInput::MenuChoice, GateAnswer::Refuse, "MenuChoice"},
    {GateInput::Drop, GateAnswer::Refuse, "Drop"},
    {GateInput::HandOver, GateAnswer::Hold, "HandOver"},
    {GateInput::FileWatch, GateAnswer::Hold, "FileWatch"},
    {GateInput::Paint, GateAnswer::Deliver, "Paint"},
    {GateInput::Resize, GateAnswer::Deliver, "Resize"},
    {GateInput::Close, GateAnswer::StopThenRun, "Close"},
};
// The assert ties the table's length to kGateInputs, so adding an input without a row fails to
// compile.
static_assert(std::size(kRows) == kGateInputs, "a row for every input");

class GateTableRow : public testing::TestWithParam<Row> {};

// Each kind of work is checked three ways: against the table itself, against a gate with no work
// under way, which delivers everything, and against the same gate while a Work object for that
// kind is alive.
TEST_P(GateTableRow, AnswersAlikeForEveryKindOfWork) {
  const Row row = GetParam();
  for (WorkKind kind :
       {WorkKind::Command, WorkKind::Redraw, WorkKind::Read, WorkKind::Print, WorkKind::Export}) {
    EXPECT_EQ(GateTable(row.input, kind), row.answer) << static_cast<int>(kind);
    GateFixture f;
    EXPECT_EQ(f.gate.Answer(row.input), GateAnswer::Deliver) << "nothing under way";
    const EventGate::Work work(f.gate, kind);
    EXPECT_EQ(f.gate.Answer(row.input), row.answer) << static_cast<int>(kind);
  }
}

INSTANTIATE_TEST_SUITE_P(EveryInput, GateTableRow, testing::ValuesIn(kRows),
                         [](const testing::TestParamInfo<Row>& i) { return i.param.name; });

// Busy is true only inside the UI's event processing called by LetEventsIn, not during the work
// itself. CurrentWork in a turn is the innermost live Work, or Command when none is open. Closing
// the inner redraw leaves the outer read current again.
TEST(EventGate, BusyOnlyInsideAnEventTurnAndTheTurnKnowsItsWork) {
  GateFixture f;
  std::vector<std::pair<bool, WorkKind>> seen;
  f.ui.onProcessEvents = [&] { seen.emplace_back(f.gate.Busy(), f.gate.CurrentWork()); };
  EXPECT_FALSE(f.gate.Busy());
  f.gate.LetEventsIn();  // a short command's turn
  {
    const EventGate::Work read(f.gate, WorkKind::Read);
    EXPECT_FALSE(f.gate.Busy()) << "the work itself may call what an event may not";
    EXPECT_TRUE(f.gate.Doing(WorkKind::Read));
    {
      const EventGate::Work redraw(f.gate, WorkKind::Redraw);
      f.gate.LetEventsIn();
      EXPECT_TRUE(f.gate.Doing(WorkKind::Read));
    }
    EXPECT_FALSE(f.gate.Doing(WorkKind::Redraw));
    f.gate.LetEventsIn();
  }
  EXPECT_FALSE(f.gate.Busy());
  EXPECT_FALSE(f.gate.Doing(WorkKind::Read));
  ASSERT_EQ(seen.size(), 3u);
  EXPECT_EQ(seen[0], std::make_pair(true, WorkKind::Command));
  EXPECT_EQ(seen[1], std::make_pair(true, WorkKind::Redraw));
  EXPECT_EQ(seen[2], std::make_pair(true, WorkKind::Read));
}

// With nothing under way, RunWhenIdle runs at once. Inside work it queues instead. Ending the
// inner redraw is not enough: only the end of the outer read calls onHeld, and only once. The
// queue then waits for RunHeld, which runs the commands in the order given.
TEST(EventGate, HeldCommandsRunInOrderOnceTheLastWorkHasEnded) {
  GateFixture f;
  std::vector<std::string> ran;
  int told = 0;
  f.gate.onHeld = [&] { ++told; };
  f.gate.RunWhenIdle([&] { ran.push_back("now"); });
  EXPECT_EQ(ran, std::vector<std::string>{"now"}) << "nothing under way: it runs at once";
  {
    const EventGate::Work outer(f.gate, WorkKind::Read);
    f.ui.onProcessEvents = [&] {
      f.gate.RunWhenIdle([&] { ran.push_back("hand-over"); });
      f.gate.RunWhenIdle([&] { ran.push_back("file changed"); });
    };
    {
      const EventGate::Work inner(f.gate, WorkKind::Redraw);
      f.gate.LetEventsIn();
    }
    EXPECT_EQ(told, 0) << "the read is still under way";
    EXPECT_FALSE(f.gate.HasHeld());
  }
  EXPECT_EQ(told, 1);
  EXPECT_TRUE(f.gate.HasHeld());
  EXPECT_EQ(ran.size(), 1u) << "held until the window runs them from its loop";
  f.gate.RunHeld();
  EXPECT_EQ(ran, (std::vector<std::string>{"now", "hand-over", "file changed"}));
  EXPECT_FALSE(f.gate.HasHeld());
}

// The held command opens work and queues another command, which lands in the next round. A RunHeld
// therefore runs only what was queued before it started.
TEST(EventGate, AHeldCommandThatHoldsAgainWaitsForTheNextRound) {
  GateFixture f;
  int runs = 0;
  {
    const EventGate::Work work(f.gate, WorkKind::Print);
    f.gate.RunWhenIdle([&] {
      ++runs;
      const EventGate::Work again(f.gate, WorkKind::Redraw);
      f.gate.RunWhenIdle([&] { runs += 10; });
    });
  }
  f.gate.RunHeld();
  EXPECT_EQ(runs, 1);
  EXPECT_TRUE(f.gate.HasHeld());
  f.gate.RunHeld();
  EXPECT_EQ(runs, 11);
}

// onTurn runs while the turn is open, so Busy reads true inside it.
TEST(EventGate, TheTurnHookSeesTheTurnOpen) {
  GateFixture f;
  bool busy = false;
  f.gate.onTurn = [&] { busy = f.gate.Busy(); };
  const EventGate::Work work(f.gate, WorkKind::Export);
  f.gate.LetEventsIn();
  EXPECT_TRUE(busy);
  EXPECT_EQ(f.ui.eventTurns, 1);
}

}  // namespace
}  // namespace plenmar
