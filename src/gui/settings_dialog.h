// frmOptions: the button bar's side and the pointer shapes.
#pragma once

#include <QDialog>

#include "app/options_dialog.h"

class QCheckBox;
class QRadioButton;

namespace plenmar {

struct Viewer;

// The Settings dialog: a check box for the bar's side and the pointer choices; OK applies them
// through ApplyOptionsDialog.
class SettingsDialog : public QDialog {
  Q_OBJECT

 public:
  SettingsDialog(Viewer& viewer, QWidget* parent);

  // True only after OK moved the bar; it stays false when the dialog is cancelled.
  bool barMoved() const { return barMoved_; }
  // The controls are exposed so callers can read or set them directly.
  QCheckBox* barLeftBox() const { return barLeft_; }
  QCheckBox* graphicPointerBox() const { return graphic_; }
  QRadioButton* crossHairButton() const { return crossHair_; }
  QRadioButton* defaultButton() const { return default_; }
  void ok();

 private:
  Viewer& v_;
  QCheckBox* barLeft_ = nullptr;
  QCheckBox* graphic_ = nullptr;
  QRadioButton* default_ = nullptr;
  QRadioButton* crossHair_ = nullptr;
  bool barMoved_ = false;
};

}  // namespace plenmar
