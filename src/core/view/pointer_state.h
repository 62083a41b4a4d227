// What the pointer keeps on the drawing: the armed tool, the positions of its figures (the
// cross, the rubber band, the pan line), and the pick command with its step. The pointer tools
// of interact/ change these; the redraw and the dimensions read them.
#pragma once

#include <cstdint>
#include <string>

namespace plenmar {

// The armed pointer tool. The numbers are the ones the settings and the old program's
// documentation use: 0 idle, 1 window armed, 2 first corner (-2 waiting for the button to come
// up), 3 rubber band, 10 screen centre armed, 99 panning.
enum class PointerMode : int16_t {
  Idle = 0,
  WindowArmed = 1,
  FirstCorner = 2,
  FirstCornerWaitUp = -2,
  Band = 3,
  CentreArmed = 10,
  Panning = 99,
};

// The pick commands by their menu numbers.
enum class PickCommand : int16_t {
  None = 0,
  Analyse = 5605,
  Distance = 5606,
};

// Mouse buttons as bits.
inline constexpr int kLeftButton = 1;
inline constexpr int kRightButton = 2;
inline constexpr int kMiddleButton = 4;

struct PointerState {
  PointerMode mode = PointerMode::Idle;
  PointerMode cornerMode = PointerMode::FirstCorner;  // FirstCornerWaitUp with "WaitMouseUp"
  int16_t FirstCornerWindow = 0;  // window index + 1 of the first corner; 0 none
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
  bool PanLive = false;  // this pan moves the shown picture instead of drawing a marker and line
  std::string SavedStatusCaption;  // the prompt shown when Zoom Window was armed
};

// A zoom window's corner or a pan is being dragged: its figure, or its start, is in window
// pixels, so the view must not change under it.
inline bool DragUnderWay(const PointerState& p) {
  return p.mode != PointerMode::Idle && p.mode != PointerMode::WindowArmed &&
         p.mode != PointerMode::CentreArmed;
}

// The tool holds on to the window it started in: a corner picked, a band, Screen Centre armed
// or a pan (the modes numbered 2 and above). A move over another window leaves it alone.
inline bool HeldToItsWindow(const PointerState& p) {
  return p.mode == PointerMode::FirstCorner || p.mode == PointerMode::Band ||
         p.mode == PointerMode::CentreArmed || p.mode == PointerMode::Panning;
}

// The buttons of a move that drags a pan: the middle one, or left and right together, which
// stand for it on a two-button mouse.
inline bool PanButtonsHeld(int buttons) {
  constexpr int kLeftAndRight = kLeftButton | kRightButton;
  return (buttons & kMiddleButton) != 0 || (buttons & kLeftAndRight) == kLeftAndRight;
}

// Analyse and Distance: which is armed and how far its picks have come.
struct PickState {
  PickCommand command = PickCommand::None;
  int16_t step = 0;  // 0 no pick wanted, 1 first pick, 2 next pick
  std::string SavedPrompt;
  bool AnalyseIconInUse = false;
  std::string AnalyseCaption;  // the caption the analysis window takes
};

}  // namespace plenmar
