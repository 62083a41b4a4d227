// The main window's check marks, layer box and watched file.
#include "app/window_checks.h"

#include "app/viewer.h"

namespace plenmar {

ViewChecks viewChecks(const DrawContext& v) {
  return {v.draw.AxesVisible, v.draw.EndpointsVisible, v.view.Buttons};
}

OptionChecks optionChecks(const Viewer& v) {
  return {v.options.ReloadWhenChanged, v.report.AnalyseLogOn, v.options.LivePan,
          v.options.SmoothLines};
}

std::string activeLayerName(const ModelContext& v) {
  return v.layers.LayerName[static_cast<size_t>(v.layers.ActiveLayer)];
}

std::string watchedFile(const ModelContext& v) {
  const bool follow = v.options.ReloadWhenChanged && v.files.ShownFiles.size() == 1;
  return follow ? v.files.ShownFiles.front() : std::string();
}

}  // namespace plenmar
