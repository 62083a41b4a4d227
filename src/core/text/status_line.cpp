// The status line and the error beep.
#include "text/status_line.h"

namespace plenmar {

void ShowStatus(const StatusLine& status, Ui& ui) {
  ui.SetStatusCaption(" " + status.StatusText);
}

void ClearStatusLine(Ui& ui) {
  ui.SetStatusCaption("");
}

void ErrorBeep(const StatusLine& status, Ui& ui) {
  if (status.ErrorSoundType > 0) ui.Beep(status.ErrorSoundType);
}

}  // namespace plenmar
