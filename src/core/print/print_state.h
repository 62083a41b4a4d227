// What printing keeps for the run: the program's printer and its copies, the printer
// dialog's controls, and whether a print is running.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace plenmar {

// The controls of frmPrinters; the dialog is made once and hiding it keeps them.
struct PrinterDialogState {
  bool loaded = false;
  std::vector<std::string> printers;  // lstPrinters, device names
  int selected = -1;                  // list position; -1 nothing selected
  bool portrait = false;              // optOrientation(0); Landscape when first made
  std::string copies = "1";           // txtCopies
  bool header = true;                 // chkPrintHeader
};

struct PrintState {
  std::string PrinterName;  // the program's printer; empty: the desktop's default
  int Copies = 1;
  // Set while a print draws its page: every command but Escape is refused.
  bool Running = false;
  int16_t DialogAnswer = 0;  // how frmPrinters ended: 6 OK, 7 cancel, 0 not yet
  PrinterDialogState dialog;
};

}  // namespace plenmar
