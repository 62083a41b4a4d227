// The program's start-up, from the splash to the first drawing, and its close request.
#pragma once

#include <QLockFile>
#include <QPointer>
#include <QWidget>
#include <memory>
#include <optional>
#include <string>

#include "app/viewer.h"
#include "instance_handover.h"
#include "main_window.h"
#include "platform/registry.h"
#include "qt_ui.h"
#include "window_gone.h"

namespace plenmar {

class Application {
 public:
  Application();
  ~Application();

  // Runs the start-up sequence. An exit code when the program ends early (a second copy,
  // the copyright notice, an old helper library); nothing when the main window is up.
  std::optional<int> Start(const std::string& commandLine);

  Viewer& viewer() { return v_; }
  MainWindow* window() { return window_.get(); }
  QWidget* splash() { return splash_; }

  // The close request: the window's place, temporary files.
  void CloseRequest();

 private:
  void PlaceMainWindow();

  QtUi ui_;
  SystemClock clock_;
  Viewer v_;
  std::unique_ptr<QLockFile> lock_;
  std::unique_ptr<MainWindow> window_;
  std::unique_ptr<InstanceHandover> handover_;
  std::unique_ptr<WindowGoneFilter> windowGone_;
  QPointer<QWidget> splash_;
};

}  // namespace plenmar
