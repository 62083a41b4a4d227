// Letting window events run during long operations, at most once every 1.2 seconds.
#pragma once

#include "platform/ui.h"

namespace plenmar {

struct YieldState {
  double LastYield = 0;  // seconds since midnight, rounded to a whole number
};

// Runs pending window events when the clock is more than 1.2 s past the last yield. A clock
// that went backwards (midnight passed) counts as due, so Escape keeps working.
void YieldIfDue(YieldState& state, Clock& clock, Ui& ui);

// Restarts the clock without yielding (start-up, New and Open).
void RestartYieldClock(YieldState& state, Clock& clock);

}  // namespace plenmar
