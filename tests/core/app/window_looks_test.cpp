// Tests of what the window and the report window are told of their looks, and of the switched
// options.
#include <gtest/gtest.h>

#include "app/option_switches.h"
#include "app/window_checks.h"
#include "drawing_fixture.h"

namespace plenmar {
namespace {

// pointerFinger and barLeft are copied from the options. The background is the background pen's
// colour.
TEST(WindowLook, FollowsTheOptionsAndTheBackground) {
  test::DrawingFixture f;
  f.v.options.PointerFinger = true;
  f.v.options.BarLeft = true;
  f.v.colours.code[kPenBackground] = Rgb(0, 0, 0);
  WindowLook look = windowLook(f.v);
  EXPECT_TRUE(look.pointerFinger);
  EXPECT_TRUE(look.barLeft);
  EXPECT_EQ(look.background, Rgb(0, 0, 0));
  // backWhite is set for Rgb(0, 0, 0) and cleared for Rgb(255, 255, 255), so it is not a test for
  // a white background.
  EXPECT_TRUE(look.backWhite) << "an ordinary colour number";
  f.v.colours.code[kPenBackground] = Rgb(255, 255, 255);
  look = windowLook(f.v);
  EXPECT_FALSE(look.backWhite) << "a large one";
}

// A height of 7 gives point size 0. The tip stays empty until a language file is loaded and
// supplies the hint text.
TEST(ReportWindowLook, AFontSizeAboveSevenAndATipOnlyWhenTranslated) {
  test::DrawingFixture f;
  f.v.options.AnalyseHeight = 7;
  EXPECT_EQ(reportWindowLook(f.v).pointSize, 0) << "the desktop's";
  EXPECT_TRUE(reportWindowLook(f.v).tip.empty());
  f.v.options.AnalyseHeight = 12;
  f.v.LanguageFileLoaded = true;
  f.v.Messages.Set(static_cast<int>(MessageId::ReportClipboardHint), "Doppelklick");
  const ReportWindowLook look = reportWindowLook(f.v);
  EXPECT_EQ(look.pointSize, 12);
  EXPECT_EQ(look.tip, "Doppelklick");
}

// Each switch sets its option and writes "1" or "0" under kViewerSection in the user store.
// Setting one switch leaves the others as they were.
TEST(OptionSwitch, SetsTheOptionAndStoresIt) {
  test::DrawingFixture f;
  test::ScratchDir dir;
  f.v.user = UserSettings(dir.path("user"));
  setOptionSwitch(f.v, OptionSwitch::ReloadWhenChanged, false);
  setOptionSwitch(f.v, OptionSwitch::LivePan, false);
  setOptionSwitch(f.v, OptionSwitch::SmoothLines, true);
  EXPECT_FALSE(f.v.options.ReloadWhenChanged);
  EXPECT_FALSE(f.v.options.LivePan);
  EXPECT_TRUE(f.v.options.SmoothLines);
  EXPECT_EQ(f.v.user.Read(kUserApp, kViewerSection, "ReloadWhenChanged"), "0");
  EXPECT_EQ(f.v.user.Read(kUserApp, kViewerSection, "LivePan"), "0");
  EXPECT_EQ(f.v.user.Read(kUserApp, kViewerSection, "SmoothLines"), "1");
  setOptionSwitch(f.v, OptionSwitch::LivePan, true);
  EXPECT_TRUE(f.v.options.LivePan);
  EXPECT_EQ(f.v.user.Read(kUserApp, kViewerSection, "LivePan"), "1");
  EXPECT_FALSE(f.v.options.ReloadWhenChanged) << "the others are left alone";
  EXPECT_TRUE(f.v.options.SmoothLines);
}

}  // namespace
}  // namespace plenmar
