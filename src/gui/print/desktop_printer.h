// A printer the desktop knows, through QPrinter at its own resolution: the page is drawn with
// QPainter as vectors, so lines stay lines and texts stay text. Every raster mode prints as the
// copy pen (paper knows no raster operations).
#pragma once

#include <QPainter>
#include <QPen>
#include <QPolygonF>
#include <QPrinter>
#include <QPrinterInfo>
#include <memory>
#include <optional>
#include <string>

#include "print/printer_base.h"

namespace plenmar {

class DesktopPrinter : public PrinterBase {
 public:
  explicit DesktopPrinter(const QPrinterInfo& info);
  // A print preview's page: drawn on `target` with the layout, resolution, name and colours of
  // the printer previewed, so the page is the one that printer gets.
  DesktopPrinter(QPrinter& target, const QPageLayout& layout, int resolution, std::string name,
                 int colorMode);

  std::string DeviceName() const override;
  int Orientation() const override;
  void SetOrientation(int orientation) override;
  int Copies() const override { return printer_->copyCount(); }
  void SetCopies(int copies) override { printer_->setCopyCount(copies); }
  int ColorMode() const override;
  // Names the job after the drawing; a desktop printer asks nothing more.
  bool BeginJob(const std::string& drawingPath) override;
  // The printer's own error state counts as a failure too.
  std::string Failure() const override;

  void Line(int x1, int y1, int x2, int y2, Colour colour) override;
  void PSet(int x, int y, Colour colour) override;
  void Circle(double cx, double cy, double radius, Colour colour) override;
  void Clear(Colour backColour) override;
  void TextOut(int x, int y, const std::string& text, const LogFont& font, Colour colour) override;
  void Print(const std::string& line) override;
  bool EndDoc() override;
  void KillDoc() override;

  // For Printer Setup, whose choices stay with this printer for the run.
  QPrinter& qprinter() { return *printer_; }

 protected:
  QPageLayout Layout() const override;
  int Resolution() const override;
  int DeviceResolution() const override { return printer_->resolution(); }
  void ResetJob() override;

 private:
  // The painter on the printer, begun at the job's first drawing; null after a failure.
  QPainter* Painter();
  // After the painter has ended: false, after Fail, when the printer reports an error.
  bool FinishDevice();
  // Aborts the job; the painter is still active when `painting` is set.
  void AbandonDevice(bool painting);
  void UsePen(const QPen& pen);
  // Segments that join end to start in one pen are drawn as one polyline, so an arc is one
  // path rather than a path per chord.
  void FlushPath();

  std::unique_ptr<QPrinter> own_;  // none for a preview, which draws on the preview's printer
  QPrinter* printer_;
  std::optional<QPageLayout> previewLayout_;
  int previewResolution_ = 0;
  std::string previewName_;
  int previewColorMode_ = 2;
  QPainter painter_;
  bool opened_ = false;  // the painter was begun for this job (or failed to)
  QPen pen_;
  bool penSet_ = false;
  QPolygonF path_;
  QPen pathPen_;
};

}  // namespace plenmar
