// File, Print and File, Printer Setup in the window: the printers and the page printed on them.
#pragma once

#include <QObject>

#include "print/qt_printers.h"

namespace plenmar {

class DrawingWidget;
struct Viewer;

class PrintCommands : public QObject {
  Q_OBJECT

 public:
  PrintCommands(Viewer& viewer, DrawingWidget& drawing, QWidget* window);

  void Print();
  void PrinterSetup();
  // File, Print Preview: the chosen printer's page, printed from there or closed.
  void Preview();
  // The page straight to `printer`, as chosen already (the preview's Print).
  void PrintOn(Printer& printer);
  QtPrinters& printers() { return printers_; }

 private:
  Viewer& v_;
  DrawingWidget& drawing_;
  QtPrinters printers_;
};

}  // namespace plenmar
