// Tests of the start-up and shutdown rules that need no window.
#include "app/startup.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "app/viewer.h"
#include "platform/headless_ui.h"
#include "test_support.h"

namespace plenmar {
namespace {

// A .kvi path in any letter case leads to the .Geo file one folder up, named after the .kvi's own
// stem. Without a folder, the stem alone is given. Every quote mark is removed, even inside the
// path, and empty input gives empty output.
TEST(CommandLineFile, RemovesQuotesAndFollowsKviFilesUpAFolder) {
  const std::pair<const char*, const char*> cases[] = {
      {"/jobs/Part1/Part1.kvi", "/jobs/Part1.Geo"},
      {"\"/my jobs/Part 1/Part 1.KVI\"", "/my jobs/Part 1.Geo"},
      {"Part1.kvi", "Part1"},
      {"/jobs/plate.geo", "/jobs/plate.geo"},
      {"\"/jobs/a\"b.geo\"", "/jobs/ab.geo"},
      {"/Part1/x.kvi", "/x.Geo"},
      {"", ""}};
  for (auto [in, out] : cases) EXPECT_EQ(CommandLineFile(in), out) << in;
}

// The word is matched in any letter case and anywhere in the text, but only without a space inside
// it.
TEST(Startup, CopyrightAnywhereInAnyCase) {
  EXPECT_TRUE(AsksForCopyright("COPYRIGHT"));
  EXPECT_TRUE(AsksForCopyright("/x/showcopyrightnotice"));
  EXPECT_FALSE(AsksForCopyright("/x/copy right.geo"));
}

// Version 1.2 passes silently, while 1.19 asks. No ends with false and no page opened. Yes, when
// no browser can start, also ends with false and adds two messages, the question and the browser
// failure, making 3 in all.
TEST(Startup, AnOldHelperLibraryAsksAndEndsEvenOnNo) {
  HeadlessUi ui;
  test::ManualClock clock;
  Viewer v(ui, clock);
  EXPECT_TRUE(CheckHelperLibrary(v, 1.2));
  EXPECT_TRUE(ui.messages.empty());
  ui.answers = {kAnswerNo};
  EXPECT_FALSE(CheckHelperLibrary(v, 1.19));
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].title, "Plenmar");
  EXPECT_TRUE(ui.openedUrls.empty());
  ui.answers = {kAnswerYes};
  ui.canOpenUrls = false;
  v.paths.InstallDirectory = "/opt/plenmar/";
  EXPECT_FALSE(CheckHelperLibrary(v, 1.0));
  ASSERT_EQ(ui.messages.size(), 3u);
  EXPECT_EQ(ui.messages[2].text,
            std::string("No web browser could be started to open ") + kHelperDownloadPage);
}

// A left of 9000 plus a width of 8000 goes past the 15360 given as the edge, so the window moves
// to 0, 0 and keeps its width. With a left of 100 it fits and keeps its place.
TEST(Startup, AWindowPastTheRightEdgeMovesToTheCorner) {
  Options o;
  o.DisplayLeft = 9000;
  o.DisplayWidth = 8000;
  WindowPlace p = MainWindowPlacement(o, 15360);
  EXPECT_EQ(p.left, 0);
  EXPECT_EQ(p.top, 0);
  EXPECT_EQ(p.width, 8000) << "the size stays";
  o.DisplayLeft = 100;
  p = MainWindowPlacement(o, 15360);
  EXPECT_EQ(p.left, 100);
  EXPECT_EQ(p.top, 795);
}

// In the place {100, 200, 9000, 7000, Size}, 200 is stored as Left. With Size 2 the fixed place
// 510, 525, 9240, 6810 is stored instead, and Size stays 2.
TEST(Startup, ClosingStoresThePlaceOrTheFixedOneWhenMaximised) {
  test::ScratchDir dir;
  UserSettings user(dir.path("user"));
  SaveWindowPlace(user, {100, 200, 9000, 7000, 0});
  EXPECT_EQ(user.Read(kUserApp, "Display", "Left"), "200");
  EXPECT_EQ(user.Read(kUserApp, "Display", "Size"), "0");
  SaveWindowPlace(user, {100, 200, 9000, 7000, 2});
  EXPECT_EQ(user.Read(kUserApp, "Display", "Top"), "510");
  EXPECT_EQ(user.Read(kUserApp, "Display", "Left"), "525");
  EXPECT_EQ(user.Read(kUserApp, "Display", "Width"), "9240");
  EXPECT_EQ(user.Read(kUserApp, "Display", "Height"), "6810");
  EXPECT_EQ(user.Read(kUserApp, "Display", "Size"), "2");
}

// Patterns match in any letter case, so *.CM$ removes both a.CM$ and b.cm$. true stops after the
// first match, so one .ln$ file is left. An empty folder name removes nothing and returns 0.
TEST(Startup, TemporaryFilesAreDeletedByPattern) {
  test::ScratchDir dir;
  for (const char* name : {"a.CM$", "b.cm$", "keep.geo", "x.rl$", "y.rl$", "p.ln$", "q.ln$"})
    test::WriteFile(dir.path(name), "x");
  EXPECT_EQ(DeleteTempFiles(dir.path(), "*.CM$", false), 2);
  EXPECT_EQ(DeleteTempFiles(dir.path(), "*.ln$", true), 1) << "only the first";
  EXPECT_EQ(DeleteTempFiles(dir.path(), "*.rl$", false), 2);
  EXPECT_TRUE(std::filesystem::exists(dir.path("keep.geo")));
  EXPECT_EQ(DeleteTempFiles("", "*.CM$", false), 0);
}

TEST(Startup, HideMenusHidesEmptyItemsAndTheSeparatorBelow) {
  const std::vector<std::string> captions = {"&File", "", "-", "&Open", "-", "", "", "-", "E&xit"};
  const std::vector<bool> expected = {false, true, true, false, false, true, true, true, false};
  // Both empty captions are hidden, as is each separator that directly follows a hidden item. The
  // separator after Open stays shown.
  EXPECT_EQ(HiddenMenuItems(captions), expected);
}

}  // namespace
}  // namespace plenmar
