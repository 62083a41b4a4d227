// The event player: one byte of options, then events of an op byte and its arguments. An op
// with its top bit set arrives during the event turn of the event before it.
#include "event_harness.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "app/file_commands.h"
#include "app/file_reload.h"
#include "app/startup_settings.h"
#include "fuzz_support.h"
#include "interact/cancel_command.h"
#include "interact/centre_tool.h"
#include "interact/key_commands.h"
#include "interact/pick_commands.h"
#include "interact/pointer_events.h"
#include "interact/zoom_window_tool.h"
#include "view/drawing_sink.h"
#include "view/pointer_figures.h"
#include "view/redraw.h"
#include "view/screen_commands.h"
#include "view/view_mapping.h"
#include "view/zoom.h"

namespace plenmar::fuzz {

namespace {

// Equal circles must give equal map keys, so each coordinate becomes a whole count of 1/64 pixels;
// a NaN or infinite value becomes 0. For example, 10.5 gives 672.
long long Sixty4th(double value) {
  return std::isfinite(value) ? std::llround(value * 64) : 0;
}

}  // namespace

void ParitySurface::Toggle(const Figure& f) {
  // Erasing an entry that is there removes it, so a second not-xor drawing of the same figure
  // cancels the first, and the map keeps the figure only while its count is odd.
  if (shown.erase(f) == 0) shown.emplace(f, 1);
}

void ParitySurface::Line(int x1, int y1, int x2, int y2, Colour colour) {
  // A one-pixel line leaves out its end pixel, so one with no length draws nothing, and the
  // same line drawn the other way round is not the same pixels.
  if (mode_ != kNotXorPen || (width_ == 1 && x1 == x2 && y1 == y2)) return;
  // Kind 0 is a line.
  Toggle({0, x1, y1, x2, y2, colour, width_, static_cast<int>(style_)});
}

void ParitySurface::PSet(int x, int y, Colour colour) {
  if (mode_ != kNotXorPen) return;
  // Kind 1 is a point, which has no style.
  Toggle({1, x, y, 0, 0, colour, width_, 0});
}

void ParitySurface::Circle(double cx, double cy, double radius, Colour colour) {
  if (mode_ != kNotXorPen) return;
  // Kind 2 is a circle.
  Toggle({2, Sixty4th(cx), Sixty4th(cy), Sixty4th(radius), 0, colour, width_,
          static_cast<int>(style_)});
}

TextExtent ParitySurface::MeasureText(const std::string& text, const LogFont& f) {
  // A height of 0 counts as 16 and a negative height counts as its size. The width is half the
  // height per character, kept under 100000. For example, "abcd" at height -12 gives 24 by 12.
  const int h = f.height == 0 ? 16 : (f.height < 0 ? -f.height : f.height);
  return {static_cast<int>(h * static_cast<long long>(text.size()) / 2 % 100000), h};
}

void EventUi::ProcessEvents() {
  // After the base turn this plays at most one waiting event. `depth` stops the nesting at three
  // levels, so a played event that opens event turns of its own cannot recurse without end.
  HeadlessUi::ProcessEvents();
  if (pending && depth < 3) {
    ++depth;
    pending();
    --depth;
  }
}

namespace {

// Advances a little at every reading, so that every long loop reaches its event turns.
class TickingClock : public Clock {
 public:
  explicit TickingClock(double step) : step_(step) {}
  // Each reading moves the clock on by the step. PlayEvents sets the step from the top three
  // option bits, from 0 to 1.75 seconds, and a step of 0 leaves the clock still.
  double SecondsSinceMidnight() override { return now_ += step_; }

 private:
  double now_ = 1000, step_;
};

class Player {
 public:
  Player(Viewer& v, EventUi& ui, ParitySurface& s, const uint8_t* data, size_t size,
         std::string drawing)
      : v_(v), ui_(ui), s_(s), data_(data), size_(size), drawing_(std::move(drawing)) {
    ui_.pending = [this] {
      // An event runs inside the open event turn only when its op byte has the top bit set;
      // otherwise it waits for Run's loop.
      if (at_ < size_ && (data_[at_] & 0x80) != 0) Dispatch();
    };
  }

  void Run(EventRun& run) {
    // The loop stops at the end of the input, at the first fault or after 400 top-level events.
    // After each event it runs up to four rounds of held input, then any owed resize redraw, then
    // the checks.
    while (at_ < size_ && run.faults.empty() && run.events < 400) {
      Dispatch();
      ++run.events;
      // What the gate held reaches its handlers from the event loop, before the window rests.
      for (int rounds = 0; rounds < 4 && v_.gate.HasHeld(); ++rounds) v_.gate.RunHeld();
      ResizeRedraw();
      Check(run);
    }
  }

 private:
  // Past the end this gives 0, so an event cut short plays with zero arguments.
  uint8_t Next() { return at_ < size_ ? data_[at_++] : 0; }
  // X maps a byte to -100..920 and Y to -80..685, so points can fall outside the 800 by 600
  // surface. For example, a byte of 25 gives an X of 0.
  double X() { return Next() * 4.0 - 100; }
  double Y() { return Next() * 3.0 - 80; }

  // One event as read from the input, before it is played.
  struct Event {
    int op = 0;
    int button = 0;  // a button bit, the buttons held, a key, a notch count or a menu item
    double x = 0, y = 0;
  };

  Event Read() {
    Event e;
    // Ops 10 and 11 read no arguments and play as Escape.
    e.op = (Next() & 0x7f) % 12;
    static constexpr int kButtons[] = {kLeftButton, kRightButton, kMiddleButton};
    switch (e.op) {
      case 0:
      case 2:
        e.button = kButtons[Next() % 3];
        e.x = X();
        e.y = Y();
        break;
      case 1:
        // Op 1 carries any mix of the three button bits held.
        e.button = Next() % 8;
        e.x = X();
        e.y = Y();
        break;
      case 3:
      case 5:
      case 6:
        e.button = Next();
        break;
      case 4:
        // Control codes 1 to 26.
        e.button = Next() % 26 + 1;  // Ctrl and a letter
        break;
      case 7:
        // A signed byte divided by 32 gives -4 to 3 notches; for example, 0xC0 (-64) gives -2.
        e.button = static_cast<int8_t>(Next()) / 32;
        e.x = X();
        e.y = Y();
        break;
      case 8:
        // A signed byte times 8 gives a delta from -1024 to 1016.
        e.button = static_cast<int8_t>(Next()) * 8;
        e.x = X();
        e.y = Y();
        break;
      case 9:
        // The new size runs from 0..1020 by 0..765, and it can be zero.
        e.x = Next() * 4;
        e.y = Next() * 3;
        break;
      default:
        break;
    }
    return e;
  }

  // The input the window's gate would see for the event.
  static GateInput InputOf(const Event& e) {
    switch (e.op) {
      case 0:
        return GateInput::Click;
      case 1:
        return GateInput::PointerMove;
      case 2:
        return GateInput::Release;
      case 3:
      case 4:
        // Only a key press of 27 counts as Escape. A key-up (op 5) is a plain Key, even for 27.
        return e.button == 27 ? GateInput::Escape : GateInput::Key;
      case 5:
        return GateInput::Key;
      case 6:
        return GateInput::MenuChoice;
      case 7:
      case 8:
        return GateInput::Wheel;
      case 9:
        return GateInput::Resize;
      default:
        return GateInput::Escape;
    }
  }

  void Dispatch() {
    // The trace runs before Read consumes the bytes. It shows the depth as indent, the position,
    // the op's name, up to three argument bytes, and the pointer and pick state.
    if (trace_) {
      static const char* const kNames[] = {"down", "move",  "up",    "key",  "ctrl", "keyup",
                                           "menu", "wheel", "delta", "size", "esc",  "esc"};
      std::fprintf(stderr, "%*s@%zu %s", ui_.depth * 2, "", at_, kNames[(data_[at_] & 0x7f) % 12]);
      for (size_t i = at_ + 1; i < at_ + 4 && i < size_; ++i) std::fprintf(stderr, " %d", data_[i]);
      std::fprintf(stderr, "  mode %d pick %d/%d%s\n", static_cast<int>(v_.pointer.mode),
                   static_cast<int>(v_.picking.command), v_.picking.step,
                   v_.gate.Busy() ? " (in an event turn)" : "");
    }
    // Read consumes the event's bytes whatever the gate answers, so a refused event is dropped and
    // the input stays in step.
    const Event e = Read();
    // In another command's event turn the event meets the gate as the window's would.
    switch (v_.gate.Answer(InputOf(e))) {
      case GateAnswer::Deliver:
        Play(e);
        break;
      case GateAnswer::Hold:
        // The held event is copied, and it plays when the gate runs its held work, which Run
        // drives.
        v_.gate.RunWhenIdle([this, e] { Play(e); });
        break;
      case GateAnswer::Refuse:
      case GateAnswer::StopThenRun:
        break;
    }
  }

  void Play(const Event& e) {
    const GateInput input = InputOf(e);
    // A handler that runs while an event turn is open is recorded, unless its input is Escape or
    // Resize. Check then reports it.
    if (v_.gate.Busy() && input != GateInput::Escape && input != GateInput::Resize)
      handlerInTurn_ = true;
    switch (e.op) {
      case 0:
        drawWindowMouseDown(v_, s_, 0, e.button, 0, e.x, e.y);
        break;
      case 1:
        drawWindowMouseMove(v_, s_, 0, e.button, 0, e.x, e.y);
        break;
      case 2:
        drawWindowMouseUp(v_, s_, 0, e.button, 0, e.x, e.y);
        break;
      case 3:
      case 4:
        Key(e.button);
        break;
      case 5:
        drawWindowKeyUp(v_, 0, e.button, 0);
        break;
      case 6:
        Menu(static_cast<uint8_t>(e.button));
        break;
      case 7:
        drawWindowWheel(v_, s_, 0, e.button, e.x, e.y);
        break;
      case 8:
        drawWindowWheelDelta(v_, s_, 0, e.button, e.x, e.y);
        break;
      case 9:
        // The window resized: the new size, then its redraw once nothing is under way.
        s_.width = static_cast<int>(e.x);
        s_.height = static_cast<int>(e.y);
        resized_ = true;
        ResizeRedraw();
        break;
      default:
        Key(27);
        break;
    }
  }

  // The redraw waits while an event turn is open. Run calls this again after every event, so the
  // redraw comes once the turn has closed.
  void ResizeRedraw() {
    if (!resized_ || v_.gate.Busy()) return;
    resized_ = false;
    v_.view.currentWindow = 0;
    redrawCommand(v_, s_);
  }

  void Key(int key) {
    // Escape marks pick commands as cancelled, and Check holds them to that.
    if (key == 27) escapeSinceArm_ = true;
    drawWindowKeyPress(v_, s_, 0, key);
  }

  void Zoom(void (*command)(DrawContext&, Surface&)) {
    // Selecting window 0 and rereading its size before the command lets a zoom after a resize use
    // the new size.
    v_.view.currentWindow = 0;
    readViewSize(v_.view, s_);
    command(v_, s_);
  }

  void Menu(uint8_t item) {
    // Items 21 and above (mod 22) play as Escape. Arming a pick command clears the cancelled mark.
    switch (item % 22) {
      case 0:
        Zoom(&zoomFit);
        break;
      case 1:
        Zoom(&zoomHalf);
        break;
      case 2:
        Zoom(&zoomDouble);
        break;
      case 3:
        Zoom(&zoomLast);
        break;
      case 4:
        Zoom(&zoomSize);
        break;
      case 5:
        v_.view.currentWindow = 0;
        readViewSize(v_.view, s_);
        zoomWindowArm(v_, s_);
        break;
      case 6:
        screenCentreArm(v_, s_);
        break;
      case 7:
        axisVisibleCommand(v_, s_);
        break;
      case 8:
        endpointsVisibleCommand(v_, s_);
        break;
      case 9:
        redrawCommand(v_, s_);
        break;
      case 10:
        escapeSinceArm_ = true;
        cancelCommand(v_, s_);
        break;
      case 11:
        escapeSinceArm_ = false;
        armAnalyse(v_.pickContext(), s_);
        break;
      case 12:
        escapeSinceArm_ = false;
        armDistance(v_.pickContext(), s_);
        break;
      case 13:
        // The queued dialog answer names the drawing and is cleared afterwards, so later prompts
        // find no answer waiting.
        ui_.openFileAnswers.push_back(OpenFileChoice{drawing_, 1});
        fileOpen(v_, s_);
        ui_.openFileAnswers.clear();
        break;
      case 14:
        // New cancels first; a command armed in its event turns is armed afresh.
        escapeSinceArm_ = true;
        fileNew(v_, s_);
        break;
      case 15:
        viewButtonCommand(v_, s_, kViewXY);
        break;
      case 16:
        viewButtonCommand(v_, s_, kViewISO);
        break;
      case 17:
      case 18: {
        SpinState spin;
        spinActivate(v_, spin);
        // The button is the raw item mod 4, so bytes that choose the same entry can step different
        // buttons. Item 17 then sets, and item 18 closes.
        spinStep(v_, spin, static_cast<SpinButton>(item % 4));
        if (item % 22 == 17) {
          spinSet(v_, s_, spin);
        } else {
          spinClose(v_, s_, spin);
        }
        break;
      }
      case 19:
        // This switches the background to white when it is 0, and to 0 otherwise.
        backgroundCommand(v_, s_, v_.colours.background() == 0 ? Rgb(255, 255, 255) : 0,
                          {Rgb(255, 255, 255), Rgb(240, 240, 240)});
        break;
      case 20:
        fileReload(v_, s_);
        break;
      default:
        Key(27);
        break;
    }
  }

  void Fault(EventRun& run, const std::string& what) {
    // The fault is numbered by the top-level events played so far.
    run.faults.push_back("event " + std::to_string(run.events) + ": " + what);
  }

  // The figures the pointer's state says are on the picture.
  ParitySurface Expected() {
    // The expected figures go on a fresh surface of the same size, so they compare exactly with
    // the played surface, including full-window lines. A live pan expects nothing.
    ParitySurface e;
    e.width = s_.width;
    e.height = s_.height;
    const PointerState& p = v_.pointer;
    switch (p.mode) {
      case PointerMode::WindowArmed:
        drawCrosshair(v_, e);
        break;
      case PointerMode::FirstCorner:
      case PointerMode::Band:
        drawRubberBand(v_, e);
        break;
      case PointerMode::Panning:
        if (!p.PanLive) {
          drawPanMarker(v_, e, p.PanStartX, p.PanStartY);
          drawPanLine(v_, e, p.CrossX, p.CrossY);
        }
        break;
      default:
        break;
    }
    return e;
  }

  void Check(EventRun& run) {
    // These checks run only between top-level events, when the gate should be at rest.
    if (handlerInTurn_) Fault(run, "a handler ran in another command's event turn");
    for (WorkKind kind :
         {WorkKind::Command, WorkKind::Redraw, WorkKind::Read, WorkKind::Print, WorkKind::Export})
      if (v_.gate.Doing(kind)) Fault(run, "work still marked as under way");
    if (v_.gate.Busy()) Fault(run, "an event turn still open");
    for (int32_t h : {v_.draw.HighlightA, v_.draw.HighlightB})
      if (h < 0 || h > v_.store.ElementCount) Fault(run, "a highlight beyond the store");
    if (escapeSinceArm_ && (v_.picking.command != PickCommand::None || v_.picking.step != 0))
      Fault(run, "a cancelled pick command still armed");
    const ParitySurface e = Expected();
    // Each expected figure must be on the picture, that is, drawn an odd number of times.
    for (const auto& [figure, n] : e.shown)
      if (s_.shown.count(figure) == 0)
        Fault(run, "the figure of pointer mode " +
                       std::to_string(static_cast<int>(v_.pointer.mode)) +
                       " is not on the picture");
    // A full-window line each way in the figures' colour that the state does not explain is a
    // crosshair left behind (one such line alone may be a highlighted element, clipped).
    std::string across[2];
    for (const auto& [figure, n] : s_.shown) {
      const auto& [kind, x1, y1, x2, y2, colour, width, style] = figure;
      // This considers only unexplained kind-0 lines of colour 0. A line counts when it spans the
      // full width horizontally or the full height vertically, and a fault needs both.
      if (kind != 0 || colour != 0 || e.shown.count(figure) != 0) continue;
      const std::string at = "(" + std::to_string(x1) + ", " + std::to_string(y1) + ") to (" +
                             std::to_string(x2) + ", " + std::to_string(y2) + ")";
      if (x1 == 0 && x2 == v_.view.viewWidth && y1 == y2) across[0] = at;
      if (y1 == 0 && y2 == v_.view.viewHeight && x1 == x2) across[1] = at;
    }
    if (!across[0].empty() && !across[1].empty())
      Fault(run, "a crosshair left on the picture: " + across[0] + " and " + across[1]);
  }

  Viewer& v_;
  EventUi& ui_;
  ParitySurface& s_;
  const uint8_t* data_;
  size_t size_;
  // Byte 0 holds the options, so events start at byte 1.
  size_t at_ = 1;
  std::string drawing_;
  bool escapeSinceArm_ = false;
  bool resized_ = false;  // a resize's redraw still to come
  bool handlerInTurn_ = false;
  bool trace_ = std::getenv("PLENMAR_EVENT_TRACE") != nullptr;
};

}  // namespace

EventRun PlayEvents(const std::string& drawing, const uint8_t* program, size_t size) {
  EventRun run;
  // An empty input plays nothing and reports no fault.
  if (size == 0) return run;
  // Empty settings, install and registry files in the scratch folder keep the user's settings out
  // of the run.
  const std::string dir = Scratch();
  std::filesystem::create_directories(dir + "install");
  std::filesystem::create_directories(dir + "config/plenmar");
  WriteFile(dir + "install/Plenmar Draft.INI", "");
  WriteFile(dir + "config/plenmar/Plenmar.ini", "");
  WriteFile(dir + "registry", "");
  const std::string path = dir + "events.geo";
  WriteFile(path, drawing);

  const uint8_t options = program[0];
  EventUi ui;
  // The option bits: 1 sets live pan, 2 sets the wait-up first corner, 4 sets NoEscMenu, 8 sets
  // the custom pointer (else 2), 16 sets dotted zoom, and the top three set the clock step.
  TickingClock clock((options >> 5) * 0.25);
  ParitySurface surface;
  Viewer v(ui, clock);
  InitialiseFromSettings(v, Registry(dir + "registry"), dir + "install", true);
  v.options.LivePan = (options & 1) != 0;
  v.pointer.cornerMode =
      (options & 2) != 0 ? PointerMode::FirstCornerWaitUp : PointerMode::FirstCorner;
  v.options.NoEscMenu = (options & 4) != 0;
  v.options.DrawingPointer = (options & 8) != 0 ? kCustomPointer : 2;
  v.options.ZoomDotted = (options & 16) != 0;
  readViewSize(v.view, surface);
  std::string opened = path;
  // The drawing is read and drawn before any event, so the events act on an opened drawing.
  ReadAndDraw(v, surface, opened);
  v.files.ShownFiles = {path};
  Player player(v, ui, surface, program, size, path);
  player.Run(run);
  return run;
}

}  // namespace plenmar::fuzz
