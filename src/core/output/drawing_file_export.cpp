// The export commands: walks of the drawing into a DXF or SVG writer and the file replaced.
#include "output/drawing_file_export.h"

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "model/layer_table.h"
#include "output/drawing_export.h"
#include "output/export_view.h"
#include "output/svg_writer.h"
#include "platform/atomic_file.h"
#include "platform/c_locale.h"
#include "platform/numeric_text.h"
#include "view/draw_context.h"
#include "view/view_mapping.h"

namespace plenmar {

namespace {

// Progress over several walks, each a share of the whole, and the cancel asked with it.
struct Ticker {
  const ExportOptions& options;
  int walks = 1;
  int walk = 0;
  // Progress is (walk + done/total) / walks: in the second of two DXF walks, 300 of 600 elements
  // reports 0.75. A zero total reports nothing.
  bool Tick(int32_t done, int32_t total) {
    if (options.progress && total > 0)
      options.progress((walk + static_cast<double>(done) / total) / walks);
    return options.cancel && options.cancel();
  }
  std::function<bool(int32_t, int32_t)> Fn() {
    // The closure holds this, so the ticker must outlive every walk it is handed to.
    return [this](int32_t done, int32_t total) { return Tick(done, total); };
  }
};

ExportResult Failure(const std::string& path, const char* what) {
  ExportResult r;
  r.outcome = ExportOutcome::Failed;
  // With a reason, error reads "cannot write <path>: <reason>"; a null or empty reason gives just
  // the first part.
  r.error = "cannot write " + path + (what && *what ? std::string(": ") + what : "");
  r.reason = what ? what : "";
  return r;
}

ExportResult Cancelled() {
  ExportResult r;
  r.outcome = ExportOutcome::Cancelled;
  r.error = "cancelled";
  return r;
}

ExportResult Finished(ReplacingFile& file, const std::string& path, const WalkCount& count) {
  // A failed Commit gives a Failure with the system's error text. nothingVisible is set when no
  // written element lay on a shown layer.
  if (!file.Commit()) return Failure(path, SystemErrorText(file.error()).c_str());
  ExportResult r;
  r.outcome = ExportOutcome::Written;
  r.elements = count.elements;
  r.nothingVisible = count.visible == 0;
  return r;
}

double PixelOf(const ViewState& view) {
  const double s = view.cur().scale;
  // Drawing units per screen pixel; a scale of zero or below gives 1.
  return s > 0 ? 1 / s : 1;
}

ExportResult WriteDxf(DrawContext& v, Surface& measure, const std::string& path,
                      const ExportOptions& options) {
  ExportWalk walk{AnnotationView(v)};
  Ticker ticker{options, 2};
  walk.tick = ticker.Fn();
  DxfWriter writer(options.dxfVersion, v.layers, PixelOf(walk.view));
  // The first walk fills the writer's blocks before any file is opened, so a cancel there leaves
  // nothing opened. The second walk writes the entities, and only its count is reported.
  writer.BeginBlocks();
  if (!WalkDrawing(v, measure, walk, writer).completed) return Cancelled();
  ReplacingFile file;
  if (!file.Open(path)) return Failure(path, SystemErrorText(file.error()).c_str());
  writer.BeginEntities(file, v.store.ElementCount - ElementStore::kPlaceholders);
  // The second walk reports the upper half of the progress.
  ticker.walk = 1;
  const WalkCount count = WalkDrawing(v, measure, walk, writer);
  // A cancel in either walk returns before Commit.
  if (!count.completed) return Cancelled();
  writer.Finish();
  return Finished(file, path, count);
}

std::string LayerLabel(const DrawContext& v, int layer) {
  if (layer >= LayerTable::kLayers) return "Layer 10 and above";
  return v.layers.LayerName[static_cast<size_t>(layer)];
}

ExportResult WriteSvg(DrawContext& v, Surface& measure, const std::string& path,
                      const ExportOptions& options, const ExportWalk& base, int width, int height,
                      const ViewBox& box) {
  std::vector<int> layers;
  // Only the used layers among 0..9 get a walk, plus one walk for layer 10 and above. Hidden
  // layers are written too, flagged as hidden.
  for (int k = 0; k < LayerTable::kLayers; ++k)
    if (v.layers.LayerUsed[static_cast<size_t>(k)]) layers.push_back(k);
  layers.push_back(LayerTable::kAlwaysLayer);
  ReplacingFile file;
  if (!file.Open(path)) return Failure(path, SystemErrorText(file.error()).c_str());
  SvgWriter writer(file, width, height, box);
  // Each layer walk is one equal share of the progress.
  Ticker ticker{options, static_cast<int>(layers.size())};
  WalkCount total;
  total.completed = true;
  for (int layer : layers) {
    ExportWalk walk = base;
    walk.onlyLayer = layer;
    walk.tick = ticker.Fn();
    const bool hidden = LayerHidden(v.layers, layer);
    writer.BeginLayer(layer, LayerLabel(v, layer), hidden);
    const WalkCount count = WalkDrawing(v, measure, walk, writer);
    // A cancel returns at once, without EndLayer, Finish or Commit.
    if (!count.completed) return Cancelled();
    writer.EndLayer();
    total.elements += count.elements;
    total.visible += count.visible;
    ++ticker.walk;
  }
  writer.Finish();
  return Finished(file, path, total);
}

// The drawing-unit box a plan view shows on a width x height window.
ViewBox ShownBox(const ViewState& view, int width, int height) {
  // With width 800, height 600, origin (400, 300) and scale 2, the four values are 200, -200, 150
  // and -150. A scale of zero or below counts as 0.001.
  const WindowView& w = view.cur();
  const double s = w.scale > 0 ? w.scale : 0.001;
  return {(width - w.originX) / s, -w.originX / s, w.originY / s, (w.originY - height) / s};
}

}  // namespace

ExportResult ExportDrawing(DrawContext& v, Surface& measure, const std::string& path,
                           ExportFormat format, const ExportOptions& options) {
  // DXF walks in the annotation view. SVG lays its texts out in that view too, but takes its box
  // from the drawing fitted to the export window.
  if (format == ExportFormat::Dxf) return WriteDxf(v, measure, path, options);
  const ExportWalk walk{AnnotationView(v)};
  const ViewState fitted = FittedView(v, measure, walk.view);
  return WriteSvg(v, measure, path, options, walk, kExportWindowWidth, kExportWindowHeight,
                  ShownBox(fitted, kExportWindowWidth, kExportWindowHeight));
}

ExportResult ExportViewSvg(DrawContext& v, Surface& window, const std::string& path,
                           const ExportOptions& options) {
  // The SVG covers what the window shows, at the window's size and scale, always in plan view.
  ExportWalk walk{v.view};
  const int width = window.ScaleWidth(), height = window.ScaleHeight();
  walk.view.viewWidth = width;
  walk.view.viewHeight = height;
  if (v.view.rotated()) {
    // The plan view at the window's scale, centred where the turned view's centre lies.
    const ScreenPoint centre = screenToWorld(v.view, width / 2.0, height / 2.0);
    WindowView& w = walk.view.cur();
    // With width 800, centre x 10 and scale 2, originX is 380; y is added because screen y runs
    // downward.
    w.originX = width / 2.0 - centre.x * w.scale;
    w.originY = height / 2.0 + centre.y * w.scale;
  }
  walk.view.angleX = 0;
  walk.view.angleY = 0;
  return WriteSvg(v, window, path, options, walk, width, height,
                  ShownBox(walk.view, width, height));
}

std::optional<ExportFormat> ExportFormatOfPath(const std::string& path) {
  const size_t slash = path.rfind('/');
  const size_t dot = path.rfind('.');
  // A dot inside a folder name is no extension: "a.d/plan" gives none, and "plan.DXF" gives DXF.
  if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) return std::nullopt;
  const std::string extension = path.substr(dot + 1);
  if (EqualsNoCase(extension, "dxf")) return ExportFormat::Dxf;
  if (EqualsNoCase(extension, "svg")) return ExportFormat::Svg;
  return std::nullopt;
}

std::string OfferedExportPath(const std::string& drawingPath, ExportFormat format,
                              const std::string& fallbackFolder) {
  const std::string extension = format == ExportFormat::Dxf ? ".dxf" : ".svg";
  // With no drawing path, the name is "drawing" in the fallback folder.
  if (drawingPath.empty()) return fallbackFolder + "/drawing" + extension;
  const size_t slash = drawingPath.rfind('/');
  const std::string folder = slash == std::string::npos ? "." : drawingPath.substr(0, slash);
  std::string name = drawingPath.substr(slash == std::string::npos ? 0 : slash + 1);
  // A leading dot counts as part of the name: "/d/plan.geo" offers "/d/plan.svg", and ".plan"
  // offers "./.plan.svg".
  if (const size_t dot = name.rfind('.'); dot != std::string::npos && dot > 0) name.resize(dot);
  return folder + "/" + name + extension;
}

}  // namespace plenmar
