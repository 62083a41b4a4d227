// The drawing window's persistent image: a Surface on a QImage (RGB32, no antialiasing) with
// the picture box's raster modes, pen styles and end-pixel rule.
#pragma once

#include <QFont>
#include <QImage>
#include <map>
#include <tuple>

#include "platform/surface.h"

namespace plenmar {

class ImageSurface : public Surface {
 public:
  ImageSurface(int width, int height);

  const QImage& image() const { return image_; }
  // A new size keeps nothing of the picture: the caller redraws.
  void resize(int width, int height);

  int ScaleWidth() const override { return image_.width(); }
  int ScaleHeight() const override { return image_.height(); }
  void SetDrawWidth(int width) override { drawWidth_ = width < 1 ? 1 : width; }
  int GetDrawWidth() const override { return drawWidth_; }
  void SetDrawStyle(DrawStyle style) override { drawStyle_ = style; }
  void SetDrawMode(int mode) override { drawMode_ = mode; }
  int GetDrawMode() const override { return drawMode_; }
  void Line(int x1, int y1, int x2, int y2, Colour colour) override;
  void PSet(int x, int y, Colour colour) override;
  void Circle(double cx, double cy, double radius, Colour colour) override;
  void Clear(Colour backColour) override;
  void TextOut(int x, int y, const std::string& text, const LogFont& font,
               Colour colour) override;
  TextExtent MeasureText(const std::string& text, const LogFont& font) override;
  bool IsPrinter() const override { return false; }
  int ColorMode() const override { return 2; }
  double TwipsPerPixelX() const override { return twipsPerPixel_; }
  double TwipsPerPixelY() const override { return twipsPerPixel_; }
  void Refresh() override { ++refreshCount_; }

  // Twips per pixel of the screen the image is shown on (15 at 96 dpi).
  void setTwipsPerPixel(double twips) { twipsPerPixel_ = twips; }
  int refreshCount() const { return refreshCount_; }

  // The Qt font for a logical font: pixel size from the height, stretch from the width.
  QFont fontFor(const LogFont& font);

 private:
  void Plot(int x, int y, QRgb pen);
  void WideLine(int x1, int y1, int x2, int y2, QRgb pen);
  void Dot(int x, int y, QRgb pen);

  QImage image_;
  int drawWidth_ = 1;
  DrawStyle drawStyle_ = DrawStyle::Solid;
  int drawMode_ = kCopyPen;
  double twipsPerPixel_ = 15;
  int refreshCount_ = 0;
  std::map<std::tuple<int, int, int, std::string>, QFont> fonts_;
};

// A core colour number as a Qt colour and back.
QRgb ToQRgb(Colour colour);
Colour FromQRgb(QRgb rgb);

}  // namespace plenmar
