// A printer the desktop knows, through QPrinter at its own resolution.
#pragma once

#include <QPrinter>
#include <QPrinterInfo>

#include "print/painter_printer.h"

namespace plenmar {

class DesktopPrinter : public PainterPrinter {
 public:
  explicit DesktopPrinter(const QPrinterInfo& info);

  std::string DeviceName() const override;
  int Orientation() const override;
  void SetOrientation(int orientation) override;
  int Copies() const override { return printer_.copyCount(); }
  void SetCopies(int copies) override { printer_.setCopyCount(copies); }
  int ColorMode() const override { return printer_.colorMode() == QPrinter::Color ? 2 : 1; }
  // Names the job after the drawing; a desktop printer asks nothing more.
  bool BeginJob(const std::string& drawingPath) override;
  // The printer's own error state counts as a failure too.
  std::string Failure() const override;

  // For Printer Setup, whose choices stay with this printer for the run.
  QPrinter& qprinter() { return printer_; }

 protected:
  QPageLayout Layout() const override { return printer_.pageLayout(); }
  int Resolution() const override { return printer_.resolution(); }
  QPaintDevice* OpenDevice() override { return &printer_; }
  bool FinishDevice() override;
  void AbandonDevice(QPainter& painter, bool painting) override;

 private:
  QPrinter printer_;
};

}  // namespace plenmar
