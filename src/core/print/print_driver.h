// File, Print: the printer dialog and the confirmation, then the drawing on one page of the
// chosen printer, framed as the drawing window shows it.
#pragma once

#include <optional>
#include <string>

#include "platform/surface.h"
#include "print/print_state.h"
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

// The page on a printer chosen already (the preview's Print): the copies asked for, the job
// named after the drawing, the dialog's heading. Cancelled when the job could not begin.
PrintOutcome printOnChosen(PrintContext& v, Surface& screen, Printer& printer);

// The preview's page: the job named after the drawing, the page with the dialog's heading.
PrintOutcome printPreviewPage(PrintContext& v, Surface& screen, Printer& page);

// Save View As, PDF: the window's view whatever area the printer dialog chose (which is kept),
// in the dialog's orientation and heading. Cancelled when the job could not begin.
PrintOutcome printWindowView(PrintContext& v, Surface& screen, Printer& printer);

// A print from the command line: `area` when given (else the stored one), the job named after
// the drawing, the page; the window, never seen, is not drawn again.
PrintOutcome printFromCommandLine(PrintContext& v, Surface& window, Printer& printer,
                                  std::optional<PrintAreaChoice> area, bool heading);

// The status text after a print that Escape cut short.
std::string CutShortText(const PrintContext& v, int printed, int total);

}  // namespace plenmar
