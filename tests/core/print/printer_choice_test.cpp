// frmPrinters' logic: the first choice of printer, the stored choice, copies and their spin.
#include "print/printer_choice.h"

#include <gtest/gtest.h>

#include "drawing_fixture.h"
#include "recording_printer.h"

namespace plenmar::test {
namespace {

// DialogFixture adds printer-dialog helpers to DrawingFixture, which supplies the v, ui and
// surface used below. It points the user settings at its own scratch directory. Store writes a key
// under the Printers section of kUserApp, and Stored reads one back.
struct DialogFixture : DrawingFixture {
  DialogFixture() { v.user = UserSettings(dir.path()); }
  void Store(const std::string& key, const std::string& value) {
    v.user.Write(kUserApp, "Printers", key, value);
  }
  std::string Stored(const std::string& key) { return v.user.Read(kUserApp, "Printers", key); }
  ScratchDir dir;
  // The printers the dialog sees. Tests add names in list order, and set defaultName and pdfName
  // to pick the desktop default and the PDF printer.
  RecordingPrinters desktop;
};

// One first-choice scenario. The printers are given in list order, and selected is the index
// PrinterDialogLoad should pick, or -1 when the list is empty.
struct ChoiceCase {
  const char* name;
  std::vector<std::string> printers;
  std::string defaultName;
  std::string storedName;      // empty: not stored
  std::string storedPosition;  // empty: not stored
  int selected;
};

class FirstChoiceTest : public ::testing::TestWithParam<ChoiceCase> {};

// The stored keys are written before PrinterDialogLoad so that the load finds them. For example,
// in stored_name_gone "Old Inkjet" is not in the list, so the stored position "1" picks Plotter.
TEST_P(FirstChoiceTest, SelectsTheRightPrinter) {
  const ChoiceCase& c = GetParam();
  DialogFixture f;
  for (const std::string& name : c.printers) f.desktop.Add(name);
  f.desktop.defaultName = c.defaultName;
  f.desktop.pdfName = "PDF file";
  if (!c.storedName.empty()) f.Store("PrinterName", c.storedName);
  if (!c.storedPosition.empty()) f.Store("PrinterInUse", c.storedPosition);
  PrinterDialogLoad(f.v, f.desktop);
  EXPECT_EQ(f.v.print.dialog.selected, c.selected);
}

// The PDF printer sits at index 2, which is where the cases without a default expect to land.
const std::vector<std::string> kThree = {"Office Laser", "Plotter", "PDF file"};

// In negative_position, "-1" is not used and there is no default, so the PDF printer at index 2 is
// chosen. In stored_position_out_of_list, "7" lies past a three-entry list, so the default Office
// Laser at index 0 wins.
INSTANTIATE_TEST_SUITE_P(
    Cases, FirstChoiceTest,
    ::testing::Values(
        // Nothing stored: the desktop's default, not "position 1".
        ChoiceCase{"default_printer", kThree, "Office Laser", "", "", 0},
        // A fresh machine has no default: the PDF printer.
        ChoiceCase{"no_default_pdf", kThree, "", "", "", 2},
        ChoiceCase{"only_pdf", {"PDF file"}, "", "", "", 0},
        ChoiceCase{"nothing_installed", {}, "", "", "", -1},
        ChoiceCase{"stored_position", kThree, "Office Laser", "", "1", 1},
        // A position past the list (a printer was removed) is not trusted.
        ChoiceCase{"stored_position_out_of_list", kThree, "Office Laser", "", "7", 0},
        ChoiceCase{"negative_position", kThree, "", "", "-1", 2},
        // The name wins over a position that moved.
        ChoiceCase{"stored_name_wins", kThree, "Office Laser", "PDF file", "1", 2},
        ChoiceCase{"stored_name_gone", kThree, "Office Laser", "Old Inkjet", "1", 1}),
    [](const auto& info) { return std::string(info.param.name); });

// Orientation is read from the key spelled "PrinterOrinetation", as the code uses it. A stored
// "-1" gives portrait, while "0" or no stored value gives landscape.
TEST(PrinterDialog, OrientationComesFromTheStore) {
  for (const auto& [stored, portrait] :
       std::vector<std::pair<std::string, bool>>{{"", false}, {"-1", true}, {"0", false}}) {
    DialogFixture f;
    f.desktop.Add("PDF file");
    if (!stored.empty()) f.Store("PrinterOrinetation", stored);
    PrinterDialogLoad(f.v, f.desktop);
    EXPECT_EQ(f.v.print.dialog.portrait, portrait) << stored;
  }
}

// The typed text, the text CopiesLostFocus leaves behind, and the count PrinterDialogOk settles
// on.
struct CopiesCase {
  std::string typed;
  std::string afterLostFocus;
  int afterOk;
};

class CopiesTest : public ::testing::TestWithParam<CopiesCase> {};

// Lost focus only tidies the text, so "2*3" stays as typed, while OK evaluates it to 6.
// Out-of-range values are clamped: 150 becomes 99, and 0 or -4 becomes 1. OK also writes the final
// count back into the text box.
TEST_P(CopiesTest, LostFocusAndOkKeepCopiesWithinOneToNinetyNine) {
  const CopiesCase& c = GetParam();
  PrinterDialogState d;
  d.copies = c.typed;
  CopiesLostFocus(d);
  EXPECT_EQ(d.copies, c.afterLostFocus);

  DialogFixture f;
  f.desktop.Add("Plotter");
  PrinterDialogLoad(f.v, f.desktop);
  f.v.print.dialog.copies = c.typed;
  PrinterDialogOk(f.v, f.surface);
  EXPECT_EQ(f.v.print.Copies, c.afterOk);
  EXPECT_EQ(f.v.print.dialog.copies, std::to_string(c.afterOk));
}

INSTANTIATE_TEST_SUITE_P(Cases, CopiesTest,
                         ::testing::Values(CopiesCase{"0", "1", 1}, CopiesCase{"abc", "1", 1},
                                           CopiesCase{"7", "7", 7}, CopiesCase{"150", "99", 99},
                                           CopiesCase{"2*3", "2*3", 6}, CopiesCase{"-4", "1", 1}));

// Text that is no number makes OK show exactly one "Geometry Error" box, and Copies falls back to
// 1.
TEST(PrinterDialog, CopiesThatAreNoNumberAreReportedOnOk) {
  DialogFixture f;
  f.desktop.Add("Plotter");
  PrinterDialogLoad(f.v, f.desktop);
  f.v.print.dialog.copies = "two";
  PrinterDialogOk(f.v, f.surface);
  ASSERT_EQ(f.ui.messages.size(), 1u);
  EXPECT_EQ(f.ui.messages[0].text, "Text box structure incorrect!");
  EXPECT_EQ(f.ui.messages[0].title, "Geometry Error");
  EXPECT_EQ(f.v.print.Copies, 1);
}

// Down from 1 gives 99 and up from 99 gives 1. A "0" stepped down also gives 99, and text that is
// no number stepped up gives 1.
TEST(PrinterDialog, SpinWrapsBetweenOneAndNinetyNine) {
  const struct {
    std::string before;
    bool up;
    std::string after;
  } cases[] = {{"1", false, "99"}, {"99", true, "1"},  {"5", true, "6"},
               {"5", false, "4"},  {"0", false, "99"}, {"abc", true, "1"}};
  for (const auto& c : cases) {
    PrinterDialogState d;
    d.copies = c.before;
    SpinCopies(d, c.up);
    EXPECT_EQ(d.copies, c.after) << c.before << (c.up ? " up" : " down");
  }
}

// Activate sets DialogAnswer to No and OK sets it to Yes. OK also stores the position, the name
// and "-1" for portrait, and CurrentPrinterName then reports the chosen printer.
TEST(PrinterDialog, OkMakesTheChoiceTheProgramsPrinterAndStoresIt) {
  DialogFixture f;
  f.desktop.Add("Office Laser");
  f.desktop.Add("PDF file");
  PrinterDialogLoad(f.v, f.desktop);
  PrinterDialogActivate(f.v);
  EXPECT_EQ(f.v.print.DialogAnswer, kAnswerNo);
  f.v.print.dialog.selected = 1;
  f.v.print.dialog.portrait = true;
  f.v.print.dialog.copies = "3";
  PrinterDialogOk(f.v, f.surface);
  EXPECT_EQ(f.v.print.DialogAnswer, kAnswerYes);
  EXPECT_EQ(f.v.print.PrinterName, "PDF file");
  EXPECT_EQ(f.v.print.Copies, 3);
  EXPECT_EQ(f.Stored("PrinterInUse"), "1");
  EXPECT_EQ(f.Stored("PrinterName"), "PDF file");
  EXPECT_EQ(f.Stored("PrinterOrinetation"), "-1");
  EXPECT_EQ(CurrentPrinterName(f.v, f.desktop), "PDF file");

  // The next run's dialog opens on the same choice, copies included.
  DialogFixture next;
  // Copying the user settings carries the stored keys into the second fixture. The copies text is
  // filled from v.print.Copies, which is set here before loading.
  next.v.user = f.v.user;
  next.desktop.Add("Office Laser");
  next.desktop.Add("PDF file");
  next.v.print.Copies = 3;
  PrinterDialogLoad(next.v, next.desktop);
  EXPECT_EQ(next.v.print.dialog.selected, 1);
  EXPECT_TRUE(next.v.print.dialog.portrait);
  EXPECT_EQ(next.v.print.dialog.copies, "3");
}

// After a first OK picks Plotter, a later Activate, a change of selection to 0 and a Cancel leave
// the answer at No and PrinterName still at Plotter.
TEST(PrinterDialog, CancelKeepsWhatAnEarlierOkChose) {
  DialogFixture f;
  f.desktop.Add("Office Laser");
  f.desktop.Add("Plotter");
  PrinterDialogLoad(f.v, f.desktop);
  f.v.print.dialog.selected = 1;
  PrinterDialogOk(f.v, f.surface);
  PrinterDialogActivate(f.v);
  f.v.print.dialog.selected = 0;
  PrinterDialogCancel(f.v);
  EXPECT_EQ(f.v.print.DialogAnswer, kAnswerNo);
  EXPECT_EQ(f.v.print.PrinterName, "Plotter");
}

// With no name set and no default, the PDF printer is returned. Once a default exists it is
// preferred, and a PrinterName that is not installed is passed over for that default.
TEST(CurrentPrinterName, FallsBackToTheDefaultThenThePdfPrinter) {
  DialogFixture f;
  f.desktop.Add("Office Laser");
  f.desktop.Add("PDF file");
  f.desktop.pdfName = "PDF file";
  EXPECT_EQ(CurrentPrinterName(f.v, f.desktop), "PDF file");
  f.desktop.defaultName = "Office Laser";
  EXPECT_EQ(CurrentPrinterName(f.v, f.desktop), "Office Laser");
  f.v.print.PrinterName = "Removed Printer";
  EXPECT_EQ(CurrentPrinterName(f.v, f.desktop), "Office Laser");
}

}  // namespace
}  // namespace plenmar::test

namespace plenmar::test {
namespace {

// The print area is remembered; a scale that cannot be printed keeps the dialog open.
TEST(PrinterDialog, ThePrintAreaIsCheckedKeptAndReadBack) {
  // The area starts as Window. Each bad scale text, the empty one included, makes OK show one
  // message, withholds the Yes answer and leaves the kept area at Window.
  DialogFixture f;
  f.desktop.Add("Plotter");
  PrinterDialogLoad(f.v, f.desktop);
  EXPECT_EQ(f.v.print.area.area, PrintArea::Window);
  PrinterDialogActivate(f.v);
  f.v.print.dialog.area.area = PrintArea::Scale;
  for (const char* bad : {"0", "-2", "x", "1e9", ""}) {
    f.ui.messages.clear();
    f.v.print.dialog.scaleText = bad;
    PrinterDialogOk(f.v, f.surface);
    EXPECT_EQ(f.ui.messages.size(), 1u) << bad;
    EXPECT_NE(f.v.print.DialogAnswer, kAnswerYes) << bad;
    EXPECT_EQ(f.v.print.area.area, PrintArea::Window) << "nothing taken from " << bad;
  }
  f.v.print.dialog.scaleText = "2.5";
  PrinterDialogOk(f.v, f.surface);
  EXPECT_EQ(f.v.print.DialogAnswer, kAnswerYes);
  EXPECT_EQ(f.v.print.area.area, PrintArea::Scale);
  EXPECT_EQ(f.v.print.area.scale, 2.5);
  // A fresh fixture sharing the same settings reads the area back through LoadPrintArea, scale
  // text included.
  DialogFixture again;
  again.v.user = f.v.user;
  LoadPrintArea(again.v);
  EXPECT_EQ(again.v.print.area.area, PrintArea::Scale);
  EXPECT_EQ(again.v.print.area.scale, 2.5);
  EXPECT_EQ(again.v.print.dialog.scaleText, "2.5");
  // Typed on a decimal-comma desktop: the same scale, kept in the settings with a point.
  f.v.print.dialog.scaleText = "12,5";
  // "12,5" is taken as 12.5, and the settings read back as "12.5".
  PrinterDialogOk(f.v, f.surface);
  EXPECT_EQ(f.v.print.area.scale, 12.5);
  DialogFixture comma;
  comma.v.user = f.v.user;
  LoadPrintArea(comma.v);
  EXPECT_EQ(comma.v.print.dialog.scaleText, "12.5");
}

}  // namespace
}  // namespace plenmar::test

namespace plenmar::test {
namespace {

// previewPrinter fills the dialog's list first and returns the current printer, here the default.
// It turns that printer by dialog.portrait, so false gives kLandscape, and it shows no message.
TEST(PrintPreview, ThePrinterIsTheCurrentOneTurnedAsTheDialogSays) {
  DialogFixture f;
  RecordingPrinter& laser = f.desktop.Add("Office Laser");
  f.desktop.defaultName = "Office Laser";
  f.v.print.dialog.portrait = false;
  EXPECT_EQ(previewPrinter(f.v, f.desktop), &laser);
  EXPECT_TRUE(f.v.print.dialog.loaded) << "the list is filled first";
  EXPECT_EQ(laser.Orientation(), kLandscape);
  EXPECT_TRUE(f.ui.messages.empty());
}

// With nothing installed, the result is nullptr and one "Print Preview" box is shown.
TEST(PrintPreview, NoPrinterIsSaidInABox) {
  DialogFixture f;
  EXPECT_EQ(previewPrinter(f.v, f.desktop), nullptr);
  ASSERT_EQ(f.ui.messages.size(), 1u);
  EXPECT_EQ(f.ui.messages[0].text, "No printer is installed.");
  EXPECT_EQ(f.ui.messages[0].title, "Print Preview");
}

// The heading is the printer name followed by the area: "the window", "the whole drawing", or "1:"
// joined to the scale text.
TEST(PrintPreview, TheHeadingNamesTheAreaAndThePrinter) {
  DialogFixture f;
  EXPECT_EQ(previewHeading(f.v, "Office Laser"), "Office Laser, the window");
  f.v.print.area = {PrintArea::WholeDrawing, 1};
  EXPECT_EQ(previewHeading(f.v, "Office Laser"), "Office Laser, the whole drawing");
  f.v.print.area = {PrintArea::Scale, 50};
  f.v.print.dialog.scaleText = "50";
  EXPECT_EQ(previewHeading(f.v, "PDF file"), "PDF file, 1:50");
}

// Only DialogAnswer equal to kAnswerYes counts as accepted. Right after Activate the dialog is not
// accepted.
TEST(PrinterDialog, OnlyOkIsAccepted) {
  DialogFixture f;
  PrinterDialogActivate(f.v);
  EXPECT_FALSE(printerDialogAccepted(f.v));
  f.v.print.DialogAnswer = kAnswerYes;
  EXPECT_TRUE(printerDialogAccepted(f.v));
}

}  // namespace
}  // namespace plenmar::test
