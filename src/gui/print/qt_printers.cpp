// The desktop's printers, the PDF printer and the page setup on Qt.
#include "print/qt_printers.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QPageSetupDialog>
#include <QPrinter>
#include <QPrinterInfo>

#include "app/viewer.h"
#include "print/desktop_printer.h"
#include "print/printer_choice.h"
#include "print/printers_dialog.h"
#include "qt_ui.h"

namespace plenmar {

// Opens in the folder of `offered` with its file name preselected; a name typed without an
// extension gets .pdf. A cancelled dialog, or one with no file chosen, gives nullopt; otherwise
// the result is the first chosen path.
std::optional<QString> AskPdfPath(QWidget* parent, const MessageTable& m, const QString& offered) {
  QFileDialog dialog(parent, FromCodePage(m[MessageId::SavePdfTitle]),
                     QFileInfo(offered).absolutePath(), FromCodePage(m[MessageId::PdfFilesFilter]));
  dialog.setObjectName("SavePdf");
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setFileMode(QFileDialog::AnyFile);
  dialog.setDefaultSuffix("pdf");
  dialog.selectFile(QFileInfo(offered).fileName());
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
  return dialog.selectedFiles().first();
}

// The name sources default to QPrinterInfo and are called afresh on each query, so replacing them
// after construction takes effect at once. The PDF printer's save dialog is parented to `parent`.
QtPrinters::QtPrinters(Viewer& viewer, Surface& screen, QWidget* parent)
    : v_(viewer),
      texts_(v_.Messages),
      screen_(screen),
      parent_(parent),
      pdf_(std::make_unique<PdfPrinter>()) {
  desktopPrinters = [] { return QPrinterInfo::availablePrinterNames(); };
  desktopDefault = [] { return QPrinterInfo::defaultPrinterName(); };
  pdf_->SetMessages(texts_);
  pdf_->askPath = [this](const QString& offered) { return AskPdfPath(parent_, texts_, offered); };
}

QtPrinters::~QtPrinters() = default;

// A desktop printer named like the PDF printer is skipped, so that name is listed once, always
// last.
std::vector<std::string> QtPrinters::InstalledPrinters() {
  std::vector<std::string> names;
  for (const QString& name : desktopPrinters())
    if (name != PdfPrinter::kName) names.push_back(ToCodePage(name));
  names.push_back(PdfPrinter::kName);
  return names;
}

std::string QtPrinters::DefaultPrinter() {
  return ToCodePage(desktopDefault());
}

// The PDF printer is checked first, then printers already made, then the desktop. Each desktop
// printer is made once per name and kept, so its pointer and settings last while this object
// lives. Unknown names give nullptr.
Printer* QtPrinters::Find(const std::string& name) {
  if (name == PdfPrinter::kName) return pdf_.get();
  auto it = desktop_.find(name);
  if (it != desktop_.end()) return it->second.get();
  const QPrinterInfo info = QPrinterInfo::printerInfo(FromCodePage(name));
  if (info.isNull()) return nullptr;
  auto printer = std::make_unique<DesktopPrinter>(info);
  printer->SetMessages(texts_);
  return desktop_.emplace(name, std::move(printer)).first->second.get();
}

// Made on first use and kept, so its controls carry over between runs; its Qt parent deletes it.
PrintersDialog& QtPrinters::dialog() {
  if (dialog_ == nullptr)
    dialog_ = new PrintersDialog(v_, v_.print.dialog, texts_, v_.user, *this, screen_, parent_);
  return *dialog_;
}

void QtPrinters::ShowPrinterDialog() {
  dialog().Run();
}

void QtPrinters::PageSetup() {
  Printer* printer = Find(CurrentPrinterName(v_, *this));
  if (auto* desktop = dynamic_cast<DesktopPrinter*>(printer)) {
    // The dialog works directly on the desktop printer's own QPrinter.
    QPageSetupDialog dialog(&desktop->qprinter(), parent_);
    dialog.exec();
    return;
  }
  // The PDF printer keeps a page layout; the dialog works on a PDF QPrinter carrying it.
  QPrinter page(QPrinter::HighResolution);
  page.setOutputFormat(QPrinter::PdfFormat);
  page.setPageLayout(pdf_->pageLayout());
  QPageSetupDialog dialog(&page, parent_);
  // The layout is copied back only on OK; Cancel leaves the PDF printer's page as it was.
  if (dialog.exec() == QDialog::Accepted) pdf_->setPageLayout(page.pageLayout());
}

}  // namespace plenmar
