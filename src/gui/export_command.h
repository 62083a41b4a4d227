// File, Export: the drawing written whole as DXF or SVG.
#pragma once

#include <QObject>
#include <string>

#include "output/drawing_file_export.h"

namespace plenmar {

class MainWindow;
class MessageTable;
struct Viewer;

class ExportCommand : public QObject {
  Q_OBJECT

 public:
  ExportCommand(MainWindow& window, Viewer& viewer, const MessageTable& texts);

  // The save dialog, then the drawing written whole, with a progress bar and Esc.
  void ExportAs(ExportFormat format);
  // The drawing written to `path`; the status line (and a box on failure) says what happened.
  ExportResult Export(const std::string& path, ExportFormat format);

 private:
  MainWindow& window_;
  Viewer& v_;
  const MessageTable& texts_;
};

}  // namespace plenmar
