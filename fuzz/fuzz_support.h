// What the fuzz targets share: a scratch folder, a surface that only counts, a fresh viewer
// and the commands a user runs on a drawing once it is open.
#pragma once

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "app/viewer.h"
#include "platform/headless_ui.h"
#include "platform/surface.h"
#include "view/redraw.h"
#include "view/view_mapping.h"
#include "view/zoom.h"

namespace plenmar::fuzz {

// A folder of this process, made once; the settings folders point into it.
inline const std::string& Scratch() {
  static const std::string dir = [] {
    std::string pattern = (std::filesystem::temp_directory_path() / "plenmar-fuzz-XXXXXX").string();
    const char* made = mkdtemp(pattern.data());
    std::string d = made != nullptr ? std::string(made) + "/" : std::string("./");
    setenv("XDG_CONFIG_HOME", (d + "config").c_str(), 1);
    setenv("PLENMAR_REGISTRY", (d + "registry").c_str(), 1);
    return d;
  }();
  return dir;
}

inline void WriteFile(const std::string& path, const uint8_t* data, size_t size) {
  std::ofstream(path, std::ios::binary | std::ios::trunc)
      .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
}

inline void WriteFile(const std::string& path, const std::string& text) {
  WriteFile(path, reinterpret_cast<const uint8_t*>(text.data()), text.size());
}

// Draws nothing; counts the segments so that a run of billions is cut short.
class CountingSurface : public Surface {
 public:
  int ScaleWidth() const override { return 800; }
  int ScaleHeight() const override { return 600; }
  void SetDrawWidth(int w) override { width_ = w; }
  int GetDrawWidth() const override { return width_; }
  void SetDrawStyle(DrawStyle) override {}
  void SetDrawMode(int mode) override { mode_ = mode; }
  int GetDrawMode() const override { return mode_; }
  void Line(int, int, int, int, Colour) override { ++segments; }
  void PSet(int, int, Colour) override {}
  void Circle(double, double, double, Colour) override {}
  void Clear(Colour) override {}
  void TextOut(int, int, const std::string&, const LogFont&, Colour) override {}
  TextExtent MeasureText(const std::string& text, const LogFont& f) override {
    const int h = f.height == 0 ? 16 : (f.height < 0 ? -f.height : f.height);
    return {static_cast<int>(h * static_cast<long long>(text.size()) / 2 % 100000), h};
  }
  bool IsPrinter() const override { return false; }
  int ColorMode() const override { return 2; }
  double TwipsPerPixelX() const override { return 15; }
  double TwipsPerPixelY() const override { return 15; }
  void Refresh() override {}
  long long segments = 0;

 private:
  int width_ = 1, mode_ = kCopyPen;
};

// A clock that never reaches the next yield.
class StillClock : public Clock {
 public:
  double SecondsSinceMidnight() override { return 0; }
};

// Redraw, Fit, the two zooms and Last: everything that walks the whole drawing.
inline void Exercise(Viewer& v, Surface& s) {
  redrawAll(v, s);
  zoomFit(v, s);
  zoomHalf(v, s);
  zoomDouble(v, s);
  zoomDouble(v, s);
  zoomLast(v, s);
}

// A small drawing of every kind, drawn under whatever the settings said.
inline constexpr const char* kEveryKind =
    "WINDOW##,0,100,0,100,400,300,2,0,0,0,1\r\n"
    "FONTS,Arial,10,3\r\n"
    "POINT,1,2,3,4,5\r\nLINE,0,0,0,10,5,0,2,1,0,-9999\r\nLINE,1,1,0,1,1,0\r\n"
    "ARC,5,5,0,4,30,300,0,3,2\r\nCIRCLE,20,20,0,50,0,0,0,4,3\r\n"
    "HAND,0,0,0,30,0,2,1,0\r\nHATCH,0,0,0,5,5,0,6,1,2\r\n"
    "DIM,0,0,10,0,5,5,1,0,0,5\r\nDIM,0,0,0,90,20,98765.56789,2,3,0,5\r\n"
    "TEXT,5,5,0,1,0;Text\r\n";

}  // namespace plenmar::fuzz
