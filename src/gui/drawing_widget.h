// The drawing window: shows the surface's persistent image and takes dropped files.
#pragma once

#include <QMimeData>
#include <QWidget>
#include <functional>
#include <string>
#include <vector>

#include "image_surface.h"

namespace plenmar {

class DrawingWidget : public QWidget {
  Q_OBJECT

 public:
  explicit DrawingWidget(QWidget* parent = nullptr);

  ImageSurface& surface() { return surface_; }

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

 private:
  ImageSurface surface_;
};

}  // namespace plenmar
