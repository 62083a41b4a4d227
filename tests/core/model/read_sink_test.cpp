// Tests of the reader on the model's records alone: what it hands its sink, and in what order.
#include "model/read_sink.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/geometry_reader.h"
#include "model/model_context.h"
#include "platform/headless_ui.h"
#include "test_support.h"

namespace plenmar {
namespace {

// Records every call; no drawing records exist, so nothing can be drawn.
struct RecordingSink : ReadSink {
  // Keeps the context so that ElementStored can number each element by the store's count past the
  // placeholders, which is the element just stored.
  explicit RecordingSink(const ModelContext& v) : v_(v) {}
  void ReadStarts() override { log.push_back("starts"); }
  void ElementStored(bool inChain) override {
    log.push_back("element " + std::to_string(v_.store.ElementCount - ElementStore::kPlaceholders) +
                  (inChain ? " chain" : ""));
  }
  // Answers yes to every query of whether a dimension has been placed.
  bool DimensionPlaced() const override { return true; }
  void ShowSoFar() override { log.push_back("so far"); }
  void WindowRead(const FileWindow& w) override {
    window = w;
    log.push_back("window");
  }
  void FontsRead(const FileFonts& f) override {
    fonts = f;
    log.push_back("fonts");
  }
  void ReadEnds() override { log.push_back("ends"); }

  const ModelContext& v_;
  std::vector<std::string> log;
  FileWindow window;
  FileFonts fonts;
};

struct ModelOnly {
  ModelOnly() : v(ui, clock) {
    // The store is initialised to the options' maximum before any read, and the user settings are
    // pointed into the scratch directory, so anything written during a read stays there.
    InitialiseElementStore(v.storeContext(), v.options.AbsoluteMaxElements);
    v.user = UserSettings(dir.path("user"));
  }
  ReadOutcome Read(const std::string& content) {
    test::WriteFile(dir.path("part.geo"), content);
    std::string path = dir.path("part.geo");
    return ReadGeometryFile(v, sink, path);
  }
  test::ScratchDir dir;
  HeadlessUi ui;
  test::ManualClock clock;
  ModelContext v;
  // Declared after v, so v is constructed first and the reference the sink takes is to a built
  // object.
  RecordingSink sink{v};
};

// In the mask "1011111111" layer 1 is off, and the second LINE ends with layer 1. All three
// elements are stored, but only elements 1 and 3 appear between starts and ends. No "so far" entry
// is logged for this short file.
TEST(ReadSink, ElementsOfVisibleLayersAreHandedOnInFileOrder) {
  ModelOnly m;
  ASSERT_EQ(m.Read("LAYER    1011111111\r\n"
                   "LINE,0,0,0,10,0,0,1,0\r\n"
                   "LINE,0,0,0,10,5,0,1,1\r\n"
                   "POINT,1,2,3,4,2\r\n"),
            ReadOutcome::Read);
  // The line on the hidden layer 1 is stored but not handed on.
  EXPECT_EQ(m.v.store.ElementCount - ElementStore::kPlaceholders, 3);
  EXPECT_EQ(m.sink.log, (std::vector<std::string>{"starts", "element 1", "element 3", "ends"}));
}

// Fonts and window reach the sink in file order. q[1] is the first number after WINDOW## (-10) and
// q[6] is the sixth (390). The seventh, 3.8, is the scale. After the 2 come 0.5 and 0.25 as the
// angles, and the last 0 turns the axes off.
TEST(ReadSink, WindowAndFontsLinesGoToTheSinkWithTheirValues) {
  ModelOnly m;
  ASSERT_EQ(m.Read("FONTS,Courier,14,3\r\n"
                   "WINDOW##,-10,130,-20,100,120,390,3.8,2,0.5,0.25,0\r\n"),
            ReadOutcome::Read);
  EXPECT_EQ(m.sink.log, (std::vector<std::string>{"starts", "fonts", "window", "ends"}));
  EXPECT_EQ(m.sink.fonts.face, std::optional<std::string>("Courier"));
  EXPECT_EQ(m.sink.fonts.height, std::optional<double>(14));
  EXPECT_EQ(m.sink.fonts.places, std::optional<int16_t>(3));
  EXPECT_EQ(m.sink.window.q[1], -10);
  EXPECT_EQ(m.sink.window.q[6], 390);
  EXPECT_EQ(m.sink.window.scale, 3.8);
  EXPECT_EQ(m.sink.window.angleX, 0.5);
  EXPECT_EQ(m.sink.window.angleY, 0.25);
  EXPECT_EQ(m.sink.window.axesVisible, std::optional<bool>(false));
  // The reader keeps what is the model's: the active layer and the face in the options.
  EXPECT_EQ(m.v.layers.ActiveLayer, 2);
  EXPECT_EQ(m.v.options.ScreenFontName, "Courier");
}

// A missing file returns Missing, and of the sink's calls only ReadEnds is made.
TEST(ReadSink, AMissingFileEndsWithoutStarting) {
  ModelOnly m;
  std::string path = m.dir.path("absent.geo");
  EXPECT_EQ(ReadGeometryFile(m.v, m.sink, path), ReadOutcome::Missing);
  EXPECT_EQ(m.sink.log, (std::vector<std::string>{"ends"}));
}

}  // namespace
}  // namespace plenmar
