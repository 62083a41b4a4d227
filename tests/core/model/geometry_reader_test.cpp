// Tests of the geometry file reader from small files written by the tests.
#include "view/drawing_sink.h"

#include <gtest/gtest.h>

#include "platform/codepage.h"

#include <filesystem>

#include "drawing_fixture.h"

namespace plenmar {
namespace {

using test::Call;

// Each fixture has an 800 by 600 drawing, user settings kept in its own scratch folder and its own
// view, so nothing read carries over between tests.
struct ReaderFixture : test::DrawingFixture {
  ReaderFixture() : DrawingFixture(800, 600) {
    v.user = UserSettings(dir.path("user"));
    SetView(1, 400, 300);
  }

  // Writes the content to the scratch folder under the given name, then reads and draws it. A
  // second call with another name reads into the same viewer.
  ReadOutcome Read(const std::string& content, const std::string& name = "part.geo") {
    test::WriteFile(dir.path(name), content);
    std::string path = dir.path(name);
    return ReadAndDraw(v, surface, path);
  }

  // The stored record of element n (record n + 10).
  const ElementRecord& E(int n) const { return v.store.records[static_cast<size_t>(n + 10)]; }
  int Kind(int n) const { return UnpackKind(E(n).KindLayer); }
  int Layer(int n) const { return UnpackLayer(E(n).KindLayer); }
  // Ten records are placeholders, so the element count is ElementCount less 10.
  int Elements() const { return v.store.ElementCount - 10; }
  std::string Text(int n) const { return RecordText(v.store, E(n)); }

  test::ScratchDir dir;
};

TEST(Reader, PointTakesPenAndLayerFromItsSlots) {
  ReaderFixture f;
  // POINT takes x, y and z, then pen and layer. The status names the file without its folder or
  // extension.
  EXPECT_EQ(f.Read("POINT,1,2,3,4,5\r\n"), ReadOutcome::Read);
  ASSERT_EQ(f.Elements(), 1);
  EXPECT_EQ(f.Kind(1), kPoint);
  EXPECT_EQ(f.E(1).Coord[1], 1);
  EXPECT_EQ(f.E(1).Coord[3], 3);
  EXPECT_EQ(f.E(1).Pen, 4);
  EXPECT_EQ(f.Layer(1), 5);
  EXPECT_TRUE(f.v.layers.LayerUsed[5]);
  EXPECT_EQ(f.v.store.PointCount, 1);
  EXPECT_EQ(f.v.store.EndpointCount, 1);
  EXPECT_EQ(f.v.status.StatusText, "Loaded File [part]");
}

TEST(Reader, SlotsCarryOverFromLineToLine) {
  ReaderFixture f;
  // The second line stops after its six coordinates, so pen 2 and layer 1 stay from the first
  // line.
  f.Read("LINE,0,0,0,10,0,0,2,1\nLINE,0,0,0,0,5,0\n");
  ASSERT_EQ(f.Elements(), 2);
  EXPECT_EQ(f.E(2).Pen, 2);
  EXPECT_EQ(f.Layer(2), 1);
  EXPECT_EQ(f.E(2).Coord[5], 5);
  EXPECT_EQ(f.v.store.LineCount, 2);
  EXPECT_EQ(f.v.store.EndpointCount, 4);
}

TEST(Reader, SpacesAndAnythingBeforeTheFirstCommaDoNotCount) {
  ReaderFixture f;
  // Only the word at the start of the first field chooses the element. The "x" after LINE, the
  // spaces round the numbers, the unknown word "bogus", the blank line and the REM line add
  // nothing.
  f.Read("  LINE x , 1 , 2 ,0, 5,2,0,3,1\nbogus,1,2\n\nREM a comment\n");
  ASSERT_EQ(f.Elements(), 1);
  EXPECT_EQ(f.E(1).Coord[1], 1);
  EXPECT_EQ(f.E(1).Coord[4], 5);
  EXPECT_EQ(f.E(1).Pen, 3);
}

struct ArcCase {
  const char* line;
  double cx, r, start, end;
};

class ReaderArcs : public ::testing::TestWithParam<ArcCase> {};

TEST_P(ReaderArcs, NormaliseDirectionAndPlane) {
  ReaderFixture f;
  f.Read(std::string(GetParam().line) + "\n");
  ASSERT_EQ(f.Elements(), 1);
  EXPECT_EQ(f.Kind(1), kArc);
  EXPECT_DOUBLE_EQ(f.E(1).Coord[1], GetParam().cx);
  EXPECT_DOUBLE_EQ(f.E(1).Coord[4], GetParam().r);
  EXPECT_DOUBLE_EQ(f.E(1).Coord[5], GetParam().start);
  EXPECT_DOUBLE_EQ(f.E(1).Coord[6], GetParam().end);
}

// A negative radius is made positive and the span is swapped: -5 with 0..90 gives 90..360, where 0
// becomes 360 to lie above 90. A 2 in the seventh value reverses x: centre x 10 becomes -10, and
// 0..90 becomes 90..180.
INSTANTIATE_TEST_SUITE_P(Cases, ReaderArcs,
                         ::testing::Values(ArcCase{"ARC,0,0,0,-5,0,90,0,1,0", 0, 5, 90, 360},
                                           ArcCase{"ARC,0,0,0,5,-90,90,0,1,0", 0, 5, 270, 450},
                                           ArcCase{"ARC,10,0,0,5,0,90,2,1,0", -10, 5, 90, 180},
                                           ArcCase{"CIRCLE,1,1,0,-3,0,0,0,4,2", 1, 3, 0, 360}));

TEST(Reader, CircleTakesPenAndLayerFromSlots8And9) {
  ReaderFixture f;
  f.Read("CIRCLE,1,1,0,-3,0,0,0,4,2\n");
  EXPECT_EQ(f.E(1).Pen, 4);
  EXPECT_EQ(f.Layer(1), 2);
  EXPECT_EQ(f.v.store.ArcCount, 1);
}

TEST(Reader, TextsTakeTheirTextAfterTheSemicolonOrTheFifthComma) {
  ReaderFixture f;
  // The first text ends its fields at the semicolon, so the comma after it belongs to the text and
  // the layer is 0. Without a semicolon, the text starts after the fifth comma, takes in the layer
  // field and keeps its spaces.
  f.Read("TEXT,5,5,0,1,0;A,B\nTEXT,5,5,0,1,0,Hello\nTEXT,5,5,0,1,0, two  spaces\n");
  ASSERT_EQ(f.Elements(), 3);
  EXPECT_EQ(f.Kind(1), kText);
  EXPECT_EQ(f.Text(1), "A,B");
  EXPECT_EQ(f.E(1).Coord[1], 5);
  EXPECT_EQ(f.E(1).Pen, 1);
  EXPECT_EQ(f.Layer(1), 0);
  EXPECT_EQ(f.Text(2), "0,Hello") << "the layer field belongs to the text";
  EXPECT_EQ(f.Text(3), "0, two  spaces") << "spaces of the text are kept";
  EXPECT_EQ(f.v.store.AnnotationCount, 3);
}

// A drawing written in UTF-8 reads as the characters it means; any other file byte for byte.
TEST(Reader, AUtf8DrawingIsReadAsTheCharactersItMeans) {
  struct Case {
    const char* name;
    std::string file;
    std::string text;
  };
  const Case cases[] = {
      {"Utf8", "TEXT,5,5,0,1,0;\xC3\x98 12 \xC2\xB1\n", "\xD8 12 \xB1"},
      {"Utf8WithABom", "\xEF\xBB\xBFTEXT,5,5,0,1,0;\xC3\x98 12\n", "\xD8 12"},
      {"BomAloneOnAscii", "\xEF\xBB\xBFTEXT,5,5,0,1,0;plain\n", "plain"},
      {"CodePage", "TEXT,5,5,0,1,0;\xD8 12 \xB1\n", "\xD8 12 \xB1"},
      // Valid UTF-8 on its own ("\xC3\x98"), but the file's other line is not: code page.
      {"MixedIsCodePage", "TEXT,5,5,0,1,0;\xC3\x98\nTEXT,5,5,0,1,0;\xB1\n", "\xC3\x98"},
      {"EuroSign", "TEXT,5,5,0,1,0;5 \xE2\x82\xAC\n", "5 \x80"},
      // A mark before a file that is not UTF-8 after all: the code page, and the mark is no text.
      {"BomOnCodePage", "\xEF\xBB\xBFTEXT,5,5,0,1,0;caf\xE9\n", "caf\xE9"},
  };
  // A fresh fixture for each case keeps one file's encoding from deciding another's.
  for (const Case& c : cases) {
    ReaderFixture f;
    f.Read(c.file);
    ASSERT_GE(f.Elements(), 1) << c.name;
    EXPECT_EQ(f.Text(1), c.text) << c.name;
  }
  // The mark is never part of the first line, so its element is read whatever the encoding.
  ReaderFixture marked;
  // This file has CRLF endings as well as the mark, and both of its elements still load.
  marked.Read("\xEF\xBB\xBFLINE,0,0,0,10,0,0,1,0\r\nTEXT,5,5,0,1,0;\xB1\r\n");
  EXPECT_EQ(marked.Elements(), 2);
  // A character the code page lacks shows as "?", and the status line says so.
  ReaderFixture f;
  f.Read("TEXT,5,5,0,1,0;\xCE\xA9 \xC3\x98\n");
  EXPECT_EQ(f.Text(1), "? \xD8");
  EXPECT_NE(f.v.status.StatusText.find("1 characters the code page lacks are shown as ?"),
            std::string::npos)
      << f.v.status.StatusText;
}

TEST(Codepage, Utf8IsCheckedStrictly) {
  size_t multi = 0;
  // Besides the verdict, IsUtf8 reports through multi the number of multi-byte sequences it found,
  // which is 3 in this string.
  EXPECT_TRUE(IsUtf8("abc \xC3\x98 \xE2\x82\xAC \xF0\x9F\x98\x80", multi));
  EXPECT_EQ(multi, 3u);
  for (const char* bad :
       {"\xC0\xAF", "\xED\xA0\x80", "\xF4\x90\x80\x80", "\xC3", "\x80", "\xE2\x82", "\xFF"})
    EXPECT_FALSE(IsUtf8(bad, multi)) << bad;
}

TEST(Reader, TextHeightsFollowAnnotateHeights) {
  ReaderFixture f;
  f.Read("TEXT,5,5,7,1,0;A\n");
  EXPECT_EQ(f.E(1).Coord[3], 0) << "heights are dropped unless AnnotateHeights is on";
  ReaderFixture g;
  g.v.options.AnnotateHeights = 1;
  g.Read("TEXT,5,5,7,1,0;A\n");
  EXPECT_EQ(g.E(1).Coord[3], 7);
}

struct PenCase {
  const char* window;
  int pen;
  int stored;
};

class ReaderPens : public ::testing::TestWithParam<PenCase> {};

TEST_P(ReaderPens, MapByGeneration) {
  ReaderFixture f;
  // The window line comes first, so its generation mark is known before the POINT's pen is mapped.
  // With one # or none, pens are renumbered, so 103 becomes 23 and 1 becomes 0. With ## the pens
  // are kept.
  f.Read(std::string(GetParam().window) + ",0,10,0,10,400,300,1,0,0,0,1\nPOINT,1,2,0," +
         std::to_string(GetParam().pen) + ",0\n");
  ASSERT_EQ(f.Elements(), 1);
  EXPECT_EQ(f.E(1).Pen, GetParam().stored);
}

INSTANTIATE_TEST_SUITE_P(Cases, ReaderPens,
                         ::testing::Values(PenCase{"WINDOW#", 103, 23}, PenCase{"WINDOW#", 7, 7},
                                           PenCase{"WINDOW#", 1, 0}, PenCase{"WINDOW#", 51, 4},
                                           PenCase{"WINDOW#", 40, 8}, PenCase{"WINDOW##", 103, 103},
                                           PenCase{"WINDOW", 103, 23},
                                           PenCase{"WINDOW", 1005, 13}));

TEST(Reader, GenerationDecidesTheFitAfterLoading) {
  // WINDOW# and WINDOW ask for a fit after loading. WINDOW## and a file with no window do not.
  for (auto [line, fit] : {std::pair{"WINDOW##,0,1,0,1,0,0,1", false},
                           {"WINDOW#,0,1,0,1,0,0,1", true},
                           {"WINDOW,0,1,0,1,0,0,1", true},
                           {"POINT,1,1,1", false}}) {
    ReaderFixture f;
    f.Read(std::string(line) + "\n");
    EXPECT_EQ(f.v.files.FitAfterLoad, fit) << line;
  }
}

TEST(Reader, WindowSetsTheViewAndAZeroScaleBecomesSmall) {
  ReaderFixture f;
  // The values run minX, maxX, minY, maxY, originX, originY, scale, active layer, the two angles
  // and the axes flag. The scale of 0 is replaced by 0.001, and the active layer is also saved to
  // the user settings.
  f.Read("WINDOW##,-5,50,-6,60,123,456,0,3,0.5,0.25,0\n");
  const ViewState& view = f.v.view;
  EXPECT_EQ(view.cur().scale, 0.001f);
  EXPECT_EQ(view.cur().originX, 123);
  EXPECT_EQ(view.cur().originY, 456);
  EXPECT_EQ(view.angleX, 0.5);
  EXPECT_EQ(view.angleY, 0.25);
  EXPECT_EQ(view.DrawingExtents.maxX, 50);
  EXPECT_EQ(view.DrawingExtents.minY, -6);
  EXPECT_EQ(view.viewBox.minX, -5);
  EXPECT_EQ(f.v.layers.ActiveLayer, 3);
  EXPECT_FALSE(f.v.draw.AxesVisible) << "a current file's p11 of 0 hides the axes";
  EXPECT_EQ(f.v.view.Buttons, ViewButtons::None) << "a turned view that is no preset";
  EXPECT_EQ(f.v.user.Read(kUserApp, "Layer", "LayerOn"), "3");
}

TEST(Reader, WindowIsIgnoredInsideAChain) {
  ReaderFixture f;
  // With a chain under way, the window line leaves the view alone, and the line that follows joins
  // chain -4.
  f.v.cur.CurChainTag = -4;
  f.Read("WINDOW##,-5,50,-6,60,123,456,7,3,0,0,1\nLINE,0,0,0,5,5,0,1,0\n");
  EXPECT_NE(f.v.view.cur().originX, 123);
  EXPECT_EQ(f.E(1).ChainTag, -4) << "elements join the chain that was current";
}

TEST(Reader, LayerLineSetsFlagsColoursAndNamesAndSavesThem) {
  ReaderFixture f;
  // Ten colours follow the first value, one each for layers 0 to 9, then names for layers 0, 1 and
  // 2. Each of these is also written to the user settings.
  f.Read("LAYER    11,3,4,5,6,7,8,9,10,11,12,Outline,Holes,Centre lines\n");
  const LayerTable& l = f.v.layers;
  EXPECT_TRUE(l.LayerVisible[0]);
  EXPECT_TRUE(l.LayerVisible[1]);
  for (size_t i = 2; i < 10; ++i) EXPECT_FALSE(l.LayerVisible[i]) << i;
  EXPECT_EQ(l.LayerColour[0], 3);
  EXPECT_EQ(l.LayerName[2], "Centre lines");
  EXPECT_EQ(l.LayerName[3], "Layer 3") << "names not given stay";
  EXPECT_EQ(f.v.user.Read(kUserApp, "Layer", "Name2"), "Centre lines");
  EXPECT_EQ(f.v.user.Read(kUserApp, "Layer", "Colour9"), "12");
  EXPECT_EQ(l.ActiveLayerColour, 3);
  EXPECT_EQ(f.Elements(), 0) << "a file of only a LAYER line adds nothing";
}

TEST(Reader, AnEmptyNameFieldClearsTheNameAndSavesIt) {
  ReaderFixture f;
  // The empty field between the commas clears name 1. The "unset" default is not returned, so an
  // empty value was written.
  f.Read("LAYER    11,0,1,2,3,4,5,6,7,8,9,Outline,,Centre lines\n");
  EXPECT_EQ(f.v.layers.LayerName[1], "");
  EXPECT_EQ(f.v.user.Read(kUserApp, "Layer", "Name1", "unset"), "");
  EXPECT_EQ(f.v.layers.LayerName[2], "Centre lines");
}

TEST(Reader, LayersOutsideTheTableGoToTheActiveLayerExceptForTexts) {
  ReaderFixture f;
  f.v.layers.ActiveLayer = 4;
  // Layer 12 is outside the table, so the line moves to active layer 4, while the text keeps layer
  // 12 and is not drawn.
  f.Read("LINE,0,0,0,10,0,0,2,12\nTEXT,5,5,0,1,12;NOTE\n");
  EXPECT_EQ(f.Layer(1), 4);
  EXPECT_EQ(f.Layer(2), 12);
  EXPECT_TRUE(f.surface.Texts().empty()) << "a text on layer 12 is not drawn while reading";
}

TEST(Reader, ElementsShowsTheProgressBarAndACommaBreaksTheCount) {
  ReaderFixture f;
  std::vector<ProgressBar> seen;
  f.v.progress.maximum = 55;
  // ELEMENTS sets the progress maximum from the number after the space. The bar is hidden again
  // once the read ends.
  f.Read("ELEMENTS 100\nPOINT,1,1,1\n");
  EXPECT_EQ(f.ui.progress.visible, false) << "hidden again at the end";
  EXPECT_EQ(f.v.progress.maximum, 100);
  ReaderFixture g;
  g.v.progress.maximum = 55;
  g.Read("ELEMENTS,100\n");
  EXPECT_EQ(g.v.progress.maximum, 55) << "a maximum of 0 is refused";
}

TEST(Reader, AMissingFileStillMakesEveryLayerVisible) {
  ReaderFixture f;
  // The hidden layer 3 becomes visible even though nothing is read, and the status gives the full
  // path.
  f.v.layers.LayerVisible[3] = false;
  std::string path = f.dir.path("nothing.geo");
  EXPECT_EQ(ReadAndDraw(f.v, f.surface, path), ReadOutcome::Missing);
  EXPECT_TRUE(f.v.layers.LayerVisible[3]);
  EXPECT_EQ(f.v.status.StatusText, "File [" + f.dir.path("nothing.geo") + "] not found");
}

TEST(Reader, APathWithoutAnExtensionGetsKvt) {
  ReaderFixture f;
  test::WriteFile(f.dir.path("plate.kvt"), "POINT,1,1,1\n");
  // The path is passed in by reference and comes back with .kvt appended.
  std::string path = f.dir.path("plate");
  EXPECT_EQ(ReadAndDraw(f.v, f.surface, path), ReadOutcome::Read);
  EXPECT_EQ(path, f.dir.path("plate.kvt"));
}

TEST(Reader, LegacyLinesWithHighPensBecomeHatches) {
  ReaderFixture f;
  // After a plain WINDOW line, a LINE with pen 150 becomes a hatch with pen 50, and its ninth
  // value -3 becomes chain tag 3.
  f.Read("WINDOW,0,1,0,1,0,0,1\nLINE,0,0,0,5,5,0,150,1,-3\n");
  EXPECT_EQ(f.Kind(1), kHatch);
  EXPECT_EQ(f.E(1).Pen, 50);
  EXPECT_EQ(f.E(1).ChainTag, 3);
  EXPECT_EQ(f.v.store.HatchCount, 1);
}

TEST(Reader, HatchGroupZeroReadsAsOne) {
  ReaderFixture f;
  // A group of 0 in the ninth value is stored as chain tag 1.
  f.Read("HATCH,0,0,0,5,5,0,3,1,0\n");
  EXPECT_EQ(f.Kind(1), kHatch);
  EXPECT_EQ(f.E(1).ChainTag, 1);
  EXPECT_EQ(f.v.store.HatchCount, 1);
}

TEST(Reader, LegacyDimensionRules) {
  ReaderFixture f;
  f.Read("WINDOW,0,1,0,1,0,0,1\nDIM,0,0,10,0,5,0,120,3,0,5\nDIM,0,0,10,0,5,3,2,3,0,3\n");
  EXPECT_EQ(f.Kind(1), kDimension6) << "a sixth value of 0 makes kind 6";
  EXPECT_EQ(f.E(1).Pen, 1020) << "high pens move into the leader range";
  EXPECT_EQ(f.Kind(2), kDimension) << "kinds below 5 become 5";
}

TEST(Reader, ValidDimensionsCountAndInvalidOnesAreStoredAsDrawn) {
  ReaderFixture f;
  // The second DIM is stored as written but is not counted in AnnotationCount, and nothing is
  // reported for it.
  f.Read("DIM,0,0,10,0,5,3,2,3,0,5\nDIM,0,0,10,10,5,5,2,3,0,5\n");
  EXPECT_EQ(f.Elements(), 2);
  EXPECT_EQ(f.v.store.AnnotationCount, 1);
  EXPECT_EQ(f.E(1).Coord[5], 5);
  EXPECT_EQ(f.v.status.StatusText, "Loaded File [part]");
}

// One box for the first refusal of the read, the rest counted on the status line.
TEST(Reader, ZeroLengthLinesAreReportedOnceAndReadingGoesOn) {
  ReaderFixture f;
  // The first two lines have equal ends. The first refusal gets a box and the second is counted on
  // the caption. Only the third line is stored, as element 1.
  f.Read("LINE,1,1,0,1,1,0,1,0\nLINE,2,2,0,2,2,0\nLINE,0,0,0,9,9,0\n");
  EXPECT_EQ(f.ui.messages.size(), 1u);
  EXPECT_EQ(f.ui.messages[0].text, "Zero Length not allowed");
  EXPECT_EQ(f.ui.statusCaption, " Loaded File [part]  (1 more: Zero Length not allowed)");
  EXPECT_EQ(f.Elements(), 1);
  EXPECT_EQ(f.E(1).Coord[4], 9);
  EXPECT_EQ(f.v.store.LineCount, 3) << "counts grow for refused lines too";
}

TEST(Reader, EscapeStopsTheReadingAfterTheCurrentLine) {
  ReaderFixture f;
  std::string content;
  for (int i = 0; i < 100; ++i) content += "POINT," + std::to_string(i) + ",1,1\n";
  // With the clock stepping 0.5 s, the gate opens event turns during the read. The hook sets
  // AbortFlag once, when more than 15 records, and so more than 5 elements, are in.
  f.clock.step = 0.5;
  bool pressed = false;  // Escape, once, after the first elements are in
  f.ui.onProcessEvents = [&] {
    if (!pressed && f.v.store.ElementCount > 15) f.v.store.AbortFlag = pressed = true;
  };
  EXPECT_EQ(f.Read(content), ReadOutcome::Stopped);
  EXPECT_GT(f.Elements(), 0);
  EXPECT_LT(f.Elements(), 100);
  EXPECT_FALSE(f.v.store.AbortFlag) << "cleared by the clean-up";
  EXPECT_EQ(f.v.status.StatusText, "Reading File [" + f.dir.path("part.geo") + "]");
}

TEST(Reader, AFullStoreStopsWithItsMessageAndKeepsWhatWasRead) {
  ReaderFixture f;
  // A limit equal to the initial capacity lets 8192 points in, and the next point stops the read.
  f.v.store.AbsoluteMaxElements = 8202;
  std::string content;
  for (int i = 0; i < 8300; ++i) content += "POINT," + std::to_string(i) + ",1,1\n";
  EXPECT_EQ(f.Read(content), ReadOutcome::Stopped);
  EXPECT_EQ(f.v.store.ElementCount, 8202);
  ASSERT_EQ(f.ui.messages.size(), 1u);
  EXPECT_EQ(f.ui.messages[0].text, "Maximum Geometry Items Exceeded");
  // The status line no longer says the file is being read.
  EXPECT_EQ(f.v.status.StatusText, "Loaded File [part]");
}

// An arc past a full turn keeps its turn: it was stored as a 40-degree arc.
TEST(Reader, AnArcPastAFullTurnIsStoredAsWritten) {
  ReaderFixture f;
  f.Read("ARC,0,0,0,5,0,400\n");
  ASSERT_EQ(f.Elements(), 1);
  EXPECT_EQ(f.Kind(1), kArc);
  EXPECT_EQ(f.E(1).Coord[5], 0);
  EXPECT_EQ(f.E(1).Coord[6], 400);
}

TEST(Reader, ElementsAreDrawnAsTheyAreRead) {
  ReaderFixture f;
  f.Read("LINE,0,0,0,10,0,0,12,0\n");
  // Lines are drawn as they are read, with copy pen in the colour of pen 12. After that the
  // surface is left in not-xor mode.
  const auto lines = f.surface.Of(Call::Op::Line);
  ASSERT_FALSE(lines.empty());
  bool drawn = false;
  for (const Call& c : lines)
    if (c.colour == QBColor(12) && c.mode == kCopyPen) drawn = true;
  EXPECT_TRUE(drawn);
  EXPECT_EQ(f.surface.GetDrawMode(), kNotXorPen) << "the read ends in not-xor";
}

TEST(Reader, ChainMembersAreDrawnInTheGroupColour) {
  ReaderFixture f;
  f.v.cur.CurChainTag = -2;
  // With chain -2 current, the line is drawn in the group colour rather than its pen colour.
  f.Read("LINE,0,0,0,10,0,0,12,0\n");
  bool group = false;
  for (const Call& c : f.surface.Of(Call::Op::Line))
    if (c.colour == f.v.colours.code[kPenGroup]) group = true;
  EXPECT_TRUE(group);
}

TEST(Reader, FontsLineSetsTheDimensionFont) {
  ReaderFixture f;
  f.Read("FONTS,Courier New,12.5,2\n");
  EXPECT_EQ(f.v.fonts.DimFont.face, "Courier New");
  EXPECT_EQ(f.v.fonts.DimHeight, 12.5);
  EXPECT_EQ(f.v.fonts.DimPlaces, 2);
  // The second file has another name. A height of 0 and a missing places value leave both as the
  // first file set them.
  f.Read("FONTS,Arial,0\n", "b.geo");
  EXPECT_EQ(f.v.fonts.DimHeight, 12.5) << "0 keeps the current height";
  EXPECT_EQ(f.v.fonts.DimPlaces, 2) << "a missing value keeps the current places";
}

TEST(Reader, ShapeFilesTakeTheirPensFromTheLayers) {
  ReaderFixture f;
  f.v.layers.LayerColour[2] = 11;
  // For this file name the pen comes from layer 2's colour, 11, instead of the pen 4 written in
  // the line.
  f.Read("LINE,0,0,0,10,0,0,4,2\n", "cutter-shape.kvt");
  EXPECT_EQ(f.E(1).Pen, 11);
}

TEST(Reader, GlyphTextNamesThatLeadNowhereAreReported) {
  ReaderFixture f;
  // Glyph names are looked up under InstallDirectory. A name without a slash is rejected as "Bad
  // Filename". A missing folder gives a message showing the folder path built from
  // InstallDirectory.
  f.v.paths.InstallDirectory = f.dir.path() + "/";
  std::string path = "FONT:nofolder";
  EXPECT_EQ(ReadAndDraw(f.v, f.surface, path), ReadOutcome::Rejected);
  ASSERT_EQ(f.ui.messages.size(), 1u);
  EXPECT_EQ(f.ui.messages[0].text, "Bad Filename");
  path = "FONT:missing/ABC";
  EXPECT_EQ(ReadAndDraw(f.v, f.surface, path), ReadOutcome::Rejected);
  ASSERT_EQ(f.ui.messages.size(), 2u);
  EXPECT_EQ(f.ui.messages[1].text, "Chain Not found! [" + f.dir.path() + "/missing/]");
  EXPECT_EQ(f.v.status.StatusText, "Chain Not found");
}

TEST(Reader, GlyphTextReadsOneGlyphFilePerCharacter) {
  ReaderFixture f;
  f.v.paths.InstallDirectory = f.dir.path() + "/";
  std::filesystem::create_directory(f.dir.path("Glyphs"));
  // The glyph file's WINDOW line is read but does not change the view.
  test::WriteFile(f.dir.path("Glyphs/A.kvt"), "POINT,0.5,1,0\nWINDOW##,0,1,0,1,99,99,9\n");
  test::WriteFile(f.dir.path("Glyphs/comma.kvt"), "POINT,0.2,0,0\n");
  f.v.cur.CurCoord[1] = 3;
  f.v.cur.CurCoord[2] = 4;
  // Each character after the slash is read from its own glyph file: A from A.kvt and the comma
  // from comma.kvt. Z has no glyph file, so it is reported once while the reading goes on.
  std::string path = "FONT:glyphs/A,Z";
  EXPECT_EQ(ReadAndDraw(f.v, f.surface, path), ReadOutcome::Read);
  EXPECT_EQ(f.Elements(), 2) << "A and the comma; Z has no glyph";
  EXPECT_EQ(f.E(1).Coord[1], 3) << "a character height of 0 puts every glyph at the start";
  EXPECT_NE(f.v.view.cur().originX, 99) << "glyph files do not set the view";
  ASSERT_EQ(f.ui.messages.size(), 1u);
  EXPECT_EQ(f.ui.messages[0].text, "File [Z] not found");
}

TEST(Reader, MalformedInputNeitherCrashesNorHangs) {
  ReaderFixture f;
  std::string junk = "LINE,1,2\nARC,\nDIM\nTEXT\nTEXT,1\nLAYER\nLAYER,\nWINDOW\nFONTS\n";
  // The length is given so that the NUL byte at the start stays in the string instead of ending
  // it.
  junk += std::string("\x00\xff\x80LINE\x01,1,2,3,4,5,6\n", 22);
  // A number a million digits long comes next, followed by infinities, nan, huge angles, pens and
  // layers. The last line ends without a newline.
  junk += "LINE," + std::string(1 << 20, '9') + ",0,0,1,1,0\n";
  junk += "LINE,1e999,0,0,5,5,0\nLINE,nan,0,0,-0,4,0\nPOINT,1e300,1,1\n";
  junk += "ARC,0,0,0,1,-1e300,1e300,0,1,0\nCIRCLE,0,0,0,1e9\nDIM,0,0,1,1,0,0,1,1,0,99999\n";
  junk += "WINDOW##,0,0,0,0,1e308,-1e308,1e300,-5,1e300,-1e300,1\nLINE,0,0,0,3,3,0,1,0\n";
  junk += "POINT,1,2,3,99999999,99999999\nTEXT,1,1,1,1,40000;big layer\nLINE,0,0";
  EXPECT_NO_FATAL_FAILURE(f.Read(junk));
  EXPECT_GT(f.Elements(), 3);
}

TEST(Reader, AMillionElementsWithARaisedLimit) {
  test::ScratchDir dir;
  std::string content;
  content.reserve(30 << 20);
  for (int i = 0; i < 1000000; ++i)
    content +=
        "LINE," + std::to_string(i % 1000) + ",0,0," + std::to_string(i % 1000) + ",5,0,1,0\n";
  test::WriteFile(dir.path("big.geo"), content);
  HeadlessUi ui;
  test::ManualClock clock;
  Viewer v(ui, clock);
  // Raising the limit past 1000010 lets a million lines fit. ElementCount then counts them plus
  // the ten placeholders.
  v.store.AbsoluteMaxElements = 1100000;
  // The null surface draws nothing, so only reading and storing are exercised.
  test::NullSurface surface;
  readViewSize(v.view, surface);
  std::string path = dir.path("big.geo");
  EXPECT_EQ(ReadAndDraw(v, surface, path), ReadOutcome::Read);
  EXPECT_EQ(v.store.ElementCount, 1000010);
  EXPECT_TRUE(ui.messages.empty());
}

}  // namespace
}  // namespace plenmar
