// Tests of Open as the window-less modes take it.
#include "app/command_line_open.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "drawing_fixture.h"

namespace plenmar {
namespace {

// The fixture's surface is 320 by 240. User settings and the install folder point into the scratch
// folder, with a trailing slash on the install path, and plan.geo holds two LINE records.
struct OpenFixture : test::DrawingFixture {
  OpenFixture() : DrawingFixture(320, 240) {
    v.user = UserSettings(dir.path("user"));
    v.paths.InstallDirectory = dir.path("install/");
    test::WriteFile(dir.path("plan.geo"), "LINE,0,0,0,10,0,0,1,0\nLINE,0,0,0,0,10,0\n");
  }
  test::ScratchDir dir;
};

// viewWidth is zeroed first, so the 320 seen afterwards can only come from the surface.
// ElementCount less kPlaceholders counts just the two lines read, and the path is left in
// PendingOpenPath.
TEST(CommandLineOpen, ReadsTheDrawingWithTheWindowsSize) {
  OpenFixture f;
  f.v.view.viewWidth = 0;
  const CommandLineOpen opened =
      openForCommandLine(f.v, f.surface, f.dir.path("plan.geo"), CommandLineStart::AsIs);
  EXPECT_EQ(opened.outcome, ReadOutcome::Read);
  EXPECT_EQ(f.v.store.ElementCount - ElementStore::kPlaceholders, 2);
  EXPECT_EQ(f.v.view.viewWidth, 320);
  EXPECT_EQ(f.v.files.PendingOpenPath, f.dir.path("plan.geo"));
}

// The status text returned is the same text that was put on the viewer's status line.
TEST(CommandLineOpen, AMissingFileSaysWhyOnTheStatusLine) {
  OpenFixture f;
  const CommandLineOpen opened =
      openForCommandLine(f.v, f.surface, f.dir.path("gone.geo"), CommandLineStart::New);
  EXPECT_EQ(opened.outcome, ReadOutcome::Missing);
  EXPECT_FALSE(opened.status.empty());
  EXPECT_EQ(opened.status, f.v.status.StatusText);
}

// The outcome is optional. A .txt file leaves it empty rather than giving a failed outcome.
TEST(CommandLineOpen, NotADrawingIsNoOutcome) {
  OpenFixture f;
  test::WriteFile(f.dir.path("notes.txt"), "x\n");
  EXPECT_FALSE(
      openForCommandLine(f.v, f.surface, f.dir.path("notes.txt"), CommandLineStart::NewView)
          .outcome);
}

// Opening with NewView and without New must leave no MyTempKVT.Geo in the install folder.
TEST(CommandLineOpen, NewsViewWithoutNewWritesNoLayerFile) {
  OpenFixture f;
  openForCommandLine(f.v, f.surface, f.dir.path("plan.geo"), CommandLineStart::NewView);
  EXPECT_FALSE(std::filesystem::exists(f.dir.path("install/MyTempKVT.Geo")));
}

}  // namespace
}  // namespace plenmar
