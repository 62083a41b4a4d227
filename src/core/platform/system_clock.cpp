// The machine's clock as seconds since local midnight.
#include <chrono>
#include <ctime>

#include "platform/ui.h"

namespace plenmar {

double SystemClock::SecondsSinceMidnight() {
  using namespace std::chrono;
  const double now = duration<double>(system_clock::now().time_since_epoch()).count();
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
