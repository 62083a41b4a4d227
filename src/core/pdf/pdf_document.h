// A one-page vector PDF written directly: the page's drawing operators, embedded fonts shown by
// glyph number, and the file's objects, cross-reference table and trailer.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/surface.h"

namespace plenmar {

// A font program to embed whole, with what the file says of it. Sizes are in thousandths of
// an em, as PDF font dictionaries give them.
struct PdfFontProgram {
  std::string
      baseName;         // the PostScript name; characters outside A-Z, a-z, 0-9 and '-' are dropped
  std::string program;  // the font file (an sfnt: TrueType, or OpenType with CFF outlines)
  bool cff = false;     // CFF outlines: embedded as OpenType
  bool subsettable = true;  // the licence lets the face be cut down to the glyphs shown
  std::array<double, 4> bbox{0, 0, 1000, 1000};
  double ascent = 800;
  double descent = -200;
  double capHeight = 700;
  double italicAngle = 0;
  bool fixedPitch = false;
  bool serif = false;
  bool italic = false;
};

// One glyph of a shown text: its number in the font and its place on the text's baseline,
// in the same units as the page's coordinates, measured along the text's direction.
struct PdfGlyph {
  uint16_t id = 0;
  double x = 0;
  double y = 0;  // downwards, as the page's
};

// A number as the page writes it: the whole number when it lies within 0.0005 of one, else
// with three decimals as "%.3f" writes them (halves to even), trailing zeros left out.
void AppendPdfNumber(std::string& out, double v);
// The same written at `at`, which has room for kPdfNumberRoom characters; returns its end.
inline constexpr size_t kPdfNumberRoom = 40;
char* WritePdfNumber(char* at, double v);

class PdfDocument {
 public:
  // A page of `widthPt` by `heightPt` points whose drawing coordinates are twips from the
  // printable area's top-left corner, `leftPt` and `topPt` points in from the page's, y down.
  // What falls outside the printable area, `areaWidthPt` by `areaHeightPt`, is cut off.
  // `level` is zlib's compression level for the file's streams.
  PdfDocument(double widthPt, double heightPt, double leftPt, double topPt, double areaWidthPt,
              double areaHeightPt, int level = 1);
  ~PdfDocument();
  PdfDocument(const PdfDocument&) = delete;
  PdfDocument& operator=(const PdfDocument&) = delete;

  // The pen of the strokes that follow; only what changed is written.
  void SetStroke(Colour colour, double width, bool roundCap, DrawStyle style);
  // Pieces of one path, stroked together when the pen changes, something else is drawn or
  // Stroke is called.
  void MoveTo(double x, double y);
  void LineTo(double x, double y);
  void Stroke();
  bool PathOpen() const { return pathOpen_; }
  // A dot of the pen's width, round with a round cap: a piece of the path of no length.
  void Dot(double x, double y);
  void Circle(double cx, double cy, double radius);
  void FillRect(double x, double y, double width, double height, Colour colour);

  // Adds a font to the file; the number it returns names it to ShowGlyphs.
  int AddFont(PdfFontProgram font);
  // Records a glyph's advance (thousandths of an em) and the text it stands for.
  void DescribeGlyph(int font, uint16_t id, double advance, const std::u32string& text);
  // Shows glyphs at a baseline origin (x, y), turned by `degrees` counterclockwise on the page,
  // `size` being the font's em in page units.
  // `stretch` widens (above 1) or narrows the glyphs' shapes; their places stay as given.
  void ShowGlyphs(int font, double size, double x, double y, double degrees, double stretch,
                  const std::vector<PdfGlyph>& glyphs, Colour colour);
  // What the glyphs shown until EndActualText stand for, where they do not each map to one
  // character (ligatures, outlines).
  void BeginActualText(const std::u16string& text);
  void EndActualText();
  // Fills an outline given as its parts: 'm' and 'l' take one point, 'c' three.
  struct PathPart {
    char op = 'm';
    double p[6] = {};
  };
  void FillPath(const std::vector<PathPart>& parts, Colour colour);

  size_t ContentSize() const { return filled_ + content_.size(); }

  // The whole file, once: the page's operators go into it.
  std::string Finish(const std::u16string& title, const std::u16string& creator,
                     const std::string& creationDate);

 private:
  struct Font {
    PdfFontProgram program;
    std::map<uint16_t, double> widths;
    std::map<uint16_t, std::u32string> texts;
  };

  void Number(double v);
  void Op(const char* op);
  // "x y op", a point and its one-letter operator.
  void PointOp(double x, double y, char op);
  void EndPath();
  void SetFill(Colour colour);

  double width_, height_, left_, top_;
  std::string content_;  // the page's operators being written
  size_t filled_ = 0;    // bytes of operators compressed already
  int level_;
  struct Packer;
  std::unique_ptr<Packer> packer_;  // compresses the page's operators as they fill up
  void Pack(bool last);
  std::vector<Font> fonts_;
  bool pathOpen_ = false;
  // The pen as the content last set it; -1 when never set.
  Colour strokeColour_ = -1;
  double lineWidth_ = -1;
  int cap_ = -1;
  int dash_ = -1;
  double dashWidth_ = -1;
  Colour fillColour_ = -1;
  double stretch_ = 1;
};

}  // namespace plenmar
