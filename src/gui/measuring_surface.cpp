// Text measures of the unseen drawing window, with the screen's fonts.
#include "measuring_surface.h"

#include <QFontMetrics>

#include "log_font.h"
#include "qt_ui.h"

namespace plenmar {

// The cache runs Measure only when this font and text have not been measured before. Its key holds
// the same four font fields as the font table.
TextExtent MeasuringSurface::MeasureText(const std::string& text, const LogFont& lf) {
  return measures_.Get(lf, text, [&] { return Measure(text, lf); });
}

TextExtent MeasuringSurface::Measure(const std::string& text, const LogFont& lf) {
  const auto key = std::make_tuple(lf.height, lf.width, lf.weight, lf.face);
  auto it = fonts_.find(key);
  if (it == fonts_.end()) {
    // The font table is emptied once it holds more than 256 sizes, so at most 257 fonts are kept.
    if (fonts_.size() > 256) fonts_.clear();
    QFont base(FromCodePage(lf.face));
    base.setStyleStrategy(QFont::NoAntialias);
    base.setHintingPreference(QFont::PreferFullHinting);
    it = fonts_.emplace(key, SizedFont(base, lf)).first;
  }
  const QFontMetrics m(it->second);
  return {m.horizontalAdvance(FromCodePage(text)), m.height()};
}

}  // namespace plenmar
