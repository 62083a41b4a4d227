// The Settings dialog's controls.
#include "settings_dialog.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "app/viewer.h"
#include "qt_ui.h"
#include "twips.h"

namespace plenmar {

// Builds the controls, sets the fixed place and size, then loads the current values; nothing is
// applied until OK.
SettingsDialog::SettingsDialog(Viewer& viewer, QWidget* parent) : QDialog(parent), v_(viewer) {
  setObjectName("frmOptions");
  setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                 Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
  const MessageTable& m = v_.Messages;
  const bool translated = v_.LanguageFileLoaded;
  // Without a language file the English design text is used, and the table is not consulted.
  auto text = [&](MessageId entry, const char* design) {
    return translated ? FromCodePage(m[entry]) : QString(design);
  };
  setWindowTitle(text(MessageId::Settings, "Settings"));
  auto* outer = new QVBoxLayout(this);
  auto* options = new QGroupBox(text(MessageId::Options, "Options"), this);
  auto* optionsLayout = new QVBoxLayout(options);
  barLeft_ =
      new QCheckBox(text(MessageId::ButtonBarOnLeft, "Button bar on left of screen"), options);
  optionsLayout->addWidget(barLeft_);
  auto* mouse = new QGroupBox(text(MessageId::MouseCursor, "Mouse Cursor"), options);
  auto* mouseLayout = new QVBoxLayout(mouse);
  default_ = new QRadioButton(text(MessageId::Default, "Default"), mouse);
  crossHair_ = new QRadioButton(text(MessageId::CrossHair, "Cross Hair"), mouse);
  graphic_ = new QCheckBox(text(MessageId::UseGraphicPointer, "Use Graphic Pointer"), mouse);
  mouseLayout->addWidget(default_);
  mouseLayout->addWidget(crossHair_);
  mouseLayout->addWidget(graphic_);
  optionsLayout->addWidget(mouse);
  outer->addWidget(options);
  auto* buttons = new QHBoxLayout;
  // The button captions stay in English; only their tooltips come from the table.
  auto* okButton = new QPushButton("OK", this);
  okButton->setToolTip(text(MessageId::Ok, "Ok"));
  auto* cancelButton = new QPushButton("Cancel", this);
  cancelButton->setToolTip(text(MessageId::Cancel, "Cancel"));
  buttons->addStretch();
  buttons->addWidget(okButton);
  buttons->addWidget(cancelButton);
  outer->addLayout(buttons);
  // OK goes through ok() so the values are applied before the dialog closes; Cancel rejects and
  // applies nothing.
  connect(okButton, &QPushButton::clicked, this, [this] { ok(); });
  connect(cancelButton, &QPushButton::clicked, this, &QDialog::reject);

  // The dialog is not remembered: it opens at its design place and size, which stays.
  move(ToPixels(2745), ToPixels(1515));
  // Without a constraint the layout does not override the fixed size set next.
  outer->setSizeConstraint(QLayout::SetNoConstraint);
  // The design size in twips, widened to the layout's hint when translated texts need more room;
  // at 96 dpi that is 324 by 279 pixels (4545 and 360 twips are rounded separately, 303 - 24).
  setFixedSize(std::max(ToPixels(4860), sizeHint().width()),
               std::max(ToPixels(4545) - ToPixels(360), sizeHint().height()));

  // Loaded after every control exists, since the values are written straight into them.
  const OptionsDialogValues values = LoadOptionsDialog(v_);
  barLeft_->setChecked(values.barLeft);
  graphic_->setChecked(values.graphicPointer);
  (values.crossHair ? crossHair_ : default_)->setChecked(true);
}

// ApplyOptionsDialog stores the three choices and reports whether the button bar changed side;
// barMoved() reads that report.
void SettingsDialog::ok() {
  barMoved_ = ApplyOptionsDialog(
      v_, {barLeft_->isChecked(), graphic_->isChecked(), crossHair_->isChecked()});
  accept();
}

}  // namespace plenmar
