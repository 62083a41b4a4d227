// File, Export: the dialog, the run and what the status line says of it.
#include "export_command.h"

#include <QDir>
#include <QFileDialog>

#include "app/viewer.h"
#include "drawing_widget.h"
#include "main_window.h"
#include "output/export_run.h"
#include "qt_ui.h"
#include "save_names.h"
#include "text/message_text.h"

namespace plenmar {

ExportCommand::ExportCommand(MainWindow& window, Viewer& viewer, const MessageTable& texts)
    : QObject(&window), window_(window), v_(viewer), texts_(texts) {}

void ExportCommand::ExportAs(ExportFormat format) {
  if (v_.gate.Busy()) return;
  const bool dxf = format == ExportFormat::Dxf;
  // The format's name is not translated: "Export DXF", as the menu says "&Export", "&DXF...".
  const QString title =
      FromCodePage(TitleOfCaption(texts_[MessageId::MenuExport])) + (dxf ? " DXF" : " SVG");
  const QString chosen = QFileDialog::getSaveFileName(
      &window_, title, Local(offeredExportPath(v_, format, Native(QDir::homePath()))),
      FromCodePage(texts_[dxf ? MessageId::DxfFilter : MessageId::SvgFilter]));
  if (chosen.isEmpty()) return;
  std::string path = Native(chosen);
  if (ExportFormatOfPath(path) != format) path += dxf ? ".dxf" : ".svg";
  if (!MayReplace(&window_, texts_, chosen, path)) return;
  Export(path, format);
}

ExportResult ExportCommand::Export(const std::string& path, ExportFormat format) {
  DrawingWidget& drawing = window_.drawing();
  const ExportResult r = runExport(v_, [&](const ExportOptions& o) {
    return ExportDrawing(v_, drawing.surface(), path, format, o);
  });
  drawing.update();
  reportExport(v_, r, path);
  return r;
}

}  // namespace plenmar
