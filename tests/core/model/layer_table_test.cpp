// Tests of the layer table's start-up load from the per-user store.
#include "model/layer_table.h"

#include <gtest/gtest.h>

#include "settings/options.h"
#include "test_support.h"

namespace plenmar {
namespace {

// With an empty store, layers 0 to 9 each get the name "Layer n" and colour n. The active layer is
// preset to 5 before loading, and the check that it becomes 0 shows the load overwrites it rather
// than keeping the earlier value. Entry 10 comes out visible and used.
TEST(LayerTable, WithNoStoredSettingsUsesDefaultNamesColoursAndLayer0) {
  test::ScratchDir dir;
  LayerTable layers;
  layers.ActiveLayer = 5;
  LoadLayerTable(layers, UserSettings(dir.path("none")), MessageTable());
  for (int i = 0; i < 10; ++i) {
    EXPECT_EQ(layers.LayerName[static_cast<size_t>(i)], "Layer " + std::to_string(i));
    EXPECT_EQ(layers.LayerColour[static_cast<size_t>(i)], i);
  }
  EXPECT_EQ(layers.ActiveLayer, 0);
  EXPECT_EQ(layers.ActiveLayerColour, 0);
  EXPECT_TRUE(layers.LayerVisible[10]);
  EXPECT_TRUE(layers.LayerUsed[10]);
}

// Each stored colour must be a number and a standard colour: "abc" and "99" both fall back to the
// layer's own number. The active layer colour, 14, is the stored colour of the layer that LayerOn
// names.
TEST(LayerTable, ReadsStoredNamesColoursAndActiveLayer) {
  test::ScratchDir dir;
  UserSettings user(dir.path("user"));
  user.Write(kUserApp, "Layer", "Name3", "Holes");
  user.Write(kUserApp, "Layer", "Colour3", "12");
  user.Write(kUserApp, "Layer", "Colour4", "abc");
  user.Write(kUserApp, "Layer", "Colour5", "99");
  user.Write(kUserApp, "Layer", "Colour7", "14");
  user.Write(kUserApp, "Layer", "LayerOn", "7");
  user.Write(kUserApp, "Layer", "AutoLayer", "1");
  LayerTable layers;
  LoadLayerTable(layers, user, MessageTable());
  EXPECT_EQ(layers.LayerName[3], "Holes");
  EXPECT_EQ(layers.LayerColour[3], 12);
  EXPECT_EQ(layers.LayerColour[4], 4) << "not a number falls back to the layer number";
  EXPECT_EQ(layers.LayerColour[5], 5) << "not a standard colour falls back as well";
  EXPECT_EQ(layers.ActiveLayer, 7);
  EXPECT_EQ(layers.ActiveLayerColour, 14);
  EXPECT_TRUE(layers.AutoLayer);
}

// LayerOn of 15 is past the table's layers, so the load keeps the default active layer 0.
TEST(LayerTable, AnActiveLayerOutsideTheTableIsIgnored) {
  test::ScratchDir dir;
  UserSettings user(dir.path("user"));
  user.Write(kUserApp, "Layer", "LayerOn", "15");
  LayerTable layers;
  LoadLayerTable(layers, user, MessageTable());
  EXPECT_EQ(layers.ActiveLayer, 0);
}

// Message 542 supplies the word of each default name, and the layer number follows it after a
// space.
TEST(LayerTable, DefaultNamesFollowTheMessageTable) {
  test::ScratchDir dir;
  MessageTable m;
  m.Set(542, "Ebene");
  LayerTable layers;
  LoadLayerTable(layers, UserSettings(dir.path("none")), m);
  EXPECT_EQ(layers.LayerName[2], "Ebene 2");
}

// Ordinary layers become visible and unused, but entry 10 stays marked used, as the last check
// shows.
TEST(LayerTable, ResetMakesEveryLayerVisibleAndUnused) {
  LayerTable layers;
  layers.LayerVisible[4] = false;
  layers.LayerUsed[4] = true;
  ResetLayerFlags(layers);
  EXPECT_TRUE(layers.LayerVisible[4]);
  EXPECT_FALSE(layers.LayerUsed[4]);
  EXPECT_TRUE(layers.LayerUsed[10]);
}

}  // namespace
}  // namespace plenmar
