// Save View As: the dialog, each format's writer and what the status line says of it.
#include "save_view_command.h"

#include <QApplication>
#include <QBuffer>
#include <QDir>
#include <QFileDialog>
#include <QStringList>
#include <vector>

#include "app/viewer.h"
#include "drawing_widget.h"
#include "export_progress.h"
#include "main_window.h"
#include "platform/atomic_file.h"
#include "print/pdf_printer.h"
#include "print/print_driver.h"
#include "print/print_menu.h"
#include "qt_ui.h"
#include "save_names.h"
#include "text/message_text.h"

namespace plenmar {

SaveViewCommand::SaveViewCommand(MainWindow& window, Viewer& viewer, QtUi& ui)
    : QObject(&window), window_(window), v_(viewer), ui_(ui) {}

void SaveViewCommand::SaveViewAs() {
  QStringList filters;
  std::vector<ViewFormat> offered;
  for (const ViewFormatInfo& f : ViewFormats()) {
    filters << FromCodePage(v_.Messages[f.filter]);
    offered.push_back(f.format);
  }
  QString selected = filters.front();
  const QString chosen = QFileDialog::getSaveFileName(
      &window_, FromCodePage(TitleOfCaption(v_.Messages[MessageId::MenuSaveViewAs])),
      Local(OfferedViewPath(v_.files.PendingOpenPath, Native(QDir::homePath()))),
      filters.join(";;"), &selected);
  if (chosen.isEmpty()) return;
  const ViewFormat byFilter =
      offered[static_cast<size_t>(std::max<qsizetype>(0, filters.indexOf(selected)))];
  const std::string path = ViewPathFor(Native(chosen), byFilter);
  if (!MayReplace(&window_, v_.Messages, chosen, path)) return;
  SaveView(path, ViewFormatOfPath(path).value_or(byFilter));
}

bool SaveViewCommand::SaveView(const std::string& path, ViewFormat format) {
  if (v_.gate.Busy()) return false;
  ClearLastWriteError();
  bool written = false;
  DrawingWidget& drawing = window_.drawing();
  switch (format) {
    case ViewFormat::Png:
    case ViewFormat::Bmp: {
      // Written as --render writes its picture.
      QByteArray bytes;
      QBuffer buffer(&bytes);
      buffer.open(QIODevice::WriteOnly);
      written = drawing.surface().save(&buffer, format == ViewFormat::Png ? "PNG" : "BMP") &&
                WriteFileReplacing(path, bytes.toStdString());
      break;
    }
    case ViewFormat::Emf:
      written = WriteViewMetafile(v_, path);
      break;
    case ViewFormat::Pdf: {
      PdfPrinter pdf;
      pdf.setOutputPath(Local(path));
      pdf.SetOrientation(v_.print.dialog.portrait ? kPortrait : kLandscape);
      // The window's view, whatever print area the printer dialog has; only Esc gets through
      // while the page is drawn.
      const PrintAreaChoice area = v_.print.area;
      v_.print.area = {PrintArea::Window, 1};
      written =
          pdf.BeginJob(v_.files.PendingOpenPath) &&
          printDrawing(v_, drawing.surface(), pdf, v_.print.dialog.header) == PrintOutcome::Printed;
      v_.print.area = area;
      drawing.update();
      break;
    }
    case ViewFormat::Svg: {
      const ExportResult r = RunWithProgress(v_, ui_, [&](const ExportOptions& o) {
        return ExportViewSvg(v_, drawing.surface(), path, o);
      });
      written = r.outcome == ExportOutcome::Written;
      break;
    }
  }
  const int error = LastWriteError();
  const MessageTable& m = v_.Messages;
  ui_.SetStatusCaption(" " + (written      ? FillMessage(m, MessageId::Saved, {path})
                              : error != 0 ? WriteFailureText(m, path, error)
                                           : FillMessage(m, MessageId::CouldNotWrite, {path})));
  return written;
}

}  // namespace plenmar
