// The "PDF file" printer, always offered: the page as a vector PDF at a fixed 300 dots per
// inch (so texts come out the size a 300 dpi printer gives them), on A4 with quarter-inch
// margins unless Printer Setup chose otherwise. The file is written directly, lines as paths
// and texts as glyphs of their embedded faces, and appears whole or not at all.
#pragma once

#include <QPageLayout>
#include <functional>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

#include "pdf/pdf_document.h"
#include "platform/atomic_file.h"
#include "print/pdf_fonts.h"
#include "print/printer_base.h"

namespace plenmar {

class PdfPrinter : public PrinterBase {
 public:
  static constexpr const char* kName = "PDF file";
  static constexpr int kResolution = 300;

  PdfPrinter();
  ~PdfPrinter() override;

  std::string DeviceName() const override { return kName; }
  int Orientation() const override;
  void SetOrientation(int orientation) override;
  // A PDF holds the page once; copies are for paper.
  int Copies() const override { return copies_; }
  void SetCopies(int copies) override { copies_ = copies; }
  int ColorMode() const override { return 2; }
  // Asks for the file through `askPath` when it is set, offering "<drawing>.pdf" beside the
  // drawing; otherwise writes to the path set before.
  bool BeginJob(const std::string& drawingPath) override;

  void Line(int x1, int y1, int x2, int y2, Colour colour) override;
  void PSet(int x, int y, Colour colour) override;
  void Circle(double cx, double cy, double radius, Colour colour) override;
  void Clear(Colour backColour) override;
  void TextOut(int x, int y, const std::string& text, const LogFont& font, Colour colour) override;
  void Print(const std::string& line) override;
  bool EndDoc() override;
  void KillDoc() override;

  void setOutputPath(const QString& path) { outputPath_ = path; }
  const QString& outputPath() const { return outputPath_; }
  // The save dialog: the offered path in, the chosen one out, nothing on Cancel.
  std::function<std::optional<QString>(const QString& offered)> askPath;

  QPageLayout pageLayout() const { return layout_; }
  void setPageLayout(const QPageLayout& layout) { layout_ = layout; }

  // "<drawing name>.pdf" in the drawing's folder.
  static QString OfferedPath(const std::string& drawingPath);

 protected:
  QPageLayout Layout() const override { return layout_; }
  int Resolution() const override { return kResolution; }
  // The page is drawn in twips, so that its coordinates are whole numbers and the file small.
  int DeviceResolution() const override { return 1440; }
  void ResetJob() override;

 private:
  // A text laid out by Qt: runs of glyphs of one face each, placed from the baseline's start.
  struct TextRun {
    int font = -1;  // -1: drawn as outlines
    double size = 0;
    double stretch = 1;
    std::vector<PdfGlyph> glyphs;
    std::vector<PdfDocument::PathPart> outline;
  };
  struct LaidText {
    std::vector<TextRun> runs;
    double ascent = 0;        // of the font asked for, as a QPainter places text by
    bool actualText = false;  // glyphs that do not each stand for one character
    std::u16string text;
  };

  // The page, opened with the file at the first output; null after a failure.
  PdfDocument* Page();
  void UsePen(Colour colour, bool dot);
  const LaidText& Laid(const QString& text, const QFont& font, const std::string& key);
  void Show(const LaidText& laid, double x, double y, double degrees, Colour colour);
  void Abandon();

  QPageLayout layout_;
  int copies_ = 1;
  QString outputPath_;
  bool opened_ = false;  // the file was opened for this job (or failed to)
  std::unique_ptr<ReplacingFile> file_;
  std::unique_ptr<PdfDocument> page_;
  std::unique_ptr<PdfFonts> fonts_;
  double lastX_ = 0, lastY_ = 0;  // where the open path ends
  std::unordered_map<std::string, LaidText> texts_;
};

}  // namespace plenmar
