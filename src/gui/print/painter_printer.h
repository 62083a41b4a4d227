// A printer page drawn with QPainter as vectors: lines stay lines and texts stay text. Every
// raster mode prints as the copy pen (paper knows no raster operations). The device itself
// (a desktop printer) is left to the subclasses.
#pragma once

#include <QPainter>
#include <QPen>
#include <QPolygonF>

#include "print/printer_base.h"

namespace plenmar {

class PainterPrinter : public PrinterBase {
 public:
  void Line(int x1, int y1, int x2, int y2, Colour colour) override;
  void PSet(int x, int y, Colour colour) override;
  void Circle(double cx, double cy, double radius, Colour colour) override;
  void Clear(Colour backColour) override;
  void TextOut(int x, int y, const std::string& text, const LogFont& font, Colour colour) override;
  void Print(const std::string& line) override;
  bool EndDoc() override;
  void KillDoc() override;

 protected:
  // Opens the job's output; null, after Fail, when it cannot be opened.
  virtual QPaintDevice* OpenDevice() = 0;
  // After the painter has ended: delivers the page; false, after Fail, when it could not.
  virtual bool FinishDevice() = 0;
  // Abandons the job's output; the painter is still active when `painting` is set.
  virtual void AbandonDevice(QPainter& painter, bool painting) = 0;

  void ResetJob() override;

 private:
  QPainter* Painter();
  void UsePen(const QPen& pen);
  // Segments that join end to start in one pen are drawn as one polyline, so an arc is one
  // path rather than a path per chord.
  void FlushPath();

  QPainter painter_;
  bool opened_ = false;  // the device was opened for this job (or failed to)
  QPen pen_;
  bool penSet_ = false;
  QPolygonF path_;
  QPen pathPen_;
};

}  // namespace plenmar
