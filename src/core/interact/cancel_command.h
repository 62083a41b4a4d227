// The cancel command (Escape): stops what runs, clears the prompt, the picks and the progress.
#pragma once

namespace plenmar {

struct Viewer;

void cancelCommand(Viewer& v);

}  // namespace plenmar
