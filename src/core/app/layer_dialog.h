// What the Layers dialog does with the layer table: toggling, toggling all, OK and Cancel.
#pragma once

#include <array>

namespace plenmar {

class EventGate;
class UserSettings;
struct LayerTable;
struct ModelContext;
struct Options;

// The records the Layers dialog works on, given to it once; passed by value, as PickContext is.
struct LayerRecords {
  LayerTable& layers;
  const UserSettings& user;  // the dialog's place, the active layer and AutoLayer are kept here
  EventGate& gate;
  const Options& options;
};
LayerRecords layerRecords(ModelContext& v);

struct LayerDialogState {
  int selected = 0;              // the layer OK makes active
  std::array<bool, 10> saved{};  // the boxes when the dialog was activated
  std::array<bool, 10> box{};    // the boxes now
  bool allOn = true;             // flips at each right click on the header
  bool cancelling = false;       // no position is saved while it is set
};

void LayerDialogLoad(LayerDialogState& d);
// The AutoLayer box shows only when the options name a default layer to go to.
bool autoLayerOffered(LayerRecords r);
// A click on the AutoLayer box: the switch, stored.
void setAutoLayer(LayerRecords r, bool on);
void LayerDialogActivate(LayerDialogState& d, const LayerTable& layers);
// A click on a layer's box, which takes effect at once.
void LayerBoxClicked(LayerDialogState& d, LayerTable& layers, int layer, bool ticked);
// Left button on the header: every box inverted.
void LayerHeaderLeft(LayerDialogState& d, LayerTable& layers);
// Right button on the header: all on or all off, then the selected layer's box ticked.
void LayerHeaderRight(LayerDialogState& d, LayerTable& layers);
// OK: the selected layer becomes active; true when the visibility changed (redraw needed).
bool LayerDialogOk(LayerDialogState& d, LayerRecords r);
// Cancel: every box back to what it was, and the layers with them.
void LayerDialogCancel(LayerDialogState& d, LayerTable& layers);

}  // namespace plenmar
