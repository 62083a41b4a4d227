// frmMain: menus, button bar, status line, layout and the commands they reach.
#include "main_window.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QColorDialog>
#include <QFontMetrics>
#include <QFrame>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QToolButton>

#include "analyse_window.h"
#include "app/about_text.h"
#include "app/file_commands.h"
#include "app/layer_dialog.h"
#include "app/main_layout.h"
#include "app/options_dialog.h"
#include "app/recent_commands.h"
#include "app/startup.h"
#include "app/viewer.h"
#include "app/window_checks.h"
#include "drawing_widget.h"
#include "export_command.h"
#include "fonts_dialog.h"
#include "interact/cancel_command.h"
#include "interact/centre_tool.h"
#include "interact/pick_commands.h"
#include "interact/zoom_window_tool.h"
#include "layers_dialog.h"
#include "platform/helper_maths.h"
#include "print/print_menu.h"
#include "reload_command.h"
#include "save_view_command.h"
#include "settings_dialog.h"
#include "spin_dialog.h"
#include "text/message_text.h"
#include "twips.h"
#include "view/redraw.h"
#include "view/screen_commands.h"
#include "view/screen_rotation.h"
#include "view/view_mapping.h"
#include "view/zoom.h"

namespace plenmar {

namespace {

// Design sizes of the parts, in twips.
constexpr int kMessageHeight = 315;
// The button bar's width when the mouse readout fits the design. BuildButtonBar widens barWidth_
// beyond it when the font needs more.
constexpr int kDesignBarWidth = 1020;
// The top edges, in twips, of the Win, Last, Fit and Half buttons. The first two share one row and
// the last two the next; i % 2 picks the column.
constexpr int kZoomButtonTops[4] = {1605, 1605, 2115, 2115};

}  // namespace

// The order matters. The widgets come first, then ui_ gets them, then the commands, and BuildMenus
// runs before ShowKeyTexts, UpdateOptionItems and UpdateCommandAvailability, because those look up
// actions by name and dereference them.
MainWindow::MainWindow(Viewer& viewer, QtUi& ui) : v_(viewer), texts_(v_.Messages), ui_(ui) {
  setWindowTitle("Plenmar");
  body_ = new QFrame(this);
  setCentralWidget(body_);
  drawing_ = new DrawingWidget(body_);
  buttonBar_ = new QFrame(body_);
  buttonBar_->setFrameShape(QFrame::Panel);
  buttonBar_->setFrameShadow(QFrame::Raised);
  buttonBar_->installEventFilter(this);
  statusFrame_ = new QFrame(body_);
  statusFrame_->setFrameShape(QFrame::Panel);
  statusFrame_->setFrameShadow(QFrame::Sunken);
  status_ = new QLabel(statusFrame_);
  status_->setToolTip("Message Box");
  progress_ = new QProgressBar(statusFrame_);
  progress_->setTextVisible(false);
  progress_->hide();
  // Each resize of the body re-lays out the parts through eventFilter.
  body_->installEventFilter(this);

  ui_.setStatusPanel(status_);
  ui_.setProgressBar(progress_);
  ui_.setDrawWindow(drawing_);
  ui_.setDrawSurface(&drawing_->surface());
  drawing_->setViewer(&v_);

  saveView_ = new SaveViewCommand(*this, v_, texts_, ui_);
  export_ = new ExportCommand(*this, v_, texts_);
  reload_ = new ReloadCommand(*this, v_);
  BuildMenus();
  ShowKeyTexts();
  // The surface's smoothing is set from the stored option before the first drawing.
  drawing_->surface().setSmooth(optionChecks(v_).smoothLines);
  UpdateOptionItems();
  BuildButtonBar();
  ui_.setMouseBox(mouseBox_);
  // AnalyseWindow needs the drawing widget and is created only after the button bar.
  analyse_ = new AnalyseWindow(v_.pickContext(), v_.user, reportWindowLook(v_), drawing_, this);
  ui_.setReportWindow(analyse_);
  ui_.onPopup = [this](int x, int y) { popup_->popup(drawing_->mapToGlobal(QPoint(x, y))); };
  v_.hooks.showRotation = [this] { ShowRotation(); };
  // The Rotate item's visibility also reflects HideEmptyMenus, so a language that hides it also
  // makes rotation unavailable here.
  v_.hooks.rotationAvailable = [this] { return action("mnuWRotate")->isVisible(); };
  // This runs after showRotation was assigned just above, so the Rotate items start enabled.
  UpdateCommandAvailability();
  setMinimumSize(ToPixels(kMinWindowWidth), ToPixels(kMinWindowHeight));
  setAcceptDrops(false);

  // Each resize restarts the single-shot timer. During a drag the redraw therefore happens once,
  // 50 ms after the last size change.
  redrawTimer_.setSingleShot(true);
  redrawTimer_.setInterval(50);
  connect(&redrawTimer_, &QTimer::timeout, this, [this] {
    // Work under way would refuse it: the new size is drawn once, when the work has ended.
    if (resizeHeld_) return;
    resizeHeld_ = true;
    // resizeHeld_ keeps more than one redraw from queueing with the gate. A timeout that arrives
    // while one is waiting is dropped, and the waiting one draws the size as it is when it runs.
    v_.gate.RunWhenIdle([this] {
      resizeHeld_ = false;
      resizeRedraw(v_, drawing_->surface());
      drawing_->update();
    });
  });
  // The window owns the filter. Its callback cancels the current command on the drawing.
  gate_ = new GateFilter(
      v_.gate, [this] { cancelCommand(v_, drawing_->surface()); }, this);

  drawing_->onDrop = [this](const std::vector<std::string>& files) {
    // Drops made while the gate is busy are dropped without a message.
    if (v_.gate.Busy()) return;
    dropFiles(v_, drawing_->surface(), files);
  };
  v_.news.listen(this);
}

// This undoes the hooks the constructor gave to news and ui_, so that nothing calls into a
// destroyed window or surface.
MainWindow::~MainWindow() {
  v_.news.listen(nullptr);
  ui_.onPopup = nullptr;
  ui_.setDrawSurface(nullptr);
}

// Each action is findable by name through action(). Only design actions also join designOrder_,
// whose positions HideEmptyMenus relies on.
void MainWindow::Register(const std::string& name, QAction* a, bool design) {
  a->setObjectName(QString::fromStdString(name));
  actions_[name] = a;
  if (design) designOrder_.emplace_back(name, a);
}

// Returns null for an unknown name. Callers that dereference the result need a name that
// BuildMenus registered.
QAction* MainWindow::action(const std::string& name) const {
  auto it = actions_.find(name);
  return it == actions_.end() ? nullptr : it->second;
}

QMenu* MainWindow::menu(const std::string& name) const {
  auto it = menus_.find(name);
  return it == menus_.end() ? nullptr : it->second;
}

void MainWindow::BuildButtonBar() {
  // Design coordinates are in twips and converted to pixels here, so the bar scales with the
  // screen.
  auto place = [](QWidget* w, int left, int top, int width, int height) {
    w->setGeometry(ToPixels(left), ToPixels(top), ToPixels(width), ToPixels(height));
  };
  mouseBox_ = new QLabel(buttonBar_);
  mouseBox_->setFrameShape(QFrame::Panel);
  mouseBox_->setFrameShadow(QFrame::Sunken);
  mouseBox_->setObjectName("MouseBox");
  // The readout's widest texts (a sign and eight characters, or nine integer digits) show
  // uncut: the box, and the bar with it, grow past their design width when the font needs it.
  const QFontMetrics fm(mouseBox_->font());
  const int text = std::max(fm.horizontalAdvance(QStringLiteral("X-8888.888")),
                            fm.horizontalAdvance(QStringLiteral("X888888888")));
  // For example, text 140 px wide with a 2 px frame needs 140 + 4 + 4 pixels. The box never gets
  // narrower than 990 twips, and the bar keeps a 15-twip margin on each side of it.
  const int boxWidth = std::max(990, ToTwips(text + 2 * mouseBox_->frameWidth() + 4));
  barWidth_ = std::max(kDesignBarWidth, boxWidth + 30);
  place(mouseBox_, 15, 30, boxWidth, 450);

  optXY_ = new QToolButton(buttonBar_);
  optXY_->setObjectName("optXY");
  optXY_->setText("XY");
  optXY_->setToolTip("View XY");
  optXY_->setCheckable(true);
  optXY_->setAutoExclusive(true);
  optXY_->setChecked(true);
  optISO_ = new QToolButton(buttonBar_);
  optISO_->setObjectName("optISO");
  optISO_->setText("ISO");
  optISO_->setToolTip("View ISO");
  optISO_->setCheckable(true);
  optISO_->setAutoExclusive(true);
  connect(optXY_, &QToolButton::clicked, this, [this] { SetNamedView(kViewXY); });
  connect(optISO_, &QToolButton::clicked, this, [this] { SetNamedView(kViewISO); });

  layerBox_ = new QPushButton(buttonBar_);
  layerBox_->setObjectName("LayerBox");
  layerBox_->setText("Geometry");
  layerBox_->setToolTip("Layer");
  connect(layerBox_, &QPushButton::clicked, this, [this] { ShowLayers(); });
  place(layerBox_, 15, 780, 990, 840);

  const char* tips[4] = {"Zoom Window", "Zoom Last", "Zoom Fit", "Zoom Half"};
  const char* texts[4] = {"Win", "Last", "Fit", "Half"};
  const int* tops = kZoomButtonTops;
  for (int i = 0; i < 4; ++i) {
    auto* b = new QToolButton(buttonBar_);
    b->setObjectName(QString("barSelect_%1").arg(tips[i]));
    b->setText(texts[i]);
    b->setToolTip(tips[i]);
    // Column 0 starts at 15 twips and column 1 at 510, each 495 wide, so the two buttons of a row
    // meet edge to edge.
    place(b, 15 + (i % 2) * 495, tops[i], 495, 540);
    zoomButtons_[static_cast<size_t>(i)] = b;
  }
  connect(zoomButtons_[0], &QToolButton::clicked, this, [this] {
    // The Win button only arms the window tool. Focus moves to the drawing, where the drag is
    // made.
    zoomWindowArm(v_, drawing_->surface());
    drawing_->setFocus();
    drawing_->update();
  });
  connect(zoomButtons_[1], &QToolButton::clicked, this,
          [this] { zoomLast(v_, drawing_->surface()); });
  connect(zoomButtons_[2], &QToolButton::clicked, this,
          [this] { zoomFit(v_, drawing_->surface()); });
  connect(zoomButtons_[3], &QToolButton::clicked, this,
          [this] { zoomHalf(v_, drawing_->surface()); });
}

void MainWindow::UpdateCommandAvailability() {
  const bool rotation = static_cast<bool>(v_.hooks.showRotation);
  action("mnuWRotate")->setEnabled(rotation);
  action("mnuPopUpRotate")->setEnabled(rotation);
}

// Used by the buttons and the pop-up items alike. UpdateChecks then brings the buttons and the
// items into line with the new view.
void MainWindow::SetNamedView(NamedView n) {
  viewButtonCommand(v_, drawing_->surface(), n);
  UpdateChecks();
  drawing_->update();
}

void MainWindow::ShowRotation() {
  if (v_.gate.Busy()) return;
  // The dialog is created on first use and reused afterwards, so it keeps its state between
  // openings.
  if (spin_ == nullptr) {
    spin_ = new SpinDialog(v_, texts_, v_.user, *drawing_, this);
    spin_->onViewChanged = [this] {
      UpdateChecks();
      drawing_->update();
    };
  }
  spin_->Run();
  drawing_->setFocus();
}

void MainWindow::ShowFonts() {
  if (v_.gate.Busy()) return;
  if (fonts_ == nullptr) fonts_ = new FontsDialog(v_, texts_, v_.user, *drawing_, this);
  fonts_->Run();
  drawing_->setFocus();
}

void MainWindow::LayoutMainWindow() {
  // Layout is worked out in twips from the body's size, then converted back. Drawing sizes are
  // held to at least one pixel.
  const int W = ToTwips(body_->width()), H = ToTwips(body_->height());
  const MainLayout l =
      plenmar::LayoutMainWindow(W, H, barWidth_, kMessageHeight, windowLook(v_).barLeft);
  const TwipRect& d = l.drawWindow;
  drawing_->setGeometry(ToPixels(d.left), ToPixels(d.top), std::max(1, ToPixels(d.width)),
                        std::max(1, ToPixels(d.height)));
  // On the left the bar starts at x 0. On the right its left edge is the body's width minus the
  // bar's width, so the bar sits flush with the edge.
  const int barX = l.barOnLeft ? 0 : body_->width() - ToPixels(barWidth_);
  buttonBar_->setGeometry(barX, 0, ToPixels(barWidth_), body_->height() - ToPixels(kMessageHeight));
  // A bar widened for the readout grows towards the drawing: on the right, its buttons keep
  // their distance from the window's edge.
  const int inner = l.barOnLeft ? 0 : barWidth_ - kDesignBarWidth;
  // For example, with a bar of 1100 twips on the right, inner is 80, so every control moves 80
  // twips towards the window's edge.
  optXY_->setGeometry(ToPixels(l.optXYLeft + inner), ToPixels(480), ToPixels(495), ToPixels(315));
  optISO_->setGeometry(ToPixels(l.optISOLeft + inner), ToPixels(480), ToPixels(495), ToPixels(315));
  layerBox_->move(ToPixels(l.layerBoxLeft + inner), ToPixels(780));
  for (int i = 0; i < 4; ++i)
    zoomButtons_[static_cast<size_t>(i)]->move(ToPixels(15 + (i % 2) * 495 + inner),
                                               ToPixels(kZoomButtonTops[i]));
  // The status frame runs along the bottom, below the button bar, whose height already leaves
  // kMessageHeight for it.
  statusFrame_->setGeometry(0, body_->height() - ToPixels(kMessageHeight),
                            ToPixels(l.messageBoxWidth), ToPixels(kMessageHeight));
  status_->setGeometry(ToPixels(60), 0, ToPixels(l.messageBoxWidth) - ToPixels(120),
                       ToPixels(kMessageHeight));
  progress_->setGeometry(ToPixels(60), ToPixels(60), std::max(1, ToPixels(l.progressWidth)),
                         ToPixels(195));
}

void MainWindow::Recaption() {
  const MessageTable& m = texts_;
  optISO_->setToolTip(FromCodePage(m[MessageId::ViewISO]));
  optXY_->setToolTip(FromCodePage(m[MessageId::ViewXY]));
  layerBox_->setToolTip(FromCodePage(m[MessageId::Layer]));
  layerBox_->setText(FromCodePage(m[MessageId::Geometry]));
  RecaptionMenus();
  status_->setToolTip("Message Box");
}

void MainWindow::HideEmptyMenus() {
  std::vector<std::string> captions;
  for (auto& [name, a] : designOrder_)
    captions.push_back(a->isSeparator() ? "-" : ToCodePage(a->text().section('\t', 0, 0)));
  const std::vector<bool> hidden = HiddenMenuItems(captions);
  for (size_t i = 0; i < hidden.size(); ++i)
    if (hidden[i]) designOrder_[i].second->setVisible(false);
}

void MainWindow::LoadRecentFiles() {
  loadRecentFiles(v_, recent_);
  // The separator and each slot follow the flags that loadRecentFiles filled, so empty slots stay
  // hidden.
  action("mnuFRecentSep1")->setVisible(recent_.separatorVisible);
  for (int i = 0; i < 4; ++i) {
    QAction* a = action("mnuFRecentFile" + std::to_string(i));
    a->setText(FromCodePage(recent_.caption[static_cast<size_t>(i)]));
    a->setVisible(recent_.visible[static_cast<size_t>(i)]);
  }
}

void MainWindow::UpdateLayerBox() {
  layerBox_->setText(FromCodePage(activeLayerName(v_)));
}

void MainWindow::UpdateChecks() {
  const ViewChecks checks = viewChecks(v_);
  action("mnuWAxis")->setChecked(checks.axes);
  action("mnuWEndpoints")->setChecked(checks.endpoints);
  // Neither button is on for a view that is no preset.
  const ViewButtons b = checks.buttons;
  // Auto-exclusive buttons cannot be unchecked by code. Turning exclusivity off for a moment lets
  // both buttons be unchecked for a view that is no preset.
  optXY_->setAutoExclusive(false);
  optISO_->setAutoExclusive(false);
  optXY_->setChecked(b == ViewButtons::XY);
  optISO_->setChecked(b == ViewButtons::ISO);
  optXY_->setAutoExclusive(true);
  optISO_->setAutoExclusive(true);
  action("mnuPopupXY")->setChecked(b == ViewButtons::XY);
  action("mnuPopupISO")->setChecked(b == ViewButtons::ISO);
  // The option items are refreshed with the view checks, since both follow from v_.
  UpdateOptionItems();
}

void MainWindow::SetBackColour(bool white) {
  QPalette own = body_->palette();
  own.setColor(QPalette::Window, white ? Qt::white : Qt::black);
  body_->setPalette(own);
  body_->setAutoFillBackground(true);
  // The bar and the status line keep the desktop's colours.
  QPalette desktop = QApplication::palette();
  // Set in every group, so that nothing is inherited and disabled controls still look it.
  for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
    for (QPalette::ColorRole role :
         {QPalette::Window, QPalette::WindowText, QPalette::Button, QPalette::ButtonText})
      desktop.setColor(group, role, desktop.color(group, role));
  for (QWidget* w : {static_cast<QWidget*>(buttonBar_), static_cast<QWidget*>(statusFrame_)}) {
    w->setPalette(desktop);
    w->setAutoFillBackground(true);
  }
}

void MainWindow::SetButtonBarPointer(int pointer) {
  QWidget* widgets[] = {optXY_,          optISO_,        buttonBar_,      layerBox_,
                        mouseBox_,       status_,        zoomButtons_[0], zoomButtons_[1],
                        zoomButtons_[2], zoomButtons_[3]};
  for (QWidget* w : widgets) {
    // The value 99 sets the pointing hand on all ten bar widgets. Any other value puts back each
    // widget's own cursor.
    if (pointer == 99) {
      w->setCursor(Qt::PointingHandCursor);
    } else {
      w->unsetCursor();
    }
  }
}

void MainWindow::MoveBar() {
  // The bar's side changes in v_ first, then the layout follows it, and the drawing is redrawn for
  // its new place.
  MoveButtonBar(v_);
  LayoutMainWindow();
  Redraw();
}

void MainWindow::viewChanged() {
  UpdateChecks();
}

void MainWindow::drawingChanged() {
  UpdateLayerBox();
  UpdateChecks();
  // The reload command learns of every drawing read, so it can watch the new file.
  reload_->DrawingRead();
  drawing_->update();
}

void MainWindow::switchChanged() {
  UpdateOptionItems();
}

void MainWindow::recentFileRead(const std::string& path) {
  rememberRecentFile(v_, recent_, path);
  LoadRecentFiles();
  drawing_->setFocus();
}

void MainWindow::New() {
  fileNew(v_, drawing_->surface());
}

void MainWindow::Open() {
  fileOpen(v_, drawing_->surface());
}

void MainWindow::OpenAtStart(const std::string& path) {
  bool pictureIsRedraw = false;
  fileOpenPath(v_, drawing_->surface(), path, pictureIsRedraw);
  // Unless fileOpenPath reports that its picture already counts as the redraw, the whole drawing
  // is redrawn here.
  if (!pictureIsRedraw) redrawAll(v_, drawing_->surface());
}

void MainWindow::OpenDropped(const std::string& path) {
  if (v_.gate.Busy()) return;
  dropFiles(v_, drawing_->surface(), {path});
}

void MainWindow::OpenPath(const std::string& path) {
  fileOpenPath(v_, drawing_->surface(), path);
}

void MainWindow::OpenRecent(int index) {
  const RecentChoice choice = chooseRecentFile(v_, recent_, index);
  // A removed entry reloads the list and its visibility, then falls back to the Open dialog. An
  // empty path with no removal does nothing.
  if (choice.removed) {
    LoadRecentFiles();
    for (int i = 0; i < 4; ++i)
      action("mnuFRecentFile" + std::to_string(i))
          ->setVisible(recent_.visible[static_cast<size_t>(i)]);
    action("mnuFRecentSep1")->setVisible(recent_.separatorVisible);
    Open();
  } else if (!choice.path.empty()) {
    OpenPath(choice.path);
  }
  drawing_->setFocus();
}

void MainWindow::Redraw() {
  redrawCommand(v_, drawing_->surface());
  drawing_->update();
}

PrintCommands& MainWindow::printCommands() {
  // The print commands are created on the first print, preview or setup and then reused.
  if (printing_ == nullptr) printing_ = new PrintCommands(v_, *drawing_, this);
  return *printing_;
}

LayersDialog& MainWindow::layersDialog() {
  // The dialog is built once from the records of that moment and reused by every later ShowLayers.
  if (layers_ == nullptr) layers_ = new LayersDialog(layerRecords(v_), texts_, this);
  return *layers_;
}

void MainWindow::ShowLayers() {
  if (v_.gate.Busy()) return;
  // The drawing is redrawn only when OK changed the visibility. The layer box is refreshed either
  // way, since the active layer may have changed.
  if (layersDialog().Run()) Redraw();
  UpdateLayerBox();
  drawing_->setFocus();
}

void MainWindow::ShowSettings() {
  SettingsDialog dialog(v_, this);
  if (dialog.exec() == QDialog::Accepted) {
    SetButtonBarPointer(windowLook(v_).pointerFinger ? 99 : 0);
    // The layout and redraw happen only when the dialog reports the bar moved. Only the pointer is
    // applied on every accept.
    if (dialog.barMoved()) {
      LayoutMainWindow();
      Redraw();
    }
  }
}

void MainWindow::ShowAboutBox() {
  SystemInfo info = ReadSystemInfo();
  if (const QScreen* s = QGuiApplication::primaryScreen()) {
    info.screenWidth = s->size().width();
    info.screenHeight = s->size().height();
  }
  ShowAbout(v_, info);
}

void MainWindow::HelpWeb() {
  if (!ui_.OpenUrl(kMakerWebAddress)) {
    ui_.ShowMessage(texts_[MessageId::NoWebBrowser] + kMakerWebAddress, "Plenmar",
                    MessageIcon::Critical, MessageButtons::Ok);
  }
  // The gate lets events in again after the browser or the error message, whichever happened.
  v_.gate.LetEventsIn();
}

void MainWindow::ChooseBackground() {
  const QString title = FromCodePage(TitleOfCaption(texts_[MessageId::MenuBackground]));
  const QColor chosen =
      QColorDialog::getColor(QColor(ToQRgb(windowLook(v_).background)), this, title);
  // A cancelled colour dialog returns an invalid colour, and nothing changes.
  if (!chosen.isValid()) return;
  const QPalette pal = QApplication::palette();
  backgroundCommand(
      v_, drawing_->surface(), FromQRgb(chosen.rgb()),
      {FromQRgb(pal.color(QPalette::Base).rgb()), FromQRgb(pal.color(QPalette::Button).rgb())});
  SetBackColour(windowLook(v_).backWhite);
  drawing_->update();
}

void MainWindow::resizeEvent(QResizeEvent* event) {
  QMainWindow::resizeEvent(event);
  // ResizeSuspended also stops the body's relayout in eventFilter. A minimised window is never
  // laid out.
  if (ResizeSuspended || isMinimized()) return;
  // Without a window manager the minimum size is only a hint: hold it here.
  int w = ToTwips(width()), h = ToTwips(height());
  SnapWindowSize(w, h);
  if (ToPixels(w) > width() || ToPixels(h) > height()) {
    // Growing the window raises a new resize event, which does the layout. This call returns
    // without one.
    resize(std::max(width(), ToPixels(w)), std::max(height(), ToPixels(h)));
    return;
  }
  // The first resize after a restore from minimised only takes back the focus. It lays out nothing
  // and redraws nothing.
  if (wasMinimised_) {
    wasMinimised_ = false;
    drawing_->setFocus();
    return;
  }
  LayoutMainWindow();
  redrawTimer_.start();
}

void MainWindow::changeEvent(QEvent* event) {
  QMainWindow::changeEvent(event);
  if (event->type() == QEvent::WindowStateChange && isMinimized()) wasMinimised_ = true;
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
  if (watched == body_ && event->type() == QEvent::Resize && !ResizeSuspended) {
    LayoutMainWindow();
    return false;
  }
  if (watched == buttonBar_) {
    if (event->type() == QEvent::MouseButtonPress) {
      const auto* e = static_cast<QMouseEvent*>(event);
      // The codes are 1 for the left button, 2 for the right and 4 for the middle. Any other
      // button counts as left.
      lastBarButton_ =
          e->button() == Qt::RightButton ? 2 : (e->button() == Qt::MiddleButton ? 4 : 1);
    } else if (event->type() == QEvent::MouseButtonDblClick) {
      const auto* e = static_cast<QMouseEvent*>(event);
      lastBarButton_ =
          e->button() == Qt::RightButton ? 2 : (e->button() == Qt::MiddleButton ? 4 : 1);
      // A right double-click moves the bar to the other side. Every double-click on the bar is
      // consumed.
      if (lastBarButton_ == 2) MoveBar();
      return true;
    }
  }
  return QMainWindow::eventFilter(watched, event);
}

void MainWindow::closeEvent(QCloseEvent* event) {
  // onCloseRequest runs only for the first close. closing_ stops later close events from calling
  // it again.
  if (!closing_ && onCloseRequest) onCloseRequest();
  closing_ = true;
  event->accept();
}

}  // namespace plenmar
