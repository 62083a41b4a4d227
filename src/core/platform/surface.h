// A drawing target in pixels with y growing downwards: the drawing window's persistent image,
// a printer page, a captured picture or a test recorder. Every call is required.
#pragma once

#include <cstdint>
#include <string>

namespace plenmar {

// 32-bit colour: red + 256 * green + 65536 * blue.
using Colour = int32_t;

enum class DrawStyle { Solid = 0, Dot = 2, DashDot = 3 };

// Raster modes of the pen, numbered as the platform numbers them.
enum DrawMode : int {
  kNotXorPen = 10,    // pixel = NOT (pen XOR pixel): drawing twice restores the picture
  kCopyPen = 13,      // pixel = pen
  kMergePenNot = 14,  // pixel = pen OR (NOT pixel)
};

// A logical font: cell height (negative: character height) and average width in pixels,
// escapement in tenths of a degree counter-clockwise, and the face name.
struct LogFont {
  int height = 0;
  int width = 0;
  int escapement = 0;
  int weight = 400;
  std::string face = "Arial";
  bool operator==(const LogFont&) const = default;
};

struct TextExtent {
  int cx = 0;
  int cy = 0;
};

class Surface {
 public:
  virtual ~Surface() = default;

  virtual int ScaleWidth() const = 0;
  virtual int ScaleHeight() const = 0;

  virtual void SetDrawWidth(int width) = 0;
  virtual int GetDrawWidth() const = 0;
  virtual void SetDrawStyle(DrawStyle style) = 0;
  virtual void SetDrawMode(int mode) = 0;
  virtual int GetDrawMode() const = 0;

  // A segment without its end pixel, in the current width, style and mode.
  virtual void Line(int x1, int y1, int x2, int y2, Colour colour) = 0;
  // One pixel, or a round dot as wide as the current width.
  virtual void PSet(int x, int y, Colour colour) = 0;
  // A circle outline of the given radius round (cx, cy).
  virtual void Circle(double cx, double cy, double radius, Colour colour) = 0;
  // Fills the whole surface with the back colour.
  virtual void Clear(Colour backColour) = 0;

  // Writes text with the top-left corner of its (possibly turned) cell at (x, y).
  virtual void TextOut(int x, int y, const std::string& text, const LogFont& font,
                       Colour colour) = 0;
  // Unturned width and height of the text in the font, in pixels.
  virtual TextExtent MeasureText(const std::string& text, const LogFont& font) = 0;

  // Printer properties: whether this is a printer, its colour mode (below 2: monochrome) and
  // its twips per pixel.
  virtual bool IsPrinter() const = 0;
  virtual int ColorMode() const = 0;
  virtual double TwipsPerPixelX() const = 0;
  virtual double TwipsPerPixelY() const = 0;

  // Shows what was drawn (the window repaints from the persistent image).
  virtual void Refresh() = 0;
};

}  // namespace plenmar
