// frmLayer: the ten layers' names, colours, used markers and visibility boxes.
#pragma once

#include <QDialog>
#include <array>

#include "app/layer_dialog.h"

class QCheckBox;
class QLabel;
class QLineEdit;

namespace plenmar {

class MessageTable;

// Built once with the layer records, then shown again through Run each time. It works on its own
// records_ and state_.
class LayersDialog : public QDialog {
  Q_OBJECT

 public:
  LayersDialog(LayerRecords records, const MessageTable& texts, QWidget* parent);

  // Shows the dialog modally; true when OK changed the visibility (the caller redraws).
  bool Run();

  // These accessors index their arrays without a check, so layer must be in 0..9.
  QCheckBox* visibleBox(int layer) const { return boxes_[static_cast<size_t>(layer)]; }
  QLineEdit* nameBox(int layer) const { return names_[static_cast<size_t>(layer)]; }
  QWidget* usedMarker(int layer) const;
  QLabel* header() const { return header_; }
  QCheckBox* autoLayerBox() const { return autoLayer_; }
  const LayerDialogState& state() const { return state_; }
  void ok();
  void cancel();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void reject() override;

 private:
  void Activate();
  void Refresh();
  void SavePlace();

  // These are what every control reads and changes. LayerDialogOk and LayerDialogCancel decide
  // what the caller sees of them.
  LayerRecords records_;
  LayerDialogState state_;
  std::array<QLineEdit*, 10> names_{};
  std::array<QLabel*, 10> swatches_{};
  std::array<QLabel*, 10> used_{};
  std::array<QCheckBox*, 10> boxes_{};
  QLabel* header_ = nullptr;
  QCheckBox* autoLayer_ = nullptr;
  // This is the result of the last Run. It is false unless OK reported a change.
  bool changed_ = false;
  // True only while Refresh writes the visibility boxes, so that their toggled signals are
  // ignored.
  bool updating_ = false;
};

}  // namespace plenmar
