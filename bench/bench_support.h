// What the benchmarks share: a clock that never moves, so no event processing interferes.
#pragma once

#include "platform/ui.h"

namespace plenmar::bench {

class StillClock : public Clock {
 public:
  double SecondsSinceMidnight() override { return 0; }
};

}  // namespace plenmar::bench
