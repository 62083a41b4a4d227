// The state of the pointer in the drawing window: the armed command and the positions it
// keeps.
#pragma once

#include <cstdint>
#include <string>

namespace plenmar {

enum PointerMode : int16_t {
  kPointerIdle = 0,
  kWindowArmed = 1,
  kWindowCorner = 2,
  kWindowBand = 3,
  kCentreArmed = 10,
  kPanDrag = 99,
};

struct PointerState {
  int16_t PointerMode = kPointerIdle;
  int32_t CrossX = 0;  // last pointer position, pixels
  int32_t CrossY = 0;
  int32_t CornerX = 0;  // first corner of Zoom Window
  int32_t CornerY = 0;
  int16_t PickStep = 0;
  std::string SavedStatusText;
};

}  // namespace plenmar
