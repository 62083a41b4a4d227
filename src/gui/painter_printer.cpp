// Vector drawing of a printed page: twips to device pixels, pens, texts and the heading line.
#include "painter_printer.h"

#include <QFile>
#include <cmath>

#include "image_surface.h"
#include "log_font.h"
#include "qt_ui.h"

namespace plenmar {

namespace {

// The heading is a file path, in the file system's encoding.
QString PathText(const std::string& line) {
  // Decoded with the file system's encoding, unlike the other texts, which go through
  // FromCodePage.
  return QFile::decodeName(QByteArray::fromStdString(line));
}

// Any style other than Dot and DashDot, Solid included, draws as a solid line.
Qt::PenStyle PenStyleOf(DrawStyle style) {
  switch (style) {
    case DrawStyle::Dot:
      return Qt::DotLine;
    case DrawStyle::DashDot:
      return Qt::DashDotLine;
    case DrawStyle::Solid:
      break;
  }
  return Qt::SolidLine;
}

}  // namespace

int PainterPrinter::ScaleWidth() const {
  // A point is 20 twips, so a printable area 500 points wide gives 10000.
  return static_cast<int>(std::lround(Layout().paintRect(QPageLayout::Point).width() * 20));
}

int PainterPrinter::ScaleHeight() const {
  return static_cast<int>(std::lround(Layout().paintRect(QPageLayout::Point).height() * 20));
}

void PainterPrinter::Fail(const QString& why) {
  // Only the first failure of a job is kept; later ones are dropped.
  if (failure_.empty()) failure_ = ToCodePage(why);
}

void PainterPrinter::ResetJob() {
  failure_.clear();
  path_.clear();
  opened_ = false;
  currentX_ = currentY_ = 0;
  penSet_ = false;
}

QPainter* PainterPrinter::Painter() {
  if (painter_.isActive()) return &painter_;
  // The device is opened at most once per job, because opened_ is set before OpenDevice. After a
  // failed open or any recorded failure, every drawing call gets null and does nothing.
  if (opened_ || !failure_.empty()) return nullptr;
  opened_ = true;
  QPaintDevice* device = OpenDevice();
  if (device == nullptr) return nullptr;
  if (!painter_.begin(device)) {
    Fail(QString("The page could not be started on %1.").arg(FromCodePage(DeviceName())));
    AbandonDevice(painter_, false);
    return nullptr;
  }
  painter_.setRenderHint(QPainter::Antialiasing, true);
  painter_.setBrush(Qt::NoBrush);
  penSet_ = false;
  return &painter_;
}

QPen PainterPrinter::PenFor(Colour colour, bool dot) const {
  // dot marks a single point from PSet, which is always solid whatever the line style.
  const Qt::PenStyle style = dot ? Qt::SolidLine : PenStyleOf(drawStyle_);
  // Wide pens end round, as the platform's do; a styled line keeps its dashes square.
  const Qt::PenCapStyle cap = style == Qt::SolidLine ? Qt::RoundCap : Qt::FlatCap;
  return QPen(QBrush(QColor(ToQRgb(colour))), FromPixels(drawWidth_), style, cap, Qt::RoundJoin);
}

void PainterPrinter::UsePen(const QPen& pen) {
  if (penSet_ && pen == pen_) return;
  pen_ = pen;
  penSet_ = true;
  painter_.setPen(pen_);
}

void PainterPrinter::FlushPath() {
  // A path of one point is dropped without drawing.
  if (path_.size() >= 2) {
    UsePen(pathPen_);
    painter_.drawPolyline(path_);
  }
  path_.clear();
}

void PainterPrinter::Line(int x1, int y1, int x2, int y2, Colour colour) {
  if (Painter() == nullptr) return;
  const QPen pen = PenFor(colour, false);
  const QPointF from(FromTwips(x1), FromTwips(y1)), to(FromTwips(x2), FromTwips(y2));
  // Segments join one polyline while the pen matches and each segment starts where the last one
  // ended. For example, (0,0)-(100,0) then (100,0)-(100,50) gives one three-point path with a
  // round join. A new pen or a gap flushes the path and starts another.
  if (path_.isEmpty() || pen != pathPen_ || path_.last() != from) {
    FlushPath();
    pathPen_ = pen;
    path_.append(from);
  }
  path_.append(to);
}

void PainterPrinter::PSet(int x, int y, Colour colour) {
  if (Painter() == nullptr) return;
  const QPen pen = PenFor(colour, true);
  const QPointF at(FromTwips(x), FromTwips(y));
  // The end pixel a segment leaves out is inked already by the round end of a vector line.
  if (!path_.isEmpty() && pen == pathPen_ && path_.last() == at) return;
  FlushPath();
  UsePen(pen);
  painter_.drawPoint(at);
}

void PainterPrinter::Circle(double cx, double cy, double radius, Colour colour) {
  if (Painter() == nullptr) return;
  // Pending lines are drawn first, so the page keeps the order of the calls.
  FlushPath();
  UsePen(PenFor(colour, false));
  const double r = FromTwips(radius);
  painter_.drawEllipse(QPointF(FromTwips(cx), FromTwips(cy)), r, r);
}

void PainterPrinter::Clear(Colour backColour) {
  if (Painter() == nullptr) return;
  FlushPath();
  const QPaintDevice* d = painter_.device();
  painter_.fillRect(QRectF(0, 0, d->width(), d->height()), QColor(ToQRgb(backColour)));
}

const QFont& PainterPrinter::FontFor(const LogFont& lf) {
  const auto key = std::make_tuple(lf.height, lf.width, lf.weight, lf.face);
  auto it = fonts_.find(key);
  if (it != fonts_.end()) return it->second;
  if (fonts_.size() > 256) fonts_.clear();
  QFont base(FromCodePage(lf.face));
  // The table's key holds the drawing's sizes. The font itself gets those sizes converted by
  // FromPixels into device units, with no hinting, so outlines are not fitted to the device grid.
  base.setHintingPreference(QFont::PreferNoHinting);
  LogFont onDevice = lf;
  onDevice.height = static_cast<int>(std::lround(FromPixels(lf.height)));
  onDevice.width = static_cast<int>(std::lround(FromPixels(lf.width)));
  return fonts_.emplace(key, SizedFont(base, onDevice)).first->second;
}

void PainterPrinter::TextOut(int x, int y, const std::string& text, const LogFont& font,
                             Colour colour) {
  if (text.empty() || Painter() == nullptr) return;
  FlushPath();
  const QFont& f = FontFor(font);
  painter_.setFont(f);
  // Text takes only the pen's colour; keeping the rest saves a change of line state.
  QPen pen = penSet_ ? pen_ : PenFor(colour, false);
  pen.setColor(QColor(ToQRgb(colour)));
  UsePen(pen);
  // y is the top of the text, so the ascent moves it down to the baseline.
  const double ascent = QFontMetricsF(f).ascent();
  const double px = FromPixels(x), py = FromPixels(y);
  if (font.escapement == 0) {
    painter_.drawText(QPointF(px, py + ascent), FromCodePage(text));
    return;
  }
  painter_.save();
  painter_.translate(px, py);
  // Escapement is in tenths of a degree counter-clockwise; with y pointing down, Qt rotates
  // clockwise, hence the minus. An escapement of 900 gives -90, and the text reads upward.
  painter_.rotate(-font.escapement / 10.0);
  painter_.drawText(QPointF(0, ascent), FromCodePage(text));
  painter_.restore();
}

TextExtent PainterPrinter::MeasureText(const std::string& text, const LogFont& font) {
  const QFontMetricsF m(FontFor(font));
  // The font is sized for the device, so measures are scaled back by Resolution() over
  // DeviceResolution(). At 96 and 600, an advance of 600 becomes 96.
  const double toPixels = static_cast<double>(Resolution()) / DeviceResolution();
  return {static_cast<int>(std::lround(m.horizontalAdvance(FromCodePage(text)) * toPixels)),
          static_cast<int>(std::lround(m.height() * toPixels))};
}

QFont PainterPrinter::HeadingFont() const {
  QFont f(FromCodePage(fontName_));
  f.setHintingPreference(QFont::PreferNoHinting);
  // Points to device pixels: at 600 per inch, 12 points is 12 × 600 / 72 = 100.
  f.setPixelSize(static_cast<int>(std::lround(kHeadingPoints * DeviceResolution() / 72.0)));
  f.setUnderline(underline_);
  return f;
}

double PainterPrinter::TextWidth(const std::string& line) {
  // Device pixels to twips at 1440 per inch: 300 pixels at 600 per inch is 720 twips.
  return QFontMetricsF(HeadingFont()).horizontalAdvance(PathText(line)) * 1440.0 /
         DeviceResolution();
}

void PainterPrinter::Print(const std::string& line) {
  if (Painter() == nullptr) return;
  FlushPath();
  const QFont f = HeadingFont();
  const QFontMetricsF m(f);
  painter_.setFont(f);
  UsePen(QPen(Qt::black));
  painter_.drawText(QPointF(FromTwips(currentX_), FromTwips(currentY_) + m.ascent()),
                    PathText(line));
  // Each heading line moves down by the font's line spacing in twips and returns to the left edge.
  currentY_ += m.lineSpacing() * 1440.0 / DeviceResolution();
  currentX_ = 0;
}

bool PainterPrinter::EndDoc() {
  // A job that never opened its device draws nothing and still counts as delivered.
  bool delivered = true;
  if (painter_.isActive()) FlushPath();
  if (opened_) {
    const bool painting = painter_.isActive();
    if (painting && !painter_.end()) {
      Fail(QString("The page could not be finished on %1.").arg(FromCodePage(DeviceName())));
    }
    // The device is finished only when a page was painted with no failure. Otherwise it is
    // abandoned and the job reports not delivered, and failure_ stays set until ResetJob.
    if (painting && failure_.empty()) {
      delivered = FinishDevice();
    } else {
      AbandonDevice(painter_, false);
      delivered = false;
    }
  }
  opened_ = false;
  currentX_ = currentY_ = 0;
  return delivered;
}

void PainterPrinter::KillDoc() {
  // Pending lines are dropped unpainted. The device is abandoned, told whether painting was under
  // way, and only then is the painter ended.
  path_.clear();
  if (opened_) AbandonDevice(painter_, painter_.isActive());
  if (painter_.isActive()) painter_.end();
  opened_ = false;
  currentX_ = currentY_ = 0;
}

}  // namespace plenmar
