// The title's width in a bold face of the application's font, which title bars are near to.
#include "title_width.h"

#include <QApplication>
#include <QFontMetrics>
#include <QWidget>

namespace plenmar {

int TitleWidth(const QWidget& window) {
  QFont font = QApplication::font();
  font.setBold(true);
  // The icon and three buttons of about 24 pixels, and the bar's margins.
  constexpr int kDecoration = 4 * 24 + 16;
  return QFontMetrics(font).horizontalAdvance(window.windowTitle()) + kDecoration;
}

}  // namespace plenmar
