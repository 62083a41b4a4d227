// The print commands of the File menu.
#include "print/print_menu.h"

#include <QApplication>

#include "app/viewer.h"
#include "drawing_widget.h"
#include "print/print_driver.h"
#include "print/print_preview.h"

namespace plenmar {

PrintCommands::PrintCommands(Viewer& viewer, DrawingWidget& drawing, QWidget* window)
    : QObject(window),
      v_(viewer),
      drawing_(drawing),
      printers_(viewer, drawing.surface(), window) {}

// Does nothing while the viewer's gate is busy, as every command here does; the drawing widget is
// repainted once the print has run on its surface.
void PrintCommands::Print() {
  if (v_.gate.Busy()) return;
  printCommand(v_, drawing_.surface(), printers_);
  drawing_.update();
}

void PrintCommands::Preview() {
  if (v_.gate.Busy()) return;
  PrintPreviewDialog preview(v_, drawing_, *this, drawing_.window());
  if (!preview.Prepare()) return;
  preview.exec();
}

void PrintCommands::PrintOn(Printer& printer) {
  if (v_.gate.Busy()) return;
  // A cancelled choice returns before the repaint; any other outcome repaints the drawing.
  if (printOnChosen(v_, drawing_.surface(), printer) == PrintOutcome::Cancelled) return;
  drawing_.update();
}

void PrintCommands::PrinterSetup() {
  if (v_.gate.Busy()) return;
  printers_.PageSetup();
}

}  // namespace plenmar
