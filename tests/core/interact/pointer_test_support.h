// Playing mouse events on a fresh viewer, and finding the not-xor figures left on the picture.
#pragma once

#include <map>
#include <tuple>
#include <vector>

#include "drawing_fixture.h"
#include "interact/pointer_events.h"
#include "view/pointer_state.h"

namespace plenmar::test {

struct MouseEvent {
  enum Kind { Down, Move, Up } kind;
  int buttons;
  double x, y;
};

inline void Play(DrawingFixture& f, const std::vector<MouseEvent>& events) {
  for (const MouseEvent& e : events) {
    switch (e.kind) {
      case MouseEvent::Down:
        drawWindowMouseDown(f.v, f.surface, 0, e.buttons, 0, e.x, e.y);
        break;
      case MouseEvent::Move:
        drawWindowMouseMove(f.v, f.surface, 0, e.buttons, 0, e.x, e.y);
        break;
      case MouseEvent::Up:
        drawWindowMouseUp(f.v, f.surface, 0, e.buttons, 0, e.x, e.y);
        break;
    }
  }
}

// The lines and circles drawn with the not-xor pen an odd number of times since the last
// Clear: what is still shown of the temporary figures. Drawing a figure twice removes it.
inline std::vector<Call> ShownFigures(const RecordingSurface& s) {
  size_t start = 0;
  for (size_t i = 0; i < s.calls.size(); ++i)
    if (s.calls[i].op == Call::Op::Clear) start = i + 1;
  using Key = std::tuple<int, int, int, int, int, double, Colour, int>;
  std::map<Key, std::pair<int, Call>> seen;
  for (size_t i = start; i < s.calls.size(); ++i) {
    const Call& c = s.calls[i];
    if ((c.op != Call::Op::Line && c.op != Call::Op::Circle) || c.mode != kNotXorPen) continue;
    auto& entry = seen[Key{static_cast<int>(c.op), c.x1, c.y1, c.x2, c.y2, c.r, c.colour,
                           static_cast<int>(c.style)}];
    ++entry.first;
    entry.second = c;
  }
  std::vector<Call> shown;
  for (const auto& [key, entry] : seen)
    if (entry.first % 2 == 1) shown.push_back(entry.second);
  return shown;
}

inline bool ShowsLine(const RecordingSurface& s, int x1, int y1, int x2, int y2) {
  for (const Call& c : ShownFigures(s))
    if (c.op == Call::Op::Line && c.x1 == x1 && c.y1 == y1 && c.x2 == x2 && c.y2 == y2) return true;
  return false;
}

}  // namespace plenmar::test
