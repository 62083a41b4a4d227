// The ten drawing layers with their names, colours and flags, and the always-visible layer 10.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "settings/settings.h"
#include "text/message_table.h"

namespace plenmar {

struct LayerTable {
  static constexpr int kLayers = 10;       // layers 0..9 hold elements
  static constexpr int kAlwaysLayer = 10;  // drawn and used in every drawing

  LayerTable();

  std::array<bool, 11> LayerVisible;
  std::array<bool, 11> LayerUsed;
  std::array<int16_t, kLayers> LayerColour;  // standard colour index 0..15
  std::array<std::string, kLayers> LayerName;
  int16_t ActiveLayer = 0;
  int16_t ActiveLayerColour = 0;
  bool AutoLayer = false;  // the automatic-layer box of the Layers dialog
};

// The default name of layer n: "Layer" and the number with a blank before it.
std::string DefaultLayerName(const MessageTable& messages, int n);

// Start-up load of names, colours and the active layer from the per-user store.
void LoadLayerTable(LayerTable& layers, const UserSettings& user, const MessageTable& messages);

// Drawing skips hidden layers; layer numbers of 10 and above are never hidden.
bool LayerHidden(const LayerTable& layers, int layer);

// New and a replacing Open: every layer visible, none in use but layer 10.
void ResetLayerFlags(LayerTable& layers);

}  // namespace plenmar
