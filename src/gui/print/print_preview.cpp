// The print preview: a desktop-printer job on the preview's own printer, laid out as the page
// of the printer chosen in the printer dialog.
#include "print/print_preview.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/viewer.h"
#include "drawing_widget.h"
#include "print/desktop_printer.h"
#include "print/print_driver.h"
#include "print/print_menu.h"
#include "print/printer_base.h"
#include "print/printer_choice.h"
#include "qt_ui.h"
#include "text/message_text.h"

namespace plenmar {

// Builds the dialog around a preview widget whose paintRequested signal is answered by DrawPage.
// printer_ stays null until Prepare succeeds, and DrawPage and PrintPage then do nothing.
PrintPreviewDialog::PrintPreviewDialog(Viewer& viewer, DrawingWidget& drawing,
                                       PrintCommands& commands, QWidget* parent)
    : QDialog(parent), v_(viewer), texts_(v_.Messages), drawing_(drawing), commands_(commands) {
  setObjectName("frmPrintPreview");
  setWindowTitle(FromCodePage(TitleOfCaption(texts_[MessageId::MenuPrintPreview])));
  page_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
  // The preview's page is a high-resolution QPrinter, laid out afresh by DrawPage from the chosen
  // printer's page each time.
  page_->setOutputFormat(QPrinter::PdfFormat);  // never sent anywhere: only previewed
  preview_ = new QPrintPreviewWidget(page_.get(), this);
  preview_->setObjectName("pvwPage");
  connect(preview_, &QPrintPreviewWidget::paintRequested, this, &PrintPreviewDialog::DrawPage);
  heading_ = new QLabel(this);
  heading_->setObjectName("lblHeading");
  auto* print = new QPushButton(FromCodePage(texts_[MessageId::PreviewPrint]), this);
  print->setObjectName("cmdPrint");
  print->setDefault(true);
  auto* choose = new QPushButton(FromCodePage(texts_[MessageId::PreviewPrinter]), this);
  choose->setObjectName("cmdPrinter");
  auto* close = new QPushButton(FromCodePage(texts_[MessageId::PreviewClose]), this);
  close->setObjectName("cmdClose");
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(heading_, 1);
  buttons->addWidget(choose);
  buttons->addWidget(print);
  buttons->addWidget(close);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(preview_, 1);
  layout->addLayout(buttons);
  connect(print, &QPushButton::clicked, this, &PrintPreviewDialog::PrintPage);
  connect(choose, &QPushButton::clicked, this, &PrintPreviewDialog::ChoosePrinter);
  connect(close, &QPushButton::clicked, this, &QDialog::reject);
  resize(720, 640);
}

bool PrintPreviewDialog::Prepare() {
  // A null result means no printer was chosen; the dialog is then not shown.
  Printer* chosen = previewPrinter(v_, commands_.printers());
  if (chosen == nullptr) return false;
  printer_ = chosen;
  heading_->setText(FromCodePage(previewHeading(v_, printer_->DeviceName())));
  // updatePreview raises paintRequested, so the page is drawn again for the printer just stored.
  preview_->updatePreview();
  return true;
}

void PrintPreviewDialog::DrawPage(QPrinter* target) {
  // Only a PrinterBase carries the page layout and dots per inch to copy. Any other printer, or a
  // busy gate, leaves the preview page blank.
  auto* base = dynamic_cast<PrinterBase*>(printer_);
  if (base == nullptr || v_.gate.Busy()) return;
  // The job draws into the preview's QPrinter, using the chosen printer's layout, resolution, name
  // and colour mode, so the preview shows that printer's page.
  DesktopPrinter page(*target, base->PageLayout(), base->DotsPerInch(), printer_->DeviceName(),
                      printer_->ColorMode());
  page.SetMessages(texts_);
  // Only Esc gets through while the page is drawn, as in a print.
  qApp->installEventFilter(&commands_);
  printPreviewPage(v_, drawing_.surface(), page);
  // The filter comes off as soon as the driver returns, so the dialog's buttons answer again.
  qApp->removeEventFilter(&commands_);
  // Counted on every draw, including the redraws after ChoosePrinter.
  ++pagesDrawn_;
  drawing_.update();
}

void PrintPreviewDialog::ChoosePrinter() {
  commands_.printers().ShowPrinterDialog();
  // Only an accepted printer dialog refreshes the heading and the preview.
  if (printerDialogAccepted(v_)) Prepare();
}

PrintPreviewDialog::~PrintPreviewDialog() = default;

void PrintPreviewDialog::PrintPage() {
  if (printer_ == nullptr) return;
  // The dialog is accepted first, and the page then goes to the same printer through
  // PrintCommands::PrintOn.
  accept();
  commands_.PrintOn(*printer_);
}

}  // namespace plenmar
