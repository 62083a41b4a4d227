// The one way long work lets window events run, and the table of which input reaches a handler
// while it does: Escape, painting, resizes and a close; everything else is refused or held.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <vector>

#include "platform/ui.h"

namespace plenmar {

// What is under way while events wait. `Command` is an event turn of a short command (a report
// window painted, a capture's pointer shown) that is not one of the long loops.
enum class WorkKind : uint8_t { Command, Redraw, Read, Print, Export };
inline constexpr int kWorkKinds = 5;

// Input from outside, as the gate sorts it.
enum class GateInput : uint8_t {
  Escape,       // Escape pressed: the cancel command
  Key,          // any other key, its release, a shortcut
  Click,        // a mouse button pressed or double-clicked, a context menu
  Release,      // a mouse button released
  PointerMove,  // the pointer moved
  Wheel,        // a wheel notch or part of one
  MenuChoice,   // the menu bar, a menu item, a button
  Drop,         // files dragged over or dropped on the window
  HandOver,     // a second start handing its drawing over
  FileWatch,    // the shown drawing's file changed on disk
  Paint,        // the window repainting what it shows
  Resize,       // the window changed size
  Close,        // the window asked to close
};
inline constexpr int kGateInputs = 13;

enum class GateAnswer : uint8_t {
  Deliver,     // reaches its handler now
  Refuse,      // dropped, as if it never came
  Hold,        // kept and delivered once the work has ended
  StopThenRun  // asks the work to stop (as Escape) and runs once it has ended
};

// The table: what `input` gets while `kind` of work runs.
GateAnswer GateTable(GateInput input, WorkKind kind);

// Seconds since midnight of the last event turn, rounded to a whole number.
struct YieldState {
  double LastYield = 0;
};

class EventGate {
 public:
  EventGate(Ui& ui, Clock& clock) : ui_(ui), clock_(clock) {}
  EventGate(const EventGate&) = delete;
  EventGate& operator=(const EventGate&) = delete;

  // Marks work of `kind` under way for its lifetime; work nests, the innermost is asked.
  class Work {
   public:
    Work(EventGate& gate, WorkKind kind);
    ~Work();
    Work(const Work&) = delete;
    Work& operator=(const Work&) = delete;

   private:
    EventGate& gate_;
  };

  // An event turn: for its lifetime a handler that runs arrived while `kind` of work ran.
  // LetEventsIn opens one; a test opens one to stand for an event in such a turn.
  class Turn {
   public:
    Turn(EventGate& gate, WorkKind kind);
    ~Turn();
    Turn(const Turn&) = delete;
    Turn& operator=(const Turn&) = delete;

   private:
    EventGate& gate_;
  };

  // Lets pending window events run once, as the table allows for the work under way (a short
  // command's when none is). The only place the core enters the event loop.
  void LetEventsIn();
  // The same at most once every 1.2 s (`YieldIfDue`). A clock that went backwards (midnight
  // passed) counts as due, so Escape keeps working.
  void LetEventsInIfDue();
  // Restarts the 1.2 s without letting events in (start-up, New, Open, a redraw's start).
  void RestartClock();
  YieldState& yieldState() { return yield_; }

  // The one busy predicate: true while a handler runs in another's event turn, where only the
  // table's deliveries may act.
  bool Busy() const { return !turns_.empty(); }
  // True while work of `kind` is under way, at any depth.
  bool Doing(WorkKind kind) const;
  // The work the table is asked for now: the innermost, or Command when none is under way.
  WorkKind CurrentWork() const;
  // What the table says for `input` now; Deliver when no work is under way.
  GateAnswer Answer(GateInput input) const;
  // Runs `command` now when nothing is under way, or keeps it until the work has ended (a
  // second start's drawing, a file that changed, a close).
  void RunWhenIdle(std::function<void()> command);
  // True when nothing is under way and something is held.
  bool HasHeld() const { return idle() && !held_.empty(); }
  // Runs what was held, in order; what a held command holds again waits for the next call.
  void RunHeld();
  // Called when the last work has ended with something held: the window calls RunHeld from
  // its own event loop, outside the handler that did the work.
  std::function<void()> onHeld;

  // Seconds between the turns of LetEventsInIfDue; shortened only by tests that need a turn at
  // every element.
  double yieldInterval = 1.2;
  // Called when work begins (true) and after it has ended (false), nested work too; the
  // gate's answers do not depend on it.
  std::function<void(WorkKind, bool)> onWork;
  // Called at the start of every event turn, after it is open (tests put real events here).
  std::function<void()> onTurn;

 private:
  bool idle() const { return work_.empty() && turns_.empty(); }
  void Ended();

  Ui& ui_;
  Clock& clock_;
  YieldState yield_;
  std::vector<WorkKind> work_;
  std::vector<WorkKind> turns_;
  std::vector<std::function<void()>> held_;
};

}  // namespace plenmar
