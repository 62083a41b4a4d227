// The Settings dialog: which side the button bar sits on and the pointer shapes.
#pragma once

namespace plenmar {

struct Viewer;

struct OptionsDialogValues {
  bool barLeft = false;         // "Button bar on left of screen"
  bool graphicPointer = false;  // "Use Graphic Pointer"
  bool crossHair = false;       // "Cross Hair" (else "Default")
};

OptionsDialogValues LoadOptionsDialog(const Viewer& v);

// Stores and applies the choices. True when the button bar has to change side; the caller
// then moves it (MoveButtonBar) and lays out the window.
bool ApplyOptionsDialog(Viewer& v, const OptionsDialogValues& values);

// The bar changes side and the new side is stored.
void MoveButtonBar(Viewer& v);

}  // namespace plenmar
