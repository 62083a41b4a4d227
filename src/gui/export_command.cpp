// File, Export: the dialog, the run and what the status line says of it.
#include "export_command.h"

#include <QDir>
#include <QFileDialog>

#include "app/viewer.h"
#include "drawing_widget.h"
#include "export_progress.h"
#include "main_window.h"
#include "qt_ui.h"
#include "save_names.h"
#include "text/message_text.h"
#include "text/status_line.h"

namespace plenmar {

ExportCommand::ExportCommand(MainWindow& window, Viewer& viewer, QtUi& ui)
    : QObject(&window), window_(window), v_(viewer), ui_(ui) {}

void ExportCommand::Say(const std::string& text) {
  v_.status.StatusText = text;
  ShowStatus(v_.status, ui_);
}

void ExportCommand::ExportAs(ExportFormat format) {
  if (v_.gate.Busy()) return;
  const bool dxf = format == ExportFormat::Dxf;
  // The format's name is not translated: "Export DXF", as the menu says "&Export", "&DXF...".
  const QString title =
      FromCodePage(TitleOfCaption(v_.Messages[MessageId::MenuExport])) + (dxf ? " DXF" : " SVG");
  const QString chosen = QFileDialog::getSaveFileName(
      &window_, title,
      Local(OfferedExportPath(v_.files.PendingOpenPath, format, Native(QDir::homePath()))),
      FromCodePage(v_.Messages[dxf ? MessageId::DxfFilter : MessageId::SvgFilter]));
  if (chosen.isEmpty()) return;
  std::string path = Native(chosen);
  if (ExportFormatOfPath(path) != format) path += dxf ? ".dxf" : ".svg";
  if (!MayReplace(&window_, v_.Messages, chosen, path)) return;
  Export(path, format);
}

ExportResult ExportCommand::Export(const std::string& path, ExportFormat format) {
  DrawingWidget& drawing = window_.drawing();
  const ExportResult r = RunWithProgress(v_, ui_, [&](const ExportOptions& o) {
    return ExportDrawing(v_, drawing.surface(), path, format, o);
  });
  drawing.update();
  const MessageTable& m = v_.Messages;
  switch (r.outcome) {
    case ExportOutcome::Written:
      Say(FillMessage(m, r.nothingVisible ? MessageId::ExportedNothingShown : MessageId::Exported,
                      {path}));
      break;
    case ExportOutcome::Cancelled:
      Say(FillMessage(m, MessageId::ExportCancelled, {path}));
      break;
    case ExportOutcome::Failed:
      Say(FillMessage(m, MessageId::CouldNotExport, {path}));
      v_.ui.ShowMessage(
          r.error.empty() ? FillMessage(m, MessageId::CouldNotWrite, {path}) + "."
                          : FillMessage(m, MessageId::ExportCannotWrite, {path, r.reason}),
          TitleOfCaption(m[MessageId::MenuExport]), MessageIcon::Exclamation, MessageButtons::Ok);
      break;
  }
  return r;
}

}  // namespace plenmar
