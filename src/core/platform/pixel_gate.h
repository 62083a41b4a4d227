// A surface in front of another that can hold back the pixels: while closed, the calls that only
// set pixels (lines, points, circles, texts, clearing) go nowhere, and everything else (pen
// state, text measures, the size) still reaches the surface behind. A picture wholly redrawn
// later need not be drawn while it is being built up.
#pragma once

#include <string>

#include "platform/surface.h"

namespace plenmar {

class PixelGate : public Surface {
 public:
  explicit PixelGate(Surface& behind) : behind_(behind) {}

  // Whether pixels pass; a new gate lets them through.
  void setOpen(bool open) { open_ = open; }
  bool isOpen() const { return open_; }

  int ScaleWidth() const override { return behind_.ScaleWidth(); }
  int ScaleHeight() const override { return behind_.ScaleHeight(); }
  void SetDrawWidth(int width) override { behind_.SetDrawWidth(width); }
  int GetDrawWidth() const override { return behind_.GetDrawWidth(); }
  void SetDrawStyle(DrawStyle style) override { behind_.SetDrawStyle(style); }
  void SetDrawMode(int mode) override { behind_.SetDrawMode(mode); }
  int GetDrawMode() const override { return behind_.GetDrawMode(); }
  void Line(int x1, int y1, int x2, int y2, Colour colour) override {
    if (open_) behind_.Line(x1, y1, x2, y2, colour);
  }
  void PSet(int x, int y, Colour colour) override {
    if (open_) behind_.PSet(x, y, colour);
  }
  void Circle(double cx, double cy, double radius, Colour colour) override {
    if (open_) behind_.Circle(cx, cy, radius, colour);
  }
  void Clear(Colour backColour) override {
    if (open_) behind_.Clear(backColour);
  }
  void TextOut(int x, int y, const std::string& text, const LogFont& font, Colour colour) override {
    if (open_) behind_.TextOut(x, y, text, font, colour);
  }
  TextExtent MeasureText(const std::string& text, const LogFont& font) override {
    return behind_.MeasureText(text, font);
  }
  bool IsPrinter() const override { return behind_.IsPrinter(); }
  int ColorMode() const override { return behind_.ColorMode(); }
  double TwipsPerPixelX() const override { return behind_.TwipsPerPixelX(); }
  double TwipsPerPixelY() const override { return behind_.TwipsPerPixelY(); }
  void Refresh() override { behind_.Refresh(); }

 private:
  Surface& behind_;
  bool open_ = true;
};

}  // namespace plenmar
