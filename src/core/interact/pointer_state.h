// The state of the pointer in the drawing window: the armed command, the positions it keeps
// and the pick command with its step.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace plenmar {

enum PointerMode : int16_t {
  kPointerIdle = 0,
  kWindowArmed = 1,
  kWindowCorner = 2,
  kWindowCornerWaitUp = -2,
  kWindowBand = 3,
  kCentreArmed = 10,
  kPanDrag = 99,
};

enum PickCommandCode : int16_t {
  kPickNone = 0,
  kPickAnalyse = 5605,
  kPickDistance = 5606,
};

// Mouse buttons as bits, and the answers a confirmation keeps.
inline constexpr int kLeftButton = 1;
inline constexpr int kRightButton = 2;
inline constexpr int kMiddleButton = 4;

struct PointerState {
  int16_t PointerMode = kPointerIdle;
  int16_t WindowCornerStyle = kWindowCorner;  // kWindowCornerWaitUp with "WaitMouseUp"
  int16_t FirstCornerWindow = 0;              // window index + 1 of the first corner; 0 none
  float CrossX = 0;  // crosshair, or the free end of the rubber band or pan line, pixels
  float CrossY = 0;
  float CornerX = 0;  // first corner of Zoom Window, pixels
  float CornerY = 0;
  double CornerWorldX = 0;  // the first corner in projected drawing units
  double CornerWorldY = 0;
  double PointerWorldX = 0;  // the pointer in projected drawing units
  double PointerWorldY = 0;
  double PointerPlaneX = 0;  // the pointer carried back onto the z = 0 plane
  double PointerPlaneY = 0;
  float PanStartX = 0;
  float PanStartY = 0;
  int16_t PickCommand = kPickNone;
  int16_t PickStep = 0;  // 0 no pick wanted, 1 first pick, 2 next pick
  std::string SavedPrompt;
  std::string SavedStatusCaption;  // the prompt shown when Zoom Window was armed
  bool AnalyseIconInUse = false;
  std::string AnalyseCaption;  // the caption the analysis window takes
  int16_t DialogAnswer = 0;    // 6 yes or OK, 7 no or cancel, 0 none
};

// What later commands plug into the keys and the pop-up menu; an empty hook leaves its
// command out.
struct InteractHooks {
  std::function<void()> showRotation;       // "V": the rotation window
  std::function<bool()> rotationAvailable;  // whether the rotate item is shown
};

}  // namespace plenmar
