// Tests of New, Open, dropped files and EnsureWritable.
#include "app/file_commands.h"
#include "model/writable_check.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>

#include "drawing_fixture.h"
#include "interact/pick_commands.h"
#include "interact/pointer_events.h"
#include "view/view_mapping.h"

namespace plenmar {
namespace {

// The surface is 800 by 600. plan.geo holds two LINE records and PART.KVT one POINT record, so
// adding the part to the plan gives three elements.
struct FilesFixture : test::DrawingFixture {
  FilesFixture() : DrawingFixture(800, 600) {
    v.user = UserSettings(dir.path("user"));
    test::WriteFile(dir.path("plan.geo"), "LINE,0,0,0,10,0,0,1,0\nLINE,0,0,0,0,10,0\n");
    test::WriteFile(dir.path("PART.KVT"), "POINT,5,5,0,3,2\n");
  }
  // Setting OpenWithoutDialog and PendingOpenPath makes fileOpen read that path without asking for
  // a file. The result is empty when nothing was read.
  std::optional<ReadOutcome> OpenDirect(const std::string& path) {
    v.files.OpenWithoutDialog = true;
    v.files.PendingOpenPath = path;
    return fileOpen(v, surface);
  }
  // An empty store still counts ten elements (Elements() is 0 on a fresh fixture and after New),
  // so these ten are subtracted.
  int Elements() const { return v.store.ElementCount - 10; }
  test::ScratchDir dir;
};

// The first open into an empty store asks nothing. After that, No adds to the drawing (2 lines + 1
// point = 3), Yes replaces it, leaving the layer used only by the part unused and the caption
// naming the bare file. Either way OpenWithoutDialog is cleared after the read.
TEST(FileOpen, YesReplacesTheDrawingAndNoAddsToIt) {
  FilesFixture f;
  f.OpenDirect(f.dir.path("plan.geo"));
  ASSERT_EQ(f.Elements(), 2);
  EXPECT_TRUE(f.ui.messages.empty()) << "an empty store asks nothing";

  f.ui.answers = {kAnswerNo};
  f.OpenDirect(f.dir.path("PART.KVT"));
  ASSERT_EQ(f.ui.messages.size(), 1u);
  EXPECT_EQ(f.ui.messages[0].text, "Delete Current Geometry");
  EXPECT_EQ(f.ui.messages[0].title, "Delete");
  EXPECT_EQ(f.ui.messages[0].buttons, MessageButtons::YesNoCancel);
  EXPECT_EQ(f.ui.messages[0].icon, MessageIcon::Question);
  EXPECT_EQ(f.ui.messages[0].detail, f.dir.path("PART.KVT")) << "the incoming file is named";
  EXPECT_EQ(f.Elements(), 3) << "No gives the union";
  EXPECT_EQ(f.v.store.LineCount, 2);

  f.ui.answers = {kAnswerYes};
  f.OpenDirect(f.dir.path("plan.geo"));
  EXPECT_EQ(f.Elements(), 2) << "Yes gives only the new drawing";
  EXPECT_EQ(f.v.store.PointCount, 0);
  EXPECT_FALSE(f.v.layers.LayerUsed[2]);
  EXPECT_EQ(f.v.files.Caption, "Plenmar View v5.301 - [plan]");
  EXPECT_EQ(f.ui.caption, f.v.files.Caption);
  EXPECT_FALSE(f.v.files.OpenWithoutDialog);

  // Cancel reads nothing: the drawing, its files and the caption stay as they were.
  const std::vector<std::string> shown = f.v.files.ShownFiles;
  f.ui.answers = {kAnswerCancel};
  EXPECT_FALSE(f.OpenDirect(f.dir.path("PART.KVT")).has_value());
  EXPECT_EQ(f.Elements(), 2);
  EXPECT_EQ(f.v.files.ShownFiles, shown);
  EXPECT_EQ(f.v.files.Caption, "Plenmar View v5.301 - [plan]");
}

// The report of an element of the drawing that went was left up beside the new drawing.
TEST(FileOpen, ReplacingOrEmptyingTheDrawingHidesTheReport) {
  FilesFixture f;
  f.OpenDirect(f.dir.path("plan.geo"));
  armAnalyse(f.v.pickContext(), f.surface);
  int32_t sx = 0, sy = 0;
  worldToScreen(f.v.view, 5, 0, 0, sx, sy);  // on the first line
  updatePointerPosition(f.v, 0, sx, sy);
  runPickCommand(f.v.pickContext(), f.surface);
  ASSERT_TRUE(f.ui.reportShown);
  f.ui.answers = {kAnswerNo};
  f.OpenDirect(f.dir.path("PART.KVT"));
  EXPECT_TRUE(f.ui.reportShown) << "added to: the element is still there";
  f.ui.answers = {kAnswerYes};
  f.OpenDirect(f.dir.path("plan.geo"));
  EXPECT_FALSE(f.ui.reportShown);
  EXPECT_FALSE(f.v.report.AnalyseWindowShown);

  armAnalyse(f.v.pickContext(), f.surface);
  worldToScreen(f.v.view, 5, 0, 0, sx, sy);
  updatePointerPosition(f.v, 0, sx, sy);
  runPickCommand(f.v.pickContext(), f.surface);
  ASSERT_TRUE(f.ui.reportShown);
  f.ui.answers = {kAnswerOk};
  fileNew(f.v, f.surface);
  EXPECT_FALSE(f.ui.reportShown);
}

// A .txt file gives no outcome, reads nothing and raises no message.
TEST(FileOpen, OtherFileTypesEndSilently) {
  FilesFixture f;
  test::WriteFile(f.dir.path("notes.txt"), "POINT,1,1,1\n");
  EXPECT_FALSE(f.OpenDirect(f.dir.path("notes.txt")).has_value());
  EXPECT_EQ(f.Elements(), 0);
  EXPECT_TRUE(f.ui.messages.empty());
}

// The dialog is titled Import, has the .geo/.kvt filter and the GEO default ending, and the chosen
// filter index 1 is stored under LastImport. The next dialog offers "drawing" for drawing.rev.geo,
// so both the folder and every ending are removed. With no file choice queued, that dialog is
// cancelled.
TEST(FileOpen, TheDialogOffersTheLastBareNameAndRemembersTheFilter) {
  FilesFixture f;
  test::WriteFile(f.dir.path("drawing.rev.geo"), "POINT,1,1,1\n");
  f.ui.openFileAnswers = {OpenFileChoice{f.dir.path("drawing.rev.geo"), 1}};
  ASSERT_TRUE(fileOpen(f.v, f.surface).has_value());
  EXPECT_EQ(f.Elements(), 1);
  ASSERT_EQ(f.ui.openFileRequests.size(), 1u);
  EXPECT_EQ(f.ui.openFileRequests[0].title, "Import");
  EXPECT_EQ(f.ui.openFileRequests[0].filter, "Plenmar Files *.geo;*.kvt|*.geo;*.kvt");
  EXPECT_EQ(f.ui.openFileRequests[0].defaultExtension, "GEO");
  EXPECT_EQ(f.v.user.Read(kUserApp, "KorvellaplaneFilter", "LastImport"), "1");

  f.ui.answers = {kAnswerYes};
  EXPECT_FALSE(fileOpen(f.v, f.surface).has_value()) << "cancelled";
  ASSERT_EQ(f.ui.openFileRequests.size(), 2u);
  EXPECT_EQ(f.ui.openFileRequests[1].fileName, "drawing");
  EXPECT_EQ(f.ui.openFileRequests[1].filterIndex, 1);
  EXPECT_EQ(f.Elements(), 1) << "a cancelled dialog changes nothing";
}

// The WINDOW# record makes this an older-generation file. After reading, FitAfterLoad is set and
// the view is fitted to a scale of 0.95 × 8.
TEST(FileOpen, OlderGenerationsAreFittedAfterReading) {
  FilesFixture f;
  test::WriteFile(f.dir.path("old.geo"), "WINDOW#,0,1,0,1,5,5,1\nLINE,0,0,0,100,50,0,1,0\n");
  f.OpenDirect(f.dir.path("old.geo"));
  EXPECT_TRUE(f.v.files.FitAfterLoad);
  EXPECT_FLOAT_EQ(f.v.view.cur().scale, 0.95f * 8.0f);
}

// Each read reports its path through recentFileRead unless RecentFiles is off. The listener is
// detached before it goes out of scope, so the viewer keeps no pointer to it.
TEST(FileOpen, ReportsTheRecentFile) {
  FilesFixture f;
  struct Listener : ViewerEvents {
    std::string recent;
    void recentFileRead(const std::string& path) override { recent = path; }
  } listener;
  f.v.news.listen(&listener);
  f.OpenDirect(f.dir.path("plan.geo"));
  EXPECT_EQ(listener.recent, f.dir.path("plan.geo"));
  listener.recent.clear();
  f.v.options.RecentFiles = false;
  f.ui.answers = {kAnswerYes};
  f.OpenDirect(f.dir.path("plan.geo"));
  EXPECT_EQ(listener.recent, "");
  f.v.news.listen(nullptr);
}

// fileOpenPath reads a known path straight away, records it as PendingOpenPath, and never asks the
// dialog for a file.
TEST(FileOpen, OpensAPathWithoutTheDialog) {
  FilesFixture f;
  bool pictureIsRedraw = false;
  EXPECT_EQ(fileOpenPath(f.v, f.surface, f.dir.path("plan.geo"), pictureIsRedraw),
            ReadOutcome::Read);
  EXPECT_EQ(f.Elements(), 2);
  EXPECT_EQ(f.v.files.PendingOpenPath, f.dir.path("plan.geo"));
  EXPECT_TRUE(f.ui.openFileRequests.empty()) << "no Open dialog for a known path";
}

// A non-drawing file and the scratch folder itself give no outcome. Of two dropped drawings only
// PART.KVT, the first, is read, which leaves one element.
TEST(Drop, OnlyDrawingFilesAreOpened) {
  FilesFixture f;
  test::WriteFile(f.dir.path("notes.txt"), "POINT,1,1,1\n");
  EXPECT_FALSE(dropFiles(f.v, f.surface, {f.dir.path("notes.txt")}).has_value());
  EXPECT_FALSE(dropFiles(f.v, f.surface, {f.dir.path("")}).has_value()) << "a folder";
  EXPECT_EQ(dropFiles(f.v, f.surface, {f.dir.path("PART.KVT"), f.dir.path("plan.geo")}),
            ReadOutcome::Read);
  EXPECT_EQ(f.Elements(), 1) << "only the first dropped file";
}

// New on an empty store asks nothing and captions the window with the title and the first line of
// the notice. With a drawing loaded, it asks "Delete all Geometry" with OK and Cancel. Cancel
// keeps both lines; OK clears them, shows hidden layer 4 again and fits the view to 0.95 × 2 with
// originX at 400 on the 800-wide surface.
TEST(FileNew, AsksOnlyWhenThereIsSomethingToLose) {
  FilesFixture f;
  EXPECT_TRUE(fileNew(f.v, f.surface));
  EXPECT_TRUE(f.ui.messages.empty());
  // One line: the title and the first line of the three-line notice.
  EXPECT_EQ(f.v.files.Caption,
            "Plenmar View v5.301 - Plenmar View - viewer for Plenmar geometry drawings.");

  f.OpenDirect(f.dir.path("plan.geo"));
  f.ui.answers = {kAnswerCancel};
  EXPECT_FALSE(fileNew(f.v, f.surface));
  ASSERT_EQ(f.ui.messages.size(), 1u);
  EXPECT_EQ(f.ui.messages[0].text, "Delete all Geometry");
  EXPECT_EQ(f.ui.messages[0].buttons, MessageButtons::OkCancel);
  EXPECT_EQ(f.Elements(), 2);

  f.ui.answers = {kAnswerOk};
  f.v.layers.LayerVisible[4] = false;
  EXPECT_TRUE(fileNew(f.v, f.surface));
  EXPECT_EQ(f.Elements(), 0);
  EXPECT_EQ(f.v.store.LineCount, 0);
  EXPECT_TRUE(f.v.layers.LayerVisible[4]);
  EXPECT_FLOAT_EQ(f.v.view.cur().scale, 0.95f * 2.0f) << "the starting scale, fitted";
  EXPECT_NEAR(f.v.view.cur().originX, 400, 1e-3);
}

// With AutoLayer ticked, New takes layer names and colours from LayerDefault (layer 1 becomes
// Holes, colour 9 becomes 10) and writes them to the user settings. It leaves no kTempLayerFile
// behind and an empty status line. With AutoLayer unticked, the default names such as "Layer 1"
// stay.
TEST(FileNew, AppliesTheAutomaticLayers) {
  FilesFixture f;
  f.v.paths.InstallDirectory = f.dir.path() + "/";
  f.v.options.LayerDefault =
      "1111111111,1,2,3,4,5,6,7,8,9,10,Outline,Holes,Centre,Dims,Notes,Hatch,L6,L7,L8,L9";
  f.v.layers.AutoLayer = true;
  ASSERT_TRUE(fileNew(f.v, f.surface));
  EXPECT_EQ(f.v.layers.LayerName[1], "Holes");
  EXPECT_EQ(f.v.layers.LayerColour[9], 10);
  EXPECT_EQ(f.v.user.Read(kUserApp, "Layer", "Name0"), "Outline");
  EXPECT_EQ(f.v.user.Read(kUserApp, "Layer", "Colour3"), "4");
  EXPECT_FALSE(std::filesystem::exists(f.dir.path(kTempLayerFile))) << "the file is removed";
  EXPECT_EQ(f.v.status.StatusText, "");

  FilesFixture off;
  off.v.options.LayerDefault = f.v.options.LayerDefault;
  fileNew(off.v, off.surface);
  EXPECT_EQ(off.v.layers.LayerName[1], "Layer 1") << "the box is not ticked";
}

// A missing file and a writable one ask nothing. Once the file is chmod 0444, answering No raises
// AbortFlag, and answering Yes gives the owner write permission back without aborting.
TEST(EnsureWritable, AsksAboutReadOnlyFilesOnly) {
  FilesFixture f;
  const std::string path = f.dir.path("ANALYSE.TXT");
  EnsureWritable(f.v, path);
  EXPECT_TRUE(f.ui.messages.empty()) << "a missing file asks nothing";

  test::WriteFile(path, "log\n");
  EnsureWritable(f.v, path);
  EXPECT_TRUE(f.ui.messages.empty()) << "a writable file asks nothing";

  ::chmod(path.c_str(), 0444);
  f.ui.answers = {kAnswerNo};
  EnsureWritable(f.v, path);
  ASSERT_EQ(f.ui.messages.size(), 1u);
  EXPECT_EQ(f.ui.messages[0].title, "File [" + path + "] is Marked Read Only");
  EXPECT_EQ(f.ui.messages[0].text,
            "Plenmar has been Denied Write Access to file [" + path + "]! Allow Write Access?");
  EXPECT_TRUE(f.v.store.AbortFlag);

  f.v.store.AbortFlag = false;
  f.ui.answers = {kAnswerYes};
  EnsureWritable(f.v, path);
  struct stat st {};
  ::stat(path.c_str(), &st);
  EXPECT_TRUE(st.st_mode & S_IWUSR);
  EXPECT_FALSE(f.v.store.AbortFlag);
}

}  // namespace
}  // namespace plenmar

namespace plenmar {
namespace {

// The first dialog opens in DialogFolder. Once a file has been chosen, the next dialog opens in
// that file's folder, here the scratch folder.
TEST(FileOpen, TheDialogOpensInTheInstallFolderThenWhereTheLastFileWasChosen) {
  FilesFixture f;
  f.v.files.DialogFolder = "/opt/plenmar/";
  f.ui.openFileAnswers.push_back(OpenFileChoice{f.dir.path("plan.geo"), 1});
  fileOpen(f.v, f.surface);
  ASSERT_EQ(f.ui.openFileRequests.size(), 1u);
  EXPECT_EQ(f.ui.openFileRequests[0].folder, "/opt/plenmar/");
  f.ui.answers = {kAnswerYes};
  fileOpen(f.v, f.surface);
  ASSERT_EQ(f.ui.openFileRequests.size(), 2u);
  EXPECT_EQ(f.ui.openFileRequests[1].folder, f.dir.path());
}

}  // namespace
}  // namespace plenmar
