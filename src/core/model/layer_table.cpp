// The layer table and its start-up load.
#include "model/layer_table.h"

#include "platform/numeric_text.h"
#include "settings/options.h"

namespace plenmar {

// These values hold until LoadLayerTable runs: every layer visible, only layer 10 used, and layer
// i in colour i and named "Layer i".
LayerTable::LayerTable() {
  LayerVisible.fill(true);
  LayerUsed.fill(false);
  LayerUsed[kAlwaysLayer] = true;
  for (int i = 0; i < kLayers; ++i) {
    LayerColour[static_cast<size_t>(i)] = static_cast<int16_t>(i);
    LayerName[static_cast<size_t>(i)] = "Layer " + std::to_string(i);
  }
}

std::string DefaultLayerName(const MessageTable& messages, int n) {
  return messages[MessageId::Layer] + " " + std::to_string(n);
}

void LoadLayerTable(LayerTable& layers, const UserSettings& user, const MessageTable& messages) {
  for (int i = 0; i < LayerTable::kLayers; ++i) {
    const size_t k = static_cast<size_t>(i);
    const std::string n = std::to_string(i);
    std::string name = user.Read(kUserApp, "Layer", "Name" + n);
    // A missing or empty name falls back to the message table's word followed by the number.
    layers.LayerName[k] = name.empty() ? DefaultLayerName(messages, i) : name;
    // Only the 16 standard colours can be shown; anything else falls back to the number.
    auto colour = StrictNumber(user.Read(kUserApp, "Layer", "Colour" + n));
    auto index = colour ? ToInt16(*colour) : std::nullopt;
    // For layer 3, a stored "12" gives 12, while "20" or "abc" gives 3.
    layers.LayerColour[k] =
        (index && *index >= 0 && *index <= 15) ? *index : static_cast<int16_t>(i);
  }
  layers.ActiveLayer = 0;
  if (auto on = StrictNumber(user.Read(kUserApp, "Layer", "LayerOn"))) {
    auto v = ToInt16(*on);
    // A layer outside 0..9 would send new elements to a layer with no flags.
    if (v && *v >= 0 && *v < LayerTable::kLayers) layers.ActiveLayer = *v;
  }
  layers.ActiveLayerColour = 0;
  // Unlike LayerColour, this keeps any int16 value without the 0..15 bound, and a missing entry
  // gives 0 rather than the layer number.
  if (auto c = StrictNumber(
          user.Read(kUserApp, "Layer", "Colour" + std::to_string(layers.ActiveLayer)))) {
    if (auto v = ToInt16(*c)) layers.ActiveLayerColour = *v;
  }
  layers.AutoLayer = Num(user.Read(kUserApp, "Layer", "AutoLayer")).value_or(0) != 0;
  // Layer 10 is forced to used and visible whatever the store held.
  layers.LayerUsed[LayerTable::kAlwaysLayer] = true;
  layers.LayerVisible[LayerTable::kAlwaysLayer] = true;
}

bool LayerHidden(const LayerTable& layers, int layer) {
  // Only 0..9 index the flags; a negative number counts as hidden.
  if (layer >= LayerTable::kAlwaysLayer) return false;
  return layer < 0 || !layers.LayerVisible[static_cast<size_t>(layer)];
}

// Names, colours and the active layer are kept.
void ResetLayerFlags(LayerTable& layers) {
  layers.LayerVisible.fill(true);
  layers.LayerUsed.fill(false);
  layers.LayerUsed[LayerTable::kAlwaysLayer] = true;
}

}  // namespace plenmar
