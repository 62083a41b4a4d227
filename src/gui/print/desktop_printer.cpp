// A desktop printer's job: started by the painter, sent at its end, aborted on an error.
#include "print/desktop_printer.h"

#include <QFile>
#include <QFileInfo>

#include "qt_ui.h"

namespace plenmar {

DesktopPrinter::DesktopPrinter(const QPrinterInfo& info)
    : printer_(info, QPrinter::HighResolution) {}

std::string DesktopPrinter::DeviceName() const {
  return ToCodePage(printer_.printerName());
}

int DesktopPrinter::Orientation() const {
  return printer_.pageLayout().orientation() == QPageLayout::Portrait ? kPortrait : kLandscape;
}

void DesktopPrinter::SetOrientation(int orientation) {
  printer_.setPageOrientation(orientation == kPortrait ? QPageLayout::Portrait
                                                       : QPageLayout::Landscape);
}

bool DesktopPrinter::BeginJob(const std::string& drawingPath) {
  ResetJob();
  const QFileInfo drawing(QFile::decodeName(QByteArray::fromStdString(drawingPath)));
  printer_.setDocName(drawing.fileName().isEmpty() ? QString("Plenmar View") : drawing.fileName());
  return true;
}

std::string DesktopPrinter::Failure() const {
  std::string failure = PainterPrinter::Failure();
  if (failure.empty() && printer_.printerState() == QPrinter::Error)
    failure = "The printer " + DeviceName() + " reported an error.";
  return failure;
}

bool DesktopPrinter::FinishDevice() {
  if (printer_.printerState() != QPrinter::Error) return true;
  Fail(QString("The printer %1 reported an error.").arg(printer_.printerName()));
  return false;
}

void DesktopPrinter::AbandonDevice(QPainter& painter, bool painting) {
  // Aborting needs the job still open; the painter ends after it.
  if (painting) printer_.abort();
  if (painter.isActive()) painter.end();
}

}  // namespace plenmar
