// A long export run with the progress bar and Esc: every other key and click waits.
#pragma once

#include <functional>

#include "output/drawing_file_export.h"

namespace plenmar {

class QtUi;
struct Viewer;

// Runs `run` with options whose progress fills the status line's bar and whose cancel is Esc.
ExportResult RunWithProgress(Viewer& v, QtUi& ui,
                             const std::function<ExportResult(const ExportOptions&)>& run);

}  // namespace plenmar
