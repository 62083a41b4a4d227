// The X protocol's DestroyNotify, read from the event's bytes (no X headers needed).
#include "window_gone.h"

#include <QByteArray>
#include <cstdint>
#include <cstring>

namespace plenmar {

namespace {

constexpr uint8_t kDestroyNotify = 17;

}  // namespace

bool WindowGoneFilter::nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) {
  if (gone_ || eventType != "xcb_generic_event_t" || message == nullptr) return false;
  const auto* bytes = static_cast<const uint8_t*>(message);
  // The high bit marks a sent event; the destroyed window's id follows the reporting one.
  if ((bytes[0] & 0x7F) != kDestroyNotify) return false;
  uint32_t destroyed = 0;
  std::memcpy(&destroyed, bytes + 8, sizeof destroyed);
  if (destroyed != window_) return false;
  gone_ = true;
  onGone_();
  return false;
}

}  // namespace plenmar
