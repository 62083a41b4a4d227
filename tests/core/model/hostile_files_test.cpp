// Tests of tiny drawing files that once froze or flooded the viewer: each is read, redrawn,
// fitted and zoomed, and the work it caused is held to what a surface can show.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <functional>

#include "app/viewer.h"
#include "platform/headless_ui.h"
#include "recording_surface.h"
#include "test_support.h"
#include "view/drawing_sink.h"
#include "view/redraw.h"
#include "view/view_mapping.h"
#include "view/zoom.h"

namespace plenmar {
namespace {

struct HostileFixture {
  HostileFixture() : v(ui, clock) {
    readViewSize(v.view, surface);
    v.user = UserSettings(dir.path("user"));
  }

  ReadOutcome Read(const std::string& content) {
    test::WriteFile(dir.path("part.geo"), content);
    std::string path = dir.path("part.geo");
    return ReadAndDraw(v, surface, path);
  }

  // Everything a user can do to the drawing without a pointer.
  void Exercise() {
    redrawAll(v, surface);
    zoomFit(v, surface);
    zoomHalf(v, surface);
    zoomDouble(v, surface);
    zoomDouble(v, surface);
  }

  HeadlessUi ui;
  test::ManualClock clock;
  test::NullSurface surface;
  test::ScratchDir dir;
  Viewer v;
};

struct HostileCase {
  const char* name;
  const char* content;
  // A check of the viewer after the read and the exercise; the segments drawn are passed too.
  std::function<void(const Viewer&, long)> check;
};

class HostileFiles : public ::testing::TestWithParam<HostileCase> {};

// Each fault showed as billions of chords or a view that went to NaN; a bound far above what
// a sane drawing of a few elements draws catches them all.
constexpr long kFewSegments = 200000;

TEST_P(HostileFiles, FinishWithBoundedWork) {
  const HostileCase& c = GetParam();
  HostileFixture f;
  f.Read(c.content);
  f.Exercise();
  EXPECT_LT(f.surface.lines, kFewSegments);
  c.check(f.v, f.surface.lines);
}

const ElementRecord& First(const Viewer& v) {
  return v.store.records[ElementStore::kPlaceholders + 1];
}

INSTANTIATE_TEST_SUITE_P(
    Findings, HostileFiles,
    ::testing::Values(
        // An end angle far past start + 360 was kept and drawn as two thousand million chords.
        // It stays an arc past a full turn, of less than two turns.
        HostileCase{"ArcEndFarPastOneTurn", "ARC,0,0,0,10,10,8e8\r\n",
                    [](const Viewer& v, long) {
                      const ElementRecord& r = First(v);
                      EXPECT_GT(r.Coord[6], r.Coord[5] + 360);
                      EXPECT_LE(r.Coord[6], r.Coord[5] + 720);
                    }},
        // Past 9e8 the arc is stored hidden, whatever its span.
        HostileCase{"ArcEndBeyondTheCoordinateLimit", "ARC,0,0,0,5,0,1e9\r\n",
                    [](const Viewer& v, long) { EXPECT_LT(UnpackKind(First(v).KindLayer), 0); }},
        // The same span through an angular dimension.
        HostileCase{"AngularDimensionFarPastOneTurn", "DIM,0,0,0,8e8,10,98765.56789,2,3,0,5\r\n",
                    [](const Viewer&, long) {}},
        // A file's scale of 1e30 made a circle take for ever.
        HostileCase{"WindowScaleBeyondTheZoomLimit",
                    "WINDOW##,0,40,0,40,50,450,1e30,0,0,0,1\r\nCIRCLE,0,0,0,100\r\n",
                    [](const Viewer& v, long) {
                      EXPECT_LE(v.view.window[0].scale, kMaxScale);
                      EXPECT_GE(v.view.window[0].scale, kMinScale);
                    }},
        // A huge circle at the largest zoom crossing the window: only its visible chords count.
        HostileCase{"HugeCircleAtTheLargestScale",
                    "WINDOW##,0,40,0,40,400,76320000000300,95400,0,0,0,1\r\n"
                    "CIRCLE,0,0,0,8e8\r\n",
                    [](const Viewer&, long lines) { EXPECT_GT(lines, 0); }},
        // Inf minus inf in Zoom Half gave a NaN origin and the drawing vanished.
        HostileCase{"WindowBoxAtTheEndsOfTheDoubleRange",
                    "WINDOW##,-1.7e308,1.7e308,-1.7e308,1.7e308,0,0,1,0,0,0,1\r\n"
                    "LINE,0,0,0,10,10,0\r\n",
                    [](const Viewer& v, long) {
                      EXPECT_TRUE(std::isfinite(v.view.window[0].originX));
                      EXPECT_TRUE(std::isfinite(v.view.window[0].originY));
                    }},
        // A dimension height cast to int before its range was checked.
        HostileCase{"FontsHeightBeyondInt", "FONTS,,7464646464\r\nTEXT,0,0,0,1,0;A\r\n",
                    [](const Viewer& v, long) { EXPECT_EQ(v.fonts.DimHeight, 10); }},
        // A band 32767 pixels wide: the core asks for it, the surface must cope (checked on
        // the image surface); here the read and redraw must simply finish.
        HostileCase{"VeryWideBand", "HAND,0,0,0,10,0,10000,1,0\r\n", [](const Viewer&, long) {}}),
    [](const auto& info) { return std::string(info.param.name); });

// Floods of modal boxes: one box of a kind per read or redraw, the rest counted.
TEST(HostileFiles, ZeroLengthLinesShowOneBoxAndCountTheRest) {
  HostileFixture f;
  std::string content;
  for (int i = 0; i < 1000; ++i) content += "LINE,1,1,0,1,1,0\r\n";
  f.Read(content);
  ASSERT_EQ(f.ui.messages.size(), 1u);
  EXPECT_EQ(f.ui.messages[0].text, "Zero Length not allowed");
  EXPECT_EQ(f.ui.statusCaption, " Loaded File [part]  (999 more: Zero Length not allowed)");
}

TEST(HostileFiles, BadDimensionKindsShowOneBoxPerRedraw) {
  HostileFixture f;
  std::string content;
  for (int i = 0; i < 157; ++i) content += "DIM,0,0,10,0,5,5,1,0,0,11\r\n";
  f.Read(content);
  EXPECT_EQ(f.ui.messages.size(), 1u);  // while reading
  f.ui.messages.clear();
  redrawAll(f.v, f.surface);
  ASSERT_EQ(f.ui.messages.size(), 1u);  // and once more for the redraw
  EXPECT_EQ(f.ui.messages[0].title, "Type Error");
  EXPECT_NE(f.ui.statusCaption.find("(156 more: Type Error)"), std::string::npos);
}

TEST(HostileFiles, ASaneDrawingShowsNoCount) {
  HostileFixture f;
  f.Read("LINE,0,0,0,10,0,0\r\n");
  redrawAll(f.v, f.surface);
  EXPECT_EQ(f.ui.statusCaption.find(" more: "), std::string::npos) << f.ui.statusCaption;
}

// Each LAYER line rewrote the user store's file twenty-one times.
TEST(HostileFiles, ManyLayerLinesLeaveTheSettingsOfTheLast) {
  HostileFixture f;
  std::string content;
  for (int i = 0; i < 300; ++i)
    content += "LAYER 1111111111,0,1,2,3,4,5,6,7,8," + std::to_string(i % 16) +
               ",A,B,C,D,E,F,G,H,I,L" + std::to_string(i) + "\r\n";
  f.Read(content);
  EXPECT_EQ(f.v.user.Read(kUserApp, "Layer", "Colour9"), std::to_string(299 % 16));
  EXPECT_EQ(f.v.user.Read(kUserApp, "Layer", "Name9"), "L299");
  EXPECT_EQ(f.v.user.Read(kUserApp, "Layer", "LayerOn"), "0");
}

// A read error aborted the program with an uncaught exception; now it is reported and what was
// read before it stays.
TEST(HostileFiles, AReadErrorIsReportedNotThrown) {
  if (!std::filesystem::exists("/proc/self/mem")) GTEST_SKIP() << "no /proc";
  HostileFixture f;
  const std::string link = f.dir.path("mem.geo");
  std::filesystem::create_symlink("/proc/self/mem", link);
  std::string path = link;
  EXPECT_EQ(ReadAndDraw(f.v, f.surface, path), ReadOutcome::Stopped);
  ASSERT_EQ(f.ui.messages.size(), 1u);
  EXPECT_EQ(f.ui.messages[0].text, "Device I/O error");
  EXPECT_EQ(f.ui.messages[0].title, "Error 57");
  EXPECT_EQ(f.v.store.ElementCount, ElementStore::kPlaceholders);
}

// One long line of commas: only the fields a line kind uses are looked at.
TEST(HostileFiles, ALongLineOfCommasReadsLikeAShortOne) {
  HostileFixture f;
  f.Read("LINE,1,2,0,3,4,0,5,1" + std::string(200000, ',') + "\r\nFONTS,Arial,12,2" +
         std::string(200000, ',') + "\r\n");
  ASSERT_EQ(f.v.store.ElementCount, ElementStore::kPlaceholders + 1);
  EXPECT_EQ(First(f.v).Coord[4], 3);
  EXPECT_EQ(First(f.v).Pen, 5);
  EXPECT_EQ(f.v.fonts.DimHeight, 12);
  EXPECT_EQ(f.v.fonts.DimPlaces, 2);
}

}  // namespace
}  // namespace plenmar
