// File, Reload and the watch that reloads the drawing when its file changes.
#pragma once

#include <QObject>

#include "app/file_reload.h"
#include "drawing_watch.h"

namespace plenmar {

class MainWindow;
struct Viewer;

class ReloadCommand : public QObject {
  Q_OBJECT

 public:
  ReloadCommand(MainWindow& window, Viewer& viewer);

  // F5: the drawing read again from its files, the view kept.
  void Reload();
  // Watches the file of the drawing shown when it follows its file, nothing otherwise.
  void Update();
  // The drawing was read: its file as it is now is the version shown.
  void DrawingRead();

  DrawingWatch& watch() { return watch_; }

 private:
  void Follow(FileNews news);

  MainWindow& window_;
  Viewer& v_;
  DrawingWatch watch_;
};

}  // namespace plenmar
