// The print commands of the File menu and the event gate of a running print.
#include "print/print_menu.h"

#include <QApplication>

#include "app/viewer.h"
#include "drawing_widget.h"
#include "interact/cancel_command.h"
#include "print/print_driver.h"
#include "print/print_preview.h"
#include "work_gate.h"

namespace plenmar {

PrintCommands::PrintCommands(Viewer& viewer, DrawingWidget& drawing, QWidget* window)
    : QObject(window),
      v_(viewer),
      drawing_(drawing),
      printers_(viewer, drawing.surface(), window) {}

void PrintCommands::Print() {
  if (v_.print.Running || v_.draw.RedrawBusy) return;
  qApp->installEventFilter(this);
  printCommand(v_, drawing_.surface(), printers_);
  qApp->removeEventFilter(this);
  drawing_.update();
}

void PrintCommands::Preview() {
  if (v_.print.Running || v_.draw.RedrawBusy) return;
  PrintPreviewDialog preview(v_, drawing_, *this, drawing_.window());
  if (!preview.Prepare()) return;
  preview.exec();
}

void PrintCommands::PrintOn(Printer& printer) {
  if (v_.print.Running || v_.draw.RedrawBusy) return;
  printer.SetCopies(v_.print.Copies);
  if (!printer.BeginJob(v_.files.PendingOpenPath)) return;
  qApp->installEventFilter(this);
  printDrawing(v_, drawing_.surface(), printer, v_.print.dialog.header);
  qApp->removeEventFilter(this);
  drawing_.update();
}

void PrintCommands::PrinterSetup() {
  if (v_.print.Running) return;
  printers_.PageSetup();
}

bool PrintCommands::eventFilter(QObject*, QEvent* event) {
  if (!v_.print.Running) return false;
  if (IsEscapePress(event)) cancelCommand(v_, drawing_.surface());
  return HoldDuringWork(event);
}

}  // namespace plenmar
