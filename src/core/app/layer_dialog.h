// What the Layers dialog does with the layer table: toggling, toggling all, OK and Cancel.
#pragma once

#include <array>

namespace plenmar {

struct Viewer;
struct LayerTable;

struct LayerDialogState {
  int selected = 0;              // the layer OK makes active
  std::array<bool, 10> saved{};  // the boxes when the dialog was activated
  std::array<bool, 10> box{};    // the boxes now
  bool allOn = true;             // flips at each right click on the header
  bool cancelling = false;       // no position is saved while it is set
};

void LayerDialogLoad(LayerDialogState& d);
void LayerDialogActivate(LayerDialogState& d, const LayerTable& layers);
// A click on a layer's box, which takes effect at once.
void LayerBoxClicked(LayerDialogState& d, LayerTable& layers, int layer, bool ticked);
// Left button on the header: every box inverted.
void LayerHeaderLeft(LayerDialogState& d, LayerTable& layers);
// Right button on the header: all on or all off, then the selected layer's box ticked.
void LayerHeaderRight(LayerDialogState& d, LayerTable& layers);
// OK: the selected layer becomes active; true when the visibility changed (redraw needed).
bool LayerDialogOk(LayerDialogState& d, Viewer& v);
// Cancel: every box back to what it was, and the layers with them.
void LayerDialogCancel(LayerDialogState& d, LayerTable& layers);

}  // namespace plenmar
