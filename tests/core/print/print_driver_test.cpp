// The print driver through a recording printer: the heading and the shifted, shrunk drawing,
// the settings of each print, Escape, the error path, pens, and the commands held off.
#include "print/print_driver.h"

#include <gtest/gtest.h>

#include <sstream>

#include "app/file_commands.h"
#include "drawing_fixture.h"
#include "interact/key_commands.h"
#include "interact/pointer_events.h"
#include "print/printer_choice.h"
#include "recording_printer.h"

namespace plenmar::test {
namespace {

// The character code of Escape, as handed to drawWindowKeyPress.
constexpr int kEsc = 27;

// An 800 x 600 window at scale 2 with the origin at (100, 300), a portrait page of
// 11000 x 15000 twips, and no printer settings.
struct PrintFixture : DrawingFixture {
  PrintFixture() {
    SetView(2, 100, 300);
    v.files.PendingOpenPath = "/d/part.geo";  // 11 characters: 1100 twips
  }
  void Settings(const std::string& options) {
    const std::string path = dir.path("Plenmar Draft.INI");
    WriteFile(path, "[Options]\r\n" + options);
    // Each call writes a fresh file with only these options and puts it in place, replacing the
    // settings an earlier call wrote.
    v.settings = SettingsFile(path);
  }
  // A horizontal line from (0, 0) to (10, 0), pen 0.
  void AddLine(double y = 0, int16_t pen = 0, int16_t layer = 0, int16_t tag = 0) {
    // In the element data, the second and third numbers are the line's start and the fifth and
    // sixth its end, so the line runs at height y.
    Add(kLine, {0, 0, y, 0, 10, y, 0}, pen, layer, tag);
  }
  // Only the printer's Line calls, in the order they were made.
  std::vector<Call> Lines() const { return printer.Of(Call::Op::Line); }

  ScratchDir dir;
  // The printer's name is the one expected in the error titles and the confirmation text.
  RecordingPrinter printer{"Office Laser", 11000, 15000};
};

// Endpoints are compared in printer twips, after the page mapping and rounding.
void ExpectLine(const Call& c, int x1, int y1, int x2, int y2) {
  EXPECT_EQ(c.x1, x1);
  EXPECT_EQ(c.y1, y1);
  EXPECT_EQ(c.x2, x2);
  EXPECT_EQ(c.y2, y2);
}

TEST(PrintDrawing, HeadingIsCentredUnderlinedAndTheDrawingShiftedAndShrunk) {
  PrintFixture f;
  f.AddLine();
  // true asks for the heading above the drawing.
  ASSERT_EQ(printDrawing(f.v, f.surface, f.printer, true), PrintOutcome::Printed);

  const auto prints = f.printer.Prints();
  ASSERT_EQ(prints.size(), 1u);
  EXPECT_EQ(prints[0].text, "/d/part.geo");
  // The heading is centred: (11000 - 1100) / 2 = 4950 twips.
  EXPECT_DOUBLE_EQ(prints[0].at, (11000 - 1100) / 2.0);
  EXPECT_TRUE(prints[0].underline);
  // The heading uses the face of the screen font. The printer's own font is back in place once the
  // print is done.
  EXPECT_EQ(prints[0].font.face, "Arial");         // the screen font's face
  EXPECT_EQ(f.printer.FontName(), "Courier New");  // and the printer's own back after

  // q = 11000 / 800 * 0.97 = 13.3375; the origin moves 18 and 9 pixels first:
  // x from 118 * q = 1573.825 to that + 10 * 2 * q = 1840.575; y = 309 * q = 4121.2875.
  const auto lines = f.Lines();
  ASSERT_EQ(lines.size(), 1u);
  // The rounding here is to the nearest twip: 1573.825 gives 1574, 1840.575 gives 1841 and
  // 4121.2875 gives 4121.
  ExpectLine(lines[0], 1574, 4121, 1841, 4121);
  // With no settings file, the printer pen width is 3.
  EXPECT_EQ(lines[0].width, 3);  // PrintLineWidth
  EXPECT_EQ(lines[0].mode, kCopyPen);
  // The job was ended normally once and never abandoned.
  EXPECT_EQ(f.printer.ended, 1);
  EXPECT_EQ(f.printer.killed, 0);
}

TEST(PrintDrawing, ALongPathStartsAtTheLeftMargin) {
  PrintFixture f;
  f.v.files.PendingOpenPath = "/" + std::string(104, 'x') + ".geo";  // 10900 twips
  printDrawing(f.v, f.surface, f.printer, true);
  ASSERT_EQ(f.printer.Prints().size(), 1u);
  // Centring would put this 10900-twip heading at 50. The test expects it at 1056 instead.
  EXPECT_DOUBLE_EQ(f.printer.Prints()[0].at, 1056);
}

TEST(PrintDrawing, WithoutHeadingASpaceStartsThePageAndNothingShifts) {
  PrintFixture f;
  f.AddLine();
  printDrawing(f.v, f.surface, f.printer, false);
  const auto prints = f.printer.Prints();
  ASSERT_EQ(prints.size(), 1u);
  // Without a heading, a single space is printed where the heading would go.
  EXPECT_EQ(prints[0].text, " ");
  EXPECT_FALSE(prints[0].underline);
  // q = 13.75: x from 1375 to 1650, y = 4125.
  ASSERT_EQ(f.Lines().size(), 1u);
  // With no heading there is neither shift nor 0.97 shrink, so q = 11000 / 800 = 13.75: x = 100 *
  // 13.75 = 1375 and (100 + 20) * 13.75 = 1650, y = 300 * 13.75 = 4125.
  ExpectLine(f.Lines()[0], 1375, 4125, 1650, 4125);
}

struct ModifierCase {
  const char* name;
  std::string options;
  int x1, y1, x2, y2;
};

class PrintSettingsTest : public ::testing::TestWithParam<ModifierCase> {};

TEST_P(PrintSettingsTest, FitModifierAndOffsetsMoveThePrintedLine) {
  const ModifierCase& c = GetParam();
  PrintFixture f;
  f.AddLine();
  // The settings are written before printing, so this print reads them.
  f.Settings(c.options);
  printDrawing(f.v, f.surface, f.printer, false);
  ASSERT_EQ(f.Lines().size(), 1u);
  ExpectLine(f.Lines()[0], c.x1, c.y1, c.x2, c.y2);
}

// A fit modifier of 1 or 0 leaves the mapping alone, and -2 doubles it: 1375 * 2 = 2750.
// PrinterOffsetX is subtracted from x (1375 + 500 = 1875), while PrinterOffsetY is added to y
// (4125 + 300 = 4425).
INSTANTIATE_TEST_SUITE_P(
    Cases, PrintSettingsTest,
    ::testing::Values(
        ModifierCase{"none", "", 1375, 4125, 1650, 4125},
        ModifierCase{"fit_one", "PrinterFitModifier=1\r\n", 1375, 4125, 1650, 4125},
        // -2 counts by its size: everything twice as far from the page's corner, twice as long.
        ModifierCase{"fit_minus_two", "PrinterFitModifier=-2\r\n", 2750, 8250, 3300, 8250},
        ModifierCase{"fit_zero_is_one", "PrinterFitModifier=0\r\n", 1375, 4125, 1650, 4125},
        ModifierCase{"offsets", "PrinterOffsetX=-500\r\nPrinterOffsetY=300\r\n", 1875, 4425, 2150,
                     4425}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(PrintDrawing, ReadsThePrinterSettingsAtEveryPrint) {
  PrintFixture f;
  f.AddLine();
  f.Settings("PrinterPenWidth=5\r\n");
  printDrawing(f.v, f.surface, f.printer, false);
  // Changing the file between two prints shows that the pen width is read at each print, not kept
  // from the first.
  f.Settings("PrinterPenWidth=2\r\n");
  printDrawing(f.v, f.surface, f.printer, false);
  const auto lines = f.Lines();
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0].width, 5);
  EXPECT_EQ(lines[1].width, 2);
}

TEST(PrintDrawing, ALandscapePageFitsTheWholeWindowHeight) {
  PrintFixture f;
  // Landscape swaps the page to 15000 wide by 11000 high.
  f.printer.SetOrientation(kLandscape);  // 15000 x 11000
  // The window's bottom edge, y = 600 pixels, is y = -150 in the drawing.
  f.AddLine(-150);
  printDrawing(f.v, f.surface, f.printer, false);
  ASSERT_EQ(f.Lines().size(), 1u);
  // By the height ratio, 11000 / 600: the bottom edge lands on the page's bottom edge; by
  // the width ratio (18.75) it would have been at 11250, off the page.
  EXPECT_EQ(f.Lines()[0].y1, 11000);
}

TEST(PrintDrawing, AnA2LandscapePagePrintsPast32767Twips) {
  PrintFixture f;
  f.surface.resize(1000, 500);
  // An A2 landscape page is 33676 x 23811 twips. For a 1000 x 500 window the width ratio, 33.676,
  // is the smaller one, so it sets the mapping.
  RecordingPrinter a2("Plotter", 23811, 33676);
  a2.SetOrientation(kLandscape);
  // From pixel 10 to pixel 990 across the window, and a circle near its right edge.
  f.Add(kLine, {0, -45, 0, 0, 445, 0, 0});
  // The circle's centre, x = 435, lands on pixel 970 and its radius of 5 spans 10 pixels. Its
  // right half therefore lies at about 32666 to 33002 twips, past 32767.
  f.Add(kArc, {0, 435, 0, 0, 5, 0, 0});
  printDrawing(f.v, f.surface, a2, false);
  const auto lines = a2.Of(Call::Op::Line);
  ASSERT_FALSE(lines.empty());
  EXPECT_EQ(lines[0].x1, 337);    // 10 * 33.676
  EXPECT_EQ(lines[0].x2, 33339);  // 990 * 33.676
  int farChords = 0;
  for (const Call& c : lines)
    if (c.x1 > 32767) ++farChords;
  EXPECT_GT(farChords, 10) << "the circle's right half was dropped";
}

TEST(PrintDrawing, PensOfChainsAndGroups) {
  PrintFixture f;
  f.AddLine(0, 5);                                 // own pen
  f.AddLine(1, 5, 0, -3);                          // group -3 of 99
  f.AddLine(2, 5, 0, -99);                         // the last group
  f.AddLine(3, 5, 0, -100);                        // past the groups: a chain
  f.AddLine(4, 5, 0, 4);                           // chain 4
  f.AddLine(5, 15, 0, 0);                          // white prints black
  f.Add(kHatch, {0, 0, 6, 0, 10, 6, 0}, 6, 0, 5);  // a hatch's tag is its group: own pen
  f.AddLine(7, 1005, 0, 0);                        // no colour of its own: black
  printDrawing(f.v, f.surface, f.printer, false);
  const auto lines = f.Lines();
  ASSERT_EQ(lines.size(), 8u);
  // Group and chain pens print in the fixed colours the colour table holds for kPenGroup and
  // kPenChain. Pens 5 and 6 print as QBColor of their number, and pens 15 and 1005 print black.
  const Colour group = f.v.colours.code[kPenGroup], chain = f.v.colours.code[kPenChain];
  const Colour expected[] = {QBColor(5), group, group, chain, chain, 0, QBColor(6), 0};
  for (size_t i = 0; i < 8; ++i) EXPECT_EQ(lines[i].colour, expected[i]) << "line " << i;
  // The hatch's line is drawn 1 wide, not the printer pen width of 3.
  EXPECT_EQ(lines[6].width, 1);  // hatch lines are thin
}

TEST(PrintDrawing, AMonochromePrinterPrintsEverythingBlack) {
  PrintFixture f;
  // The test expects colorMode 1 to print every element black.
  f.printer.colorMode = 1;
  f.AddLine(0, 5);
  f.AddLine(1, 5, 0, -3);
  printDrawing(f.v, f.surface, f.printer, false);
  for (const Call& c : f.Lines()) EXPECT_EQ(c.colour, 0);
}

TEST(PrintDrawing, HiddenLayersAreNotPrinted) {
  PrintFixture f;
  f.AddLine(0, 1, 0);
  f.AddLine(1, 1, 3);
  // Only the layer-0 line is printed, because layer 3 is hidden.
  f.v.layers.LayerVisible[3] = false;
  printDrawing(f.v, f.surface, f.printer, false);
  EXPECT_EQ(f.Lines().size(), 1u);
}

void ExpectSameView(const ViewState& a, const ViewState& b) {
  EXPECT_EQ(a.cur().scale, b.cur().scale);
  EXPECT_EQ(a.cur().originX, b.cur().originX);
  EXPECT_EQ(a.cur().originY, b.cur().originY);
  EXPECT_EQ(a.viewWidth, b.viewWidth);
  EXPECT_EQ(a.viewHeight, b.viewHeight);
  // The printing flag must be cleared once the print returns.
  EXPECT_FALSE(b.printing);
}

TEST(PrintDrawing, TheWindowGetsBackExactlyItsViewAndIsRedrawn) {
  PrintFixture f;
  // Multiplied by q and divided back, 0.7 and 123.456 both come back changed.
  f.SetView(0.7f, 123.456, 78.9);
  f.AddLine();
  // A fit of 1.3 and an offset of 77 make q irregular, so a view rebuilt by dividing back would
  // drift. The view must instead come back bit for bit.
  f.Settings("PrinterFitModifier=1.3\r\nPrinterOffsetX=77\r\n");
  const ViewState before = f.v.view;
  printDrawing(f.v, f.surface, f.printer, true);
  ExpectSameView(before, f.v.view);
  // The window was cleared and redrawn after the page.
  EXPECT_FALSE(f.surface.Of(Call::Op::Clear).empty());
  EXPECT_FALSE(f.surface.Of(Call::Op::Line).empty());
  // Neither the redraw turn nor the print turn is still held on the event gate, and the status and
  // progress bar are reset.
  EXPECT_FALSE(f.v.gate.Doing(WorkKind::Redraw));
  EXPECT_FALSE(f.v.gate.Doing(WorkKind::Print));
  EXPECT_EQ(f.ui.statusCaption, " ");
  EXPECT_FALSE(f.ui.progress.visible);
}

// From the command line the window is never shown: drawing it again after the page would
// cost a full redraw and show nothing.
TEST(PrintDrawing, AnUnseenWindowIsNotDrawnAgain) {
  PrintFixture f;
  f.AddLine();
  const ViewState before = f.v.view;
  // The window's earlier calls are cleared here, so any redraw after the page would show up.
  f.surface.calls.clear();
  // The fifth argument, false, says the window is not shown, so it is not redrawn.
  EXPECT_EQ(printDrawing(f.v, f.surface, f.printer, false, false), PrintOutcome::Printed);
  ExpectSameView(before, f.v.view);
  EXPECT_FALSE(f.Lines().empty()) << "the page was not printed";
  EXPECT_TRUE(f.surface.Of(Call::Op::Clear).empty());
  EXPECT_TRUE(f.surface.Of(Call::Op::Line).empty());
  EXPECT_FALSE(f.ui.progress.visible);
  EXPECT_FALSE(f.v.gate.Doing(WorkKind::Redraw));
}

TEST(PrintDrawing, ProgressEvery17Records) {
  PrintFixture f;
  for (int i = 0; i < 50; ++i) f.AddLine(i);
  std::vector<int> seen;
  f.ui.onProcessEvents = [&] {
    if (f.v.gate.Doing(WorkKind::Print)) seen.push_back(f.ui.progress.value);
  };
  printDrawing(f.v, f.surface, f.printer, false);
  // Records 17, 34 and 51 are multiples of 17; the bar's maximum is 50 * 1.1.
  EXPECT_EQ(seen, (std::vector<int>{7, 24, 41}));
  // The bar's maximum is 50 * 1.1 = 55.
  EXPECT_EQ(f.ui.progress.maximum, 55);
}

TEST(PrintDrawing, EscapeEndsTheLoopAndThePartDrawnIsPrinted) {
  PrintFixture f;
  for (int i = 0; i < 50; ++i) f.AddLine(i);
  const ViewState before = f.v.view;
  int turns = 0;
  f.ui.onProcessEvents = [&] {
    if (f.v.gate.Doing(WorkKind::Print) && ++turns == 2)
      drawWindowKeyPress(f.v, f.surface, 0, kEsc);
  };  // at record 34
  // Escape at the second event turn, record 34, ends the loop with the outcome CutShort.
  EXPECT_EQ(printDrawing(f.v, f.surface, f.printer, false), PrintOutcome::CutShort);
  // The drawn part still goes out as a page: the job is ended, not abandoned.
  EXPECT_EQ(f.Lines().size(), 23u);  // records 11 to 33
  EXPECT_EQ(f.printer.ended, 1);
  EXPECT_EQ(f.printer.killed, 0);
  // The status line counts the 23 elements printed out of 50.
  EXPECT_EQ(f.ui.statusCaption, " Print Geometry cut short by Esc: 23 of 50 elements printed");
  // The abort flag Escape raised is cleared again once the print returns.
  EXPECT_FALSE(f.v.store.AbortFlag);
  ExpectSameView(before, f.v.view);
}

TEST(PrintDrawing, EscapeAtOnceStillDeliversThePage) {
  PrintFixture f;
  for (int i = 0; i < 20; ++i) f.AddLine(i);
  bool pressed = false;
  f.ui.onProcessEvents = [&] {
    if (pressed) return;
    pressed = true;
    drawWindowKeyPress(f.v, f.surface, 0, kEsc);
  };
  // Escape at the very first event turn still gives a page holding the heading, and one normal
  // end.
  EXPECT_EQ(printDrawing(f.v, f.surface, f.printer, true), PrintOutcome::CutShort);
  EXPECT_EQ(f.printer.Prints().size(), 1u);
  EXPECT_EQ(f.printer.ended, 1);
}

TEST(PrintDrawing, CommandsOtherThanEscapeAreRefusedWhilePrinting) {
  PrintFixture f;
  for (int i = 0; i < 40; ++i) f.AddLine(i);
  const std::string other = f.dir.path("other.geo");
  WriteFile(other, "LINE,0,0,0,1,1,0,0,0,0,0\r\n");
  f.ui.onProcessEvents = [&] {
    if (!f.v.gate.Doing(WorkKind::Print)) return;
    // While printing, fileNew and dropFiles refuse, and the keys and mouse strokes that follow
    // change nothing.
    EXPECT_FALSE(fileNew(f.v, f.surface));
    EXPECT_FALSE(dropFiles(f.v, f.surface, {other}).has_value());
    drawWindowKeyPress(f.v, f.surface, 0, 'F');
    drawWindowKeyPress(f.v, f.surface, 0, 'H');
    drawWindowMouseDown(f.v, f.surface, 0, 4, 0, 10, 10);
    drawWindowMouseMove(f.v, f.surface, 0, 4, 0, 300, 300);
    drawWindowMouseUp(f.v, f.surface, 0, 4, 0, 300, 300);
  };
  const size_t screenCalls = f.surface.calls.size();
  EXPECT_EQ(printDrawing(f.v, f.surface, f.printer, false), PrintOutcome::Printed);
  // The element count the test expects shows the drop and the mouse strokes added nothing.
  EXPECT_EQ(f.v.store.ElementCount, 50);
  EXPECT_EQ(f.Lines().size(), 40u);
  // Every line kept the page's mapping: the last, y = 39, at 4125 - 39 * 27.5.
  ExpectLine(f.Lines().back(), 1375, 3052, 1650, 3052);
  EXPECT_TRUE(f.ui.messages.empty());
  // Nothing was drawn on the window until the print ended.
  ASSERT_GT(f.surface.calls.size(), screenCalls);
  EXPECT_EQ(f.surface.calls[screenCalls].op, Call::Op::Style);  // the redraw's first call
}

TEST(PrintDrawing, PrintIsRefusedWhileARedrawRuns) {
  PrintFixture f;
  f.AddLine();
  // Holding a redraw turn on the gate makes the print refuse before touching the printer.
  const EventGate::Turn inARedraw(f.v.gate, WorkKind::Redraw);
  EXPECT_EQ(printDrawing(f.v, f.surface, f.printer, true), PrintOutcome::Refused);
  EXPECT_TRUE(f.printer.calls.empty());
  EXPECT_EQ(f.printer.ended, 0);
}

TEST(PrintDrawing, AZeroSizedWindowRefusesWithAMessage) {
  PrintFixture f;
  f.AddLine();
  f.surface.resize(0, 0);
  // A zero-sized window is refused before any printer call, with a single message.
  EXPECT_EQ(printDrawing(f.v, f.surface, f.printer, true), PrintOutcome::Refused);
  EXPECT_TRUE(f.printer.calls.empty());
  ASSERT_EQ(f.ui.messages.size(), 1u);
  EXPECT_EQ(f.ui.messages[0].title, "Print Geometry");
}

struct FailureCase {
  const char* name;
  bool atStart, atEnd;
  int afterLines;
  size_t linesDrawn;
  int ended, killed;
  std::string why;
};

class PrintFailureTest : public ::testing::TestWithParam<FailureCase> {};

// Whatever the failure, the job is dropped, one OK message titled after the printer is shown, and
// the view comes back exactly. The gates and abort flag are cleared, the printer font is restored,
// and the window is redrawn.
TEST_P(PrintFailureTest, AbandonsTheJobAndRestoresTheExactView) {
  const FailureCase& c = GetParam();
  PrintFixture f;
  f.SetView(0.7f, 123.456, 78.9);
  for (int i = 0; i < 60; ++i) f.AddLine(i);
  f.printer.failAtStart = c.atStart;
  f.printer.failAtEnd = c.atEnd;
  f.printer.failAfterLines = c.afterLines;
  const ViewState before = f.v.view;
  EXPECT_EQ(printDrawing(f.v, f.surface, f.printer, true), PrintOutcome::Failed);
  EXPECT_EQ(f.Lines().size(), c.linesDrawn);
  EXPECT_EQ(f.printer.ended, c.ended);
  EXPECT_EQ(f.printer.killed, c.killed);
  ASSERT_EQ(f.ui.messages.size(), 1u);
  EXPECT_EQ(f.ui.messages[0].text, c.why);
  EXPECT_EQ(f.ui.messages[0].title, "Error - Office Laser");
  EXPECT_EQ(f.ui.messages[0].buttons, MessageButtons::Ok);
  EXPECT_EQ(f.ui.statusCaption, " Error - Office Laser");
  ExpectSameView(before, f.v.view);
  EXPECT_FALSE(f.v.gate.Doing(WorkKind::Redraw));
  EXPECT_FALSE(f.v.gate.Doing(WorkKind::Print));
  EXPECT_FALSE(f.v.store.AbortFlag);
  EXPECT_EQ(f.printer.FontName(), "Courier New");
  EXPECT_FALSE(f.surface.Of(Call::Op::Clear).empty()) << "the window was not redrawn";
}

// Failing at the start draws nothing and abandons the job. Failing after 12 lines is noticed only
// at the next event turn, so 23 lines are drawn. Failing at the end draws all 60 lines and counts
// as ended, not abandoned.
INSTANTIATE_TEST_SUITE_P(
    Cases, PrintFailureTest,
    ::testing::Values(
        FailureCase{"at_start", true, false, -1, 0, 0, 1, "The printer is off line."},
        // Found at the next event turn, record 34: records 11 to 33 were drawn.
        FailureCase{"in_the_loop", false, false, 12, 23, 0, 1, "The printer ran out of paper."},
        FailureCase{"at_the_end", false, true, -1, 60, 1, 0, "The spooler refused the job."}),
    [](const auto& info) { return std::string(info.param.name); });

// The whole command with a desktop of two printers and a dialog that does what it is told.
struct CommandFixture : PrintFixture {
  CommandFixture() {
    // User settings live in the scratch folder, so no stored print choices exist at the start.
    v.user = UserSettings(dir.path("user"));
    laser = &desktop.Add("Office Laser");
    pdf = &desktop.Add("PDF file");
    // pdfName tells the desktop which of its printers is the PDF one.
    desktop.pdfName = "PDF file";
    desktop.dialog = [this] {
      PrinterDialogActivate(v);
      if (choose) choose(v.print.dialog);
      if (ok) {
        PrinterDialogOk(v, surface);
      } else {
        PrinterDialogCancel(v);
      }
    };
    AddLine();
  }
  PrintOutcome Run() { return printCommand(v, surface, desktop); }

  RecordingPrinters desktop;
  RecordingPrinter* laser = nullptr;
  RecordingPrinter* pdf = nullptr;
  std::function<void(PrinterDialogState&)> choose;
  bool ok = true;
};

TEST(PrintCommand, ConfirmsThenPrintsOnTheChosenPrinter) {
  CommandFixture f;
  f.choose = [](PrinterDialogState& d) {
    // Index 0 is the laser, the first printer added. Copies are entered as text.
    d.selected = 0;
    d.portrait = true;
    d.copies = "3";
  };
  EXPECT_EQ(f.Run(), PrintOutcome::Printed);
  ASSERT_EQ(f.ui.messages.size(), 1u);
  // The confirmation names the chosen printer and orientation: "To the <name> (<orientation>)".
  EXPECT_EQ(f.ui.messages[0].text, "To the Office Laser (Portrait)");
  EXPECT_EQ(f.ui.messages[0].title, "Print Geometry - Confirm");
  EXPECT_EQ(f.ui.messages[0].icon, MessageIcon::Question);
  EXPECT_EQ(f.laser->Copies(), 3);
  EXPECT_EQ(f.laser->Orientation(), kPortrait);
  // The job is named after the drawing's path.
  EXPECT_EQ(f.laser->jobs, std::vector<std::string>{"/d/part.geo"});
  EXPECT_EQ(f.laser->Prints().size(), 1u);
  // The PDF printer is never touched.
  EXPECT_TRUE(f.pdf->calls.empty());
}

TEST(PrintCommand, WithNothingStoredThePdfPrinterIsOfferedAndLandscapeChosen) {
  CommandFixture f;
  EXPECT_EQ(f.Run(), PrintOutcome::Printed);
  // With nothing stored and no choice made, the PDF printer and landscape are what the dialog
  // offers.
  EXPECT_EQ(f.ui.messages[0].text, "To the PDF file (Landscape)");
  EXPECT_EQ(f.pdf->ended, 1);
}

TEST(PrintCommand, ASecondPrintShowsTheChoicesOfTheFirst) {
  CommandFixture f;
  f.choose = [](PrinterDialogState& d) {
    d.selected = 0;
    d.copies = "4";
    d.header = false;
  };
  f.Run();
  PrinterDialogState second;
  f.choose = [&](PrinterDialogState& d) { second = d; };
  // The second dialog only records the state it is shown, so the print runs on the choices the
  // first run stored.
  f.Run();
  EXPECT_EQ(second.selected, 0);
  EXPECT_EQ(second.copies, "4");
  EXPECT_FALSE(second.header);
  // The header choice of the first run, off, carries into the second print, which prints a single
  // space.
  EXPECT_EQ(f.laser->Prints().back().text, " ");
}

struct CancelCase {
  const char* name;
  bool dialogOk;
  int confirmation;
  bool saveAccepted;
};

class PrintCancelTest : public ::testing::TestWithParam<CancelCase> {};

TEST_P(PrintCancelTest, CancelAtAnyDialogPrintsNothingAndLeavesTheView) {
  const CancelCase& c = GetParam();
  CommandFixture f;
  f.ok = c.dialogOk;
  // The confirmation box takes its answer from this queue.
  f.ui.answers = {c.confirmation};
  // acceptJob false stands for a PDF save the user declines.
  f.pdf->acceptJob = c.saveAccepted;
  const ViewState before = f.v.view;
  EXPECT_EQ(f.Run(), PrintOutcome::Cancelled);
  EXPECT_TRUE(f.pdf->calls.empty());
  EXPECT_EQ(f.pdf->ended, 0);
  ExpectSameView(before, f.v.view);
  // A cancelled command draws nothing on the window either.
  EXPECT_TRUE(f.surface.calls.empty());
}

INSTANTIATE_TEST_SUITE_P(Cases, PrintCancelTest,
                         ::testing::Values(CancelCase{"printer_dialog", false, kAnswerOk, true},
                                           CancelCase{"confirmation", true, kAnswerCancel, true},
                                           CancelCase{"save_pdf", true, kAnswerOk, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// The line a cut-short print leaves is worded by the table: a language file re-words it.
TEST(PrintDrawing, ALanguageFileWordsTheCutShortLine) {
  PrintFixture f;
  // Each line gives a message number and its new wording. The expected caption shows the first
  // entry's text in %1, and the counts 23 and 50 in %2 and %3.
  std::istringstream file("782 \"Drucken\"\r\n1223 \"%1 mit Esc beendet: %2 von %3\"\r\n");
  f.v.Messages.LoadMessageOverrides(file);
  for (int i = 0; i < 50; ++i) f.AddLine(i);
  int turns = 0;
  f.ui.onProcessEvents = [&] {
    if (f.v.gate.Doing(WorkKind::Print) && ++turns == 2)
      drawWindowKeyPress(f.v, f.surface, 0, kEsc);
  };
  EXPECT_EQ(printDrawing(f.v, f.surface, f.printer, false), PrintOutcome::CutShort);
  EXPECT_EQ(f.ui.statusCaption, " Drucken mit Esc beendet: 23 von 50");
}

TEST(PrintCommand, NoPrinterAtAllSaysSo) {
  PrintFixture f;
  RecordingPrinters empty;
  // With no printers, the command refuses with a message and never opens the dialog.
  EXPECT_EQ(printCommand(f.v, f.surface, empty), PrintOutcome::Refused);
  ASSERT_EQ(f.ui.messages.size(), 1u);
  EXPECT_EQ(f.ui.messages[0].text, "No printer is installed.");
  EXPECT_EQ(empty.dialogShown, 0);
}

}  // namespace
}  // namespace plenmar::test

namespace plenmar::test {
namespace {

// "Whole drawing": a drawing far larger than the window goes on the page whole.
TEST(PrintArea, TheWholeDrawingFillsThePage) {
  PrintFixture f;
  // At scale 2 the window shows x from -50 to 350: the line runs far beyond both sides.
  f.Add(kLine, {0, -2000, -900, 0, 3000, 1200, 0});
  // The area's second field is the scale N, which is not used for the whole drawing.
  f.v.print.area = {PrintArea::WholeDrawing, 1};
  ASSERT_EQ(printDrawing(f.v, f.surface, f.printer, false), PrintOutcome::Printed);
  int minX = 1 << 30, maxX = -(1 << 30), minY = 1 << 30, maxY = -(1 << 30);
  for (const Call& c : f.Lines()) {
    minX = std::min({minX, c.x1, c.x2}), maxX = std::max({maxX, c.x1, c.x2});
    minY = std::min({minY, c.y1, c.y2}), maxY = std::max({maxY, c.y1, c.y2});
  }
  ASSERT_FALSE(f.Lines().empty());
  EXPECT_GE(minX, 0);
  EXPECT_LE(maxX, 11000);
  EXPECT_GE(minY, 0);
  EXPECT_LE(maxY, 15000);
  // The line must fill more than 80% of the page width, not just fit somewhere on it.
  EXPECT_GT(maxX - minX, 11000 * 0.8) << "fitted, not merely shrunk somewhere";
  EXPECT_EQ(f.v.view.cur().scale, 2) << "the window keeps its own view";
}

// "Scale 1:N": drawing units are millimetres on paper, the window's centre at the page's.
TEST(PrintArea, AtScaleAUnitIsAMillimetreOverN) {
  struct Case {
    double n;
    double twipsFor100;
  };
  // 1440 twips make 25.4 mm. A 100-unit line at 1:N is 100 / N mm long: about 5669.3 twips at N =
  // 1 and 2834.6 at N = 2.
  for (const Case c : {Case{1, 100 * 1440 / 25.4}, Case{2, 50 * 1440 / 25.4}}) {
    PrintFixture f;
    // The window's centre (400, 300) is the drawing point (150, 0).
    f.Add(kLine, {0, 100, 0, 0, 200, 0, 0});
    f.v.print.area = {PrintArea::Scale, c.n};
    ASSERT_EQ(printDrawing(f.v, f.surface, f.printer, false), PrintOutcome::Printed);
    ASSERT_EQ(f.Lines().size(), 1u);
    const Call line = f.Lines()[0];
    EXPECT_NEAR(line.x2 - line.x1, c.twipsFor100, 1.0) << c.n;
    // The window's centre lands on the page's centre: 5500 across, 7500 down.
    EXPECT_NEAR((line.x1 + line.x2) / 2.0, 11000 / 2.0, 1.0) << "centred on the page";
    EXPECT_NEAR(line.y1, 15000 / 2.0, 1.0);
  }
}

}  // namespace
}  // namespace plenmar::test

namespace plenmar::test {
namespace {

// The preview's Print: the copies asked for, the job named after the drawing, the heading.
TEST(PrintOnChosen, TakesTheCopiesAndNamesTheJob) {
  PrintFixture f;
  f.AddLine();
  f.v.print.Copies = 3;
  f.v.print.dialog.header = false;
  ASSERT_EQ(printOnChosen(f.v, f.surface, f.printer), PrintOutcome::Printed);
  // printOnChosen takes the copies from v.print.Copies and the heading choice from the dialog
  // state.
  EXPECT_EQ(f.printer.Copies(), 3);
  EXPECT_EQ(f.printer.jobs, std::vector<std::string>{"/d/part.geo"});
  ASSERT_EQ(f.printer.Prints().size(), 1u);
  EXPECT_EQ(f.printer.Prints()[0].text, " ") << "the dialog's heading box was off";
}

TEST(PrintOnChosen, AJobThatCannotBeginPrintsNothing) {
  PrintFixture f;
  f.AddLine();
  f.printer.acceptJob = false;
  // When the job cannot begin, nothing is drawn, no end is sent, and the outcome is Cancelled.
  EXPECT_EQ(printOnChosen(f.v, f.surface, f.printer), PrintOutcome::Cancelled);
  EXPECT_TRUE(f.Lines().empty());
  EXPECT_EQ(f.printer.ended, 0);
}

// Save View As, PDF: the window's view whatever the dialog's area, which is kept.
TEST(PrintWindowView, PrintsTheWindowAndKeepsTheChosenArea) {
  PrintFixture f;
  f.Add(kLine, {0, -2000, -900, 0, 3000, 1200, 0});
  f.v.print.area = {PrintArea::WholeDrawing, 1};
  f.v.print.dialog.portrait = false;
  ASSERT_EQ(printWindowView(f.v, f.surface, f.printer), PrintOutcome::Printed);
  // The orientation comes from the dialog's portrait flag, here landscape.
  EXPECT_EQ(f.printer.Orientation(), kLandscape);
  // The area chosen in the dialog, WholeDrawing, is still stored after the print.
  EXPECT_EQ(f.v.print.area.area, PrintArea::WholeDrawing);
  PrintFixture whole;
  whole.Add(kLine, {0, -2000, -900, 0, 3000, 1200, 0});
  whole.v.print.dialog.portrait = false;
  whole.printer.SetOrientation(kLandscape);
  whole.v.print.area = {PrintArea::Window, 1};
  // The reference print uses the Window area with a heading. Its lines must match
  // printWindowView's, so printWindowView uses the window's view and the heading's shift.
  ASSERT_EQ(printDrawing(whole.v, whole.surface, whole.printer, true), PrintOutcome::Printed);
  ASSERT_EQ(f.Lines().size(), whole.Lines().size());
  for (size_t i = 0; i < f.Lines().size(); ++i) {
    EXPECT_EQ(f.Lines()[i].x1, whole.Lines()[i].x1) << i;
    EXPECT_EQ(f.Lines()[i].y2, whole.Lines()[i].y2) << i;
  }
}

TEST(PrintWindowView, AJobThatCannotBeginKeepsTheAreaToo) {
  PrintFixture f;
  f.AddLine();
  f.v.print.area = {PrintArea::Scale, 50};
  f.printer.acceptJob = false;
  EXPECT_EQ(printWindowView(f.v, f.surface, f.printer), PrintOutcome::Cancelled);
  // A job that cannot begin also leaves the stored area and its scale of 50 as they were.
  EXPECT_EQ(f.v.print.area.area, PrintArea::Scale);
  EXPECT_EQ(f.v.print.area.scale, 50);
}

// The command line's print: its area replaces the stored one; none keeps it.
TEST(PrintFromCommandLine, TheAreaGivenReplacesTheStoredOne) {
  PrintFixture f;
  f.AddLine();
  f.v.print.area = {PrintArea::Scale, 20};
  // nullopt keeps the stored Scale area, and true prints the drawing's path as the heading.
  ASSERT_EQ(printFromCommandLine(f.v, f.surface, f.printer, std::nullopt, true),
            PrintOutcome::Printed);
  EXPECT_EQ(f.v.print.area.area, PrintArea::Scale);
  EXPECT_EQ(f.printer.jobs, std::vector<std::string>{"/d/part.geo"});
  ASSERT_EQ(f.printer.Prints().size(), 1u);
  EXPECT_EQ(f.printer.Prints()[0].text, "/d/part.geo") << "the heading";
  PrintFixture g;
  g.AddLine();
  ASSERT_EQ(printFromCommandLine(g.v, g.surface, g.printer,
                                 PrintAreaChoice{PrintArea::WholeDrawing, 1}, false),
            PrintOutcome::Printed);
  // An area given on the command line replaces the stored one. false prints a single space in
  // place of the heading.
  EXPECT_EQ(g.v.print.area.area, PrintArea::WholeDrawing);
  ASSERT_EQ(g.printer.Prints().size(), 1u);
  EXPECT_EQ(g.printer.Prints()[0].text, " ") << "no heading";
}

}  // namespace
}  // namespace plenmar::test
