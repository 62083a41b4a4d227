// The viewer's own menu items beside the menu table's: Print Preview, Save View As, Copy
// Picture, Open Captures Folder, Reload and the watch on the drawing's file, the analysis log,
// live pan, smooth lines, the manual, and the key each command of the key table answers to.
#pragma once

#include <QObject>
#include <QString>
#include <functional>
#include <string>

#include "drawing_watch.h"
#include "output/drawing_file_export.h"
#include "output/view_formats.h"

class QAction;
class QMenu;

namespace plenmar {

class MainWindow;
class QtUi;
struct Viewer;

class ViewerItems : public QObject {
  Q_OBJECT

 public:
  ViewerItems(MainWindow& window, Viewer& viewer, QtUi& ui);

  // The keys shown beside the menu table's items; again after every re-captioning.
  void ShowKeyTexts();
  // The check marks, and the watch on the file of the drawing shown.
  void Update();
  // The drawing was read: its file as it is now is the version shown.
  void DrawingRead();

  // Commands.
  void PrintPreview();
  void SaveViewAs();
  // File, Export: the save dialog, then the drawing written whole, with a progress bar and Esc.
  void ExportAs(ExportFormat format);
  // The drawing written to `path`; the status line (and a box on failure) says what happened.
  ExportResult Export(const std::string& path, ExportFormat format);
  // The window's view written to `path` in `format`; the status line says what happened.
  bool SaveView(const std::string& path, ViewFormat format);
  void CopyPicture();
  void OpenCapturesFolder();
  void Reload();
  void ShowManual();

  DrawingWatch& watch() { return watch_; }

 private:
  QAction* Add(QMenu* menu, QAction* before, const char* name, const QString& caption,
               void (ViewerItems::*handler)());
  void SetOption(const char* key, bool on, bool& option);
  void Say(const std::string& text);
  // Progress and Esc for a long export or SVG view; `run` gets the options to pass on.
  ExportResult WithProgress(const std::function<ExportResult(const ExportOptions&)>& run);

  MainWindow& window_;
  Viewer& v_;
  QtUi& ui_;
  DrawingWatch watch_;
};

}  // namespace plenmar
