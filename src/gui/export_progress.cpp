// The export's progress bar and its Esc.
#include "export_progress.h"

#include <QApplication>
#include <QCoreApplication>
#include <QObject>

#include "app/viewer.h"
#include "qt_ui.h"
#include "work_gate.h"

namespace plenmar {

namespace {

// Esc while an export runs: every other key and click waits.
class EscapeGate : public QObject {
 public:
  bool escaped = false;

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (IsEscapePress(event)) escaped = true;
    return HoldDuringWork(event);
  }
};

}  // namespace

ExportResult RunWithProgress(Viewer& v, QtUi& ui,
                             const std::function<ExportResult(const ExportOptions&)>& run) {
  EscapeGate gate;
  qApp->installEventFilter(&gate);
  ExportOptions o;
  o.progress = [&v, &ui](double share) {
    v.progress = {static_cast<int>(share * 1000), 1000, true};
    ui.ShowProgress(v.progress);
  };
  o.cancel = [&gate] {
    QCoreApplication::processEvents();
    return gate.escaped;
  };
  const ExportResult r = run(o);
  qApp->removeEventFilter(&gate);
  v.progress.visible = false;
  ui.ShowProgress(v.progress);
  return r;
}

}  // namespace plenmar
