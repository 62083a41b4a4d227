// A printer whose page is the PDF page writer, with a real font embedded: the print driver's
// output as a file any PDF reader can check.
#pragma once

#include <cmath>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>

#include "pdf/pdf_document.h"
#include "print/printer.h"

namespace plenmar::fuzz {

// Implements the printer by passing each drawing call to a PdfDocument page, with coordinates
// unchanged except in TextOut. Start builds the page at construction and again on each
// SetOrientation, so anything drawn before an orientation change is dropped. EndDoc leaves the
// finished bytes in file.
class PdfPagePrinter : public Printer {
 public:
  // 600 dots an inch; an A4 page with a quarter of an inch unprintable at each edge.
  static constexpr double kTwipsPerDot = 1440.0 / 600;

  explicit PdfPagePrinter(bool landscape) : landscape_(landscape) { Start(); }

  // The printable area in twips: 595.3 − 2 × 18 points is 559.3 points, and 559.3 × 20 is 11186.
  // The long side gives 841.9 − 36 = 805.9 points, or 16118.
  int ScaleWidth() const override { return landscape_ ? 16118 : 11186; }
  int ScaleHeight() const override { return landscape_ ? 11186 : 16118; }
  // A width below 1 is raised to 1, so a zero or negative pen still strokes.
  void SetDrawWidth(int w) override { width_ = w < 1 ? 1 : w; }
  int GetDrawWidth() const override { return width_; }
  void SetDrawStyle(DrawStyle style) override { style_ = style; }
  void SetDrawMode(int mode) override { mode_ = mode; }
  int GetDrawMode() const override { return mode_; }
  // The stroke is set afresh before every segment, so a width or style change between calls takes
  // effect at once. A width of 3 dots strokes 7.2 twips.
  void Line(int x1, int y1, int x2, int y2, Colour colour) override {
    page_->SetStroke(colour, width_ * kTwipsPerDot, true, style_);
    page_->MoveTo(x1, y1);
    page_->LineTo(x2, y2);
  }
  void PSet(int x, int y, Colour colour) override {
    page_->SetStroke(colour, width_ * kTwipsPerDot, true, DrawStyle::Solid);
    page_->Dot(x, y);
  }
  void Circle(double cx, double cy, double radius, Colour colour) override {
    page_->SetStroke(colour, width_ * kTwipsPerDot, true, style_);
    page_->Circle(cx, cy, radius);
  }
  // Fills the whole printable area and covers whatever the page already held.
  void Clear(Colour back) override { page_->FillRect(0, 0, ScaleWidth(), ScaleHeight(), back); }
  void TextOut(int x, int y, const std::string& text, const LogFont& font, Colour colour) override {
    // A height of 0 counts as 16 and its sign is dropped. Position and size are scaled by
    // kTwipsPerDot, and the baseline sits 0.8 of the size lower. A height of -10 gives size 24,
    // with the baseline 19.2 below y × 2.4; escapement 900 turns the text 90 degrees.
    const double size = std::abs(font.height == 0 ? 16 : font.height) * kTwipsPerDot;
    Show(x * kTwipsPerDot, y * kTwipsPerDot + size * 0.8, size, font.escapement / 10.0, text,
         colour);
  }
  TextExtent MeasureText(const std::string& text, const LogFont& font) override {
    const int h = font.height == 0 ? 16 : std::abs(font.height);
    // 0.6 of the height per byte, the same advance Show gives each glyph: 5 bytes at height 10
    // measure 30.
    return {static_cast<int>(std::lround(0.6 * h * static_cast<double>(text.size()))), h};
  }
  bool IsPrinter() const override { return true; }
  int ColorMode() const override { return 2; }
  double TwipsPerPixelX() const override { return kTwipsPerDot; }
  double TwipsPerPixelY() const override { return kTwipsPerDot; }
  void Refresh() override {}

  std::string DeviceName() const override { return "PDF page"; }
  int Orientation() const override { return landscape_ ? kLandscape : kPortrait; }
  void SetOrientation(int orientation) override {
    landscape_ = orientation == kLandscape;
    Start();
  }
  int Copies() const override { return 1; }
  void SetCopies(int) override {}
  bool BeginJob(const std::string&) override { return true; }
  std::string FontName() const override { return "Liberation Sans"; }
  void SetFontName(const std::string&) override {}
  void SetFontUnderline(bool) override {}
  // TextWidth and Print work at a fixed text size of 240. Each byte is 120 wide, each line's
  // baseline is 200 below the cursor, and the cursor then moves down 288.
  double TextWidth(const std::string& line) override { return line.size() * 120.0; }
  void SetCurrentX(double twips) override { x_ = twips; }
  void Print(const std::string& line) override {
    Show(x_, y_ + 200, 240, 0, line, 0);
    y_ += 288;
  }
  bool EndDoc() override {
    file = page_->Finish(u"fuzz", u"Plenmar View", "D:20261214000000Z");
    return true;
  }
  void KillDoc() override {}
  std::string Failure() const override { return ""; }

  std::string file;  // the finished file

 private:
  void Start() {
    // Reads landscape_, so SetOrientation sets that first. The font file is read once per process,
    // but each new page needs AddFont again. font_ goes back to -1 first, so without the font Show
    // draws nothing.
    page_ = std::make_unique<PdfDocument>(landscape_ ? 841.9 : 595.3, landscape_ ? 595.3 : 841.9,
                                          18, 18, ScaleWidth() / 20.0, ScaleHeight() / 20.0);
    font_ = -1;
    static const std::string program = [] {
      std::ifstream in("/usr/share/fonts/truetype/liberation/LiberationSans-Regular.ttf",
                       std::ios::binary);
      return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }();
    if (program.empty()) return;
    PdfFontProgram font;
    font.baseName = "LiberationSans";
    font.program = program;
    font_ = page_->AddFont(font);
  }

  // Each byte as the glyph of its number, 0.6 em apart.
  void Show(double x, double y, double size, double degrees, const std::string& text,
            Colour colour) {
    if (font_ < 0 || text.empty()) return;
    std::vector<PdfGlyph> glyphs;
    for (size_t i = 0; i < text.size(); ++i) {
      const auto id = static_cast<unsigned char>(text[i]);
      // Each byte is glyph number equal to its value, described with width 600 at every
      // occurrence. Bytes below 32 are given the text "?". At size 24 the third byte sits 28.8 to
      // the right of x.
      page_->DescribeGlyph(font_, id, 600, std::u32string(1, id < 32 ? U'?' : char32_t{id}));
      glyphs.push_back({id, 0.6 * size * static_cast<double>(i), 0});
    }
    page_->ShowGlyphs(font_, size, x, y, degrees, 1, glyphs, colour);
  }

  bool landscape_;
  std::unique_ptr<PdfDocument> page_;
  int font_ = -1;
  int width_ = 1, mode_ = kCopyPen;
  DrawStyle style_ = DrawStyle::Solid;
  double x_ = 0, y_ = 0;
};

}  // namespace plenmar::fuzz
