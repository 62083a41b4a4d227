// File, Save View As: the window's view written as a picture, a page or an SVG.
#pragma once

#include <QObject>
#include <string>

#include "output/view_formats.h"

namespace plenmar {

class MainWindow;
class MessageTable;
class QtUi;
struct Viewer;

class SaveViewCommand : public QObject {
  Q_OBJECT

 public:
  SaveViewCommand(MainWindow& window, Viewer& viewer, const MessageTable& texts, QtUi& ui);

  // The save dialog, then the view written in the format the name or the filter chose.
  void SaveViewAs();
  // The window's view written to `path` in `format`; the status line says what happened.
  bool SaveView(const std::string& path, ViewFormat format);

 private:
  MainWindow& window_;
  Viewer& v_;
  const MessageTable& texts_;
  QtUi& ui_;
};

}  // namespace plenmar
