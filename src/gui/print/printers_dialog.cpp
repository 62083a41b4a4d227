// The printer dialog's controls.
#include "print/printers_dialog.h"
#include "title_width.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QToolButton>
#include <QVBoxLayout>

#include "dialog_place.h"
#include "print/print_context.h"
#include "print/printer_choice.h"
#include "qt_ui.h"
#include "settings/dialog_position.h"
#include "text/message_text.h"
#include "twips.h"

namespace plenmar {

// Builds every control once, owned through Qt parents by the dialog; the dialog's object name,
// frmPrinters, is also the key under which showEvent and SavePlace keep its place. The controls
// show nothing of the state until Run calls ShowState.
PrintersDialog::PrintersDialog(PrintContext& print, PrinterDialogState& state,
                               const MessageTable& texts, const UserSettings& user,
                               PrinterPlatform& printers, Surface& screen, QWidget* parent)
    : QDialog(parent), v_(print), state_(state), user_(user), printers_(printers), screen_(screen) {
  const MessageTable& m = texts;
  setObjectName("frmPrinters");
  setWindowTitle(FromCodePage(m[MessageId::SelectPrinter]));
  auto* frame = new QGroupBox(FromCodePage(m[MessageId::Printer]), this);
  auto* grid = new QGridLayout(frame);
  list_ = new QComboBox(frame);
  list_->setObjectName("lstPrinters");
  grid->addWidget(list_, 0, 0, 1, 3);
  portrait_ = new QRadioButton(FromCodePage(m[MessageId::Portrait]), frame);
  portrait_->setObjectName("optOrientation0");
  landscape_ = new QRadioButton(FromCodePage(m[MessageId::Landscape]), frame);
  landscape_->setObjectName("optOrientation1");
  grid->addWidget(portrait_, 1, 0);
  grid->addWidget(landscape_, 2, 0);
  grid->addWidget(new QLabel("Copies", frame), 1, 1, Qt::AlignRight);
  copies_ = new QLineEdit(frame);
  copies_->setObjectName("txtCopies");
  copies_->setAlignment(Qt::AlignCenter);
  copies_->setMaximumWidth(ToPixels(600));
  // The filter lets eventFilter see the box lose focus, which is when a typed count is checked and
  // rewritten by the core.
  copies_->installEventFilter(this);
  auto* spin = new QVBoxLayout;
  spin->setSpacing(0);
  spinUp_ = new QToolButton(frame);
  spinUp_->setObjectName("SpinCopiesUp");
  spinUp_->setArrowType(Qt::UpArrow);
  spinDown_ = new QToolButton(frame);
  spinDown_->setObjectName("SpinCopiesDown");
  spinDown_->setArrowType(Qt::DownArrow);
  spin->addWidget(spinUp_);
  spin->addWidget(spinDown_);
  auto* copiesRow = new QHBoxLayout;
  copiesRow->addWidget(copies_);
  copiesRow->addLayout(spin);
  // The spin buttons stack beside the copies box, and the pair spans the two orientation rows.
  grid->addLayout(copiesRow, 1, 2, 2, 1);
  // One caption made from two table entries joined by a space.
  header_ = new QCheckBox(FromCodePage(m[MessageId::PrintGeometry] + " " + m[MessageId::Filename]),
                          frame);
  header_->setObjectName("chkPrintHeader");
  grid->addWidget(header_, 3, 0, 1, 3);

  // What goes on the page; the viewer's own choice beside the printer's.
  auto* area = new QGroupBox(FromCodePage(m[MessageId::PrintAreaCaption]), this);
  area->setObjectName("fraPrintArea");
  auto* areaGrid = new QGridLayout(area);
  // Zoom's "&Window" names the same thing.
  areaWindow_ = new QRadioButton(FromCodePage(TitleOfCaption(m[MessageId::MenuZoomWindow])), area);
  areaWindow_->setObjectName("optAreaWindow");
  areaWhole_ = new QRadioButton(FromCodePage(m[MessageId::PrintAreaWhole]), area);
  areaWhole_->setObjectName("optAreaWhole");
  areaScale_ = new QRadioButton(FromCodePage(m[MessageId::PrintAreaScale]), area);
  areaScale_->setObjectName("optAreaScale");
  scale_ = new QLineEdit(area);
  scale_->setObjectName("txtScale");
  scale_->setMaximumWidth(ToPixels(900));
  areaGrid->addWidget(areaWindow_, 0, 0, 1, 2);
  areaGrid->addWidget(areaWhole_, 1, 0, 1, 2);
  areaGrid->addWidget(areaScale_, 2, 0);
  areaGrid->addWidget(scale_, 2, 1);
  // Typing a scale picks the Scale option; textEdited fires only on the user's edits, so
  // ShowState's setText leaves the option alone.
  connect(scale_, &QLineEdit::textEdited, this, [this] { areaScale_->setChecked(true); });

  ok_ = new QPushButton("OK", this);
  ok_->setObjectName("Command3D1");
  ok_->setToolTip("Ok");
  ok_->setDefault(true);  // Return
  cancel_ = new QPushButton("Cancel", this);
  cancel_->setObjectName("Command3D2");
  cancel_->setToolTip("Cancel");
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(ok_);
  buttons->addWidget(cancel_);
  auto* layout = new QVBoxLayout(this);
  layout->addStrut(TitleWidth(*this));  // the title bar shows the whole caption
  layout->addWidget(frame);
  layout->addWidget(area);
  layout->addLayout(buttons);

  // OK goes through ok(), which may keep the dialog open; Cancel goes through the overridden
  // reject(), as Escape and the close box do.
  connect(ok_, &QPushButton::clicked, this, [this] { ok(); });
  connect(cancel_, &QPushButton::clicked, this, [this] { reject(); });
  connect(spinUp_, &QToolButton::clicked, this, [this] { Spin(true); });
  connect(spinDown_, &QToolButton::clicked, this, [this] { Spin(false); });
}

void PrintersDialog::Run() {
  // The printer list and choices are read from the platform only once; later runs show the state
  // as the last run left it.
  if (!state_.loaded) PrinterDialogLoad(v_, printers_);
  // The state is copied into the controls before the modal loop, so each showing reflects what the
  // core changed in between.
  ShowState();
  exec();
}

void PrintersDialog::ShowState() {
  const PrinterDialogState& d = state_;
  // Cleared first so a second run does not list the printers twice; a selected index of -1 leaves
  // no printer chosen.
  list_->clear();
  for (const std::string& name : d.printers) list_->addItem(FromCodePage(name));
  list_->setCurrentIndex(d.selected);
  portrait_->setChecked(d.portrait);
  landscape_->setChecked(!d.portrait);
  copies_->setText(FromCodePage(d.copies));
  header_->setChecked(d.header);
  // Each option is set from its own test; checking the matching radio button also unchecks its
  // siblings, so one ends up checked.
  areaWindow_->setChecked(d.area.area == PrintArea::Window);
  areaWhole_->setChecked(d.area.area == PrintArea::WholeDrawing);
  areaScale_->setChecked(d.area.area == PrintArea::Scale);
  scale_->setText(QString::fromStdString(d.scaleText));
}

void PrintersDialog::TakeState() {
  PrinterDialogState& d = state_;
  // This is -1 when the list is empty.
  d.selected = list_->currentIndex();
  d.portrait = portrait_->isChecked();
  d.copies = ToCodePage(copies_->text());
  d.header = header_->isChecked();
  // Window is the fallback, so a group with none checked reads as Window.
  d.area.area = areaWhole_->isChecked()   ? PrintArea::WholeDrawing
                : areaScale_->isChecked() ? PrintArea::Scale
                                          : PrintArea::Window;
  // The scale text goes through UTF-8 both ways, not the code page used for the other texts, and
  // its surrounding spaces are dropped.
  d.scaleText = scale_->text().trimmed().toStdString();
}

void PrintersDialog::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // The size is settled from the layout before the place is worked out; PositionDialog works in
  // twips, so the screen and dialog sizes go in as twips and the place comes back as pixels.
  adjustSize();
  const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
  const DialogPlace place =
      PositionDialog(user_, "frmPrinters", ToTwips(screen.width()), ToTwips(screen.height()),
                     ToTwips(width()), ToTwips(height()));
  PlaceDialog(*this, ToPixels(place.left), ToPixels(place.top));
  // The core is told of the activation only after the dialog is placed, and then focus starts on
  // OK.
  PrinterDialogActivate(v_);
  ok_->setFocus();
}

bool PrintersDialog::eventFilter(QObject* watched, QEvent* event) {
  // On leaving the copies box, all controls are read, the core cleans the count, and the cleaned
  // count is written back; the event still goes on to the base filter, so the box loses focus as
  // usual.
  if (watched == copies_ && event->type() == QEvent::FocusOut) {
    TakeState();
    CopiesLostFocus(state_);
    copies_->setText(FromCodePage(state_.copies));
  }
  return QDialog::eventFilter(watched, event);
}

// Reads the controls first so the step starts from a count just typed, then shows the count the
// core stepped to.
void PrintersDialog::Spin(bool up) {
  TakeState();
  SpinCopies(state_, up);
  copies_->setText(FromCodePage(state_.copies));
}

void PrintersDialog::SavePlace() {
  SaveDialogPosition(user_, "frmPrinters", RememberedPlace(*this));
}

// The copies box is rewritten even when the core refuses, so a corrected count shows while the
// dialog stays open; the place is saved and the dialog closed only on acceptance.
void PrintersDialog::ok() {
  TakeState();
  PrinterDialogOk(v_, screen_);
  copies_->setText(FromCodePage(state_.copies));
  if (!printerDialogAccepted(v_)) return;  // a scale that cannot be printed
  SavePlace();
  accept();
}

void PrintersDialog::reject() {
  // Escape, Cancel and the window's close box all cancel; hiding keeps the controls as the
  // user left them, so the next showing starts from them.
  TakeState();
  PrinterDialogCancel(v_);
  SavePlace();
  QDialog::reject();
}

}  // namespace plenmar
