// The rate-limited event yield of long loops.
#include "model/yield.h"

#include <cmath>

namespace plenmar {

void RestartYieldClock(YieldState& state, Clock& clock) {
  state.LastYield = std::round(clock.SecondsSinceMidnight());
}

void YieldIfDue(YieldState& state, Clock& clock, Ui& ui) {
  const double now = clock.SecondsSinceMidnight();
  if (now - state.LastYield > 1.2 || now < state.LastYield - 1.0) {
    state.LastYield = std::round(now);
    ui.ProcessEvents();
  }
}

}  // namespace plenmar
