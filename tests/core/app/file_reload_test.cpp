// Tests of Reload: the drawing read again under the view, angles and layers on show.
#include "app/file_reload.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <sstream>

#include "app/file_commands.h"
#include "drawing_fixture.h"

namespace plenmar {
namespace {

// Each test starts from plenmar.geo... rather, from plan.geo opened at 800 by 600: two lines, with
// layer 1 hidden by the file's LAYER line. The fields dir and path are set up before the
// constructor body runs, so the file is written into an existing scratch folder.
struct ReloadFixture : test::DrawingFixture {
  ReloadFixture() : DrawingFixture(800, 600) {
    // The file's own view: scale 4 about (100, 400), layer 1 hidden.
    test::WriteFile(path,
                    "WINDOW##,-10,130,-20,100,100,400,4,0,0,0,1\r\n"
                    "LAYER    1011111111\r\n"
                    "LINE,0,0,0,10,0,0,1,0\r\nLINE,0,0,0,0,10,0,1,1\r\n");
    // With OpenWithoutDialog set, fileOpen reads PendingOpenPath directly instead of asking for a
    // file.
    v.files.OpenWithoutDialog = true;
    v.files.PendingOpenPath = path;
    fileOpen(v, surface);
  }
  // A fresh Viewer already has an ElementCount of 10 with no drawing loaded, so subtracting 10
  // counts only the drawing's own elements. After the fixture runs this is 2.
  int Elements() const { return v.store.ElementCount - 10; }
  test::ScratchDir dir;
  std::string path = dir.path("plan.geo");
};

// Whatever the user changed after opening must survive a reload: scale, origin, angle and shown
// layers. Only the drawing's contents come from the new file.
TEST(Reload, ReadsTheNewFileUnderTheViewAndLayersOnShow) {
  ReloadFixture f;
  ASSERT_EQ(f.Elements(), 2);
  ASSERT_FALSE(f.v.layers.LayerVisible[1]);
  // The user turned and moved the view and showed layer 1.
  WindowView& w = f.v.view.cur();
  // These values all differ from the file's own view (scale 4 about 100, 400), so a reload that
  // took the file's view would fail here.
  w.scale = 7;
  w.originX = 333;
  w.originY = 222;
  f.v.view.angleX = 0.5;
  f.v.layers.LayerVisible[1] = true;
  // Another program writes a new version beside it and renames it over the drawing.
  test::WriteFile(f.dir.path("new.tmp"),
                  "WINDOW##,-10,130,-20,100,5,5,1,0,0,0,1\r\n"
                  "LAYER    1011111111\r\n"
                  "LINE,0,0,0,10,0,0,1,0\r\nLINE,0,0,0,0,10,0,1,1\r\n"
                  "POINT,5,5,0,3,1\r\n");
  // The rename puts a different file at the same path, so the reload must read whatever now lies
  // at that path.
  std::filesystem::rename(f.dir.path("new.tmp"), f.path);
  ASSERT_EQ(fileReload(f.v, f.surface), ReloadOutcome::Reloaded);
  // 3 is the two lines plus the new POINT.
  EXPECT_EQ(f.Elements(), 3);
  EXPECT_EQ(w.scale, 7);
  EXPECT_EQ(w.originX, 333);
  EXPECT_EQ(w.originY, 222);
  EXPECT_EQ(f.v.view.angleX, 0.5);
  EXPECT_TRUE(f.v.layers.LayerVisible[1]) << "the file's layer line does not hide it again";
  EXPECT_EQ(f.v.status.StatusText, "Reloaded " + f.path);
  // ShownFiles lists one path, so a single-file drawing stays single after the reload.
  EXPECT_EQ(f.v.files.ShownFiles, std::vector<std::string>{f.path});
  // Exports lay annotations out in the new version's own opening view, not the one shown.
  ASSERT_TRUE(f.v.view.openedRecorded);
  // The opening view is taken from the new file's WINDOW line (origin 5, scale 1), not from the
  // shown 333 or scale 7.
  EXPECT_EQ(f.v.view.opened.originX, 5);
  EXPECT_EQ(f.v.view.opened.scale, 1);
}

// A missing file returns Gone, and the store still holds the two elements read earlier.
TEST(Reload, AFileThatWentKeepsTheDrawingShown) {
  ReloadFixture f;
  std::remove(f.path.c_str());
  EXPECT_EQ(fileReload(f.v, f.surface), ReloadOutcome::Gone);
  EXPECT_EQ(f.Elements(), 2);
  EXPECT_EQ(f.v.status.StatusText, f.path + " cannot be read: the drawing shown is kept");
}

// A second Open asks one question. Answering No leaves the first file shown and adds part.kvt,
// giving 2 lines plus 1 point.
TEST(Reload, ADrawingAddedToIsReadAgainFromEachFileInTurn) {
  ReloadFixture f;
  const std::string part = f.dir.path("part.kvt");
  test::WriteFile(part, "POINT,5,5,0,3,2\r\n");
  f.ui.answers = {kAnswerNo};
  f.v.files.OpenWithoutDialog = true;
  f.v.files.PendingOpenPath = part;
  fileOpen(f.v, f.surface);
  ASSERT_EQ(f.Elements(), 3);
  ASSERT_EQ(f.v.files.ShownFiles, (std::vector<std::string>{f.path, part}));
  // part.kvt now holds two points. A reload reads both files again: 2 lines plus 2 points gives 4.
  test::WriteFile(part, "POINT,5,5,0,3,2\r\nPOINT,6,6,0,3,2\r\n");
  ASSERT_EQ(fileReload(f.v, f.surface), ReloadOutcome::Reloaded);
  EXPECT_EQ(f.Elements(), 4);
  // A PointCount of 2 shows that the old point was dropped rather than kept beside the new ones.
  EXPECT_EQ(f.v.store.PointCount, 2);
  EXPECT_TRUE(f.ui.messages.size() == 1) << "only the first Open asked; a reload asks nothing";
}

// A reload is refused while other work has its turn. After New there is no file to read.
TEST(Reload, NothingToReadAfterNewOrDuringARedraw) {
  ReloadFixture f;
  {
    // The Turn lasts until the end of this block, so the reload made inside it sees a redraw in
    // progress.
    const EventGate::Turn inARedraw(f.v.gate, WorkKind::Redraw);
    EXPECT_EQ(fileReload(f.v, f.surface), ReloadOutcome::Busy);
  }
  {
    // A read lets events through: a reload then would empty the store under it.
    const EventGate::Work read(f.v.gate, WorkKind::Read);
    const EventGate::Turn inTheRead(f.v.gate, WorkKind::Read);
    EXPECT_EQ(fileReload(f.v, f.surface), ReloadOutcome::Busy);
    EXPECT_EQ(f.Elements(), 2);
  }
  // kAnswerOk answers the question fileNew asks, so New goes ahead and leaves nothing open.
  f.ui.answers = {kAnswerOk};
  ASSERT_TRUE(fileNew(f.v, f.surface));
  EXPECT_EQ(fileReload(f.v, f.surface), ReloadOutcome::NothingOpen);
}

// The status line and the window's status caption both carry the text; the caption has a leading
// space.
TEST(FollowFileNews, AChangeIsReadAgainAndSaidSo) {
  ReloadFixture f;
  // The file now holds one line, so a successful reload drops the count from 2 to 1.
  test::WriteFile(f.path, "LINE,0,0,0,10,0,0,1,0\r\n");
  EXPECT_EQ(followFileNews(f.v, f.surface, FileNews::Changed, false), FileNewsOutcome::Reloaded);
  EXPECT_EQ(f.Elements(), 1);
  EXPECT_EQ(f.v.status.StatusText, f.path + " changed on disk and was read again");
  EXPECT_EQ(f.ui.statusCaption, " " + f.path + " changed on disk and was read again");
}

// Deferred calls leave the store and the status text as they were. A later call, with nothing in
// the way, reads the change.
TEST(FollowFileNews, WaitsForWorkAndDialogsWithoutReading) {
  ReloadFixture f;
  test::WriteFile(f.path, "LINE,0,0,0,10,0,0,1,0\r\n");
  const std::string said = f.v.status.StatusText;
  // true in the last argument alone is enough to defer.
  EXPECT_EQ(followFileNews(f.v, f.surface, FileNews::Changed, true), FileNewsOutcome::Deferred);
  // Each of the three work kinds is held with both a Work and a Turn while the news arrives.
  for (WorkKind kind : {WorkKind::Redraw, WorkKind::Print, WorkKind::Read}) {
    const EventGate::Work work(f.v.gate, kind);
    const EventGate::Turn inItsTurn(f.v.gate, kind);
    EXPECT_EQ(followFileNews(f.v, f.surface, FileNews::Changed, false), FileNewsOutcome::Deferred);
  }
  EXPECT_EQ(f.Elements(), 2);
  EXPECT_EQ(f.v.status.StatusText, said);
  EXPECT_EQ(followFileNews(f.v, f.surface, FileNews::Changed, false), FileNewsOutcome::Reloaded);
  EXPECT_EQ(f.Elements(), 1);
}

// News is ignored when the option is off, or when more than one file is shown. Neither Changed nor
// Gone touches the store.
TEST(FollowFileNews, IgnoredWhenOffOrForADrawingOfSeveralFiles) {
  ReloadFixture f;
  test::WriteFile(f.path, "LINE,0,0,0,10,0,0,1,0\r\n");
  f.v.options.ReloadWhenChanged = false;
  EXPECT_EQ(followFileNews(f.v, f.surface, FileNews::Changed, false), FileNewsOutcome::Ignored);
  EXPECT_EQ(f.Elements(), 2);
  f.v.options.ReloadWhenChanged = true;
  // Adding a second path to ShownFiles is enough to make this a drawing of several files. The
  // added file is never read, so it need not exist.
  f.v.files.ShownFiles.push_back(f.dir.path("part.kvt"));
  EXPECT_EQ(followFileNews(f.v, f.surface, FileNews::Changed, false), FileNewsOutcome::Ignored);
  EXPECT_EQ(followFileNews(f.v, f.surface, FileNews::Gone, false), FileNewsOutcome::Ignored);
  EXPECT_EQ(f.Elements(), 2);
}

// Gone only notes the loss. A Changed that comes afterwards tries to read, finds nothing and gives
// Unreadable, with the same text that fileReload gives for Gone.
TEST(FollowFileNews, AFileThatWentIsSaidAndTheDrawingKept) {
  ReloadFixture f;
  std::remove(f.path.c_str());
  EXPECT_EQ(followFileNews(f.v, f.surface, FileNews::Gone, false), FileNewsOutcome::GoneNoted);
  EXPECT_EQ(f.v.status.StatusText, f.path + " is no longer there: the drawing shown is kept");
  EXPECT_EQ(f.Elements(), 2);
  // A change seen just before the file went: the reload cannot read it.
  EXPECT_EQ(followFileNews(f.v, f.surface, FileNews::Changed, false), FileNewsOutcome::Unreadable);
  EXPECT_EQ(f.v.status.StatusText, f.path + " cannot be read: the drawing shown is kept");
  EXPECT_EQ(f.Elements(), 2);
}

TEST(FollowFileNews, SaysWhatHappenedInTheLanguageFilesWords) {
  ReloadFixture f;
  // Overrides 1196 and 1197 replace the changed and gone texts; %1 is filled with the drawing's
  // path.
  std::istringstream file("1196 \"%1 wurde neu gelesen\"\r\n1197 \"%1 ist weg\"\r\n");
  f.v.Messages.LoadMessageOverrides(file);
  test::WriteFile(f.path, "LINE,0,0,0,10,0,0,1,0\r\n");
  EXPECT_EQ(followFileNews(f.v, f.surface, FileNews::Changed, false), FileNewsOutcome::Reloaded);
  EXPECT_EQ(f.v.status.StatusText, f.path + " wurde neu gelesen");
  EXPECT_EQ(followFileNews(f.v, f.surface, FileNews::Gone, false), FileNewsOutcome::GoneNoted);
  EXPECT_EQ(f.v.status.StatusText, f.path + " ist weg");
}

// StampOf gives nothing for a missing path or a folder. It gives equal stamps for an unchanged
// file and a different stamp once another file is renamed over it.
TEST(FileStamp, TellsVersionsApartAndAMissingFile) {
  test::ScratchDir dir;
  const std::string path = dir.path("a.geo");
  EXPECT_FALSE(StampOf(path));
  test::WriteFile(path, "LINE,0,0,0,1,1,0\r\n");
  const std::optional<FileStamp> first = StampOf(path);
  ASSERT_TRUE(first);
  EXPECT_EQ(StampOf(path), first);
  // The new file is longer and replaces the old one by rename, as in the reload tests.
  test::WriteFile(dir.path("b.tmp"), "LINE,0,0,0,1,1,0\r\nLINE,0,0,0,2,2,0\r\n");
  std::filesystem::rename(dir.path("b.tmp"), path);
  EXPECT_NE(StampOf(path), first);
  // dir.path("") names the scratch folder itself.
  EXPECT_FALSE(StampOf(dir.path(""))) << "a folder is no drawing's file";
}

}  // namespace
}  // namespace plenmar
