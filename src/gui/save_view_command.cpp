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
#include "main_window.h"
#include "output/export_run.h"
#include "platform/atomic_file.h"
#include "print/pdf_printer.h"
#include "print/print_driver.h"
#include "print/print_menu.h"
#include "qt_ui.h"
#include "save_names.h"
#include "text/message_text.h"

namespace plenmar {

// Parented to the window, so Qt deletes it with the window; the viewer, texts and ui are held by
// reference and must outlive it.
SaveViewCommand::SaveViewCommand(MainWindow& window, Viewer& viewer, const MessageTable& texts,
                                 QtUi& ui)
    : QObject(&window), window_(window), v_(viewer), texts_(texts), ui_(ui) {}

void SaveViewCommand::SaveViewAs() {
  QStringList filters;
  std::vector<ViewFormat> offered;
  // Filters and formats are pushed in the same order, so a filter's index in `filters` is its
  // format's index in `offered`.
  for (const ViewFormatInfo& f : ViewFormats()) {
    filters << FromCodePage(texts_[f.filter]);
    offered.push_back(f.format);
  }
  // The first format's filter is preselected; the dialog writes the user's pick back into
  // `selected`.
  QString selected = filters.front();
  const QString chosen = QFileDialog::getSaveFileName(
      &window_, FromCodePage(TitleOfCaption(texts_[MessageId::MenuSaveViewAs])),
      Local(offeredViewPath(v_, Native(QDir::homePath()))), filters.join(";;"), &selected);
  // An empty name means the dialog was cancelled: nothing is written.
  if (chosen.isEmpty()) return;
  // indexOf gives -1 for a filter not in the list; clamping to 0 falls back to the first format
  // instead of indexing out of range.
  const ViewFormat byFilter =
      offered[static_cast<size_t>(std::max<qsizetype>(0, filters.indexOf(selected)))];
  const std::string path = ViewPathFor(Native(chosen), byFilter);
  if (!MayReplace(&window_, texts_, chosen, path)) return;
  // A format named by the final path's extension wins; the chosen filter is used only when the
  // path names none.
  SaveView(path, ViewFormatOfPath(path).value_or(byFilter));
}

bool SaveViewCommand::SaveView(const std::string& path, ViewFormat format) {
  // Refused while the gate is busy: false is returned and the status line is left as it was.
  if (v_.gate.Busy()) return false;
  // Cleared first, so LastWriteError below reports only this save.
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
      // The image is encoded into memory first; && skips writing the file when encoding fails.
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
      written = printWindowView(v_, drawing.surface(), pdf) == PrintOutcome::Printed;
      // The page was drawn from the window's surface, so the widget is repainted afterwards.
      drawing.update();
      break;
    }
    case ViewFormat::Svg: {
      const ExportResult r = runExport(v_, [&](const ExportOptions& o) {
        return ExportViewSvg(v_, drawing.surface(), path, o);
      });
      written = r.outcome == ExportOutcome::Written;
      break;
    }
  }
  // The status line gets the outcome, with the write error when there is one.
  ui_.SetStatusCaption(" " + SavedViewText(texts_, path, written, LastWriteError()));
  return written;
}

}  // namespace plenmar
