// The Layers dialog's controls; what they do to the layer table lives in the core.
#include "layers_dialog.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QGridLayout>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QScreen>

#include "dialog_place.h"
#include "image_surface.h"
#include "model/layer_table.h"
#include "qt_ui.h"
#include "settings/dialog_position.h"
#include "text/message_table.h"
#include "twips.h"
#include "view/draw_state.h"

namespace plenmar {

// Keeps the given records in records_; every control reads or changes records_ and state_, and
// state_ is only loaded at the end, once all forty row controls exist.
LayersDialog::LayersDialog(LayerRecords records, const MessageTable& texts, QWidget* parent)
    : QDialog(parent), records_(records) {
  setObjectName("frmLayer");
  setWindowTitle(FromCodePage(texts[MessageId::Layers]));
  auto* grid = new QGridLayout(this);
  autoLayer_ = new QCheckBox(this);
  // The auto-layer box appears only when autoLayerOffered allows it for these records, and a click
  // on it goes straight to setAutoLayer.
  autoLayer_->setVisible(autoLayerOffered(records_));
  autoLayer_->setChecked(records_.layers.AutoLayer);
  connect(autoLayer_, &QCheckBox::clicked, this, [this](bool on) { setAutoLayer(records_, on); });
  grid->addWidget(autoLayer_, 0, 0);
  header_ = new QLabel(FromCodePage(texts[MessageId::Visible]), this);
  header_->setToolTip("Left Mouse Button = Toggle State, Right Button = Toggle All");
  header_->setFrameShape(QFrame::Panel);
  header_->setFrameShadow(QFrame::Raised);
  header_->setAlignment(Qt::AlignCenter);
  // A label has no click signal, so presses on the header are caught in eventFilter, where the
  // left and the right button lead to different calls.
  header_->installEventFilter(this);
  grid->addWidget(header_, 0, 3);
  // Layer i sits on grid row i + 1. Row 0 holds the auto-layer box and the header, and row 11
  // holds OK and Cancel.
  for (int i = 0; i < 10; ++i) {
    const size_t k = static_cast<size_t>(i);
    swatches_[k] = new QLabel(this);
    swatches_[k]->setFixedSize(16, 16);
    swatches_[k]->setAutoFillBackground(true);
    // A press on a swatch selects its layer in eventFilter, just as a press on the name does.
    swatches_[k]->installEventFilter(this);
    names_[k] = new QLineEdit(this);
    names_[k]->setReadOnly(true);
    // Names are chosen here, not edited: no frame, no caret; the active one is highlighted.
    names_[k]->setFrame(false);
    names_[k]->setFocusPolicy(Qt::NoFocus);
    names_[k]->setCursor(Qt::PointingHandCursor);
    names_[k]->installEventFilter(this);
    used_[k] = new QLabel(this);
    used_[k]->setFixedSize(10, 16);
    used_[k]->setAutoFillBackground(true);
    boxes_[k] = new QCheckBox(this);
    // Refresh sets every box with setChecked, which emits toggled. While updating_ is true those
    // changes made by code do not reach LayerBoxClicked as if they were clicks.
    connect(boxes_[k], &QCheckBox::toggled, this, [this, i](bool on) {
      if (!updating_) LayerBoxClicked(state_, records_.layers, i, on);
    });
    grid->addWidget(swatches_[k], i + 1, 0);
    grid->addWidget(names_[k], i + 1, 1);
    grid->addWidget(used_[k], i + 1, 2);
    grid->addWidget(boxes_[k], i + 1, 3, Qt::AlignCenter);
  }
  auto* okButton = new QPushButton("OK", this);
  okButton->setToolTip("Ok");
  auto* cancelButton = new QPushButton("Cancel", this);
  cancelButton->setToolTip("Cancel");
  connect(okButton, &QPushButton::clicked, this, [this] { ok(); });
  connect(cancelButton, &QPushButton::clicked, this, [this] { cancel(); });
  grid->addWidget(okButton, 11, 1);
  grid->addWidget(cancelButton, 11, 3);
  // This runs after every control is built. showEvent's Activate later writes the loaded state
  // into the controls.
  LayerDialogLoad(state_);
}

QWidget* LayersDialog::usedMarker(int layer) const {
  return used_[static_cast<size_t>(layer)];
}

bool LayersDialog::Run() {
  // changed_ is cleared before each exec. A close, Escape or Cancel therefore returns false, and
  // only ok() can set it, from LayerDialogOk.
  changed_ = false;
  exec();
  return changed_;
}

void LayersDialog::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // adjustSize comes first, so that PositionDialog gets the laid-out width and height. Both are
  // given in twips, like the screen size.
  adjustSize();
  const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
  const DialogPlace place =
      PositionDialog(records_.user, "frmLayer", ToTwips(screen.width()), ToTwips(screen.height()),
                     ToTwips(width()), ToTwips(height()));
  PlaceDialog(*this, ToPixels(place.left), ToPixels(place.top));
  // Activate runs on every show, not only on the first one, because the dialog is reused.
  Activate();
}

void LayersDialog::Activate() {
  LayerDialogActivate(state_, records_.layers);
  Refresh();
  // state_.selected indexes names_ without a check, so it must lie in 0..9 here.
  names_[static_cast<size_t>(state_.selected)]->setFocus();
}

void LayersDialog::Refresh() {
  // updating_ stays true for the whole loop, so the ten setChecked calls trigger no
  // LayerBoxClicked.
  updating_ = true;
  for (size_t i = 0; i < 10; ++i) {
    boxes_[i]->setChecked(state_.box[i]);
    names_[i]->setText(FromCodePage(records_.layers.LayerName[i]));
    names_[i]->deselect();
    const bool chosen = static_cast<int>(i) == state_.selected;
    QPalette n = names_[i]->palette();
    // The chosen row is marked through palette colours alone, because the names neither take focus
    // nor keep a selection.
    n.setColor(QPalette::Base, palette().color(chosen ? QPalette::Highlight : QPalette::Window));
    n.setColor(QPalette::Text,
               palette().color(chosen ? QPalette::HighlightedText : QPalette::WindowText));
    names_[i]->setPalette(n);
    QPalette p = swatches_[i]->palette();
    p.setColor(QPalette::Window, QColor(ToQRgb(QBColor(records_.layers.LayerColour[i]))));
    swatches_[i]->setPalette(p);
    QPalette u = used_[i]->palette();
    // The used marker is yellow for a layer marked used, and otherwise has the button colour.
    u.setColor(QPalette::Window, records_.layers.LayerUsed[i] ? QColor(Qt::yellow)
                                                              : palette().color(QPalette::Button));
    used_[i]->setPalette(u);
  }
  updating_ = false;
}

bool LayersDialog::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::MouseButtonPress) {
    const auto* e = static_cast<QMouseEvent*>(event);
    if (watched == header_) {
      // Any other button still refreshes the dialog and consumes the press, but calls neither
      // header function.
      if (e->button() == Qt::RightButton) {
        LayerHeaderRight(state_, records_.layers);
      } else if (e->button() == Qt::LeftButton) {
        LayerHeaderLeft(state_, records_.layers);
      }
      Refresh();
      return true;
    }
    // A press on a name or a swatch selects that row. The event is then passed on to
    // QDialog::eventFilter rather than consumed.
    for (int i = 0; i < 10; ++i) {
      if (watched == names_[static_cast<size_t>(i)] ||
          watched == swatches_[static_cast<size_t>(i)]) {
        state_.selected = i;
        Refresh();
      }
    }
  }
  return QDialog::eventFilter(watched, event);
}

void LayersDialog::SavePlace() {
  // Nothing is saved while state_.cancelling is set.
  if (state_.cancelling) return;
  SaveDialogPosition(records_.user, "frmLayer", RememberedPlace(*this));
}

void LayersDialog::ok() {
  // The result of LayerDialogOk becomes Run's return value, and the caller redraws when it is
  // true.
  changed_ = LayerDialogOk(state_, records_);
  SavePlace();
  accept();
}

void LayersDialog::cancel() {
  // LayerDialogCancel undoes the changes, and Refresh shows the undone state before the dialog
  // closes.
  LayerDialogCancel(state_, records_.layers);
  Refresh();
  changed_ = false;
  QDialog::reject();
}

void LayersDialog::reject() {
  // Escape and every other reject go through cancel, so they undo exactly as the Cancel button
  // does.
  cancel();
}

void LayersDialog::closeEvent(QCloseEvent* event) {
  // The dialog is made once and only hidden afterwards.
  cancel();
  // The event is ignored and the window hidden instead, so the widget and its state survive for
  // the next Run.
  event->ignore();
  hide();
}

}  // namespace plenmar
