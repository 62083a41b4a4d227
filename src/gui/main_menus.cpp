// The menus of the main window and the drawing's pop-up menu, built from one table that also
// re-captions them when a language file is read, and the key each command answers to.
#include <QAction>
#include <QMenu>
#include <QMenuBar>

#include "app/viewer.h"
#include "drawing_widget.h"
#include "export_command.h"
#include "interact/cancel_command.h"
#include "interact/centre_tool.h"
#include "interact/key_commands.h"
#include "interact/pick_commands.h"
#include "interact/zoom_window_tool.h"
#include "main_window.h"
#include "manual_window.h"
#include "output/screen_capture.h"
#include "picture_items.h"
#include "print/print_menu.h"
#include "qt_ui.h"
#include "reload_command.h"
#include "save_view_command.h"
#include "text/message_ids.h"
#include "view/screen_commands.h"
#include "view/view_mapping.h"
#include "view/zoom.h"

namespace plenmar {

namespace {

// BuildMenus reads the rows strictly in table order, so a row's position decides which menu it
// joins. A Submenu or Item needs an earlier Menu or Popup row.
enum class Entry {
  Menu,         // a menu of the menu bar; the items after it are its own
  Submenu,      // a menu inside the last menu; the items after it are its own
  EndSubmenu,   // back to the last menu of the menu bar
  Item,         // an item; checkable when `checkable`
  Separator,    // a line
  RecentFiles,  // the four recent-file items, empty until the list is read
  Popup,        // the drawing's pop-up menu; the items after it are its own
};

// Where a menu-bar row stands beside the design's items.
enum class Place {
  Design,  // in the design order, which decides the items a language file hides
  Added,   // added since: outside the design order, its key working anywhere in the window
};

// The rows use aggregate initialisation, so rows that stop after checkable get no shortcut, no
// shown key and Place::Design.
struct MenuRow {
  Entry entry;
  const char* name;   // the object name
  MessageId caption;  // the table entry that captions it; kNoMessage for a fixed caption
  const char* fixed;  // the caption when there is no table entry
  void (MainWindow::*handler)();  // none: choosing it only closes the menu
  bool checkable;
  // Bound through setShortcut. Use shownKey instead when the drawing handles the key itself, so
  // that the key is not taken twice.
  const char* shortcut = nullptr;  // the key bound to it
  const char* shownKey = nullptr;  // a key shown beside the caption that the drawing answers
  Place place = Place::Design;
};

// Shorthand that keeps the long rows of the table short.
constexpr Place kAdded = Place::Added;

// This sentinel tells CaptionOf and RecaptionMenus to use fixed, or to leave the caption alone.
// Separators and EndSubmenu rows use it too.
constexpr MessageId kNoMessage = MessageId{-1};

// In the order of the menus; the design order of menu-bar items (separators too) decides which
// items a language file hides.
const MenuRow kMenuTable[] = {
    {Entry::Menu, "mnuFile", MessageId::MenuFile, nullptr, nullptr, false},
    {Entry::Item, "mnuFNew", MessageId::MenuNew, nullptr, &MainWindow::New, false, "Ctrl+N"},
    {Entry::Item, "mnuFOpen", MessageId::MenuOpen, nullptr, &MainWindow::Open, false},
    {Entry::Separator, "mnuFSep1", kNoMessage, nullptr, nullptr, false},
    {Entry::Item, "mnuFPrint", MessageId::MenuPrint, nullptr, &MainWindow::PrintItem, false,
     "Ctrl+P"},
    {Entry::Item, "mnuFPrinters", MessageId::MenuPrinters, nullptr, &MainWindow::PrinterSetupItem,
     false},
    {Entry::Item, "mnuFPrintPreview", MessageId::MenuPrintPreview, nullptr,
     &MainWindow::PrintPreviewItem, false, nullptr, nullptr, kAdded},
    {Entry::Separator, "mnuFSepView", kNoMessage, nullptr, nullptr, false, nullptr, nullptr,
     kAdded},
    {Entry::Item, "mnuFSaveViewAs", MessageId::MenuSaveViewAs, nullptr, &MainWindow::SaveViewAsItem,
     false, nullptr, nullptr, kAdded},
    {Entry::Submenu, "mnuFExport", MessageId::MenuExport, nullptr, nullptr, false, nullptr, nullptr,
     kAdded},
    // The formats' names are not translated.
    {Entry::Item, "mnuFExportDxf", kNoMessage, "&DXF...", &MainWindow::ExportDxfItem, false,
     nullptr, nullptr, kAdded},
    {Entry::Item, "mnuFExportSvg", kNoMessage, "&SVG...", &MainWindow::ExportSvgItem, false,
     nullptr, nullptr, kAdded},
    {Entry::EndSubmenu, nullptr, kNoMessage, nullptr, nullptr, false},
    {Entry::Item, "mnuFCopyPicture", MessageId::MenuCopyPicture, nullptr,
     &MainWindow::CopyPictureItem, false, "Ctrl+C", nullptr, kAdded},
    {Entry::Item, "mnuFCaptures", MessageId::MenuCapturesFolder, nullptr,
     &MainWindow::CapturesFolderItem, false, nullptr, nullptr, kAdded},
    {Entry::Separator, "mnuFSepReload", kNoMessage, nullptr, nullptr, false, nullptr, nullptr,
     kAdded},
    {Entry::Item, "mnuFReload", MessageId::MenuReload, nullptr, &MainWindow::ReloadItem, false,
     "F5", nullptr, kAdded},
    {Entry::Item, "mnuFReloadWhenChanged", MessageId::MenuReloadWhenChanged, nullptr,
     &MainWindow::ReloadWhenChangedItem, true, nullptr, nullptr, kAdded},
    {Entry::RecentFiles, "mnuFRecentSep1", kNoMessage, nullptr, nullptr, false},
    {Entry::Separator, "mnuFSep5", kNoMessage, nullptr, nullptr, false},
    {Entry::Item, "mnuFExit", MessageId::MenuExit, nullptr, &MainWindow::ExitItem, false, "Ctrl+Q"},

    {Entry::Menu, "mnuDimension", MessageId::MenuDimension, nullptr, nullptr, false},
    {Entry::Item, "mnuDAnalyse", MessageId::MenuAnalyse, nullptr, &MainWindow::AnalyseItem, false},
    // Ctrl+O goes through the drawing's keys, so it is shown, not bound.
    {Entry::Item, "mnuDAnalyseLog", MessageId::MenuAnalyseLog, nullptr, &MainWindow::AnalyseLogItem,
     true, nullptr, "Ctrl+O", kAdded},
    {Entry::Separator, "mnuSepDimDistance", kNoMessage, nullptr, nullptr, false},
    {Entry::Item, "mnuDDistance", MessageId::MenuDistance, nullptr, &MainWindow::DistanceItem,
     false},
    {Entry::Separator, "mnuSepDimFont", kNoMessage, nullptr, nullptr, false},
    {Entry::Item, "mnuDimSelectFont", kNoMessage, "&Select Font...", &MainWindow::ShowFonts, false},

    {Entry::Menu, "mnuWindow", MessageId::MenuScreen, nullptr, nullptr, false},
    {Entry::Item, "mnuWRedraw", MessageId::MenuRedraw, nullptr, &MainWindow::Redraw, false},
    {Entry::Separator, "mnuWSep1", kNoMessage, nullptr, nullptr, false},
    {Entry::Item, "mnuWRotate", MessageId::MenuRotate, nullptr, &MainWindow::RotateItem, false},
    {Entry::Separator, "mnuWRotSep", kNoMessage, nullptr, nullptr, false},
    {Entry::Submenu, "mnuZoomZoom", MessageId::MenuZoom, nullptr, nullptr, false},
    {Entry::Item, "mnuWZoomFit", MessageId::MenuZoomFit, nullptr, &MainWindow::ZoomFitItem, false},
    {Entry::Item, "mnuWZoomHalf", MessageId::MenuZoomHalf, nullptr, &MainWindow::ZoomHalfItem,
     false},
    {Entry::Item, "mnuWZoomDouble", MessageId::MenuZoomDouble, nullptr, &MainWindow::ZoomDoubleItem,
     false},
    {Entry::Item, "mnuWZoomLast", MessageId::MenuZoomLast, nullptr, &MainWindow::ZoomLastItem,
     false},
    {Entry::Item, "mnuWZoomWindow", MessageId::MenuZoomWindow, nullptr, &MainWindow::ZoomWindowItem,
     false},
    {Entry::Item, "mnuWSize", MessageId::MenuZoomSize, nullptr, &MainWindow::ZoomSizeItem, false},
    {Entry::EndSubmenu, nullptr, kNoMessage, nullptr, nullptr, false},
    {Entry::Item, "mnuWScreenCentre", MessageId::MenuScreenCentre, nullptr,
     &MainWindow::ScreenCentreItem, false},
    {Entry::Separator, "mnuWSep2", kNoMessage, nullptr, nullptr, false},
    {Entry::Item, "mnuWBackColour", MessageId::MenuBackground, nullptr,
     &MainWindow::ChooseBackground, false},
    {Entry::Separator, "mnuWAutoSep", kNoMessage, nullptr, nullptr, false},
    {Entry::Item, "mnuWAxis", MessageId::MenuAxisVisible, nullptr, &MainWindow::AxisItem, true},
    {Entry::Item, "mnuWEndpoints", MessageId::MenuEndpointsVisible, nullptr,
     &MainWindow::EndpointsItem, true},
    {Entry::Separator, "mnuWSepViewer", kNoMessage, nullptr, nullptr, false, nullptr, nullptr,
     kAdded},
    {Entry::Item, "mnuWLivePan", MessageId::MenuLivePan, nullptr, &MainWindow::LivePanItem, true,
     nullptr, nullptr, kAdded},
    {Entry::Item, "mnuWSmoothLines", MessageId::MenuSmoothLines, nullptr,
     &MainWindow::SmoothLinesItem, true, nullptr, nullptr, kAdded},

    {Entry::Menu, "mnuHelp", MessageId::MenuHelp, nullptr, nullptr, false},
    {Entry::Item, "mnuHManual", MessageId::MenuManual, nullptr, &MainWindow::ManualItem, false,
     "F1", nullptr, kAdded},
    {Entry::Separator, "mnuHSepManual", kNoMessage, nullptr, nullptr, false, nullptr, nullptr,
     kAdded},
    {Entry::Item, "mnuHWeb", kNoMessage, "www.plenmar.example.com...", &MainWindow::HelpWeb, false},
    {Entry::Separator, "mnuHSep1", kNoMessage, nullptr, nullptr, false},
    {Entry::Item, "mnuHSettings", MessageId::MenuSettings, nullptr, &MainWindow::ShowSettings,
     false},
    {Entry::Separator, "mnuHSep2", kNoMessage, nullptr, nullptr, false},
    {Entry::Item, "mnuHAbout", MessageId::MenuAbout, nullptr, &MainWindow::ShowAboutBox, false},

    {Entry::Popup, "mnuPopup", kNoMessage, nullptr, nullptr, false},
    {Entry::Item, "mnuPopUpCancel", MessageId::MenuEscape, nullptr, &MainWindow::CancelItem, false},
    {Entry::Item, "mnuPopUpContinue", MessageId::MenuContinue, nullptr, nullptr, false},
    {Entry::Item, "mnuPopUpRedraw", MessageId::MenuRedraw, nullptr, &MainWindow::Redraw, false},
    {Entry::Item, "mnuPopupXY", MessageId::ViewXY, nullptr, &MainWindow::ViewXYItem, true},
    {Entry::Item, "mnuPopupISO", MessageId::ViewISO, nullptr, &MainWindow::ViewISOItem, true},
    {Entry::Item, "mnuPopUpRotate", MessageId::MenuRotate, nullptr, &MainWindow::RotateItem, false},
};

// Rows with neither a message nor fixed text, such as separators, get an empty caption. A shown
// key follows a tab, which Qt draws at the right of the item: the Ctrl+O row becomes its log
// caption, then a tab, then Ctrl+O.
std::string CaptionOf(const MessageTable& m, const MenuRow& row) {
  std::string caption =
      row.caption == kNoMessage ? std::string(row.fixed ? row.fixed : "") : m[row.caption];
  if (row.shownKey != nullptr) caption += std::string("\t") + row.shownKey;
  return caption;
}

// The key table's commands as the menus name them.
struct KeyText {
  // The object name of an action that must already be registered. ShowKeyTexts skips any name it
  // cannot find.
  const char* action;
  ShortcutCommand command;
};
// Nine menu items whose key comes from the key table rather than from this file. ShowKeyTexts
// writes that key after the caption.
constexpr KeyText kKeyTexts[] = {
    {"mnuWZoomFit", ShortcutCommand::Fit},         {"mnuWZoomHalf", ShortcutCommand::Half},
    {"mnuWZoomDouble", ShortcutCommand::Double},   {"mnuWZoomLast", ShortcutCommand::Last},
    {"mnuWZoomWindow", ShortcutCommand::Window},   {"mnuWRedraw", ShortcutCommand::Redraw},
    {"mnuWRotate", ShortcutCommand::Rotate},       {"mnuWAxis", ShortcutCommand::Axis},
    {"mnuWEndpoints", ShortcutCommand::Endpoints},
};

}  // namespace

void MainWindow::BuildMenus() {
  const MessageTable& m = texts_;
  // top is the last menu-bar menu and current is where items go. Both stay null until the first
  // Menu row, which is why the table must start with one.
  QMenu* top = nullptr;
  QMenu* current = nullptr;
  bool inPopup = false;
  for (const MenuRow& row : kMenuTable) {
    const std::string name = row.name ? row.name : "";
    // The pop-up's items are not part of the menu bar's design order.
    const bool design = !inPopup && row.place == Place::Design;
    switch (row.entry) {
      case Entry::Menu:
        top = current = menuBar()->addMenu(FromCodePage(CaptionOf(m, row)));
        current->setObjectName(QString::fromStdString(name));
        menus_[name] = current;
        // A menu-bar menu always enters the design order, whatever its place field says.
        designOrder_.emplace_back(name, current->menuAction());
        break;
      case Entry::Submenu:
        // A submenu always hangs from the last menu-bar menu, so submenus cannot nest.
        current = top->addMenu(FromCodePage(CaptionOf(m, row)));
        current->setObjectName(QString::fromStdString(name));
        menus_[name] = current;
        if (design) designOrder_.emplace_back(name, current->menuAction());
        break;
      case Entry::EndSubmenu:
        current = top;
        break;
      case Entry::Popup:
        // The window owns the popup, which is not on the menu bar. onPopup, set in the
        // constructor, shows it at the pointer.
        popup_ = new QMenu(this);
        popup_->setObjectName(QString::fromStdString(name));
        current = popup_;
        inPopup = true;
        break;
      case Entry::Separator:
        Register(name, current->addSeparator(), design);
        break;
      case Entry::RecentFiles:
        // The separator and the four file items start hidden and without text. LoadRecentFiles
        // later sets their captions and visibility by these same names.
        Register(name, current->addSeparator(), design);
        action(name)->setVisible(false);
        for (int i = 0; i < 4; ++i) {
          QAction* a = current->addAction(QString());
          // The recent-file actions are named mnuFRecentFile0 to mnuFRecentFile3 and always join
          // the design order. The lambda keeps i, so each one opens its own list slot.
          Register("mnuFRecentFile" + std::to_string(i), a, true);
          a->setVisible(false);
          connect(a, &QAction::triggered, this, [this, i] { OpenRecent(i); });
        }
        break;
      case Entry::Item: {
        QAction* a = current->addAction(FromCodePage(CaptionOf(m, row)));
        Register(name, a, design);
        a->setCheckable(row.checkable);
        // The shortcut string is parsed by QKeySequence, so it uses Qt's portable key names.
        if (row.shortcut != nullptr) a->setShortcut(QKeySequence(QString(row.shortcut)));
        if (row.place == Place::Added) addAction(a);
        if (row.handler != nullptr) connect(a, &QAction::triggered, this, row.handler);
        break;
      }
    }
  }
  // fileMenuOpened runs every time the File menu is about to open, not only once.
  connect(menu("mnuFile"), &QMenu::aboutToShow, this, [this] { fileMenuOpened(v_); });
  // This matches optXY_, which BuildButtonBar also starts checked. UpdateChecks keeps the two in
  // step after that.
  action("mnuPopupXY")->setChecked(true);
}

void MainWindow::RecaptionMenus() {
  const MessageTable& m = texts_;
  for (const MenuRow& row : kMenuTable) {
    // Rows with a fixed caption or no name are skipped, so the format names, the web item and the
    // font item keep their text in every language.
    if (row.caption == kNoMessage || row.name == nullptr) continue;
    if (row.entry == Entry::Menu || row.entry == Entry::Submenu) {
      // Menus are re-titled through their QMenu and items through their QAction. A name found in
      // neither map is passed over.
      if (QMenu* mm = menu(row.name)) mm->setTitle(FromCodePage(CaptionOf(m, row)));
    } else if (QAction* a = action(row.name)) {
      a->setText(FromCodePage(CaptionOf(m, row)));
    }
  }
  // setText has just replaced each caption, including any key after the tab. This call adds the
  // drawing's current keys back, so it must come last.
  ShowKeyTexts();
}

void MainWindow::ShowKeyTexts() {
  for (const KeyText& k : kKeyTexts) {
    QAction* a = action(k.action);
    if (a == nullptr) continue;
    const QString key = FromCodePage(shortcutKeyText(v_, k.command));
    // Only the part before the first tab is kept, then the current key is added. For example, text
    // "Zoom Fit" with a tab and an old key, plus an empty key, becomes plain "Zoom Fit".
    a->setText(a->text().section('\t', 0, 0) + (key.isEmpty() ? "" : "\t" + key));
  }
}

void MainWindow::PrintItem() {
  printCommands().Print();
}

void MainWindow::PrinterSetupItem() {
  printCommands().PrinterSetup();
}

void MainWindow::ExitItem() {
  close();
}

void MainWindow::AnalyseItem() {
  // This only arms the pick in the pick context. update repaints so that the armed state shows;
  // the measuring happens on later clicks.
  armAnalyse(v_.pickContext(), drawing_->surface());
  drawing_->update();
}

void MainWindow::DistanceItem() {
  armDistance(v_.pickContext(), drawing_->surface());
  drawing_->update();
}

void MainWindow::RotateItem() {
  // Without the hook the item does nothing. UpdateCommandAvailability also disables both Rotate
  // items in that case.
  if (v_.hooks.showRotation) v_.hooks.showRotation();
}

void MainWindow::ZoomItem(void (*command)(DrawContext&, Surface&)) {
  // The drawing's size is read before every zoom, so the command works on the window as it is now,
  // not as it was at the last resize.
  readMainWindowSize(v_, drawing_->surface());
  command(v_, drawing_->surface());
  drawing_->update();
}

void MainWindow::ZoomFitItem() {
  ZoomItem(&zoomFit);
}

void MainWindow::ZoomHalfItem() {
  ZoomItem(&zoomHalf);
}

void MainWindow::ZoomDoubleItem() {
  ZoomItem(&zoomDouble);
}

void MainWindow::ZoomLastItem() {
  ZoomItem(&zoomLast);
}

void MainWindow::ZoomSizeItem() {
  ZoomItem(&zoomSize);
}

// Like the other zoom items, but it only arms the window tool. The zoom itself follows the user's
// drag in the drawing.
void MainWindow::ZoomWindowItem() {
  readMainWindowSize(v_, drawing_->surface());
  zoomWindowArm(v_, drawing_->surface());
  drawing_->update();
}

void MainWindow::ScreenCentreItem() {
  // This only arms the centre tool, so no repaint is asked for here.
  screenCentreArm(v_, drawing_->surface());
}

void MainWindow::AxisItem() {
  axisVisibleCommand(v_, drawing_->surface());
  // The command toggles the setting in v_, and UpdateChecks copies the result into the menu check
  // marks.
  UpdateChecks();
}

void MainWindow::EndpointsItem() {
  endpointsVisibleCommand(v_, drawing_->surface());
  UpdateChecks();
}

void MainWindow::CancelItem() {
  cancelCommand(v_, drawing_->surface());
  drawing_->update();
}

void MainWindow::PrintPreviewItem() {
  printCommands().Preview();
}

void MainWindow::SaveViewAsItem() {
  saveView_->SaveViewAs();
}

void MainWindow::ExportDxfItem() {
  export_->ExportAs(ExportFormat::Dxf);
}

void MainWindow::ExportSvgItem() {
  export_->ExportAs(ExportFormat::Svg);
}

void MainWindow::CopyPictureItem() {
  CopyPicture(drawing_->surface(), texts_, ui_);
}

void MainWindow::CapturesFolderItem() {
  // CapturesFolder works out the folder from v_ each time the item is chosen.
  OpenCapturesFolder(CapturesFolder(v_), texts_, ui_);
}

void MainWindow::ReloadItem() {
  reload_->Reload();
}

void MainWindow::ManualItem() {
  ShowManual(this, texts_, v_.ui);
}

void MainWindow::ViewXYItem() {
  // The pop-up items and the XY and ISO buttons share SetNamedView, so all of them stay checked
  // alike.
  SetNamedView(kViewXY);
}

void MainWindow::ViewISOItem() {
  SetNamedView(kViewISO);
}

}  // namespace plenmar
