// frmSpin, "Screen Rotation": the preview of the axes, the four spin buttons round Set, the
// angle panels and the four presets.
#pragma once

#include <QDialog>
#include <QLabel>
#include <QToolButton>
#include <array>

#include "image_surface.h"
#include "view/screen_rotation.h"

namespace plenmar {

struct DrawContext;
class DrawingWidget;
class MessageTable;
class UserSettings;

class SpinDialog : public QDialog {
  Q_OBJECT

 public:
  // `user` keeps where the window was.
  SpinDialog(DrawContext& view, const MessageTable& texts, const UserSettings& user,
             DrawingWidget& drawing, QWidget* parent);

  // Shows the window modally; returns when it is set or closed.
  void Run();
  // The pointer "PointerFinger" asks for, on the window and its controls.
  void ApplyPointer();
  QToolButton& button(const QString& name);
  QLabel& panelX() { return *panelX_; }
  QLabel& panelY() { return *panelY_; }
  const ImageSurface& preview() const { return preview_; }
  // Set was pressed (the main window is fitted); false after the close box.
  bool wasSet() const { return set_; }
  // Called after Set or the close box changed the main window's view.
  std::function<void()> onViewChanged;

 protected:
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void reject() override;
  void paintEvent(QPaintEvent* event) override;

 private:
  void Step(SpinButton which);
  void Preset(NamedView view);
  void Set();
  void DrawAxes();
  void HideAxes();
  void ShowPanels();
  void PlaceLabels(const PreviewAxes& axes);

  DrawContext& v_;
  const UserSettings& user_;
  DrawingWidget& drawing_;
  SpinState spin_;
  ImageSurface preview_;
  QWidget* previewBox_;
  std::array<QLabel*, 3> labels_{};
  QLabel* panelX_;
  QLabel* panelY_;
  QToolButton* dummy_;
  PreviewAxes shown_{};
  bool set_ = false;
  bool closing_ = false;
};

}  // namespace plenmar
