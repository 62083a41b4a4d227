// The export's progress bar and its Esc, which reaches the cancel command through the gate.
#include "export_progress.h"

#include "app/viewer.h"
#include "qt_ui.h"

namespace plenmar {

ExportResult RunWithProgress(Viewer& v, QtUi& ui,
                             const std::function<ExportResult(const ExportOptions&)>& run) {
  ExportOptions o;
  o.progress = [&v, &ui](double share) {
    v.progress = {static_cast<int>(share * 1000), 1000, true};
    ui.ShowProgress(v.progress);
  };
  // Escape runs the cancel command in the export's event turn, which sets AbortFlag.
  v.store.AbortFlag = false;
  o.cancel = [&v] {
    v.gate.LetEventsIn();
    return static_cast<bool>(v.store.AbortFlag);
  };
  const ExportResult r = [&] {
    const EventGate::Work work(v.gate, WorkKind::Export);
    return run(o);
  }();
  v.store.AbortFlag = false;
  v.progress.visible = false;
  ui.ShowProgress(v.progress);
  return r;
}

}  // namespace plenmar
