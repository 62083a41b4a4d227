// The check items that switch a stored option, and their check marks.
#include "app/option_switches.h"
#include "app/viewer.h"
#include "app/window_checks.h"
#include "drawing_widget.h"
#include "interact/analysis.h"
#include "main_window.h"
#include "reload_command.h"

namespace plenmar {

void MainWindow::UpdateOptionItems() {
  const auto check = [this](const char* name, bool on) {
    if (QAction* a = action(name)) {
      // The blocker stops the action's signals while its mark is set from stored state, so the
      // signals do not run back into the items below.
      const QSignalBlocker quiet(a);
      a->setChecked(on);
    }
  };
  const OptionChecks checks = optionChecks(v_);
  check("mnuFReloadWhenChanged", checks.reloadWhenChanged);
  check("mnuDAnalyseLog", checks.analyseLog);
  check("mnuWLivePan", checks.livePan);
  check("mnuWSmoothLines", checks.smoothLines);
  // Brings the reload watch in line with the stored switch.
  reload_->Update();
}

void MainWindow::ReloadWhenChangedItem() {
  // The mark has already been toggled when the item runs, so it is read as the new value and
  // stored, and then every mark is re-synced.
  setOptionSwitch(v_, OptionSwitch::ReloadWhenChanged,
                  action("mnuFReloadWhenChanged")->isChecked());
  UpdateOptionItems();
}

void MainWindow::AnalyseLogItem() {
  ToggleAnalyseLog(v_.pickContext());
}

void MainWindow::LivePanItem() {
  setOptionSwitch(v_, OptionSwitch::LivePan, action("mnuWLivePan")->isChecked());
}

void MainWindow::SmoothLinesItem() {
  const bool on = action("mnuWSmoothLines")->isChecked();
  setOptionSwitch(v_, OptionSwitch::SmoothLines, on);
  // The new setting goes to the drawing surface, and the redraw shows it at once.
  drawing_->surface().setSmooth(on);
  Redraw();
}

}  // namespace plenmar
