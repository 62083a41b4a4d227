// An export as the window runs it: the status line's progress bar, Escape through the gate's
// turns, and what the status line and a box say of the result.
#pragma once

#include <functional>
#include <string>

#include "output/drawing_file_export.h"

namespace plenmar {

struct ModelContext;

// Runs `run` as the gate's export work, with options whose progress fills the bar and whose
// cancel is Escape (the cancel command sets AbortFlag in a turn); the bar is hidden after.
ExportResult runExport(ModelContext& v,
                       const std::function<ExportResult(const ExportOptions&)>& run);

// The status line names the file and the outcome; a failure is also told in a box.
void reportExport(ModelContext& v, const ExportResult& r, const std::string& path);

// The save dialog's offer for the drawing on show (see OfferedExportPath).
std::string offeredExportPath(const ModelContext& v, ExportFormat format,
                              const std::string& fallbackFolder);

}  // namespace plenmar
