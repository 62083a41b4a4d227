// A Surface that records every call, for exact assertions on what the drawing routines do; the
// same recorder serves as a printer page.
#pragma once

#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/surface.h"

namespace plenmar::test {

// One record per call on the surface; which fields matter depends on op, and width, mode and style
// are overwritten by Log with the state in force when the call was made, so the defaults here only
// show in calls never logged.
struct Call {
  enum class Op {
    Line,
    PSet,
    Circle,
    Clear,
    Text,
    Width,
    Style,
    Mode,
    Refresh,
    Print
  } op = Op::Line;
  int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  double r = 0;
  Colour colour = 0;
  std::string text;
  LogFont font;
  // Holds the argument as passed, so SetDrawWidth(0) records 0 here even though the width in force
  // becomes 1.
  int value = 0;  // width, style or mode
  // Filled only by the printer's Print, from the x set by SetCurrentX before it.
  double at = 0;  // a printed line's current x, in twips
  bool underline = false;
  int width = 1;  // the width in force
  int mode = 13;  // the raster mode in force
  DrawStyle style = DrawStyle::Solid;
};

// Sets only the operation and up to four coordinates; the caller fills colour, text or font
// afterwards, and Log stamps the drawing state.
inline Call MakeCall(Call::Op op, int x1 = 0, int y1 = 0, int x2 = 0, int y2 = 0) {
  Call c;
  c.op = op;
  c.x1 = x1, c.y1 = y1, c.x2 = x2, c.y2 = y2;
  return c;
}

// Records the calls of any Surface interface; the printer below adds its own.
template <class Base>
class Recording : public Base {
 public:
  // Defaults to an 800 x 600 surface; the printer passes its page size in twips instead.
  Recording(int width = 800, int height = 600) : width_(width), height_(height) {}

  int ScaleWidth() const override { return width_; }
  int ScaleHeight() const override { return height_; }
  void SetDrawWidth(int width) override {
    // The width in force never drops below 1, but the logged value keeps the request:
    // SetDrawWidth(-3) logs -3 and later calls carry width 1.
    width_px_ = width < 1 ? 1 : width;
    Log(MakeCall(Call::Op::Width)).value = width;
  }
  int GetDrawWidth() const override { return width_px_; }
  void SetDrawStyle(DrawStyle style) override {
    style_ = style;
    Log(MakeCall(Call::Op::Style)).value = static_cast<int>(style);
  }
  void SetDrawMode(int mode) override {
    mode_ = mode;
    Log(MakeCall(Call::Op::Mode)).value = mode;
  }
  int GetDrawMode() const override { return mode_; }
  void Line(int x1, int y1, int x2, int y2, Colour colour) override {
    Call c = MakeCall(Call::Op::Line, x1, y1, x2, y2);
    c.colour = colour;
    Log(c);
  }
  void PSet(int x, int y, Colour colour) override {
    Call c = MakeCall(Call::Op::PSet, x, y);
    c.colour = colour;
    Log(c);
  }
  void Circle(double cx, double cy, double radius, Colour colour) override {
    // The centre is truncated to whole units for x1 and y1; only the radius keeps its fraction, in
    // r.
    Call c = MakeCall(Call::Op::Circle, static_cast<int>(cx), static_cast<int>(cy));
    c.r = radius;
    c.colour = colour;
    Log(c);
  }
  void Clear(Colour back) override {
    Call c = MakeCall(Call::Op::Clear);
    c.colour = back;
    Log(c);
  }
  void TextOut(int x, int y, const std::string& text, const LogFont& font, Colour colour) override {
    Call c = MakeCall(Call::Op::Text, x, y);
    c.text = text;
    c.font = font;
    c.colour = colour;
    Log(c);
  }
  // Every character is 0.6 of the font height wide; the cell is the height.
  TextExtent MeasureText(const std::string& text, const LogFont& font) override {
    // A zero font height measures as 16 and a negative one by its size, so heights -20 and 20
    // measure alike.
    const int h = font.height == 0 ? 16 : std::abs(font.height);
    // Each character's width is rounded before multiplying: height 20 gives 12 per character, so
    // "abc" measures 36 x 20; height 15 gives 9, so "abc" is 27 x 15.
    return {static_cast<int>(std::lround(0.6 * h)) * static_cast<int>(text.size()), h};
  }
  // The printer flag, colour mode and twips ratio are plain public fields, so a test or a subclass
  // sets them directly.
  bool IsPrinter() const override { return printer; }
  int ColorMode() const override { return colorMode; }
  double TwipsPerPixelX() const override { return twips; }
  double TwipsPerPixelY() const override { return twips; }
  void Refresh() override { Log(MakeCall(Call::Op::Refresh)); }

  // Every logged call, in the order made; Of and Texts filter this list.
  std::vector<Call> calls;
  bool printer = false;
  int colorMode = 2;
  double twips = 15;

  // The page size can change with the orientation.
  void resize(int width, int height) {
    width_ = width;
    height_ = height;
  }

  // Returns copies of the matching calls in their original order; an op never used gives an empty
  // vector.
  std::vector<Call> Of(Call::Op op) const {
    std::vector<Call> out;
    for (const Call& c : calls)
      if (c.op == op) out.push_back(c);
    return out;
  }
  std::vector<std::string> Texts() const {
    std::vector<std::string> out;
    for (const Call& c : calls)
      if (c.op == Call::Op::Text) out.push_back(c.text);
    return out;
  }

 protected:
  // Stamps the drawing state in force, then appends; the returned reference is valid only until
  // the next Log, since push_back may reallocate.
  Call& Log(Call c) {
    c.width = width_px_;
    c.mode = mode_;
    c.style = style_;
    calls.push_back(c);
    return calls.back();
  }

  int width_, height_;
  int width_px_ = 1;
  int mode_ = kCopyPen;
  DrawStyle style_ = DrawStyle::Solid;
};

using RecordingSurface = Recording<Surface>;

}  // namespace plenmar::test

namespace plenmar::test {

// A surface that draws nothing and keeps nothing, for reads too large to record.
class NullSurface : public Surface {
 public:
  // Always reports 800 x 600, whatever the test draws.
  int ScaleWidth() const override { return 800; }
  int ScaleHeight() const override { return 600; }
  // Unlike the recorder, keeps the width as given with no floor of 1.
  void SetDrawWidth(int w) override { width_ = w; }
  int GetDrawWidth() const override { return width_; }
  void SetDrawStyle(DrawStyle) override {}
  void SetDrawMode(int mode) override { mode_ = mode; }
  int GetDrawMode() const override { return mode_; }
  // Counts lines and nothing else, so a large read can still be checked by how many lines it drew.
  void Line(int, int, int, int, Colour) override { ++lines; }
  void PSet(int, int, Colour) override {}
  void Circle(double, double, double, Colour) override {}
  void Clear(Colour) override {}
  void TextOut(int, int, const std::string&, const LogFont&, Colour) override {}
  TextExtent MeasureText(const std::string& text, const LogFont& f) override {
    const int h = f.height == 0 ? 16 : std::abs(f.height);
    // Half the height per character, with integer division of the total: height 15 and "abc" give
    // 45 / 2 = 22. This differs from the recorder's rule, so layouts measured on the two surfaces
    // do not match.
    return {h * static_cast<int>(text.size()) / 2, h};
  }
  bool IsPrinter() const override { return false; }
  int ColorMode() const override { return 2; }
  double TwipsPerPixelX() const override { return 15; }
  double TwipsPerPixelY() const override { return 15; }
  void Refresh() override {}
  long lines = 0;

 private:
  int width_ = 1, mode_ = kCopyPen;
};

}  // namespace plenmar::test
