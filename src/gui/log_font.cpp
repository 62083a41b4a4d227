// Logical fonts as Qt fonts.
#include "log_font.h"

#include <QFontMetrics>
#include <algorithm>
#include <cstdlib>

namespace plenmar {

QFont SizedFont(QFont f, const LogFont& lf) {
  f.setWeight(lf.weight >= 700 ? QFont::Bold : QFont::Normal);
  int pixels = std::abs(lf.height);
  if (pixels == 0) pixels = 16;  // the platform's default cell
  if (lf.height > 0) {
    // A positive height is the cell (ascent plus descent); take the character size from it.
    f.setPixelSize(pixels);
    QFontMetrics m(f);
    if (m.height() > 0) pixels = std::max(1, pixels * pixels / m.height());
  }
  f.setPixelSize(pixels);
  if (lf.width > 0) {
    QFontMetrics m(f);
    const int natural = m.averageCharWidth();
    if (natural > 0) f.setStretch(std::clamp(100 * lf.width / natural, 1, 4000));
  }
  return f;
}

}  // namespace plenmar
