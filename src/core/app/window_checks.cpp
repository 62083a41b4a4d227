// The main window's check marks, layer box and watched file.
#include "app/window_checks.h"

#include "app/viewer.h"
#include "view/screen_commands.h"

namespace plenmar {

ViewChecks viewChecks(const DrawContext& v) {
  return {v.draw.AxesVisible, v.draw.EndpointsVisible, v.view.Buttons};
}

OptionChecks optionChecks(const Viewer& v) {
  return {v.options.ReloadWhenChanged, v.report.AnalyseLogOn, v.options.LivePan,
          v.options.SmoothLines};
}

WindowLook windowLook(const DrawContext& v) {
  // The background is read once and used both for the colour dialog's start and for the
  // white-or-black choice.
  const Colour background = v.colours.background();
  return {v.options.PointerFinger, v.options.BarLeft, background,
          mainWindowBackIsWhite(background)};
}

ReportWindowLook reportWindowLook(const ModelContext& v) {
  ReportWindowLook look;
  // Only a height above 7 is taken. For example, 10 gives 10, while 6 leaves 0, which means the
  // desktop's size.
  if (v.options.AnalyseHeight > 7) look.pointSize = v.options.AnalyseHeight;
  // Without a language file the tip stays empty.
  if (v.LanguageFileLoaded) look.tip = v.Messages[MessageId::ReportClipboardHint];
  return look;
}

std::string activeLayerName(const ModelContext& v) {
  // ActiveLayer is used as an index without a check, so it must lie within LayerName.
  return v.layers.LayerName[static_cast<size_t>(v.layers.ActiveLayer)];
}

std::string watchedFile(const ModelContext& v) {
  // The file is followed only when exactly one file is shown. With none or several, nothing is
  // watched.
  const bool follow = v.options.ReloadWhenChanged && v.files.ShownFiles.size() == 1;
  return follow ? v.files.ShownFiles.front() : std::string();
}

}  // namespace plenmar
