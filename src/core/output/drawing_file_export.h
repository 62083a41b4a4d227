// File, Export and --export: the drawing written whole as DXF or SVG, and Save View As's SVG of
// the window's view. Files are replaced only once complete (a temporary file beside the target,
// then a rename): on failure or cancel the old file is as it was and nothing else is left.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "output/dxf_writer.h"
#include "platform/surface.h"

namespace plenmar {

struct DrawContext;

enum class ExportFormat { Dxf, Svg };

struct ExportOptions {
  DxfVersion dxfVersion = DxfVersion::R2000;
  // Called now and then with the share done, 0 to 1 (for a progress bar).
  std::function<void(double)> progress;
  // Asked as often: true stops the export (Esc), which then writes nothing.
  std::function<bool()> cancel;
};

enum class ExportOutcome { Written, Cancelled, Failed };

struct ExportResult {
  ExportOutcome outcome = ExportOutcome::Failed;
  // Written, but no element of it is on a shown layer: a valid file with nothing to see (the
  // window says so on the status line).
  bool nothingVisible = false;
  long elements = 0;   // elements written, on any layer
  std::string error;   // why it failed, one line naming the file
  std::string reason;  // the system's words for the failure, without the file
};

// Every element the redraw draws, hidden layers included (DXF layers off, SVG groups not
// displayed), in plan view whatever the window's angles. Dimensions and texts sized in pixels
// are laid out as on an 800x600 window opened on the drawing (AnnotationView); `measure`
// measures their texts (any surface with the screen's fonts). An SVG shows the drawing as Fit
// shows it on that window. The drawing's records are left as they were.
ExportResult ExportDrawing(DrawContext& v, Surface& measure, const std::string& path,
                           ExportFormat format, const ExportOptions& options = {});

// Save View As, SVG: the same writer, its picture the window's size and its box what the
// window shows at the window's scale and centre (in plan view when the window is turned);
// pixel-sized parts at the window's scale. `window` is the drawing window's surface.
ExportResult ExportViewSvg(DrawContext& v, Surface& window, const std::string& path,
                           const ExportOptions& options = {});

// The format a path's extension names (.dxf, .svg in any case); none for another.
std::optional<ExportFormat> ExportFormatOfPath(const std::string& path);

// "<drawing>.dxf" or ".svg" in the drawing's folder ("drawing.<ext>" in `fallbackFolder` with
// none open), for the save dialog.
std::string OfferedExportPath(const std::string& drawingPath, ExportFormat format,
                              const std::string& fallbackFolder);

}  // namespace plenmar
