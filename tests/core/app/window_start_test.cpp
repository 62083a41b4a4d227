// Tests of the window's start-up steps and its close request.
#include "app/window_start.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "drawing_fixture.h"

namespace plenmar {
namespace {

// The window is 640 by 480. User settings and the temporary folder both point at the scratch
// folder, so the stored place and removed captures can be checked there.
struct StartFixture : test::DrawingFixture {
  StartFixture() : DrawingFixture(640, 480) {
    v.user = UserSettings(dir.path("user"));
    v.paths.TempDirectory = dir.path();
  }
  bool Exists(const std::string& name) const { return std::filesystem::exists(dir.path(name)); }
  test::ScratchDir dir;
};

// A viewWidth of 0 is replaced by the surface's 640. The caption ends with the file's stem in
// brackets, and .CM$ files left in the temporary folder are removed.
TEST(WindowStart, ADrawingThatIsThereGetsNewsViewAndACaption) {
  StartFixture f;
  test::WriteFile(f.dir.path("plate.geo"), "LINE,0,0,0,10,0,0,1,0\n");
  test::WriteFile(f.dir.path("a.CM$"), "");
  f.v.view.viewWidth = 0;
  const StartDrawing start = prepareStartDrawing(f.v, f.surface, f.dir.path("plate.geo"));
  EXPECT_TRUE(start.exists);
  EXPECT_EQ(start.caption, "Plenmar View v5.301 - [plate]");
  EXPECT_EQ(f.v.files.Caption, start.caption);
  EXPECT_EQ(f.v.view.viewWidth, 640) << "the window's size is read";
  EXPECT_FALSE(f.Exists("a.CM$")) << "an earlier run's captures are removed";
}

TEST(WindowStart, NoDrawingOrAMissingOneLeavesTheCaption) {
  StartFixture f;
  f.v.files.Caption = "before";
  EXPECT_FALSE(prepareStartDrawing(f.v, f.surface, "").exists);
  const StartDrawing missing = prepareStartDrawing(f.v, f.surface, f.dir.path("gone.geo"));
  EXPECT_FALSE(missing.exists);
  EXPECT_TRUE(missing.caption.empty());
  EXPECT_EQ(f.v.files.Caption, "before");
}

// finishStart copies the option's error sound into the status, then returns HideMenus.
TEST(WindowStart, TheLastStepTakesTheErrorSoundAndSaysWhetherMenusHide) {
  StartFixture f;
  f.v.options.ErrorSoundType = 0;
  f.v.options.HideMenus = true;
  EXPECT_TRUE(finishStart(f.v));
  EXPECT_EQ(f.v.status.ErrorSoundType, 0);
  f.v.options.HideMenus = false;
  EXPECT_FALSE(finishStart(f.v));
}

TEST(WindowStart, AFailedWriteIsOnTheStatusLine) {
  StartFixture f;
  showWriteFailure(f.v, "/x/user.ini", ENOSPC);
  // rfind starting at 0 only matches at the front, so this checks that the caption starts with the
  // text, including its leading space.
  EXPECT_EQ(f.ui.statusCaption.rfind(" Could not save /x/user.ini: ", 0), 0u) << f.ui.statusCaption;
}

TEST(WindowClose, StoresThePlaceAndRemovesTheTemporaryFiles) {
  StartFixture f;
  for (const char* name : {"a.ln$", "b.rl$", "c.rl$", "d.dl$", "keep.geo"})
    test::WriteFile(f.dir.path(name), "");
  // The place is stored as in SaveWindowPlace, so Left is 200. The .ln$, .rl$ and .dl$ files go,
  // while keep.geo stays.
  closeWindow(f.v, {100, 200, 9000, 7000, 0});
  EXPECT_EQ(f.v.user.Read(kUserApp, "Display", "Left"), "200");
  EXPECT_FALSE(f.Exists("a.ln$"));
  EXPECT_FALSE(f.Exists("b.rl$"));
  EXPECT_FALSE(f.Exists("c.rl$"));
  EXPECT_FALSE(f.Exists("d.dl$"));
  EXPECT_TRUE(f.Exists("keep.geo"));
}

}  // namespace
}  // namespace plenmar
