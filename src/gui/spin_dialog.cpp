// The rotation window's controls, calling the core's steps, presets and Set.
#include "spin_dialog.h"
#include "title_width.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QPainter>
#include <QVBoxLayout>

#include "app/window_checks.h"
#include "dialog_place.h"
#include "drawing_widget.h"
#include "qt_ui.h"
#include "settings/dialog_position.h"
#include "twips.h"
#include "view/draw_context.h"

namespace plenmar {

namespace {

// Side of the square axis preview in pixels; the axes are centred at 113 / 2 = 56.
constexpr int kPreviewSize = 113;

}  // namespace

// A tool window with only a title and a close box; `view` is shared with the core's spin steps.
SpinDialog::SpinDialog(DrawContext& view, const MessageTable& texts, const UserSettings& user,
                       DrawingWidget& drawing, QWidget* parent)
    : QDialog(parent, Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      v_(view),
      user_(user),
      drawing_(drawing),
      preview_(kPreviewSize, kPreviewSize) {
  setObjectName("frmSpin");
  const MessageTable& m = texts;
  const bool translated = v_.LanguageFileLoaded;
  auto text = [&](MessageId entry, const char* design) {
    return translated ? FromCodePage(m[entry]) : QString(design);
  };
  setWindowTitle(text(MessageId::ScreenRotation, "Screen Rotation"));

  previewBox_ = new QWidget(this);
  previewBox_->setObjectName("DrawWindow");
  previewBox_->setFixedSize(kPreviewSize, kPreviewSize);
  // The names give the labels their object names; X and Y take their text from the table, Z is
  // always "Z".
  const char* names[3] = {"X", "Y", "Z"};
  QFont labelFont("Arial");
  labelFont.setPointSizeF(6.75);
  labelFont.setBold(true);
  for (int i = 0; i < 3; ++i) {
    auto* l = new QLabel(i == 2 ? "Z"
                                : (i == 0 ? text(MessageId::XLetter, names[0])
                                          : text(MessageId::YesLetter, names[1])),
                         previewBox_);
    // The object names come out as "Xaxis", "Yaxis" and "Zaxis".
    l->setObjectName(QString("%1axis").arg(names[i]));
    l->setFont(labelFont);
    // Mouse events pass through the labels to what lies beneath them.
    l->setAttribute(Qt::WA_TransparentForMouseEvents);
    l->adjustSize();
    // Each label stays hidden until DrawAxes first shows the axes.
    l->hide();
    labels_[static_cast<size_t>(i)] = l;
  }
  // paintEvent draws the preview image, so a refresh of the image must repaint the whole dialog.
  preview_.onRefresh = [this] { update(); };

  auto spinButton = [&](const char* name, const QString& arrow, MessageId tip, const char* design,
                        SpinButton which) {
    auto* b = new QToolButton(this);
    b->setObjectName(name);
    b->setText(arrow);
    b->setToolTip(text(tip, design));
    // Auto-repeat keeps firing clicked while a spin button is held, so every repeat is one Step.
    b->setAutoRepeat(true);
    connect(b, &QToolButton::clicked, this, [this, which] { Step(which); });
    return b;
  };
  auto* set = new QToolButton(this);
  set->setObjectName("btnSET");
  set->setText("Set");
  set->setToolTip(text(MessageId::FitCurrentView, "Fit the screen using the current view"));
  connect(set, &QToolButton::clicked, this, [this] { Set(); });
  // The four arrows sit in a 3 by 3 grid around Set: up at the top, left and right beside it, down
  // below it.
  auto* cross = new QGridLayout;
  cross->addWidget(spinButton("Spin1", QString::fromUtf8("\u25B2"), MessageId::RotateYPlus,
                              "Rotate axes Y+", SpinButton::YPlus),
                   0, 1);
  cross->addWidget(spinButton("Spin4", QString::fromUtf8("\u25C0"), MessageId::RotateXMinus,
                              "Rotate axes X-", SpinButton::XMinus),
                   1, 0);
  cross->addWidget(set, 1, 1);
  cross->addWidget(spinButton("Spin3", QString::fromUtf8("\u25B6"), MessageId::RotateXPlus,
                              "Rotate axes X+", SpinButton::XPlus),
                   1, 2);
  cross->addWidget(spinButton("Spin5", QString::fromUtf8("\u25BC"), MessageId::RotateYMinus,
                              "Rotate axes Y-", SpinButton::YMinus),
                   2, 1);

  auto panel = [&](const char* name, MessageId tip, const char* design) {
    auto* l = new QLabel(this);
    l->setObjectName(name);
    l->setFrameShape(QFrame::Panel);
    l->setFrameShadow(QFrame::Sunken);
    l->setAlignment(Qt::AlignCenter);
    // At least 600 twips wide, which is 40 pixels at 96 dpi.
    l->setMinimumWidth(ToPixels(600));
    l->setToolTip(text(tip, design));
    return l;
  };
  panelX_ = panel("Xangle", MessageId::RotationAngleX, "Rotation angle in X");
  panelY_ = panel("Yangle", MessageId::RotationAngleY, "Rotation angle in Y");
  auto* panels = new QVBoxLayout;
  auto* xRow = new QHBoxLayout;
  xRow->addWidget(new QLabel("X", this));
  xRow->addWidget(panelX_);
  auto* yRow = new QHBoxLayout;
  yRow->addWidget(new QLabel("Y", this));
  yRow->addWidget(panelY_);
  panels->addLayout(xRow);
  panels->addLayout(yRow);

  // A 1 by 1 button that takes the focus, so none of the visible controls shows a focus frame;
  // show, Set and the presets move the focus here.
  dummy_ = new QToolButton(this);
  dummy_->setObjectName("cmdDummy");
  dummy_->setFixedSize(1, 1);
  dummy_->setFocusPolicy(Qt::StrongFocus);

  auto* presets = new QHBoxLayout;
  auto preset = [&](const char* name, const char* caption, MessageId tip, const char* design,
                    NamedView view) {
    auto* b = new QToolButton(this);
    b->setObjectName(name);
    b->setText(caption);
    b->setToolTip(text(tip, design));
    connect(b, &QToolButton::clicked, this, [this, view] { Preset(view); });
    presets->addWidget(b);
  };
  // Each preset passes its NamedView to Preset.
  preset("btnISO", "ISO", MessageId::SetISO, "Set to ISO", kViewISO);
  preset("btnXY", "XY", MessageId::SetXY, "Set to XY", kViewXY);
  preset("btnZX", "ZX", MessageId::SetZX, "Set to ZX", kViewZX);
  preset("btnZY", "ZY", MessageId::SetZY, "Set to ZY", kViewZY);

  auto* bar = new QHBoxLayout;
  bar->addLayout(cross);
  bar->addLayout(panels);
  bar->addWidget(dummy_);
  auto* outer = new QVBoxLayout(this);
  outer->addWidget(previewBox_, 0, Qt::AlignHCenter);
  outer->addLayout(bar);
  outer->addLayout(presets);
  // The dialog takes the layout's size and cannot be resized.
  outer->setSizeConstraint(QLayout::SetFixedSize);
  outer->addStrut(TitleWidth(*this));  // the title bar shows the whole caption
}

// Looks the button up by object name and dereferences it, so the name must be one of the buttons
// made above.
QToolButton& SpinDialog::button(const QString& name) {
  return *findChild<QToolButton*>(name);
}

// Clears both flags so a dialog that is run again starts fresh, sets the pointers, then blocks in
// exec until Set, a preset or the close box ends it.
void SpinDialog::Run() {
  set_ = false;
  closing_ = false;
  ApplyPointer();
  exec();
}

// The remembered place is kept in twips, so screen and window sizes are converted both ways before
// the dialog is placed.
void SpinDialog::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
  const DialogPlace place =
      PositionDialog(user_, "frmSpin", ToTwips(screen.width()), ToTwips(screen.height()),
                     ToTwips(width()), ToTwips(height()));
  PlaceDialog(*this, ToPixels(place.left), ToPixels(place.top));
  // Activation: the panels from the view, the axes drawn afresh.
  preview_.SetDrawMode(kCopyPen);
  // The preview is cleared to white before spinActivate loads the state and the first axes are
  // drawn.
  preview_.Clear(0xFFFFFF);
  spinActivate(v_, spin_);
  ShowPanels();
  dummy_->setFocus();
  DrawAxes();
}

// Works out the axes around the preview's centre, keeps them in shown_ for HideAxes, draws them,
// moves the labels to their points and refreshes the image.
void SpinDialog::DrawAxes() {
  shown_ = viewPreviewAxes(v_, kPreviewSize / 2, kPreviewSize / 2);
  // The labels appear with the first axes drawn; AxesShown records that this has happened.
  if (!spin_.AxesShown) {
    for (QLabel* l : labels_) l->show();
    spin_.AxesShown = true;
  }
  LineDraw(preview_, shown_);
  PlaceLabels(shown_);
  preview_.Refresh();
}

// Does nothing before the axes were first shown; otherwise it draws shown_ again, the lines last
// drawn.
void SpinDialog::HideAxes() {
  if (!spin_.AxesShown) return;
  LineDraw(preview_, shown_);
  preview_.Refresh();
}

void SpinDialog::PlaceLabels(const PreviewAxes& axes) {
  labels_[0]->move(axes.x.labelX, axes.x.labelY);
  labels_[1]->move(axes.y.labelX, axes.y.labelY);
  labels_[2]->move(axes.z.labelX, axes.z.labelY);
}

void SpinDialog::ShowPanels() {
  panelX_->setText(FromCodePage(spin_.panelX));
  panelY_->setText(FromCodePage(spin_.panelY));
}

// Hides the old axes before spinStep changes the state, while shown_ still holds them; the panels
// and the new axes follow the step.
void SpinDialog::Step(SpinButton which) {
  if (v_.gate.Busy()) return;
  HideAxes();
  spinStep(v_, spin_, which);
  ShowPanels();
  DrawAxes();
}

// When the core reports Set, the view has changed: the labels are hidden, the owner is told, the
// place is saved and the dialog closes; any other outcome keeps it open with fresh panels and
// axes.
void SpinDialog::Preset(NamedView view) {
  if (v_.gate.Busy()) return;
  dummy_->setFocus();
  // The wait cursor covers the core's work on the main surface.
  setCursor(Qt::WaitCursor);
  HideAxes();
  const PresetOutcome outcome = spinPreset(v_, drawing_.surface(), spin_, view);
  unsetCursor();
  if (outcome == PresetOutcome::Set) {
    set_ = true;
    for (QLabel* l : labels_) l->hide();
    if (onViewChanged) onViewChanged();
    SaveDialogPosition(user_, "frmSpin", RememberedPlace(*this));
    accept();
    return;
  }
  ShowPanels();
  DrawAxes();
}

// Unlike a preset, Set always fits the main view and closes the dialog; the preview is cleared to
// white first.
void SpinDialog::Set() {
  if (v_.gate.Busy()) return;
  setCursor(Qt::WaitCursor);
  for (QLabel* l : labels_) l->hide();
  HideAxes();
  spinSet(v_, drawing_.surface(), spin_);
  unsetCursor();
  dummy_->setFocus();
  preview_.SetDrawMode(kCopyPen);
  preview_.Clear(0xFFFFFF);
  set_ = true;
  if (onViewChanged) onViewChanged();
  SaveDialogPosition(user_, "frmSpin", RememberedPlace(*this));
  accept();
}

// The close box takes the same path as Esc, through reject.
void SpinDialog::closeEvent(QCloseEvent* event) {
  reject();
  event->accept();
}

// closing_ lets the cleanup run once per Run, even if reject is reached a second time; Run clears
// it again.
void SpinDialog::reject() {
  if (closing_) return;
  closing_ = true;
  SaveDialogPosition(user_, "frmSpin", RememberedPlace(*this));
  HideAxes();
  for (QLabel* l : labels_) l->hide();
  // The core's close step gets the main window's surface; onViewChanged then lets the owner react
  // to the changed view.
  spinClose(v_, drawing_.surface(), spin_);
  if (onViewChanged) onViewChanged();
  QDialog::reject();
}

// previewBox_ only holds the space: the image is painted onto the dialog at the box's position.
void SpinDialog::paintEvent(QPaintEvent* event) {
  QDialog::paintEvent(event);
  QPainter p(this);
  p.drawImage(previewBox_->pos(), preview_.image());
}

// Controls that findChild cannot find are skipped; without "PointerFinger" the cursors are unset
// and fall back to the default.
void SpinDialog::ApplyPointer() {
  // "PointerFinger": the window and these controls show the pointing hand, as the button bar.
  const bool finger = windowLook(v_).pointerFinger;
  auto apply = [finger](QWidget* w) {
    if (finger)
      w->setCursor(Qt::PointingHandCursor);
    else
      w->unsetCursor();
  };
  apply(this);
  for (const char* name : {"Spin1", "Spin3", "Spin4", "Spin5", "btnSET", "Xangle", "Yangle",
                           "btnISO", "btnXY", "btnZX", "DrawWindow"})
    if (auto* w = findChild<QWidget*>(name)) apply(w);
}

}  // namespace plenmar
