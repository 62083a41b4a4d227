// File, Print: the printer dialog and the confirmation, then the drawing on one page of the
// chosen printer, framed as the drawing window shows it.
#pragma once

#include "platform/surface.h"
#include "print/printer.h"

namespace plenmar {

struct PrintContext;

enum class PrintOutcome {
  Printed,    // the page went to the printer
  CutShort,   // Escape ended the loop; the part drawn went to the printer
  Failed,     // the job was abandoned after an error, which was shown
  Cancelled,  // a dialog was cancelled; nothing was printed
  Refused,    // a redraw or another print was running, or there was nothing to print on
};

// The whole command: dialog, orientation, confirmation, the printer's own questions, the page.
PrintOutcome printCommand(PrintContext& v, Surface& screen, PrinterPlatform& platform);

// The page alone, on a printer already set up: settings read afresh, heading, the elements in
// record order in a render state of the page's own, then the window redrawn on `screen`.
PrintOutcome printDrawing(PrintContext& v, Surface& screen, Printer& printer, bool heading);
// The same; without `windowShown` (a print from the command line, whose window is never seen)
// the window is not drawn again after the page.
PrintOutcome printDrawing(PrintContext& v, Surface& screen, Printer& printer, bool heading,
                          bool windowShown);

// The status text after a print that Escape cut short.
std::string CutShortText(const PrintContext& v, int printed, int total);

}  // namespace plenmar
