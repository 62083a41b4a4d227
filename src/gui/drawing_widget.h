// The drawing window: shows the surface's persistent image, hands its mouse, wheel and key
// events to the pointer and key commands, and takes dropped files.
#pragma once

#include <QMimeData>
#include <QWidget>
#include <functional>
#include <string>
#include <vector>

#include "image_surface.h"
#include "qt_ui.h"

namespace plenmar {

struct Viewer;

class DrawingWidget : public QWidget {
  Q_OBJECT

 public:
  explicit DrawingWidget(QWidget* parent = nullptr);

  ImageSurface& surface() { return surface_; }
  // The records the events act on; without them the window only shows its picture.
  void setViewer(Viewer* viewer) { viewer_ = viewer; }
  // Called after each event that reached a command, so the frame can follow what changed.

  // Called with the local paths of files dropped on the window.
  std::function<void(const std::vector<std::string>&)> onDrop;
  // The files of dropped data go to onDrop (local files only).
  void acceptDropped(const QMimeData& data);
  // Called after the widget changed size (the image is resized first).
  std::function<void()> onResized;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dropEvent(QDropEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void keyReleaseEvent(QKeyEvent* event) override;
  bool focusNextPrevChild(bool next) override;

 private:
  void Done();
  // Arrow keys and Home; false for every other key.
  bool NavigationKeyPressed(const QKeyEvent& e);

  ImageSurface surface_;
  Viewer* viewer_ = nullptr;
  int wheelRemainder_ = 0;  // eighths of a degree not yet a whole notch
};

}  // namespace plenmar
