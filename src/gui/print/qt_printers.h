// The printers on Qt: the desktop's (QPrinterInfo) and the "PDF file" printer, which is always
// there; frmPrinters; Printer Setup through QPageSetupDialog on the program's printer.
#pragma once

#include <QPointer>
#include <QStringList>
#include <QWidget>
#include <functional>
#include <map>
#include <memory>

#include "print/pdf_printer.h"
#include "print/printer.h"

namespace plenmar {

class MessageTable;
class PrintersDialog;
struct PrintContext;
struct Viewer;

class QtPrinters : public PrinterPlatform {
 public:
  QtPrinters(Viewer& viewer, Surface& screen, QWidget* parent);
  ~QtPrinters() override;

  std::vector<std::string> InstalledPrinters() override;
  std::string DefaultPrinter() override;
  std::string PdfPrinterName() override { return PdfPrinter::kName; }
  Printer* Find(const std::string& deviceName) override;
  void ShowPrinterDialog() override;

  // File, Printer Setup: the page of the program's printer; the desktop's own settings and
  // its default printer are left alone. Cancel changes nothing.
  void PageSetup();

  PrintersDialog& dialog();
  PdfPrinter& pdf() { return *pdf_; }
  // Where the desktop's printer names come from (tests give their own).
  std::function<QStringList()> desktopPrinters;
  std::function<QString()> desktopDefault;

 private:
  PrintContext& v_;
  const MessageTable& texts_;
  Surface& screen_;
  QPointer<QWidget> parent_;
  std::unique_ptr<PdfPrinter> pdf_;
  std::map<std::string, std::unique_ptr<Printer>> desktop_;
  PrintersDialog* dialog_ = nullptr;
};

// The "Save PDF" dialog, worded from `m`, offering `offered`; nothing on Cancel.
std::optional<QString> AskPdfPath(QWidget* parent, const MessageTable& m, const QString& offered);

}  // namespace plenmar
