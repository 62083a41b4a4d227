// Tests of what the Layers and Settings dialogs do, the About text and the layout rule.
#include <gtest/gtest.h>

#include <filesystem>

#include "app/about_text.h"
#include "app/layer_dialog.h"
#include "app/main_layout.h"
#include "app/options_dialog.h"
#include "drawing_fixture.h"
#include "platform/system_info.h"

namespace plenmar {
namespace {

// Both the user settings and the INI file live in the scratch folder, so each test can read back
// what the dialogs wrote.
struct DialogFixture : test::DrawingFixture {
  DialogFixture() {
    v.user = UserSettings(dir.path("user"));
    v.settings = SettingsFile(dir.path("Plenmar Draft.INI"));
  }
  test::ScratchDir dir;
};

// A box click changes LayerVisible at once. Cancel returns the layers to what Activate recorded,
// so layer 3 is shown again.
TEST(LayerDialog, CancelRestoresTheLayers) {
  DialogFixture f;
  LayerDialogState d;
  LayerDialogLoad(d);
  LayerDialogActivate(d, f.v.layers);
  LayerBoxClicked(d, f.v.layers, 3, false);
  EXPECT_FALSE(f.v.layers.LayerVisible[3]) << "a box takes effect at once";
  LayerDialogCancel(d, f.v.layers);
  EXPECT_TRUE(f.v.layers.LayerVisible[3]);
}

// OK with no box clicked returns false, meaning no redraw. It still makes the selected layer 6
// active with its colour 13 and stores "6" under LayerOn. After a box click, OK returns true.
TEST(LayerDialog, OkRedrawsOnlyOnAChangeAndSetsTheActiveLayer) {
  DialogFixture f;
  f.v.layers.LayerColour[6] = 13;
  LayerDialogState d;
  LayerDialogActivate(d, f.v.layers);
  d.selected = 6;
  EXPECT_FALSE(LayerDialogOk(d, layerRecords(f.v)));
  EXPECT_EQ(f.v.layers.ActiveLayer, 6);
  EXPECT_EQ(f.v.layers.ActiveLayerColour, 13);
  EXPECT_EQ(f.v.user.Read(kUserApp, "Layer", "LayerOn"), "6");
  LayerDialogActivate(d, f.v.layers);
  LayerBoxClicked(d, f.v.layers, 2, false);
  EXPECT_TRUE(LayerDialogOk(d, layerRecords(f.v)));
}

// Auto Layer is offered only when LayerDefault is not empty. Setting it changes the flag and
// writes "1" or "0" to the user settings each time.
TEST(LayerDialog, AutoLayerIsOfferedWithADefaultLayerAndStored) {
  DialogFixture f;
  const LayerRecords r = layerRecords(f.v);
  f.v.options.LayerDefault.clear();
  EXPECT_FALSE(autoLayerOffered(r));
  f.v.options.LayerDefault = "Profile";
  EXPECT_TRUE(autoLayerOffered(r));
  setAutoLayer(r, true);
  EXPECT_TRUE(f.v.layers.AutoLayer);
  EXPECT_EQ(f.v.user.Read(kUserApp, "Layer", "AutoLayer"), "1");
  setAutoLayer(r, false);
  EXPECT_FALSE(f.v.layers.AutoLayer);
  EXPECT_EQ(f.v.user.Read(kUserApp, "Layer", "AutoLayer"), "0");
}

// With layers 5 to 9 hidden, a left click on the header turns every layer to the opposite state,
// so only 5 to 9 are shown. A right click with layer 4 selected shows only layer 4, and a second
// right click shows all ten.
TEST(LayerDialog, HeaderClicksToggleStateOrAll) {
  DialogFixture f;
  LayerDialogState d;
  LayerDialogLoad(d);
  for (size_t i = 5; i < 10; ++i) f.v.layers.LayerVisible[i] = false;
  LayerDialogActivate(d, f.v.layers);
  LayerHeaderLeft(d, f.v.layers);
  for (size_t i = 0; i < 10; ++i) EXPECT_EQ(f.v.layers.LayerVisible[i], i >= 5) << i;

  d.selected = 4;
  LayerHeaderRight(d, f.v.layers);
  for (size_t i = 0; i < 10; ++i) EXPECT_EQ(f.v.layers.LayerVisible[i], i == 4) << i;
  LayerHeaderRight(d, f.v.layers);
  for (size_t i = 0; i < 10; ++i) EXPECT_TRUE(f.v.layers.LayerVisible[i]) << i;
}

// ApplyOptionsDialog returns false when the bar's side (the first value, as the next test shows)
// is unchanged. Every setting is still written: BarLeft is rewritten as "0", and MouseCursor
// follows DrawingPointer (99, then 0, then 2 for the third choice). LoadOptionsDialog reads the
// last choice back as crossHair.
TEST(OptionsDialog, StoresThePointerChoice) {
  DialogFixture f;
  EXPECT_FALSE(ApplyOptionsDialog(f.v, {false, true, false}));
  EXPECT_EQ(f.v.options.DrawingPointer, 99);
  EXPECT_EQ(f.v.settings.ReadSetting("Options", "MouseCursor"), "99");
  EXPECT_EQ(f.v.settings.ReadSetting("Options", "PointerFinger"), "1");
  EXPECT_EQ(f.v.settings.ReadSetting("Options", "BarLeft"), "0") << "rewritten even unchanged";
  ApplyOptionsDialog(f.v, {false, false, false});
  EXPECT_EQ(f.v.settings.ReadSetting("Options", "MouseCursor"), "0");
  ApplyOptionsDialog(f.v, {false, false, true});
  EXPECT_EQ(f.v.options.DrawingPointer, 2);
  const OptionsDialogValues loaded = LoadOptionsDialog(f.v);
  EXPECT_TRUE(loaded.crossHair);
  EXPECT_FALSE(loaded.graphicPointer);
}

// Moving the bar left makes ApplyOptionsDialog return true. MoveButtonBar flips the side back and
// writes it under "Options" followed by the current user's name.
TEST(OptionsDialog, MovesTheBarWhenTheBoxChanged) {
  DialogFixture f;
  EXPECT_TRUE(ApplyOptionsDialog(f.v, {true, false, true}));
  EXPECT_TRUE(f.v.options.BarLeft);
  EXPECT_EQ(f.v.settings.ReadSetting("Options", "BarLeft"), "1");
  f.v.options.CurrentUser = "Ann";
  MoveButtonBar(f.v);
  EXPECT_FALSE(f.v.options.BarLeft);
  EXPECT_EQ(f.v.settings.ReadSetting("OptionsAnn", "BarLeft"), "0");
}

// With an empty store every count is zero. Lines end in "\r\n", and each field after the heading
// is tab-indented.
TEST(AboutText, WithNoDrawingTheCountsAreZero) {
  DialogFixture f;
  f.v.paths.SettingsFilePath = "/etc/plenmar/Plenmar Draft.INI";
  SystemInfo info;
  info.totalMemory = 8ull * 1041951 * 1000;
  info.availableMemory = 2048 * 1024;
  info.processorType = 8664;
  info.processorName = "Test CPU";
  info.screenWidth = 1280;
  info.screenHeight = 1024;
  info.osName = "Debian GNU/Linux 12";
  info.osVersion = "12";
  const std::string t = BuildAboutText(f.v, info);
  EXPECT_EQ(t.rfind("Plenmar View v5.301 for Linux desktops\r\n", 0), 0u) << t;
  EXPECT_NE(t.find("\r\nOstrelund\r\n"), std::string::npos);
  EXPECT_NE(t.find("\tPoints:0 Lines:0 Arcs:0\r\n"), std::string::npos) << t;
  // The INI path is followed by seventeen spaces of padding before the line end.
  EXPECT_NE(t.find("\tINI [/etc/plenmar/Plenmar Draft.INI]" + std::string(17, ' ') + "\r\n"),
            std::string::npos);
  // The total set above shows as 8000Meg, and 2048*1024 bytes available shows as 2048Kb.
  EXPECT_NE(t.find("\tMemory:8000Meg:2048Kb:0\r\n"), std::string::npos) << t;
  EXPECT_NE(t.find("\tCPU: 8664 Test CPU\r\n"), std::string::npos);
  EXPECT_NE(t.find("\tScreen Resolution: 1280 x 1024\r\n"), std::string::npos);
  EXPECT_NE(t.find("\tDebian GNU/Linux 12 version: 12\r\n"), std::string::npos);
  EXPECT_NE(t.find("\tLevel:PV531.3\r\n\r\n"), std::string::npos) << t;
  // Without a distribution name, the kernel's name, release and build are shown instead, with two
  // spaces before "build:".
  info.osName.clear();
  info.kernelName = "Linux";
  info.kernelRelease = "6.1";
  info.kernelVersion = "#1 SMP";
  EXPECT_NE(BuildAboutText(f.v, info).find("\tLinux version: 6.1  build: #1 SMP\r\n"),
            std::string::npos)
      << "without a distribution name the kernel's version is shown";
  // ShowAbout puts the text up as one message box titled About.
  ShowAbout(f.v, info);
  ASSERT_EQ(f.ui.messages.size(), 1u);
  EXPECT_EQ(f.ui.messages[0].title, "About");
}

// ReadSystemInfo reads proc/meminfo, proc/cpuinfo and etc/os-release under the root it is given.
// kB values are multiplied by 1024 (1000 gives 1024000, 500 gives 512000), and the quotes around
// os-release values are removed.
TEST(SystemInfo, ReadsTheProcFiles) {
  test::ScratchDir dir;
  std::filesystem::create_directories(dir.path("proc"));
  std::filesystem::create_directories(dir.path("etc"));
  test::WriteFile(dir.path("proc/meminfo"), "MemTotal:       1000 kB\nMemAvailable:    500 kB\n");
  test::WriteFile(dir.path("proc/cpuinfo"), "processor\t: 0\nmodel name\t: Fast Chip 9\n");
  test::WriteFile(dir.path("etc/os-release"), "PRETTY_NAME=\"Test OS 1\"\nVERSION_ID=\"1\"\n");
  const SystemInfo info = ReadSystemInfo(dir.path());
  EXPECT_EQ(info.totalMemory, 1024000u);
  EXPECT_EQ(info.availableMemory, 512000u);
  EXPECT_EQ(info.processorName, "Fast Chip 9");
  EXPECT_EQ(info.osName, "Test OS 1");
  EXPECT_EQ(info.osVersion, "1");
}

// With a 12000 by 8000 window, a bar 1020 wide and 315 high on the left: the drawing starts at
// 990, is 12000 - 1020 + 30 wide and 8000 - 315 high. With the bar on the right, it starts at 0
// and is 12000 - 1020 + 15 wide.
TEST(MainLayout, FollowsTheBarsSide) {
  const MainLayout left = LayoutMainWindow(12000, 8000, 1020, 315, true);
  EXPECT_EQ(left.drawWindow.left, 990);
  EXPECT_EQ(left.drawWindow.width, 12000 - 1020 + 30);
  EXPECT_EQ(left.drawWindow.height, 8000 - 315);
  EXPECT_EQ(left.optXYLeft, 15);
  EXPECT_EQ(left.layerBoxLeft, 15);
  const MainLayout right = LayoutMainWindow(12000, 8000, 1020, 315, false);
  EXPECT_EQ(right.drawWindow.left, 0);
  EXPECT_EQ(right.drawWindow.width, 12000 - 1020 + 15);
  EXPECT_EQ(right.optXYLeft, 510);
  EXPECT_EQ(right.optISOLeft, 15);
  EXPECT_EQ(right.layerBoxLeft, 30);
  EXPECT_EQ(right.progressWidth, 12000 - 120);
  // A width of 1000 is raised to 2520, and a height of 9000 is kept.
  int w = 1000, h = 9000;
  SnapWindowSize(w, h);
  EXPECT_EQ(w, 2520);
  EXPECT_EQ(h, 9000);
}

}  // namespace
}  // namespace plenmar
