// The check items that switch a stored option, and their check marks.
#include "app/viewer.h"
#include "app/window_checks.h"
#include "drawing_widget.h"
#include "interact/analysis.h"
#include "main_window.h"
#include "reload_command.h"
#include "settings/options.h"

namespace plenmar {

namespace {

void StoreOption(Viewer& v, const char* key, bool on, bool& option) {
  option = on;
  v.user.Write(kUserApp, kViewerSection, key, on ? "1" : "0");
}

}  // namespace

void MainWindow::UpdateOptionItems() {
  const auto check = [this](const char* name, bool on) {
    if (QAction* a = action(name)) {
      const QSignalBlocker quiet(a);
      a->setChecked(on);
    }
  };
  const OptionChecks checks = optionChecks(v_);
  check("mnuFReloadWhenChanged", checks.reloadWhenChanged);
  check("mnuDAnalyseLog", checks.analyseLog);
  check("mnuWLivePan", checks.livePan);
  check("mnuWSmoothLines", checks.smoothLines);
  reload_->Update();
}

void MainWindow::ReloadWhenChangedItem() {
  StoreOption(v_, "ReloadWhenChanged", action("mnuFReloadWhenChanged")->isChecked(),
              v_.options.ReloadWhenChanged);
  UpdateOptionItems();
}

void MainWindow::AnalyseLogItem() {
  ToggleAnalyseLog(v_.pickContext());
}

void MainWindow::LivePanItem() {
  StoreOption(v_, "LivePan", action("mnuWLivePan")->isChecked(), v_.options.LivePan);
}

void MainWindow::SmoothLinesItem() {
  const bool on = action("mnuWSmoothLines")->isChecked();
  StoreOption(v_, "SmoothLines", on, v_.options.SmoothLines);
  drawing_->surface().setSmooth(on);
  Redraw();
}

}  // namespace plenmar
