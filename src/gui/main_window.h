// frmMain: the drawing window, the button bar, the status line with its progress bar, and the
// menus; each command is a call into the core.
#pragma once

#include <QMainWindow>
#include <QTimer>
#include <functional>
#include <map>
#include <string>

#include "gate_filter.h"
#include "model/viewer_events.h"
#include "qt_ui.h"
#include "settings/recent_files.h"
#include "view/view_state.h"

class QAction;
class QFrame;
class QLabel;
class QMenu;
class QProgressBar;
class QPushButton;
class QToolButton;

namespace plenmar {

class AnalyseWindow;
class DrawingWidget;
class FontsDialog;
class SpinDialog;
class LayersDialog;
class ExportCommand;
class ReloadCommand;
class SaveViewCommand;
class PrintCommands;
class MessageTable;
struct Viewer;
struct DrawContext;
class Surface;

class MainWindow : public QMainWindow, public ViewerEvents {
  Q_OBJECT

 public:
  MainWindow(Viewer& viewer, QtUi& ui);
  ~MainWindow() override;

  DrawingWidget& drawing() { return *drawing_; }
  QFrame& buttonBar() { return *buttonBar_; }
  QLabel& statusPanel() { return *status_; }
  QPushButton& layerBox() { return *layerBox_; }
  QAction* action(const std::string& name) const;
  QMenu* menu(const std::string& name) const;
  LayersDialog& layersDialog();
  // File, Print and File, Printer Setup, made on first use.
  PrintCommands& printCommands();
  const RecentFiles& recentFiles() const { return recent_; }

  // Arranges the parts by the layout rule.
  void LayoutMainWindow();
  // Re-captions menus and controls from the message table (an override file was loaded).
  void Recaption();
  // Hides menu items with empty captions, and separators directly below hidden items.
  void HideEmptyMenus();
  void LoadRecentFiles();
  void UpdateLayerBox();
  void UpdateChecks();
  // The option items' check marks, and the watch that follows the drawing's file.
  void UpdateOptionItems();
  // The window's own back colour, seen round the drawing: white or black.
  void SetBackColour(bool white);
  // Sets the pointer of the button-bar controls: 99 their own picture, 0 the default.
  void SetButtonBarPointer(int pointer);
  // The left/right side of the button bar changes, is stored, and the window redrawn.
  void MoveBar();

  // Commands.
  void New();
  void Open();
  void OpenPath(const std::string& path);
  // Start-up's Open of the command line's file, then the redraw of the drawing and its axes,
  // which is left out when the read already drew that picture.
  void OpenAtStart(const std::string& path);
  // A drawing another start of the program handed over: opened as a dropped file.
  void OpenDropped(const std::string& path);
  void OpenRecent(int index);
  void Redraw();
  void ShowLayers();
  void ShowSettings();
  void ShowAboutBox();
  void HelpWeb();
  void ChooseBackground();
  // The view buttons and the pop-up's View XY and View ISO: the named view, fitted.
  void SetNamedView(NamedView view);
  // "Ro&tate" and the V key: the rotation window; "&Select Font...": the font dialog.
  void ShowRotation();
  void ShowFonts();
  SpinDialog* spinDialog() { return spin_; }
  FontsDialog* fontsDialog() { return fonts_; }
  // Greys out the commands whose steps are not plugged in.
  void UpdateCommandAvailability();
  QMenu& popupMenu() { return *popup_; }
  AnalyseWindow& analyseWindow() { return *analyse_; }
  SaveViewCommand& saveViewCommand() { return *saveView_; }
  ExportCommand& exportCommand() { return *export_; }
  ReloadCommand& reloadCommand() { return *reload_; }

  // Set when the close request has run; the application then ends.
  bool closing() const { return closing_; }
  // The close request's work (saving the place, removing temporary files).
  std::function<void()> onCloseRequest;

 protected:
  void resizeEvent(QResizeEvent* event) override;
  void changeEvent(QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void BuildMenus();
  void BuildButtonBar();
  void RecaptionMenus();
  // The keys shown beside the menu table's items; again after every re-captioning.
  void ShowKeyTexts();

 public:
  // The items of the menu table (main_menus.cpp, option_items.cpp) that are more than one call.
  void PrintItem();
  void PrinterSetupItem();
  void ExitItem();
  void AnalyseItem();
  void DistanceItem();
  void RotateItem();
  void ZoomFitItem();
  void ZoomHalfItem();
  void ZoomDoubleItem();
  void ZoomLastItem();
  void ZoomWindowItem();
  void ZoomSizeItem();
  void ScreenCentreItem();
  void AxisItem();
  void EndpointsItem();
  void CancelItem();
  void ViewXYItem();
  void ViewISOItem();
  void PrintPreviewItem();
  void SaveViewAsItem();
  void ExportDxfItem();
  void ExportSvgItem();
  void CopyPictureItem();
  void CapturesFolderItem();
  void ReloadItem();
  void ReloadWhenChangedItem();
  void AnalyseLogItem();
  void LivePanItem();
  void SmoothLinesItem();
  void ManualItem();

 private:
  void ZoomItem(void (*command)(DrawContext&, Surface&));
  // Names `a` and keeps it; `design`: in the design order too.
  void Register(const std::string& name, QAction* a, bool design);
  // What the viewer tells the window.
  void viewChanged() override;
  void drawingChanged() override;
  void switchChanged() override;
  void recentFileRead(const std::string& path) override;

  Viewer& v_;
  const MessageTable& texts_;  // every caption and message the window and its parts show
  QtUi& ui_;
  DrawingWidget* drawing_ = nullptr;
  QFrame* body_ = nullptr;
  QFrame* buttonBar_ = nullptr;
  QFrame* statusFrame_ = nullptr;
  QLabel* status_ = nullptr;
  QProgressBar* progress_ = nullptr;
  QLabel* mouseBox_ = nullptr;
  QToolButton* optXY_ = nullptr;
  QToolButton* optISO_ = nullptr;
  QPushButton* layerBox_ = nullptr;
  std::array<QToolButton*, 4> zoomButtons_{};
  LayersDialog* layers_ = nullptr;
  PrintCommands* printing_ = nullptr;
  QMenu* popup_ = nullptr;
  AnalyseWindow* analyse_ = nullptr;
  SpinDialog* spin_ = nullptr;
  FontsDialog* fonts_ = nullptr;
  SaveViewCommand* saveView_ = nullptr;
  ExportCommand* export_ = nullptr;
  ReloadCommand* reload_ = nullptr;
  QTimer redrawTimer_;
  bool resizeHeld_ = false;  // a new size waits for the work under way to end
  GateFilter* gate_ = nullptr;
  std::map<std::string, QAction*> actions_;
  std::map<std::string, QMenu*> menus_;
  std::vector<std::pair<std::string, QAction*>> designOrder_;  // every item, separators too
  RecentFiles recent_;
  int lastBarButton_ = 0;
  int barWidth_ = 1020;  // twips: the design's, or wider for the readout's widest text
  bool wasMinimised_ = false;
  bool closing_ = false;

 public:
  bool ResizeSuspended = false;
};

}  // namespace plenmar
