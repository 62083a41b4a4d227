// The capture names and the bitmap and metafile files written from the drawing window.
#include "output/screen_capture.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>

#include "drawing_fixture.h"
#include "interact/key_commands.h"
#include "platform/atomic_file.h"

namespace plenmar::test {
namespace {

// A drawing path and the capture name expected from it.
struct NameCase {
  const char* path;
  const char* name;
};

class CaptureNames : public ::testing::TestWithParam<NameCase> {};

// The cases show what is expected: a final .geo in any letter case is cut, other extensions such
// as .kvt stay, folders are dropped even when one ends in .geo, and an empty path gives an empty
// name.
TEST_P(CaptureNames, CutBeforeGeo) {
  EXPECT_EQ(CaptureName(GetParam().path), GetParam().name);
}

INSTANTIATE_TEST_SUITE_P(Paths, CaptureNames,
                         ::testing::Values(NameCase{"/d/Part.GEO", "Part"},
                                           NameCase{"/d/part.kvt", "part.kvt"}, NameCase{"", ""},
                                           NameCase{"plain.geo", "plain"},
                                           NameCase{"/a.geo/b/Shaft.Geo", "Shaft"}));

// Captures go under the scratch folder, given with its trailing slash, in its Bitmaps and
// Metafiles subfolders. They are named after the pending open path, here Part. The window picture
// is 3x2 with six pixels, plus the screen's size in millimetres and in pixels.
struct CaptureFixture : DrawingFixture {
  CaptureFixture() {
    v.paths.InstallDirectory = dir.path() + "/";
    v.files.PendingOpenPath = "/drawings/Part.GEO";
    WindowPicture p;
    p.width = 3;
    p.height = 2;
    p.pixels = {0xFF0000, 0x00FF00, 0x0000FF, 0xFFFFFF, 0x000000, 0x123456};
    p.horzSizeMM = 338;
    p.vertSizeMM = 270;
    p.horzRes = 1280;
    p.vertRes = 1024;
    ui.picture = p;
  }
  ScratchDir dir;
};

TEST(Capture, CtrlBWritesTheBitmapAndBeeps) {
  CaptureFixture f;
  // Character 2 goes through the drawing window's key handler, and the bitmap must appear as
  // Bitmaps/Part.bmp, starting with the BM signature.
  drawWindowKeyPress(f.v, f.surface, 0, 2);
  const std::string path = f.dir.path("Bitmaps/Part.bmp");
  ASSERT_TRUE(std::filesystem::exists(path));
  EXPECT_EQ(ReadFile(path).substr(0, 2), "BM");
  EXPECT_EQ(f.ui.beeps.size(), 1u);
  EXPECT_EQ(f.ui.statusCaption, " Saved " + BitmapCapturePath(f.v)) << "the status line names it";
  // After the capture, the pointer is back to the one set in the options.
  EXPECT_EQ(f.ui.drawingPointer, f.v.options.DrawingPointer);
  f.ui.picture->width = 1;
  f.ui.picture->height = 1;
  f.ui.picture->pixels = {0};
  drawWindowKeyPress(f.v, f.surface, 0, 2);
  // The picture is cut to one pixel: 54 header bytes plus one row of four bytes gives 58. That
  // exact size shows the old file was replaced, not added to.
  EXPECT_EQ(ReadFile(path).size(), 54u + 4) << "the second capture replaces the first";
}

TEST(Capture, BackspaceWritesTheMetafileSilently) {
  CaptureFixture f;
  // Character 8 (backspace) writes the metafile. Unlike the bitmap, it gets no beep but still gets
  // a status line.
  drawWindowKeyPress(f.v, f.surface, 0, 8);
  const std::string bytes = ReadFile(f.dir.path("Metafiles/Part.emf"));
  ASSERT_GT(bytes.size(), 44u);
  // The first byte is 1, the EMF header record's type, and the signature " EMF" sits at offset 40
  // of that record.
  EXPECT_EQ(bytes[0], 1) << "the header record";
  EXPECT_EQ(bytes.substr(40, 4), " EMF");
  EXPECT_TRUE(f.ui.beeps.empty());
  EXPECT_EQ(f.ui.statusCaption, " Saved " + MetafileCapturePath(f.v));
}

TEST(Capture, WithNoDrawingTheFilesAreNamedByTheirExtensions) {
  CaptureFixture f;
  // With no pending path the name is empty, so the files are just .bmp and .emf.
  f.v.files.PendingOpenPath.clear();
  EXPECT_TRUE(SaveBitmapCapture(f.v));
  EXPECT_TRUE(SaveMetafileCapture(f.v));
  EXPECT_TRUE(std::filesystem::exists(f.dir.path("Bitmaps/.bmp")));
  EXPECT_TRUE(std::filesystem::exists(f.dir.path("Metafiles/.emf")));
}

TEST(Capture, AFolderThatCannotBeMadeSaysSoAndStaysSilent) {
  CaptureFixture f;
  // A file where the folders should go: neither can be made.
  WriteFile(f.dir.path("blocked"), "x");
  // A plain file named blocked stands where the install folder should be, so making Bitmaps or
  // Metafiles under it fails with ENOTDIR.
  f.v.paths.InstallDirectory = f.dir.path("blocked") + "/";
  EXPECT_FALSE(SaveBitmapCapture(f.v));
  // A failed save returns false and gives no beep. The status line carries the system's reason for
  // the full path it tried.
  EXPECT_TRUE(f.ui.beeps.empty()) << "no acknowledgement for a file that is not there";
  // The status line says why, in the system's words.
  EXPECT_EQ(f.ui.statusCaption,
            " " + WriteFailureText(f.dir.path("blocked") + "/Bitmaps/Part.bmp", ENOTDIR));
  EXPECT_FALSE(SaveMetafileCapture(f.v));
  EXPECT_EQ(f.ui.statusCaption,
            " " + WriteFailureText(f.dir.path("blocked") + "/Metafiles/Part.emf", ENOTDIR));
}

TEST(Capture, ALinkAtTheNameIsReplacedNotFollowed) {
  CaptureFixture f;
  std::filesystem::create_directories(f.dir.path("Bitmaps"));
  WriteFile(f.dir.path("target"), "keep");
  // Bitmaps/Part.bmp is a symlink to `target`. After the save, `target` still holds "keep" and the
  // name is no longer a link, so the write replaced the link rather than going through it.
  std::filesystem::create_symlink(f.dir.path("target"), f.dir.path("Bitmaps/Part.bmp"));
  EXPECT_TRUE(SaveBitmapCapture(f.v));
  EXPECT_EQ(ReadFile(f.dir.path("target")), "keep");
  EXPECT_FALSE(std::filesystem::is_symlink(f.dir.path("Bitmaps/Part.bmp")));
}

TEST(Capture, NoWindowNoFile) {
  CaptureFixture f;
  // Without a window picture nothing is captured and no file is created.
  f.ui.picture.reset();
  EXPECT_FALSE(SaveMetafileCapture(f.v));
  EXPECT_FALSE(std::filesystem::exists(f.dir.path("Metafiles/Part.emf")));
}

}  // namespace
}  // namespace plenmar::test
