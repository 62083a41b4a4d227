// Twips (1/1440 inch) and pixels, at the screen's logical resolution.
#pragma once

#include <QGuiApplication>
#include <QScreen>
#include <cmath>

namespace plenmar {

// Falls back to 96 dpi when there is no primary screen or it reports a resolution of 0 or less.
inline double ScreenDpi() {
  const QScreen* screen = QGuiApplication::primaryScreen();
  const double dpi = screen != nullptr ? screen->logicalDotsPerInchX() : 96.0;
  return dpi > 0 ? dpi : 96.0;
}

// At 96 dpi that is 1440 / 96 = 15 twips to a pixel.
inline double TwipsPerPixel() {
  return 1440.0 / ScreenDpi();
}
// Rounds to the nearest pixel: 2745 twips is 183 pixels at 96 dpi.
inline int ToPixels(double twips) {
  return static_cast<int>(std::lround(twips / TwipsPerPixel()));
}
// Rounds to the nearest twip: 324 pixels is 4860 twips at 96 dpi.
inline int ToTwips(double pixels) {
  return static_cast<int>(std::lround(pixels * TwipsPerPixel()));
}

}  // namespace plenmar
