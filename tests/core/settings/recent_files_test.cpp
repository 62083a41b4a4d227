// Tests of the recent-files list.
#include "settings/recent_files.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "test_support.h"

namespace plenmar {
namespace {

// The scratch dir is declared before settings, so it is built first and its path is ready for the
// settings file; geometry ends in a slash, as the drawing folder's prefix.
struct RecentFixture {
  RecentFixture() : settings(dir.path("Plenmar Draft.INI")) {
    std::filesystem::create_directories(dir.path("drawings"));
    geometry = dir.path("drawings") + "/";
  }
  // The raw stored list, entries joined by grave accents, newest first.
  std::string Stored() const { return settings.ReadSetting("Korvellaplane", "Recent"); }
  // Always adds with the recent-files option on.
  void Add(const std::string& path) { AddRecentFile(recent, settings, true, path, geometry); }

  test::ScratchDir dir;
  SettingsFile settings;
  std::string geometry;
  RecentFiles recent;
};

// Two accents in a row leave an empty but visible entry; three entries leave the fourth slot
// hidden.
TEST(RecentFiles, LoadSplitsAtGraveAccents) {
  RecentFixture f;
  f.settings.WriteSetting("Korvellaplane", "Recent", "a``/x/c.geo");
  LoadRecentFiles(f.recent, f.settings, true);
  EXPECT_TRUE(f.recent.separatorVisible);
  EXPECT_EQ(f.recent.caption[0], "a");
  EXPECT_EQ(f.recent.caption[1], "") << "two accents in a row give an empty item";
  EXPECT_TRUE(f.recent.visible[1]);
  EXPECT_EQ(f.recent.caption[2], "/x/c.geo");
  EXPECT_FALSE(f.recent.visible[3]);
}

// With the option off, neither the separator nor any entry shows, though the stored list has two.
TEST(RecentFiles, TheOptionOffShowsNothing) {
  RecentFixture f;
  f.settings.WriteSetting("Korvellaplane", "Recent", "a`b");
  LoadRecentFiles(f.recent, f.settings, false);
  EXPECT_FALSE(f.recent.separatorVisible);
  EXPECT_FALSE(f.recent.visible[0]);
}

// A file inside the drawing folder is stored by its bare name; one elsewhere keeps its full path
// and goes to the front.
TEST(RecentFiles, FilesInTheDrawingFolderAreListedByName) {
  RecentFixture f;
  f.Add(f.geometry + "plate.geo");
  EXPECT_EQ(f.Stored(), "plate.geo");
  f.Add("/elsewhere/frame.kvt");
  EXPECT_EQ(f.Stored(), "/elsewhere/frame.kvt`plate.geo");
  EXPECT_EQ(f.recent.caption[0], "/elsewhere/frame.kvt");
}

// The match ignores case, so "/A.GEO" finds "/a.geo" and neither moves it nor adds a duplicate.
TEST(RecentFiles, AFileAlreadyListedLeavesTheOrder) {
  RecentFixture f;
  f.Add("/a.geo");
  f.Add("/b.geo");
  f.Add("/c.geo");
  f.Add("/A.GEO");
  EXPECT_EQ(f.Stored(), "/c.geo`/b.geo`/a.geo");
}

// Only four are kept: the fifth add drops "/1.geo" from the end.
TEST(RecentFiles, TheFifthFileDropsTheOldest) {
  RecentFixture f;
  for (const char* p : {"/1.geo", "/2.geo", "/3.geo", "/4.geo", "/5.geo"}) f.Add(p);
  EXPECT_EQ(f.Stored(), "/5.geo`/4.geo`/3.geo`/2.geo");
}

// A stored bare name is opened as the drawing folder plus the name plus ".geo".
TEST(RecentFiles, ChoosingARelativeEntryAddsTheFolderAndGeo) {
  RecentFixture f;
  test::WriteFile(f.geometry + "plate.geo", "POINT,1,1,1\n");
  f.settings.WriteSetting("Korvellaplane", "Recent", "plate");
  LoadRecentFiles(f.recent, f.settings, true);
  const RecentChoice c = OpenRecent(f.recent, f.settings, true, 0, f.geometry);
  EXPECT_EQ(c.path, f.geometry + "plate.geo");
  EXPECT_FALSE(c.removed);
}

// Choosing entry 1, whose file does not exist, drops it from the stored list and the menu; the
// entries after it move up and the last slot hides.
TEST(RecentFiles, ADeletedFileIsRemovedAndTheDialogFollows) {
  RecentFixture f;
  test::WriteFile(f.dir.path("a.geo"), "x");
  test::WriteFile(f.dir.path("c.geo"), "x");
  f.settings.WriteSetting(
      "Korvellaplane", "Recent",
      f.dir.path("a.geo") + "`" + f.dir.path("gone.geo") + "`" + f.dir.path("c.geo"));
  LoadRecentFiles(f.recent, f.settings, true);
  const RecentChoice c = OpenRecent(f.recent, f.settings, true, 1, f.geometry);
  EXPECT_TRUE(c.removed);
  EXPECT_TRUE(c.path.empty()) << "the Open dialog comes next";
  EXPECT_EQ(f.Stored(), f.dir.path("a.geo") + "`" + f.dir.path("c.geo"));
  EXPECT_EQ(f.recent.caption[1], f.dir.path("c.geo"));
  EXPECT_FALSE(f.recent.visible[2]);
}

}  // namespace
}  // namespace plenmar
