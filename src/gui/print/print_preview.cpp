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

PrintPreviewDialog::PrintPreviewDialog(Viewer& viewer, DrawingWidget& drawing,
                                       PrintCommands& commands, QWidget* parent)
    : QDialog(parent), v_(viewer), drawing_(drawing), commands_(commands) {
  setObjectName("frmPrintPreview");
  setWindowTitle(FromCodePage(TitleOfCaption(v_.Messages[MessageId::MenuPrintPreview])));
  page_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
  page_->setOutputFormat(QPrinter::PdfFormat);  // never sent anywhere: only previewed
  preview_ = new QPrintPreviewWidget(page_.get(), this);
  preview_->setObjectName("pvwPage");
  connect(preview_, &QPrintPreviewWidget::paintRequested, this, &PrintPreviewDialog::DrawPage);
  heading_ = new QLabel(this);
  heading_->setObjectName("lblHeading");
  auto* print = new QPushButton(FromCodePage(v_.Messages[MessageId::PreviewPrint]), this);
  print->setObjectName("cmdPrint");
  print->setDefault(true);
  auto* choose = new QPushButton(FromCodePage(v_.Messages[MessageId::PreviewPrinter]), this);
  choose->setObjectName("cmdPrinter");
  auto* close = new QPushButton(FromCodePage(v_.Messages[MessageId::PreviewClose]), this);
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
  QtPrinters& printers = commands_.printers();
  if (!v_.print.dialog.loaded) PrinterDialogLoad(v_, printers);
  Printer* chosen = printers.Find(CurrentPrinterName(v_, printers));
  if (chosen == nullptr) {
    v_.ui.ShowMessage(v_.Messages[MessageId::NoPrinter],
                      TitleOfCaption(v_.Messages[MessageId::MenuPrintPreview]),
                      MessageIcon::Exclamation, MessageButtons::Ok);
    return false;
  }
  printer_ = chosen;
  printer_->SetOrientation(v_.print.dialog.portrait ? kPortrait : kLandscape);
  const MessageId areas[] = {MessageId::PreviewOfWindow, MessageId::PreviewOfWholeDrawing,
                             MessageId::PreviewAtScale};
  heading_->setText(
      FromCodePage(FillMessage(v_.Messages, areas[static_cast<int>(v_.print.area.area)],
                               {printer_->DeviceName(), v_.print.dialog.scaleText})));
  preview_->updatePreview();
  return true;
}

void PrintPreviewDialog::DrawPage(QPrinter* target) {
  auto* base = dynamic_cast<PrinterBase*>(printer_);
  if (base == nullptr || v_.gate.Busy()) return;
  DesktopPrinter page(*target, base->PageLayout(), base->DotsPerInch(), printer_->DeviceName(),
                      printer_->ColorMode());
  page.SetMessages(v_.Messages);
  page.BeginJob(v_.files.PendingOpenPath);
  // Only Esc gets through while the page is drawn, as in a print.
  qApp->installEventFilter(&commands_);
  printDrawing(v_, drawing_.surface(), page, v_.print.dialog.header);
  qApp->removeEventFilter(&commands_);
  ++pagesDrawn_;
  drawing_.update();
}

void PrintPreviewDialog::ChoosePrinter() {
  commands_.printers().ShowPrinterDialog();
  if (v_.print.DialogAnswer == kAnswerYes) Prepare();
}

PrintPreviewDialog::~PrintPreviewDialog() = default;

void PrintPreviewDialog::PrintPage() {
  if (printer_ == nullptr) return;
  accept();
  commands_.PrintOn(*printer_);
}

}  // namespace plenmar
