// A drawing window that is never shown: it has a size and measures texts as the screen would,
// and keeps nothing that is drawn on it. --print frames the drawing in it.
#pragma once

#include <QFont>
#include <map>
#include <tuple>

#include "measure_cache.h"
#include "platform/surface.h"

namespace plenmar {

class MeasuringSurface : public Surface {
 public:
  MeasuringSurface(int width, int height) : width_(width), height_(height) {}

  int ScaleWidth() const override { return width_; }
  int ScaleHeight() const override { return height_; }
  void SetDrawWidth(int width) override { drawWidth_ = width < 1 ? 1 : width; }
  int GetDrawWidth() const override { return drawWidth_; }
  void SetDrawStyle(DrawStyle) override {}
  void SetDrawMode(int mode) override { drawMode_ = mode; }
  int GetDrawMode() const override { return drawMode_; }
  void Line(int, int, int, int, Colour) override {}
  void PSet(int, int, Colour) override {}
  void Circle(double, double, double, Colour) override {}
  void Clear(Colour) override {}
  void TextOut(int, int, const std::string&, const LogFont&, Colour) override {}
  TextExtent MeasureText(const std::string& text, const LogFont& font) override;
  bool IsPrinter() const override { return false; }
  int ColorMode() const override { return 2; }
  double TwipsPerPixelX() const override { return 15; }
  double TwipsPerPixelY() const override { return 15; }
  void Refresh() override {}

 private:
  int width_, height_;
  int drawWidth_ = 1;
  int drawMode_ = kCopyPen;
  TextExtent Measure(const std::string& text, const LogFont& lf);

  std::map<std::tuple<int, int, int, std::string>, QFont> fonts_;
  MeasureCache measures_;
};

}  // namespace plenmar
