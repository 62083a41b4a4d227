// What frmPrinters does: the printer list and its first choice, the orientation, the copies
// box with its spin, and OK and Cancel.
#pragma once

#include <string>

#include "print/print_state.h"
#include "print/printer.h"

namespace plenmar {

struct PrintContext;

inline constexpr int kMaxCopies = 99;

// Fills the list and chooses its entry: the stored printer name, else the stored position when
// it lies in the list, else the desktop's default printer, else the PDF printer.
void PrinterDialogLoad(PrintContext& v, PrinterPlatform& platform);

// Every showing starts as a Cancel until OK is pressed.
void PrinterDialogActivate(PrintContext& v);

// The print area kept in the per-user store, and the scale's sane range.
inline constexpr const char* kPrintAreaKey = "PrintArea";
inline constexpr const char* kPrintScaleKey = "PrintScale";
inline constexpr double kMaxPrintScale = 100000;
void LoadPrintArea(PrintContext& v);

// Reads the copies (1..99), makes the chosen printer the program's printer, stores the choice.
// A copies text that is no number is reported, and a pending pick on `screen` ended.
void PrinterDialogOk(PrintContext& v, Surface& screen);
void PrinterDialogCancel(PrintContext& v);

// The copies box losing the focus: below 1 becomes "1", above 99 "99".
void CopiesLostFocus(PrinterDialogState& d);
// The spin: down below 1 wraps to 99, up above 99 wraps to 1.
void SpinCopies(PrinterDialogState& d, bool up);

// How the dialog's last showing ended: true for OK.
bool printerDialogAccepted(const PrintContext& v);

// The print preview's printer: the current one, the dialog's list filled first, turned to the
// dialog's orientation. None when there is no printer, which a box has said.
Printer* previewPrinter(PrintContext& v, PrinterPlatform& platform);
// The preview's heading: the part of the drawing printed and the printer it goes to.
std::string previewHeading(const PrintContext& v, const std::string& deviceName);

// The printer a print or Printer Setup uses: the program's printer when it is installed, else
// the desktop's default, else the PDF printer; empty when there is no printer at all.
std::string CurrentPrinterName(const PrintContext& v, PrinterPlatform& platform);

}  // namespace plenmar
