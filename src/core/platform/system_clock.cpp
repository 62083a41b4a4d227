// The machine's clock as seconds since local midnight.
#include <time.h>

#include <ctime>

#include "platform/ui.h"

namespace plenmar {

double SystemClock::SecondsSinceMidnight() {
  // The coarse clock is a few milliseconds fine, plenty for a 1.2-second rhythm, and much
  // cheaper to read in loops that ask twice per element.
  timespec ts{};
  clock_gettime(CLOCK_REALTIME_COARSE, &ts);
  const double now = static_cast<double>(ts.tv_sec) + ts.tv_nsec * 1e-9;
  // The zone offset is looked up again every minute, not at every reading: long loops read
  // the clock twice per element.
  if (now - offsetTakenAt_ > 60 || now < offsetTakenAt_) {
    const std::time_t t = static_cast<std::time_t>(now);
    std::tm local{};
    localtime_r(&t, &local);
    utcOffset_ = static_cast<double>(local.tm_gmtoff);
    offsetTakenAt_ = now;
  }
  const double local = now + utcOffset_;
  return local - 86400.0 * static_cast<double>(static_cast<long long>(local / 86400.0));
}

}  // namespace plenmar
