// The event gate: work, event turns, the table and what is held until the work ends.
#include "model/event_gate.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace plenmar {

GateAnswer GateTable(GateInput input, WorkKind) {
  // Every kind of work answers alike: only the cancel command, the picture and the window's
  // own frame reach a handler; what would be lost if dropped waits for the work to end.
  switch (input) {
    case GateInput::Escape:
    case GateInput::Paint:
    case GateInput::Resize:
      return GateAnswer::Deliver;
    case GateInput::Key:
    case GateInput::Click:
    case GateInput::PointerMove:
    case GateInput::Wheel:
    case GateInput::MenuChoice:
    case GateInput::Drop:
      return GateAnswer::Refuse;
    case GateInput::Release:  // ends a drag begun before the work, which would stay open
    case GateInput::HandOver:
    case GateInput::FileWatch:
      return GateAnswer::Hold;
    case GateInput::Close:
      return GateAnswer::StopThenRun;
  }
  return GateAnswer::Refuse;
}

EventGate::Work::Work(EventGate& gate, WorkKind kind) : gate_(gate) {
  gate_.work_.push_back(kind);
  if (gate_.onWork) gate_.onWork(kind, true);
}

EventGate::Work::~Work() {
  const WorkKind kind = gate_.work_.back();
  gate_.work_.pop_back();
  if (gate_.onWork) gate_.onWork(kind, false);
  gate_.Ended();
}

EventGate::Turn::Turn(EventGate& gate, WorkKind kind) : gate_(gate) {
  gate_.turns_.push_back(kind);
}

EventGate::Turn::~Turn() {
  gate_.turns_.pop_back();
  gate_.Ended();
}

void EventGate::LetEventsIn() {
  const Turn turn(*this, CurrentWork());
  if (onTurn) onTurn();
  ui_.ProcessEvents();
}

void EventGate::LetEventsInIfDue() {
  const double now = clock_.SecondsSinceMidnight();
  if (now - yield_.LastYield > yieldInterval || now < yield_.LastYield - 1.0) {
    yield_.LastYield = std::round(now);
    LetEventsIn();
  }
}

void EventGate::RestartClock() {
  yield_.LastYield = std::round(clock_.SecondsSinceMidnight());
}

bool EventGate::Doing(WorkKind kind) const {
  return std::find(work_.begin(), work_.end(), kind) != work_.end();
}

WorkKind EventGate::CurrentWork() const {
  return work_.empty() ? WorkKind::Command : work_.back();
}

GateAnswer EventGate::Answer(GateInput input) const {
  if (idle()) return GateAnswer::Deliver;
  return GateTable(input, CurrentWork());
}

void EventGate::RunWhenIdle(std::function<void()> command) {
  if (idle()) {
    command();
    return;
  }
  held_.push_back(std::move(command));
}

void EventGate::RunHeld() {
  if (!idle()) return;
  std::vector<std::function<void()>> now;
  now.swap(held_);
  for (size_t i = 0; i < now.size(); ++i) {
    if (!idle()) {
      // A held command started work that is still under way (a modal box): the rest wait.
      held_.insert(held_.begin(), now.begin() + static_cast<long>(i), now.end());
      return;
    }
    now[i]();
  }
}

void EventGate::Ended() {
  if (HasHeld() && onHeld) onHeld();
}

}  // namespace plenmar
