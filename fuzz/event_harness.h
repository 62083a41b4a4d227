// Plays a byte string as the drawing window's events on an opened drawing and checks, after
// every event the user could see the window at rest, that the picture agrees with the state.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "app/viewer.h"
#include "platform/headless_ui.h"
#include "platform/surface.h"
#include "view/screen_rotation.h"

namespace plenmar::fuzz {

// Keeps, since the last Clear, which not-xor figures are shown: drawing one twice removes it.
class ParitySurface : public Surface {
 public:
  int ScaleWidth() const override { return width; }
  int ScaleHeight() const override { return height; }
  void SetDrawWidth(int w) override { width_ = w < 1 ? 1 : w; }
  int GetDrawWidth() const override { return width_; }
  void SetDrawStyle(DrawStyle style) override { style_ = style; }
  void SetDrawMode(int mode) override { mode_ = mode; }
  int GetDrawMode() const override { return mode_; }
  void Line(int x1, int y1, int x2, int y2, Colour colour) override;
  void PSet(int x, int y, Colour colour) override;
  void Circle(double cx, double cy, double radius, Colour colour) override;
  void Clear(Colour) override { shown.clear(); }
  void TextOut(int, int, const std::string&, const LogFont&, Colour) override {}
  TextExtent MeasureText(const std::string& text, const LogFont& f) override;
  bool IsPrinter() const override { return false; }
  int ColorMode() const override { return 2; }
  double TwipsPerPixelX() const override { return 15; }
  double TwipsPerPixelY() const override { return 15; }
  void Refresh() override {}

  // Kind, coordinates (circles: centre and radius in 1/64 pixel), colour, width, style.
  using Figure = std::tuple<int, long long, long long, long long, long long, Colour, int, int>;
  std::map<Figure, int> shown;  // figures drawn an odd number of times
  int width = 800, height = 600;

 private:
  void Toggle(const Figure& f);
  int width_ = 1, mode_ = kCopyPen;
  DrawStyle style_ = DrawStyle::Solid;
};

// A Ui whose event turns run the next events of the input, as a real window's would.
class EventUi : public HeadlessUi {
 public:
  void ProcessEvents() override;
  std::function<void()> pending;  // runs one waiting event, if any
  int depth = 0;
};

// What broke, empty while all holds.
struct EventRun {
  std::vector<std::string> faults;
  int events = 0;
};

// Reads `drawing` (written to the scratch folder) and plays `program` on it.
EventRun PlayEvents(const std::string& drawing, const uint8_t* program, size_t size);

}  // namespace plenmar::fuzz
