// A printer page drawn with QPainter as vectors: lines stay lines and texts stay text. Every
// raster mode prints as the copy pen (paper and PDF know no raster operations). The device
// itself (a PDF file, a desktop printer) is left to the subclasses.
#pragma once

#include <QFont>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPainter>
#include <QPen>
#include <QPolygonF>
#include <map>
#include <memory>
#include <tuple>

#include "platform/printer.h"

namespace plenmar {

class PainterPrinter : public Printer {
 public:
  PainterPrinter() = default;
  PainterPrinter(const PainterPrinter&) = delete;
  PainterPrinter& operator=(const PainterPrinter&) = delete;

  // The printable area in twips.
  int ScaleWidth() const override;
  int ScaleHeight() const override;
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
  bool IsPrinter() const override { return true; }
  double TwipsPerPixelX() const override { return 1440.0 / Resolution(); }
  double TwipsPerPixelY() const override { return 1440.0 / Resolution(); }
  void Refresh() override {}

  std::string FontName() const override { return fontName_; }
  void SetFontName(const std::string& face) override { fontName_ = face; }
  void SetFontUnderline(bool on) override { underline_ = on; }
  double TextWidth(const std::string& line) override;
  void SetCurrentX(double twips) override { currentX_ = twips; }
  void Print(const std::string& line) override;
  bool EndDoc() override;
  void KillDoc() override;
  std::string Failure() const override { return failure_; }

  // The heading's size: 10 points.
  static constexpr double kHeadingPoints = 10;

 protected:
  virtual QPageLayout Layout() const = 0;
  // The pixels per inch the drawing routines see: pen widths, text places and font sizes.
  virtual int Resolution() const = 0;
  // The painted device's pixels per inch. The PDF paints in twips (1440), so that the page's
  // coordinates are whole numbers and the file stays small.
  virtual int DeviceResolution() const { return Resolution(); }
  // Opens the job's output; null, after Fail, when it cannot be opened.
  virtual QPaintDevice* OpenDevice() = 0;
  // After the painter has ended: delivers the page; false, after Fail, when it could not.
  virtual bool FinishDevice() = 0;
  // Abandons the job's output; the painter is still active when `painting` is set.
  virtual void AbandonDevice(QPainter& painter, bool painting) = 0;

  // Keeps the first failure of the job.
  void Fail(const QString& why);
  // A new job starts with no failure and a fresh page.
  void ResetJob();

 private:
  QPainter* Painter();
  QPen PenFor(Colour colour, bool dot) const;
  void UsePen(const QPen& pen);
  // Segments that join end to start in one pen are drawn as one polyline, so an arc is one
  // path in the PDF rather than a path per chord.
  void FlushPath();
  QFont HeadingFont() const;
  const QFont& FontFor(const LogFont& font);
  // Twips, and the drawing routines' pixels, in the painted device's pixels.
  double FromTwips(double twips) const { return twips * DeviceResolution() / 1440.0; }
  double FromPixels(double pixels) const {
    return pixels * DeviceResolution() / static_cast<double>(Resolution());
  }

  QPainter painter_;
  bool opened_ = false;  // the device was opened for this job (or failed to)
  std::string failure_;
  int drawWidth_ = 1;
  DrawStyle drawStyle_ = DrawStyle::Solid;
  int drawMode_ = kCopyPen;
  QPen pen_;
  bool penSet_ = false;
  QPolygonF path_;
  QPen pathPen_;
  std::string fontName_ = "Arial";
  bool underline_ = false;
  double currentX_ = 0;
  double currentY_ = 0;
  std::map<std::tuple<int, int, int, std::string>, QFont> fonts_;
};

}  // namespace plenmar
