// The font dialog's controls over the core's load and OK rules.
#include "fonts_dialog.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFormLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/font_dialog.h"
#include "app/viewer.h"
#include "dialog_place.h"
#include "drawing_widget.h"
#include "qt_ui.h"
#include "settings/dialog_position.h"
#include "twips.h"

namespace plenmar {

// Builds the controls once and keeps them between showings. The list starts empty and is filled at
// each showing, and the family made current in it sets the sample label's font and the face label.
FontsDialog::FontsDialog(Viewer& viewer, const MessageTable& texts, const UserSettings& user,
                         DrawingWidget& drawing, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      v_(viewer),
      user_(user),
      drawing_(drawing) {
  setObjectName("frmFonts");
  const MessageTable& m = texts;
  setWindowTitle(FromCodePage(m[MessageId::SetFontStyle]));
  auto* outer = new QVBoxLayout(this);
  sample_ = new QLabel(FromCodePage(m[MessageId::SelectedStyle]), this);
  sample_->setObjectName("pnlScreen");
  sample_->setAlignment(Qt::AlignCenter);
  sample_->setFrameShape(QFrame::Panel);
  sample_->setFrameShadow(QFrame::Sunken);
  sample_->setMinimumHeight(ToPixels(600));
  outer->addWidget(sample_);
  list_ = new QListWidget(this);
  list_->setObjectName("ScreenFont");
  list_->setSortingEnabled(true);
  list_->setMinimumHeight(ToPixels(2400));
  outer->addWidget(list_);
  progress_ = new QProgressBar(this);
  progress_->setObjectName("ProgressBar");
  progress_->setTextVisible(false);
  progress_->hide();
  outer->addWidget(progress_);
  face_ = new QLabel(this);
  face_->setObjectName("lblFont");
  face_->setAlignment(Qt::AlignCenter);
  outer->addWidget(face_);
  auto* boxes = new QFormLayout;
  height_ = new QLineEdit(this);
  height_->setObjectName("Text1");
  places_ = new QLineEdit(this);
  places_->setObjectName("Text2");
  boxes->addRow(FromCodePage(m[MessageId::Height]) + " ", height_);
  boxes->addRow(FromCodePage(m[MessageId::DecimalPlaces]) + " ", places_);
  outer->addLayout(boxes);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  buttons->button(QDialogButtonBox::Ok)->setObjectName("Command3D1");
  buttons->button(QDialogButtonBox::Ok)->setToolTip("Ok");
  buttons->button(QDialogButtonBox::Ok)->setDefault(true);
  buttons->button(QDialogButtonBox::Cancel)->setObjectName("Command3D2");
  buttons->button(QDialogButtonBox::Cancel)->setToolTip("Cancel");
  outer->addWidget(buttons);
  // A fixed-size layout makes the dialog take its layout's size hint, so the width and height that
  // showEvent measures are that size.
  outer->setSizeConstraint(QLayout::SetFixedSize);
  // Keyboard order: the list, the two boxes, then OK (Return) and Cancel (Escape).
  setTabOrder(list_, height_);
  setTabOrder(height_, places_);
  setTabOrder(places_, buttons->button(QDialogButtonBox::Ok));
  setTabOrder(buttons->button(QDialogButtonBox::Ok), buttons->button(QDialogButtonBox::Cancel));
  connect(buttons, &QDialogButtonBox::accepted, this, [this] { Ok(); });
  connect(buttons, &QDialogButtonBox::rejected, this, [this] { reject(); });
  connect(list_, &QListWidget::currentTextChanged, this, [this](const QString& family) {
    // Clearing the list in Run reports an empty current text; returning here keeps the sample and
    // face label as they were.
    if (family.isEmpty()) return;
    QFont f = sample_->font();
    f.setFamily(family);
    sample_->setFont(f);
    face_->setText(family);
  });
}

// True only when OK passed the core's checks and stored the values. The core's texts are read on
// the first showing and after each OK; after Cancel the boxes keep what was typed.
bool FontsDialog::Run() {
  stored_ = false;
  // The dialog is hidden between showings, not unloaded: after Cancel it shows what was typed.
  if (!loaded_) {
    const FontDialogTexts texts = fontDialogLoad(v_);
    heightShown_ = FromCodePage(texts.height);
    placesShown_ = FromCodePage(texts.places);
    height_->setText(heightShown_);
    places_->setText(placesShown_);
    face_->setText(FromCodePage(texts.face));
    QFont f = sample_->font();
    f.setFamily(FromCodePage(texts.face));
    sample_->setFont(f);
    loaded_ = true;
  }
  // Cleared before the list's items are deleted, so Ok never compares against a removed item;
  // FillList sets it again.
  resolved_ = nullptr;
  list_->clear();
  list_->setFocus();
  // Showing the dialog runs showEvent, which places it and fills the list. This returns once Ok
  // accepts or reject closes it.
  exec();
  return stored_;
}

void FontsDialog::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
  // The place is worked out in twips from the screen's and the dialog's sizes, under the
  // "frmFonts" name that SavePlace stores.
  const DialogPlace place =
      PositionDialog(user_, "frmFonts", ToTwips(screen.width()), ToTwips(screen.height()),
                     ToTwips(width()), ToTwips(QDialog::height()));
  PlaceDialog(*this, ToPixels(place.left), ToPixels(place.top));
  FillList();
}

void FontsDialog::FillList() {
  const QStringList families = QFontDatabase::families();
  progress_->setValue(0);
  progress_->setMaximum(static_cast<int>(families.size()));
  progress_->show();
  // Lets queued events in, so the bar just shown can appear before the loop, which itself lets
  // none in.
  v_.gate.LetEventsIn();
  // Repainting is held off while the families are added one by one.
  list_->setUpdatesEnabled(false);
  for (qsizetype i = 0; i < families.size(); ++i) {
    list_->addItem(families[i]);
    // Moves the bar only at every 17th family (0, 17, 34, …) to keep the work small.
    if (i % 17 == 0) progress_->setValue(static_cast<int>(i));
  }
  list_->setUpdatesEnabled(true);
  // A face such as "Arial" may be an alias: the family it resolves to is the one listed.
  const QString face = FromCodePage(fontInUse(v_));
  // MatchFixedString matches the whole name regardless of case. Failing that, the family Qt
  // resolves the face to is looked up.
  QList<QListWidgetItem*> found = list_->findItems(face, Qt::MatchFixedString);
  if (found.isEmpty())
    found = list_->findItems(QFontInfo(QFont(face)).family(), Qt::MatchFixedString);
  // Stays null when neither the face nor its resolved family is listed. In that case Ok treats any
  // selected entry as a new choice.
  resolved_ = found.isEmpty() ? nullptr : found.first();
  if (!found.isEmpty()) {
    list_->setCurrentItem(found.first());
    list_->scrollToItem(found.first());
  }
  progress_->hide();
  // Shows the face in use under its own name, even when the list marks its resolved family.
  face_->setText(face);
  v_.gate.LetEventsIn();
}

void FontsDialog::Ok() {
  FontDialogInput input;
  // The entry found for the face in use stands for it: the face itself (an alias such as
  // "Arial") is kept.
  if (QListWidgetItem* item = list_->currentItem();
      item != nullptr && item->isSelected() && item != resolved_)
    input.face = ToCodePage(item->text());
  input.height = ToCodePage(height_->text());
  // Edited means different from the text loaded from the core. Text typed before a Cancel
  // therefore still counts as edited at the next OK.
  input.heightEdited = height_->text() != heightShown_;
  input.places = ToCodePage(places_->text());
  input.placesEdited = places_->text() != placesShown_;
  // The core names the first field it refused. That box gets focus with its text selected, and the
  // dialog stays open.
  switch (fontDialogOk(v_, drawing_.surface(), input)) {
    case FontDialogField::Height:
      height_->setFocus();
      height_->selectAll();
      return;
    case FontDialogField::Places:
      places_->setFocus();
      places_->selectAll();
      return;
    case FontDialogField::None:
      break;
  }
  drawing_.update();
  stored_ = true;
  loaded_ = false;  // what was stored is read afresh at the next showing
  SavePlace();
  accept();
}

void FontsDialog::reject() {
  // Cancel, Escape and the close box: the place is kept as OK keeps it.
  SavePlace();
  QDialog::reject();
}

void FontsDialog::SavePlace() {
  SaveDialogPosition(user_, "frmFonts", RememberedPlace(*this));
}

}  // namespace plenmar
