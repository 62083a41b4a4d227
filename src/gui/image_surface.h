// The drawing window's persistent image: a Surface on a QImage (RGB32, no antialiasing unless
// smooth lines are chosen) with the picture box's raster modes, pen styles and end-pixel rule.
// On a HiDPI screen the image has the screen's device pixels while every measure the drawing
// routines see stays in window pixels.
#pragma once

#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QStaticText>
#include <functional>
#include <map>
#include <memory>
#include <tuple>
#include <unordered_map>

#include "platform/surface.h"

namespace plenmar {

class ImageSurface : public Surface {
 public:
  ImageSurface(int width, int height);
  ~ImageSurface() override;
  ImageSurface(const ImageSurface&) = delete;
  ImageSurface& operator=(const ImageSurface&) = delete;

  const QImage& image() const { return image_; }
  // A new size keeps nothing of the picture: the caller redraws. The size is in window pixels,
  // `ratio` device pixels to each.
  void resize(int width, int height);
  void resize(int width, int height, double ratio);
  double pixelRatio() const { return ratio_; }
  // Antialiased copy-pen lines, circles and texts; the not-xor figures stay exact.
  void setSmooth(bool smooth);
  bool smooth() const { return smooth_; }

  int ScaleWidth() const override { return logicalWidth_; }
  int ScaleHeight() const override { return logicalHeight_; }
  void SetDrawWidth(int width) override { drawWidth_ = width < 1 ? 1 : width; }
  int GetDrawWidth() const override { return drawWidth_; }
  void SetDrawStyle(DrawStyle style) override { drawStyle_ = style; }
  void SetDrawMode(int mode) override { drawMode_ = mode; }
  int GetDrawMode() const override { return drawMode_; }
  void Line(int x1, int y1, int x2, int y2, Colour colour) override;
  void PSet(int x, int y, Colour colour) override;
  void Circle(double cx, double cy, double radius, Colour colour) override;
  void Clear(Colour backColour) override;
  void TextOut(int x, int y, const std::string& text, const LogFont& font, Colour colour) override;
  TextExtent MeasureText(const std::string& text, const LogFont& font) override;
  bool IsPrinter() const override { return false; }
  int ColorMode() const override { return 2; }
  double TwipsPerPixelX() const override { return twipsPerPixel_; }
  double TwipsPerPixelY() const override { return twipsPerPixel_; }
  void Refresh() override;

  // Writes the picture as PNG (by default) or BMP; false when it cannot be written.
  bool save(QIODevice* device, const char* format);
  bool save(const QString& path, const char* format);

  // Twips per pixel of the screen the image is shown on (15 at 96 dpi).
  void setTwipsPerPixel(double twips) { twipsPerPixel_ = twips; }
  int refreshCount() const { return refreshCount_; }
  // Called by Refresh, so that the widget showing the image repaints.
  std::function<void()> onRefresh;

  // The Qt font for a logical font: pixel size from the height, stretch from the width.
  const QFont& fontFor(const LogFont& font);

 private:
  struct FontEntry {
    QFont font;
    QFontMetrics metrics;
    std::unordered_map<std::string, TextExtent> extents;
    std::unordered_map<std::string, QStaticText> laidOut;  // texts already shaped
  };
  FontEntry& entryFor(const LogFont& font);
  FontEntry& entryForKey(const LogFont& font);
  QPainter& painter();
  void endPainting();
  void takeBits();

  // A window pixel's device pixel: the one at its centre.
  int Device(double x) const;
  bool SmoothNow() const { return smooth_ && drawMode_ == kCopyPen; }
  void SmoothLine(int x1, int y1, int x2, int y2, QRgb pen);
  void Plot(int x, int y, QRgb pen);
  void WideLine(int x1, int y1, int x2, int y2, QRgb pen);
  void Dot(int x, int y, QRgb pen);

  QImage image_;
  int drawWidth_ = 1;
  DrawStyle drawStyle_ = DrawStyle::Solid;
  int drawMode_ = kCopyPen;
  double twipsPerPixel_ = 15;
  int refreshCount_ = 0;
  std::map<std::tuple<int, int, int, std::string>, std::unique_ptr<FontEntry>> fonts_;
  std::unique_ptr<QPainter> painter_;       // kept open between texts and wide lines
  const FontEntry* painterFont_ = nullptr;  // the font set on the open painter
  QRgb painterColour_ = 0;                  // the text colour set on it
  bool painterColourSet_ = false;
  LogFont lastFont_;  // the last font looked up, and its entry
  FontEntry* lastEntry_ = nullptr;
  int width_ = 1, height_ = 1;  // the image's device pixels
  int logicalWidth_ = 1, logicalHeight_ = 1;
  double ratio_ = 1;
  bool smooth_ = false;
  // The pixels, written directly by the 1-pixel rasterisers; taken while no painter is open,
  // so the image is not shared and the painter writes to the same memory.
  uchar* bits_ = nullptr;
  qsizetype bytesPerLine_ = 0;
};

// A core colour number as a Qt colour and back.
QRgb ToQRgb(Colour colour);
Colour FromQRgb(QRgb rgb);

}  // namespace plenmar
