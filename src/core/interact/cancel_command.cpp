// The cancel command.
#include "interact/cancel_command.h"

#include "app/status_line.h"
#include "viewer.h"

namespace plenmar {

void cancelCommand(Viewer& v) {
  v.store.AbortFlag = true;
  v.pointer.PointerMode = kPointerIdle;
  v.pointer.PickStep = 0;
  v.draw.HighlightA = 0;
  v.draw.HighlightB = 0;
  v.status.StatusText.clear();
  ShowStatus(v.status, v.ui);
  v.progress.visible = false;
  v.ui.ShowProgress(v.progress);
}

}  // namespace plenmar
