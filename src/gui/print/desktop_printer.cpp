// A desktop printer's job: lines, dots, circles, texts and the heading drawn with QPainter,
// started at the first drawing, sent at its end, aborted on an error.
#include "print/desktop_printer.h"

#include <QFile>
#include <QFileInfo>
#include <QFontMetricsF>

#include "image_surface.h"
#include "qt_ui.h"
#include "text/message_text.h"

namespace plenmar {

// Owns a high-resolution QPrinter for the chosen printer. The preview fields stay unset, so
// layout, resolution and colours come from that printer.
DesktopPrinter::DesktopPrinter(const QPrinterInfo& info)
    : own_(std::make_unique<QPrinter>(info, QPrinter::HighResolution)), printer_(own_.get()) {}

DesktopPrinter::DesktopPrinter(QPrinter& target, const QPageLayout& layout, int resolution,
                               std::string name, int colorMode)
    : printer_(&target),
      previewLayout_(layout),
      previewResolution_(resolution),
      previewName_(std::move(name)),
      previewColorMode_(colorMode) {
  printer_->setPageLayout(layout);
}

std::string DesktopPrinter::DeviceName() const {
  return previewName_.empty() ? ToCodePage(printer_->printerName()) : previewName_;
}

// A preview reports the mode it was given. An owned printer reports 2 for colour and 1 otherwise.
int DesktopPrinter::ColorMode() const {
  if (!own_) return previewColorMode_;
  return printer_->colorMode() == QPrinter::Color ? 2 : 1;
}

QPageLayout DesktopPrinter::Layout() const {
  return previewLayout_ ? *previewLayout_ : printer_->pageLayout();
}

int DesktopPrinter::Resolution() const {
  return previewResolution_ > 0 ? previewResolution_ : printer_->resolution();
}

int DesktopPrinter::Orientation() const {
  return printer_->pageLayout().orientation() == QPageLayout::Portrait ? kPortrait : kLandscape;
}

void DesktopPrinter::SetOrientation(int orientation) {
  printer_->setPageOrientation(orientation == kPortrait ? QPageLayout::Portrait
                                                        : QPageLayout::Landscape);
}

bool DesktopPrinter::BeginJob(const std::string& drawingPath) {
  ResetJob();
  const QFileInfo drawing(QFile::decodeName(QByteArray::fromStdString(drawingPath)));
  // A path with no file name part, such as an empty one, gives the job the fixed name.
  printer_->setDocName(drawing.fileName().isEmpty() ? QString("Plenmar View") : drawing.fileName());
  return true;
}

// A failure recorded for the job comes first. Only when there is none does the printer's own error
// state produce a message naming the device.
std::string DesktopPrinter::Failure() const {
  std::string failure = PrinterBase::Failure();
  if (failure.empty() && printer_->printerState() == QPrinter::Error)
    failure = FillMessage(Messages(), MessageId::PrinterReportedError, {DeviceName()});
  return failure;
}

bool DesktopPrinter::FinishDevice() {
  if (printer_->printerState() != QPrinter::Error) return true;
  Fail(MessageId::PrinterReportedError, {ToCodePage(printer_->printerName())});
  return false;
}

void DesktopPrinter::AbandonDevice(bool painting) {
  // Aborting needs the job still open; the painter ends after it.
  if (painting) printer_->abort();
  if (painter_.isActive()) painter_.end();
}

void DesktopPrinter::ResetJob() {
  PrinterBase::ResetJob();
  path_.clear();
  opened_ = false;
  penSet_ = false;
}

// opened_ limits the begin to once per job. After a failed begin, or once any failure is recorded,
// drawing calls get null and draw nothing. ResetJob or EndDoc clears opened_ again.
QPainter* DesktopPrinter::Painter() {
  if (painter_.isActive()) return &painter_;
  if (opened_ || !JobFailure().empty()) return nullptr;
  opened_ = true;
  if (!painter_.begin(printer_)) {
    Fail(MessageId::PageNotStarted, {DeviceName()});
    AbandonDevice(false);
    return nullptr;
  }
  painter_.setRenderHint(QPainter::Antialiasing, true);
  painter_.setBrush(Qt::NoBrush);
  // A newly begun painter has its own default pen, so the cached pen no longer describes it.
  penSet_ = false;
  return &painter_;
}

void DesktopPrinter::UsePen(const QPen& pen) {
  if (penSet_ && pen == pen_) return;
  pen_ = pen;
  penSet_ = true;
  painter_.setPen(pen_);
}

void DesktopPrinter::FlushPath() {
  if (path_.size() >= 2) {
    UsePen(pathPen_);
    painter_.drawPolyline(path_);
  }
  path_.clear();
}

void DesktopPrinter::Line(int x1, int y1, int x2, int y2, Colour colour) {
  if (Painter() == nullptr) return;
  const QPen pen = PenFor(colour, false);
  const QPointF from(FromTwips(x1), FromTwips(y1)), to(FromTwips(x2), FromTwips(y2));
  // For example, Line(0,0,100,0) then Line(100,0,100,100) in the same pen build one three-point
  // path. A different pen, or a start away from the last end, first draws the path so far and then
  // starts a new one.
  if (path_.isEmpty() || pen != pathPen_ || path_.last() != from) {
    FlushPath();
    pathPen_ = pen;
    path_.append(from);
  }
  path_.append(to);
}

void DesktopPrinter::PSet(int x, int y, Colour colour) {
  if (Painter() == nullptr) return;
  const QPen pen = PenFor(colour, true);
  const QPointF at(FromTwips(x), FromTwips(y));
  // The end pixel a segment leaves out is inked already by the round end of a vector line.
  if (!path_.isEmpty() && pen == pathPen_ && path_.last() == at) return;
  FlushPath();
  UsePen(pen);
  painter_.drawPoint(at);
}

void DesktopPrinter::Circle(double cx, double cy, double radius, Colour colour) {
  if (Painter() == nullptr) return;
  FlushPath();
  UsePen(PenFor(colour, false));
  const double r = FromTwips(radius);
  painter_.drawEllipse(QPointF(FromTwips(cx), FromTwips(cy)), r, r);
}

void DesktopPrinter::Clear(Colour backColour) {
  if (Painter() == nullptr) return;
  FlushPath();
  const QPaintDevice* d = painter_.device();
  // Fills the device's whole width and height, measured in device pixels.
  painter_.fillRect(QRectF(0, 0, d->width(), d->height()), QColor(ToQRgb(backColour)));
}

void DesktopPrinter::TextOut(int x, int y, const std::string& text, const LogFont& font,
                             Colour colour) {
  if (text.empty() || Painter() == nullptr) return;
  FlushPath();
  const QFont& f = FontFor(font);
  painter_.setFont(f);
  // Text takes only the pen's colour; keeping the rest saves a change of line state.
  QPen pen = penSet_ ? pen_ : PenFor(colour, false);
  pen.setColor(QColor(ToQRgb(colour)));
  UsePen(pen);
  const double ascent = QFontMetricsF(f).ascent();
  // Text places are in the drawing routines' pixels rather than twips. y is the top of the text,
  // so the baseline lies one ascent lower.
  const double px = FromPixels(x), py = FromPixels(y);
  if (font.escapement == 0) {
    painter_.drawText(QPointF(px, py + ascent), FromCodePage(text));
    return;
  }
  painter_.save();
  painter_.translate(px, py);
  // Escapement is in tenths of a degree, counterclockwise, while Qt rotates clockwise. So 900
  // rotates by -90 degrees and the text reads upward.
  painter_.rotate(-font.escapement / 10.0);
  painter_.drawText(QPointF(0, ascent), FromCodePage(text));
  painter_.restore();
}

void DesktopPrinter::Print(const std::string& line) {
  if (Painter() == nullptr) return;
  FlushPath();
  const QFont f = HeadingFont();
  const QFontMetricsF m(f);
  painter_.setFont(f);
  UsePen(QPen(Qt::black));
  painter_.drawText(QPointF(FromTwips(currentX_), FromTwips(currentY_) + m.ascent()),
                    PathText(line));
  // currentY_ stays in twips. For example, a 50-pixel line spacing at 600 dots per inch adds 120
  // twips. Each heading line starts again at the left.
  currentY_ += m.lineSpacing() * 1440.0 / DeviceResolution();
  currentX_ = 0;
}

bool DesktopPrinter::EndDoc() {
  bool delivered = true;
  // The pending path must be drawn before the page ends, or its last segments would never reach
  // the printer.
  if (painter_.isActive()) FlushPath();
  // If no drawing call ever came, nothing was opened and the job counts as delivered.
  if (opened_) {
    const bool painting = painter_.isActive();
    if (painting && !painter_.end()) {
      Fail(MessageId::PageNotFinished, {DeviceName()});
    }
    // A page whose end failed, or a job with an earlier failure, is aborted instead of sent, and
    // EndDoc returns false.
    if (painting && JobFailure().empty()) {
      delivered = FinishDevice();
    } else {
      AbandonDevice(false);
      delivered = false;
    }
  }
  // Cleared so that the next job's first drawing begins a new painter.
  opened_ = false;
  currentX_ = currentY_ = 0;
  return delivered;
}

void DesktopPrinter::KillDoc() {
  // The pending path is dropped without being drawn.
  path_.clear();
  if (opened_) AbandonDevice(painter_.isActive());
  if (painter_.isActive()) painter_.end();
  opened_ = false;
  currentX_ = currentY_ = 0;
}

}  // namespace plenmar
