// Tests of the viewer's records as a fresh run and after loading settings.
#include "app/viewer.h"

#include <gtest/gtest.h>

#include "platform/headless_ui.h"
#include "test_support.h"

namespace plenmar {
namespace {

// With no drawing loaded, ElementCount is already 10. Messages and geometry error texts come from
// tables the viewer holds itself. AnalyseValues[0] starts at pi, and nothing is shown to the user.
TEST(Viewer, FreshViewerHoldsAnEmptyDrawing) {
  HeadlessUi ui;
  test::ManualClock clock;
  Viewer v(ui, clock);
  EXPECT_EQ(v.store.ElementCount, 10);
  EXPECT_EQ(v.Messages[1071], "Zero Length not allowed");
  EXPECT_EQ(v.GeometryErrorText(16), "Text box structure incorrect!");
  EXPECT_EQ(v.GeometryErrorText(17), "comma");
  EXPECT_EQ(v.GeometryErrorText(30), "equal");
  EXPECT_DOUBLE_EQ(v.AnalyseValues[0], 3.14159265358979);
  EXPECT_TRUE(ui.messages.empty());
}

// The store limit comes from the Korvellaplane section and the error sound from Options; layer
// names come from the user store.
TEST(Viewer, LoadSettingsAppliesTheStoreLimitSoundAndLayers) {
  test::ScratchDir dir;
  SettingsFile s(dir.path("Plenmar Draft.INI"));
  UserSettings user(dir.path("user"));
  s.WriteSetting("Korvellaplane", "AbsoluteMaxElements", "9000");
  s.WriteSetting("Options", "ErrorSound", "0");
  user.Write(kUserApp, "Layer", "Name1", "Outline");
  HeadlessUi ui;
  test::ManualClock clock;
  Viewer v(ui, clock);
  LoadSettings(v, s, user);
  EXPECT_EQ(v.store.AbsoluteMaxElements, 9000);
  EXPECT_EQ(v.status.ErrorSoundType, 0);
  EXPECT_EQ(v.layers.LayerName[1], "Outline");
}

TEST(Viewer, CorruptSettingsFilesNeverStopTheProgram) {
  test::ScratchDir dir;
  // The length of 25 keeps the embedded NUL byte in the file's text. The 100000 '=' characters
  // follow it.
  test::WriteFile(dir.path("bad.INI"),
                  std::string("\0\xff[Options\nScale=\n=\n[[x]]\n", 25) + std::string(100000, '='));
  // 1e999 is beyond a double's range, while "-" and "abc" are not numbers at all.
  test::WriteFile(dir.path("Plenmar.ini"),
                  "[Colour]\nChain=1e999\nDisplay=-\n[Layer]\nLayerOn=abc\n");
  HeadlessUi ui;
  test::ManualClock clock;
  Viewer v(ui, clock);
  LoadSettings(v, SettingsFile(dir.path("bad.INI")), UserSettings(dir.path()));
  // Every unreadable value leaves its default in place, and LoadSettings returns normally.
  EXPECT_EQ(v.options.ChainColour, Rgb(224, 224, 128));
  EXPECT_EQ(v.options.BackgroundColour, Rgb(192, 192, 192));
  EXPECT_EQ(v.layers.ActiveLayer, 0);
  EXPECT_DOUBLE_EQ(v.options.DefaultScale, 2);
}

}  // namespace
}  // namespace plenmar
