// What printing keeps for the run: the program's printer and its copies, the printer
// dialog's controls, and whether a print is running.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace plenmar {

// The controls of frmPrinters; the dialog is made once and hiding it keeps them.
// What of the drawing goes on the page: the window's framing, the whole drawing fitted, or the
// drawing at a scale of 1:N with drawing units as millimetres, about the window's centre.
enum class PrintArea : int16_t { Window = 0, WholeDrawing = 1, Scale = 2 };

struct PrintAreaChoice {
  PrintArea area = PrintArea::Window;
  double scale = 1;  // N of 1:N
};

struct PrinterDialogState {
  bool loaded = false;
  std::vector<std::string> printers;  // lstPrinters, device names
  int selected = -1;                  // list position; -1 nothing selected
  bool portrait = false;              // optOrientation(0); Landscape when first made
  std::string copies = "1";           // txtCopies
  bool header = true;                 // chkPrintHeader
  PrintAreaChoice area;               // the print area as the dialog shows it
  std::string scaleText = "1";        // the N of "Scale 1:N" as typed
};

struct PrintState {
  std::string PrinterName;  // the program's printer; empty: the desktop's default
  int Copies = 1;
  int16_t DialogAnswer = 0;  // how frmPrinters ended: 6 OK, 7 cancel, 0 not yet
  PrinterDialogState dialog;
  PrintAreaChoice area;  // the printer dialog's choice, kept in the per-user store
};

}  // namespace plenmar
