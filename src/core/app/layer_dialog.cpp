// The Layers dialog's behaviour.
#include "app/layer_dialog.h"

#include "model/model_context.h"
#include "settings/options.h"

namespace plenmar {

// The result holds references into v, so it must not outlive the context it was made from.
LayerRecords layerRecords(ModelContext& v) {
  return {v.layers, v.user, v.gate, v.options};
}

// Only the all-on flag is reset here; the boxes, the saved copy and the selection are filled by
// LayerDialogActivate.
void LayerDialogLoad(LayerDialogState& d) {
  d.allOn = true;
}

bool autoLayerOffered(LayerRecords r) {
  return !r.options.LayerDefault.empty();
}

void setAutoLayer(LayerRecords r, bool on) {
  r.layers.AutoLayer = on;
  r.user.Write(kUserApp, "Layer", "AutoLayer", on ? "1" : "0");
}

// Both the boxes and the saved copy take layers 0 to 9, so OK and Cancel later compare against the
// state at activation; no other index of LayerVisible is touched.
void LayerDialogActivate(LayerDialogState& d, const LayerTable& layers) {
  for (size_t i = 0; i < 10; ++i) d.box[i] = d.saved[i] = layers.LayerVisible[i];
  d.selected = layers.ActiveLayer;
  d.cancelling = false;
}

// An index outside 0..9 is ignored, which also covers a selection outside that range when
// LayerHeaderRight passes it.
void LayerBoxClicked(LayerDialogState& d, LayerTable& layers, int layer, bool ticked) {
  if (layer < 0 || layer >= 10) return;
  d.box[static_cast<size_t>(layer)] = ticked;
  layers.LayerVisible[static_cast<size_t>(layer)] = ticked;
}

void LayerHeaderLeft(LayerDialogState& d, LayerTable& layers) {
  // Each box flips from its own current value, so boxes on, off, on become off, on, off, and each
  // change reaches the layer table at once.
  for (int i = 0; i < 10; ++i) LayerBoxClicked(d, layers, i, !d.box[static_cast<size_t>(i)]);
}

void LayerHeaderRight(LayerDialogState& d, LayerTable& layers) {
  d.allOn = !d.allOn;
  for (int i = 0; i < 10; ++i) LayerBoxClicked(d, layers, i, d.allOn);
  // After an all-off the selected layer is ticked again, so the layer OK will make active stays
  // visible.
  LayerBoxClicked(d, layers, d.selected, true);
}

bool LayerDialogOk(LayerDialogState& d, LayerRecords r) {
  LayerTable& layers = r.layers;
  // An out-of-range selection leaves the active layer as it was, and the colour below is then
  // taken from that layer.
  if (d.selected >= 0 && d.selected < 10) layers.ActiveLayer = static_cast<int16_t>(d.selected);
  layers.ActiveLayerColour = layers.LayerColour[static_cast<size_t>(layers.ActiveLayer)];
  r.user.Write(kUserApp, "Layer", "LayerOn", std::to_string(layers.ActiveLayer));
  r.gate.LetEventsIn();
  bool changed = false;
  // Visibility is rewritten from the boxes and compared with the snapshot, so a box toggled twice
  // counts as no change and no redraw is asked for.
  for (size_t i = 0; i < 10; ++i) {
    layers.LayerVisible[i] = d.box[i];
    if (d.box[i] != d.saved[i]) changed = true;
  }
  return changed;
}

void LayerDialogCancel(LayerDialogState& d, LayerTable& layers) {
  d.cancelling = true;
  for (int i = 0; i < 10; ++i) LayerBoxClicked(d, layers, i, d.saved[static_cast<size_t>(i)]);
}

}  // namespace plenmar
