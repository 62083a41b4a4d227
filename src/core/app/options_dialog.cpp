// Loading and confirming the Settings dialog, and moving the button bar.
#include "app/options_dialog.h"

#include "app/viewer.h"
#include "platform/numeric_text.h"

namespace plenmar {

OptionsDialogValues LoadOptionsDialog(const Viewer& v) {
  OptionsDialogValues d;
  d.barLeft = v.options.BarLeft;
  const auto finger =
      Num(v.settings.ReadSetting(UserOptionsSection(v.options.CurrentUser), "PointerFinger"));
  // A missing or non-numeric PointerFinger setting counts as the graphic pointer being on; only a
  // stored value of zero or less turns it off.
  d.graphicPointer = !finger || *finger > 0;
  d.crossHair = v.options.DrawingPointer == 2;
  return d;
}

bool ApplyOptionsDialog(Viewer& v, const OptionsDialogValues& d) {
  const std::string section = UserOptionsSection(v.options.CurrentUser);
  int16_t pointer;
  // With the cross hair the code is always 2; otherwise it is 99 with the graphic pointer and 0
  // without it.
  if (d.graphicPointer) {
    pointer = d.crossHair ? 2 : 99;
  } else {
    pointer = d.crossHair ? 2 : 0;
  }
  v.options.DrawingPointer = pointer;
  v.settings.WriteSetting(section, "MouseCursor", std::to_string(pointer));
  v.settings.WriteSetting(section, "PointerFinger", d.graphicPointer ? "1" : "0");
  v.options.PointerFinger = d.graphicPointer;
  v.ui.SetDrawingPointer(pointer);
  // The comparison reads BarLeft before MoveButtonBar flips it, and the write below stores the
  // chosen side again under the same key.
  const bool move = d.barLeft != v.options.BarLeft;
  if (move) MoveButtonBar(v);
  v.settings.WriteSetting(section, "BarLeft", d.barLeft ? "1" : "0");
  return move;
}

void MoveButtonBar(Viewer& v) {
  // Toggles rather than sets, so each call moves the bar to the other side; ApplyOptionsDialog
  // calls it only when the chosen side differs from the current one.
  v.options.BarLeft = !v.options.BarLeft;
  v.settings.WriteSetting(UserOptionsSection(v.options.CurrentUser), "BarLeft",
                          v.options.BarLeft ? "1" : "0");
}

}  // namespace plenmar
