// The prompt at the foot of the main window and the configured error sound.
#pragma once

#include <cstdint>
#include <string>

#include "platform/ui.h"

namespace plenmar {

struct StatusLine {
  std::string StatusText;  // the prompt
  int32_t ErrorSoundType = 32;
};

// Shows one blank followed by the prompt.
void ShowStatus(const StatusLine& status, Ui& ui);
// Empties the panel; the prompt itself is kept for showing again.
void ClearStatusLine(Ui& ui);
// Plays the configured error sound; a type of 0 or less is silent.
void ErrorBeep(const StatusLine& status, Ui& ui);

}  // namespace plenmar
