// The reports of Analyse and Distance, the report window's items, and ANALYSE.TXT.
#include "interact/analysis.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "interact/distance.h"
#include "interact/pick_commands.h"
#include "interact/pointer_events.h"
#include "platform/atomic_file.h"
#include "platform/helper_maths.h"
#include "pointer_test_support.h"
#include "view/view_mapping.h"

namespace plenmar::test {
namespace {

// Every report test runs on a 400 by 300 surface at scale 2 with origin (200, 150). The install
// directory points at a scratch folder, so ANALYSE.TXT and ANALYSE.BAK are made there.
struct ReportFixture : DrawingFixture {
  ReportFixture() : DrawingFixture(400, 300) {
    SetView(2, 200, 150);
    v.paths.InstallDirectory = dir.path();  // ends with "/"
  }
  // Moves the pointer to the screen point of the world position and then presses the left button
  // there, so the armed pick command receives exactly one pick.
  void ClickAt(double x, double y, double z = 0) {
    const ScreenPoint p = worldToScreenRaw(v.view, x, y, z);
    Play(*this, {{MouseEvent::Move, 0, p.x, p.y}, {MouseEvent::Down, kLeftButton, p.x, p.y}});
  }
  // Reads the log back from the scratch folder, where AnalyseLogPath puts it because
  // InstallDirectory points there.
  std::string Log() const { return ReadFile(dir.path("ANALYSE.TXT")); }
  ScratchDir dir;
};

// One row of the Analyse table: the element to store (kind, seven coordinates, pen, extra), the
// world point clicked, and the three report lines expected character for character, trailing
// blanks included; name becomes the gtest case name.
struct AnalyseCase {
  const char* name;
  int16_t kind;
  std::array<double, 7> c;
  int16_t pen;
  double extra;
  double clickX, clickY;
  const char* line1;
  const char* line2;
  const char* line3;
};

class AnalyseReports : public ::testing::TestWithParam<AnalyseCase> {};

// Each case stores a single element, so the report always says Element:1. After a good pick no
// beep sounds, and the caption still asks for an element to analyse.
TEST_P(AnalyseReports, GiveTheExactLines) {
  const AnalyseCase& c = GetParam();
  ReportFixture f;
  f.Add(c.kind, c.c, c.pen, 0, 0, c.extra);
  armAnalyse(f.v.pickContext(), f.surface);
  f.ClickAt(c.clickX, c.clickY);
  EXPECT_EQ(f.v.report.ReportLine1, c.line1);
  EXPECT_EQ(f.v.report.ReportLine2, c.line2);
  EXPECT_EQ(f.v.report.ReportLine3, c.line3);
  EXPECT_TRUE(f.ui.beeps.empty());
  EXPECT_EQ(f.ui.statusCaption, " Pick Element to Analyse");
}

// Worked line numbers: from (10,20) to (30,40), dx = dy = 20, which gives angle 45 and length
// sqrt(800) = 28.2843. Clicking nearer (30,40) swaps the ends, so the report starts at the picked
// end and the angle becomes 225. A height of 5 adds Zs and Ze and counts in the length: sqrt(10² +
// 5²) = 11.1803. Pen 23 with extra 2.5 adds Taper:2.5. Extra -9999 on pen 5 adds nothing, and so
// does extra 0 on a pen 23 arc.
INSTANTIATE_TEST_SUITE_P(
    Kinds, AnalyseReports,
    ::testing::Values(AnalyseCase{"LineNearItsStart",
                                  kLine,
                                  {0, 10, 20, 0, 30, 40, 0},
                                  12,
                                  0,
                                  10.5,
                                  20.5,
                                  "Analyse [Line] Element:1  Colour:12  ",
                                  "Xs:10.0  Ys:20.0  Xe:30.0  Ye:40.0",
                                  "Angle:45.0  Length:28.2843  "},
                      AnalyseCase{"LineNearItsEnd",
                                  kLine,
                                  {0, 10, 20, 0, 30, 40, 0},
                                  12,
                                  0,
                                  29.5,
                                  39.5,
                                  "Analyse [Line] Element:1  Colour:12  ",
                                  "Xs:30.0  Ys:40.0  Xe:10.0  Ye:20.0",
                                  "Angle:225.0  Length:28.2843  "},
                      AnalyseCase{"LineWithOneHeight",
                                  kLine,
                                  {0, 0, 0, 0, 0, 10, 5},
                                  3,
                                  0,
                                  0,
                                  2,
                                  "Analyse [Line] Element:1  Colour:3  ",
                                  "Xs:0.0  Ys:0.0  Zs:0.0  Xe:0.0  Ye:10.0  Ze:5.0",
                                  "Angle:90.0  Length:11.1803  "},
                      AnalyseCase{"TaperLine",
                                  kLine,
                                  {0, 0, 0, 0, 10, 0, 0},
                                  23,
                                  2.5,
                                  2,
                                  0,
                                  "Analyse [Line] Element:1  Colour:23  ",
                                  "Xs:0.0  Ys:0.0  Xe:10.0  Ye:0.0",
                                  "Angle:0.0  Length:10.0  Taper:2.5  "},
                      AnalyseCase{"DottedLineHasNoTaper",
                                  kLine,
                                  {0, 0, 0, 0, 10, 0, 0},
                                  5,
                                  -9999,
                                  2,
                                  0,
                                  "Analyse [Line] Element:1  Colour:5  ",
                                  "Xs:0.0  Ys:0.0  Xe:10.0  Ye:0.0",
                                  "Angle:0.0  Length:10.0  "},
                      AnalyseCase{"QuarterArc",
                                  kArc,
                                  {0, 0, 0, 0, 5, 0, 90},
                                  2,
                                  0,
                                  3.5,
                                  3.5,
                                  "Analyse [Arc] Element:1  Colour:2  ",
                                  "Xc:0.0  Yc:0.0  Rad:5.0  Sa:0.0  Ea:90.0",
                                  "Xs:5.0  Ys:0.0  Xe:0.0  Ye:5.0  L:7.854    "},
                      AnalyseCase{"FullCircle",
                                  kArc,
                                  {0, 0, 0, 0, 10, 0, 360},
                                  2,
                                  0,
                                  0,
                                  -10,
                                  "Analyse [Arc] Element:1  Colour:2  ",
                                  "Xc:0.0  Yc:0.0  Rad:10.0  Sa:0.0  Ea:0.0",
                                  "Xs:10.0  Ys:0.0  Xe:10.0  Ye:0.0  L:62.8319    "},
                      // Angles that would print as 360.0 print as 0.0.
                      AnalyseCase{"ArcEndingAHairBeforeAFullTurn",
                                  kArc,
                                  {0, 0, 0, 0, 10, 0, 359.99999},
                                  2,
                                  0,
                                  0,
                                  10,
                                  "Analyse [Arc] Element:1  Colour:2  ",
                                  "Xc:0.0  Yc:0.0  Rad:10.0  Sa:0.0  Ea:0.0",
                                  "Xs:10.0  Ys:0.0  Xe:10.0  Ye:0.0  L:62.8319    "},
                      AnalyseCase{"ArcStartingAHairBeforeAFullTurn",
                                  kArc,
                                  {0, 0, 0, 0, 10, 359.99996, 450},
                                  2,
                                  0,
                                  7.0710678,
                                  7.0710678,
                                  "Analyse [Arc] Element:1  Colour:2  ",
                                  "Xc:0.0  Yc:0.0  Rad:10.0  Sa:0.0  Ea:90.0",
                                  "Xs:10.0  Ys:0.0  Xe:0.0  Ye:10.0  L:15.708    "},
                      AnalyseCase{"TaperArcWithoutATaper",
                                  kArc,
                                  {0, 0, 0, 0, 5, 0, 90},
                                  23,
                                  0,
                                  3.5,
                                  3.5,
                                  "Analyse [Arc] Element:1  Colour:23  ",
                                  "Xc:0.0  Yc:0.0  Rad:5.0  Sa:0.0  Ea:90.0",
                                  "Xs:5.0  Ys:0.0  Xe:0.0  Ye:5.0  L:7.854    "},
                      AnalyseCase{"PointWithHeight",
                                  kPoint,
                                  {0, 123456.789, -2, 7, 0, 0, 0},
                                  4,
                                  0,
                                  123456.789,
                                  -2,
                                  "Analyse [Point] Element:1  Colour:4  ",
                                  "X:123456.7  Y:-2.0  Z:7.0  ",
                                  ""},
                      AnalyseCase{"FlatPoint",
                                  kPoint,
                                  {0, 1, 2, 0, 0, 0, 0},
                                  4,
                                  0,
                                  1,
                                  2,
                                  "Analyse [Point] Element:1  Colour:4  ",
                                  "X:1.0  Y:2.0  ",
                                  ""}),
    [](const auto& info) { return std::string(info.param.name); });

// A named layer adds its name as the last window item, after the report lines cut at blanks, for
// eleven items here. AnalyseValues keeps the numbers behind the text: the angle at index 7 and the
// unrounded length at index 8 (28.2842712 against the printed 28.2843).
TEST(Analyse, TheWindowListsOneItemALineAndTheLayerLast) {
  ReportFixture f;
  f.v.layers.LayerName[2] = "Holes";
  f.Add(kLine, {0, 10, 20, 0, 30, 40, 0}, 12, 2);
  armAnalyse(f.v.pickContext(), f.surface);
  f.ClickAt(10.5, 20.5);
  EXPECT_TRUE(f.ui.reportShown);
  EXPECT_EQ(f.ui.report.caption, "Analyse");
  EXPECT_EQ(
      f.ui.report.lines,
      (std::vector<std::string>{"Analyse", "[Line]", "Element:1", "Colour:12", "Xs:10.0", "Ys:20.0",
                                "Xe:30.0", "Ye:40.0", "Angle:45.0", "Length:28.2843", "Holes"}));
  // The clipboard gets the window items joined by CRLF, not the three report lines, and has no
  // break after the last item.
  copyReportToClipboard(f.v.pickContext());
  EXPECT_EQ(f.ui.clipboard,
            "Analyse\r\n[Line]\r\nElement:1\r\nColour:12\r\nXs:10.0\r\nYs:20.0\r\nXe:30.0\r\n"
            "Ye:40.0\r\nAngle:45.0\r\nLength:28.2843\r\nHoles");
  EXPECT_DOUBLE_EQ(f.v.AnalyseValues[7], 45);
  EXPECT_NEAR(f.v.AnalyseValues[8], 28.2842712, 1e-6);
}

// A pick that Analyse must refuse, given by the element kind, its coordinates and the text it
// carries.
struct RefusalCase {
  const char* name;
  int16_t kind;
  std::array<double, 7> c;
  std::string text;
};

class Refusals : public ::testing::TestWithParam<RefusalCase> {};

// The refusal beeps once and opens no report. Step stays at 1, so the command is still waiting for
// a pick and does not end.
TEST_P(Refusals, BeepAndKeepTheCommand) {
  ReportFixture f;
  f.Add(GetParam().kind, GetParam().c, 0, 0, 0, 0, GetParam().text);
  armAnalyse(f.v.pickContext(), f.surface);
  f.ClickAt(11, 11);
  EXPECT_EQ(f.ui.beeps.size(), 1u);
  EXPECT_FALSE(f.ui.reportShown);
  EXPECT_EQ(f.v.picking.step, 1);
  EXPECT_EQ(f.ui.statusCaption, " Pick Element to Analyse");
}

// The "Nothing" line runs from (50,50) to (60,60), far from the click at (11,11). The text lies at
// (10,10) beside the click, so its case tests refusal by kind and not by distance.
INSTANTIATE_TEST_SUITE_P(
    Picks, Refusals,
    ::testing::Values(RefusalCase{"Nothing", kLine, {0, 50, 50, 0, 60, 60, 0}, ""},
                      RefusalCase{"AText", kText, {0, 10, 10, 4, 0, 0, 0}, "ABC"}),
    [](const auto& info) { return std::string(info.param.name); });

// The elements are numbered 1 to 4: the point (1,2), the line, the point (0,0) and the point
// (4,3). Opening the log writes one CRLF. The line is picked near (30,40), so its logged report is
// reversed. Distance from (0,0) to (4,3) logs an empty first line, then 5.0 at atan2(3,4) =
// 36.8699 degrees and the lengths 4.0 and 3.0.
TEST(AnalyseLog, HoldsEveryReportInItsExactLines) {
  ReportFixture f;
  f.Add(kPoint, {0, 1, 2, 0, 0, 0, 0}, 4);
  f.Add(kLine, {0, 10, 20, 0, 30, 40, 0}, 12);
  f.Add(kPoint, {0, 0, 0, 0, 0, 0, 0}, 4);
  f.Add(kPoint, {0, 4, 3, 0, 0, 0, 0}, 4);
  ToggleAnalyseLog(f.v.pickContext());
  EXPECT_EQ(f.ui.statusCaption, " ANALYSE.TXT file OPENED");
  armAnalyse(f.v.pickContext(), f.surface);
  f.ClickAt(1, 2);
  f.ClickAt(29.5, 39.5);
  armDistance(f.v.pickContext(), f.surface);
  f.ClickAt(0, 0);
  f.ClickAt(4, 3);
  // The log is closed before the last click, and the expected text shows that click adds nothing
  // to the file.
  ToggleAnalyseLog(f.v.pickContext());
  EXPECT_EQ(f.ui.statusCaption, " ANALYSE.TXT file CLOSED");
  f.ClickAt(0, 0);
  EXPECT_EQ(f.Log(),
            "\r\n"
            "Analyse [Point] Element:1  Colour:4  \r\nX:1.0  Y:2.0  \r\n\r\n"
            "Analyse [Line] Element:2  Colour:12  \r\nXs:30.0  Ys:40.0  Xe:10.0  Ye:20.0\r\n"
            "Angle:225.0  Length:28.2843  \r\n\r\n"
            "\r\nDistance:5.0  Angle:36.8699\r\n  XLen:4.0   YLen:3.0\r\n\r\n");
}

// Switching on over an existing log copies its content to ANALYSE.BAK, leaves the log holding only
// CRLF, beeps once and names the backup path in the caption.
TEST(AnalyseLog, SwitchingOnEmptiesTheFile) {
  ReportFixture f;
  WriteFile(f.dir.path("ANALYSE.TXT"), "old reports\r\n");
  ToggleAnalyseLog(f.v.pickContext());
  EXPECT_EQ(f.Log(), "\r\n");
  EXPECT_EQ(f.ui.beeps.size(), 1u);
  // Ctrl+O is pressed by users who meant Open: the old reports are kept beside the log.
  EXPECT_EQ(ReadFile(f.dir.path("ANALYSE.BAK")), "old reports\r\n");
  EXPECT_EQ(f.ui.statusCaption,
            " ANALYSE.TXT file OPENED - the last log kept as " + f.dir.path("ANALYSE.BAK"));
  // Off and on again: an empty log replaces no backup.
  ToggleAnalyseLog(f.v.pickContext());
  ToggleAnalyseLog(f.v.pickContext());
  EXPECT_EQ(ReadFile(f.dir.path("ANALYSE.BAK")), "old reports\r\n");
  // With no backup made, the caption drops the backup text.
  EXPECT_EQ(f.ui.statusCaption, " ANALYSE.TXT file OPENED");
}

// Here a folder already holds the ANALYSE.BAK name, so the old log cannot be kept. Switching on
// fails before the log is touched: logging stays off, the old content stays, and the caption shows
// the EISDIR write failure for the backup path.
TEST(AnalyseLog, ALogThatCannotBeKeptIsNotEmptied) {
  ReportFixture f;
  WriteFile(f.dir.path("ANALYSE.TXT"), "old reports\r\n");
  std::filesystem::create_directory(f.dir.path("ANALYSE.BAK"));
  ToggleAnalyseLog(f.v.pickContext());
  EXPECT_FALSE(f.v.report.AnalyseLogOn);
  EXPECT_EQ(f.Log(), "old reports\r\n");
  EXPECT_EQ(f.ui.statusCaption, " " + WriteFailureText(f.dir.path("ANALYSE.BAK"), EISDIR));
}

// A symbolic link at the log path makes switching on fail. The file it points to keeps "keep", and
// the caption names the log path as not writable.
TEST(AnalyseLog, ALinkIsNeverFollowedAndLoggingStaysOff) {
  ReportFixture f;
  WriteFile(f.dir.path("target"), "keep");
  std::filesystem::create_symlink(f.dir.path("target"), f.dir.path("ANALYSE.TXT"));
  ToggleAnalyseLog(f.v.pickContext());
  EXPECT_FALSE(f.v.report.AnalyseLogOn);
  EXPECT_EQ(ReadFile(f.dir.path("target")), "keep");
  EXPECT_EQ(f.ui.statusCaption, " Cannot write " + f.dir.path("ANALYSE.TXT"));
}

// A folder at the log path also leaves logging off; no caption is checked here.
TEST(AnalyseLog, AFolderInThePlaceOfTheFileLeavesLoggingOff) {
  ReportFixture f;
  std::filesystem::create_directory(f.dir.path("ANALYSE.TXT"));
  ToggleAnalyseLog(f.v.pickContext());
  EXPECT_FALSE(f.v.report.AnalyseLogOn);
}

// The log always sits in InstallDirectory. Message 224 can rename it, but only the final name of
// the translated text is used, so "../../elsewhere/LOG.TXT" becomes LOG.TXT in the install folder.
TEST(AnalyseLog, AlwaysBesideTheProgramWhateverTheWorkingFolder) {
  ReportFixture f;
  EXPECT_EQ(AnalyseLogPath(f.v), f.dir.path("ANALYSE.TXT"));
  f.v.Messages.Set(224, "../../elsewhere/LOG.TXT");
  EXPECT_EQ(AnalyseLogPath(f.v), f.dir.path("LOG.TXT")) << "a translated name, never a path";
}

// Ending the mode after a shown report hides the window and resets the command to None with step
// 0, unlike a refusal, which keeps step 1.
TEST(Analyse, EndAnalyseModeClosesTheWindowAndDisarms) {
  ReportFixture f;
  f.Add(kLine, {0, 10, 20, 0, 30, 40, 0}, 12);
  armAnalyse(f.v.pickContext(), f.surface);
  f.ClickAt(10.5, 20.5);
  EndAnalyseMode(f.v.pickContext());
  EXPECT_FALSE(f.ui.reportShown);
  EXPECT_EQ(f.v.picking.command, PickCommand::None);
  EXPECT_EQ(f.v.picking.step, 0);
}

// Worked sizes, with 100 as the widest item and 11 lines: the panel is 2 × 15 × (100 + 2) = 3060
// wide and 120 + 11 × 16 × 15 = 2760 high. The form adds a fixed 120 to the width and 360 to the
// height.
TEST(ReportWindow, SizesFollowTheWidestItemAndTheLineCount) {
  const ReportWindowSize s = ReportWindowLayout(100, 11, 16, 15, 15);
  EXPECT_EQ(s.panelWidth, 2 * 15 * 102);
  EXPECT_EQ(s.panelHeight, 120 + 11 * 16 * 15);
  EXPECT_EQ(s.formWidth, s.panelWidth + 120);
  EXPECT_EQ(s.formHeight, s.panelHeight + 360);
}

// A run of blanks of any length ends an item, and trailing blanks give no empty item. The single
// blanks of "Analyse [Line] Element:1" split the same way in the window test above.
TEST(ReportWindow, ItemsAreCutAtRunsOfBlanks) {
  EXPECT_EQ(ReportItems("Distance:5.0  Angle:36.8699    XLen:4.0   YLen:3.0  "),
            (std::vector<std::string>{"Distance:5.0", "Angle:36.8699", "XLen:4.0", "YLen:3.0"}));
}

// Two picked points given as world x, y and z, with the second and third report lines expected.
struct DistanceCase {
  const char* name;
  std::array<double, 3> from, to;
  const char* line2;
  const char* line3;
};

class DistanceReports : public ::testing::TestWithParam<DistanceCase> {};

// Both picks land exactly on stored points. Distance leaves the first report line empty, so the
// window shows just four items: two from each printed line, and no layer item.
TEST_P(DistanceReports, GiveTheExactLines) {
  const DistanceCase& c = GetParam();
  ReportFixture f;
  f.Add(kPoint, {0, c.from[0], c.from[1], c.from[2], 0, 0, 0});
  f.Add(kPoint, {0, c.to[0], c.to[1], c.to[2], 0, 0, 0});
  armDistance(f.v.pickContext(), f.surface);
  f.ClickAt(c.from[0], c.from[1]);
  f.ClickAt(c.to[0], c.to[1]);
  EXPECT_EQ(f.v.report.ReportLine1, "");
  EXPECT_EQ(f.v.report.ReportLine2, c.line2);
  EXPECT_EQ(f.v.report.ReportLine3, c.line3);
  EXPECT_EQ(f.ui.report.caption, "Distance");
  EXPECT_EQ(f.ui.report.lines.size(), 4u) << "no layer line";
}

// Worked numbers: (1,1) to (5,4) is dx 4 and dy 3, so distance 5 at 36.8699. (1,1) to (1,-9)
// points straight down, so angle 270, with YLen shown as a positive 10.0. (1,1,0) to (4,5,12)
// gives sqrt(9+16+144) = 13, while the angle, XLen and YLen stay in plan. A dy of -1e-9 gives an
// angle just below 360 that prints as 0.0.
INSTANTIATE_TEST_SUITE_P(Measures, DistanceReports,
                         ::testing::Values(DistanceCase{"ThreeFourFive",
                                                        {1, 1, 0},
                                                        {5, 4, 0},
                                                        "Distance:5.0  Angle:36.8699",
                                                        "  XLen:4.0   YLen:3.0"},
                                           DistanceCase{"StraightDown",
                                                        {1, 1, 0},
                                                        {1, -9, 0},
                                                        "Distance:10.0  Angle:270.0",
                                                        "  XLen:0.0   YLen:10.0"},
                                           DistanceCase{"SamePointTwice",
                                                        {1, 1, 0},
                                                        {1, 1, 0},
                                                        "Distance:0.0  Angle:0.0",
                                                        "  XLen:0.0   YLen:0.0"},
                                           DistanceCase{"HeightsCountInTheDistanceOnly",
                                                        {1, 1, 0},
                                                        {4, 5, 12},
                                                        "Distance:13.0  Angle:53.1301",
                                                        "  XLen:3.0   YLen:4.0"},
                                           DistanceCase{"AHairBelowAFullTurnShowsAsNone",
                                                        {1, 1, 0},
                                                        {11, 1 - 1e-9, 0},
                                                        "Distance:10.0  Angle:0.0",
                                                        "  XLen:10.0   YLen:0.0"}),
                         [](const auto& info) { return std::string(info.param.name); });

// A pick at (0.5,-0.5), away from both points, still starts a measurement from the origin: step
// moves to 2 and nothing is highlighted. Each later pick measures from the previous one, so (0,0)
// to (6,8) is 10 at 53.1301.
TEST(Distance, AChainMeasuresEachStepAndTheOriginStartsWithNoHighlight) {
  ReportFixture f;
  f.Add(kPoint, {0, 6, 8, 0, 0, 0, 0});
  f.Add(kPoint, {0, 6, 20, 0, 0, 0, 0});
  armDistance(f.v.pickContext(), f.surface);
  f.ClickAt(0.5, -0.5);
  EXPECT_EQ(f.v.draw.HighlightA, 0);
  EXPECT_EQ(f.v.picking.step, 2);
  f.ClickAt(6, 8);
  EXPECT_EQ(f.v.report.ReportLine2, "Distance:10.0  Angle:53.1301");
  f.ClickAt(6, 20);
  EXPECT_EQ(f.v.report.ReportLine2, "Distance:12.0  Angle:90.0") << "from the last pick on";
}

// The first pick must draw its element in the highlight colour so that a later Escape can remove
// it. Only line calls in that colour wider than 20 on screen are counted, and the 30-unit line at
// scale 2 is the one expected.
TEST(Distance, TheFirstPicksHighlightIsDrawnSoThatEscapeTakesItAway) {
  ReportFixture f;
  f.Add(kLine, {0, 10, 10, 0, 40, 10, 0});
  armDistance(f.v.pickContext(), f.surface);
  // Clearing the record after arming means only the drawing caused by the pick is counted.
  f.surface.calls.clear();
  f.ClickAt(10.5, 10);
  EXPECT_EQ(f.v.draw.HighlightA, 11);
  const Colour highlight = PenCodeColour(f.v.colours, kPenHighlight, 0);
  int drawn = 0;
  for (const Call& c : f.surface.Of(Call::Op::Line))
    if (c.colour == highlight && c.x2 - c.x1 > 20) ++drawn;
  EXPECT_EQ(drawn, 1) << "the element in the highlight colour once";
}

// A text under the pick beeps once and leaves step 1; the next pick, at the origin, is accepted
// and step moves to 2.
TEST(Distance, ATextIsRefusedButTheOriginIsNot) {
  ReportFixture f;
  f.Add(kText, {0, 10, 10, 4, 0, 0, 0}, 0, 0, 0, 0, "ABC");
  armDistance(f.v.pickContext(), f.surface);
  f.ClickAt(11, 11);
  EXPECT_EQ(f.ui.beeps.size(), 1u);
  EXPECT_EQ(f.v.picking.step, 1);
  // The last element loaded is a text; the origin is still a place to measure from.
  f.ClickAt(0, 0);
  EXPECT_EQ(f.v.picking.step, 2);
}

}  // namespace
}  // namespace plenmar::test
