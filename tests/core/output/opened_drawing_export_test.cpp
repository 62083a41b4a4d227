// Exports of drawings as Open leaves them: a drawing added with "No" whole, and the view
// annotations are laid out in the one a drawing opened with on an 800x600 window.
#include <gtest/gtest.h>

#include "app/file_commands.h"
#include "drawing_fixture.h"
#include "output/drawing_export.h"
#include "output/export_view.h"
#include "recording_target.h"
#include "view/zoom.h"

namespace plenmar {
namespace {

struct OpenFixture : test::DrawingFixture {
  explicit OpenFixture(int w = 800, int h = 600) : DrawingFixture(w, h) {
    v.user = UserSettings(dir.path("user"));
  }
  void Open(const std::string& name, const std::string& text) {
    test::WriteFile(dir.path(name), text);
    v.files.OpenWithoutDialog = true;
    v.files.PendingOpenPath = dir.path(name);
    fileOpen(v, surface);
  }
  std::vector<test::Entity> Walk() {
    ExportWalk walk;
    walk.view = AnnotationView(v);
    test::RecordingTarget t;
    WalkDrawing(v, surface, walk, t);
    return t.entities;
  }
  test::ScratchDir dir;
};

TEST(ExportOfOpenedDrawings, ADrawingAddedWithNoIsExportedWhole) {
  OpenFixture f;
  f.Open("a.geo", "LINE,0,0,0,10,0,0,1,0\n");
  f.ui.answers = {kAnswerNo};
  f.Open("b.geo", "CIRCLE,5,5,0,2,0,0,0,2,1\nTEXT,1,1,0,3,2;B\n");
  ASSERT_EQ(f.v.files.ShownFiles.size(), 2u);
  const auto e = f.Walk();
  ASSERT_EQ(e.size(), 3u);
  EXPECT_EQ(e[0].type, "Line");
  EXPECT_EQ(e[1].type, "Arc");
  EXPECT_EQ(e[2].type, "Text");
}

// A fitted drawing opened in a window of another size is laid out as on 800x600: the window's
// size must not change the file.
TEST(ExportOfOpenedDrawings, TheOpeningViewIsTakenFor800x600) {
  const std::string drawing = "WINDOW#,0,100,0,50,0,0,1,0,0,0,1\nLINE,0,0,0,100,50,0,1,0\n";
  OpenFixture small(400, 300), standard(800, 600);
  small.Open("a.geo", drawing);
  standard.Open("a.geo", drawing);
  ASSERT_TRUE(small.v.files.FitAfterLoad);
  EXPECT_NE(small.v.view.cur().scale, standard.v.view.cur().scale);
  EXPECT_EQ(AnnotationView(small.v).cur().scale, standard.v.view.cur().scale);
  EXPECT_EQ(AnnotationView(standard.v).cur().scale, standard.v.view.cur().scale);
  // A zoom after opening changes nothing.
  zoomHalf(standard.v, standard.surface);
  EXPECT_EQ(AnnotationView(standard.v).cur().scale, AnnotationView(small.v).cur().scale);
  EXPECT_EQ(AnnotationView(standard.v).viewWidth, 800);
}

}  // namespace
}  // namespace plenmar
