// The printers' shared part: page area, pens, fonts, text measures and failures.
#include "print/printer_base.h"

#include <QFile>
#include <QFontMetricsF>
#include <cmath>

#include "image_surface.h"
#include "log_font.h"
#include "qt_ui.h"
#include "text/message_text.h"

namespace plenmar {

namespace {

// Solid maps to SolidLine, and so does any value the switch does not list.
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

QString PrinterBase::PathText(const std::string& line) {
  // The bytes are decoded with the file system's encoding, as a path is.
  return QFile::decodeName(QByteArray::fromStdString(line));
}

int PrinterBase::ScaleWidth() const {
  // Twips are points times 20. On A4 portrait with 18-point margins, the paint width is about
  // 559.28 points, which gives 11186 twips.
  return static_cast<int>(std::lround(Layout().paintRect(QPageLayout::Point).width() * 20));
}

int PrinterBase::ScaleHeight() const {
  return static_cast<int>(std::lround(Layout().paintRect(QPageLayout::Point).height() * 20));
}

void PrinterBase::Fail(const QString& why) {
  // Only the first failure of a job is kept; later calls leave it as it is.
  if (failure_.empty()) failure_ = ToCodePage(why);
}

void PrinterBase::Fail(MessageId id, std::initializer_list<std::string_view> values) {
  if (failure_.empty()) failure_ = FillMessage(Messages(), id, values);
}

const MessageTable& PrinterBase::Messages() const {
  // Without a table set, a default table built once is used.
  static const MessageTable builtIn;
  return messages_ != nullptr ? *messages_ : builtIn;
}

void PrinterBase::ResetJob() {
  failure_.clear();
  currentX_ = currentY_ = 0;
}

QPen PrinterBase::PenFor(Colour colour, bool dot) const {
  // A dot always gets a solid pen, whatever the draw style.
  const Qt::PenStyle style = dot ? Qt::SolidLine : PenStyleOf(drawStyle_);
  // Wide pens end round, as the platform's do; a styled line keeps its dashes square.
  const Qt::PenCapStyle cap = style == Qt::SolidLine ? Qt::RoundCap : Qt::FlatCap;
  return QPen(QBrush(QColor(ToQRgb(colour))), FromPixels(drawWidth_), style, cap, Qt::RoundJoin);
}

void PrinterBase::ForgetOtherResolutions() {
  // Fonts and measures are in the device's pixels: another resolution takes them anew.
  if (Resolution() == keptResolution_ && DeviceResolution() == keptDeviceResolution_) return;
  fonts_.clear();
  measures_ = MeasureCache();
  keptResolution_ = Resolution();
  keptDeviceResolution_ = DeviceResolution();
}

const QFont& PrinterBase::FontFor(const LogFont& lf) {
  ForgetOtherResolutions();
  const auto key = std::make_tuple(lf.height, lf.width, lf.weight, lf.face);
  auto it = fonts_.find(key);
  if (it != fonts_.end()) return it->second;
  // Past 256 fonts the whole cache is dropped, not just one entry.
  if (fonts_.size() > 256) fonts_.clear();
  QFont base(FromCodePage(lf.face));
  base.setHintingPreference(QFont::PreferNoHinting);
  LogFont onDevice = lf;
  // The height and width are converted with FromPixels and rounded before the font is sized.
  onDevice.height = static_cast<int>(std::lround(FromPixels(lf.height)));
  onDevice.width = static_cast<int>(std::lround(FromPixels(lf.width)));
  return fonts_.emplace(key, SizedFont(base, onDevice)).first->second;
}

TextExtent PrinterBase::MeasureText(const std::string& text, const LogFont& font) {
  ForgetOtherResolutions();
  // Measure runs only when the font and text are not cached already.
  return measures_.Get(font, text, [&] { return Measure(text, font); });
}

TextExtent PrinterBase::Measure(const std::string& text, const LogFont& font) {
  const QFontMetricsF m(FontFor(font));
  // With Resolution 300 and DeviceResolution 1440, as in the PDF printer, a 1440-unit advance
  // becomes 300 pixels.
  const double toPixels = static_cast<double>(Resolution()) / DeviceResolution();
  return {static_cast<int>(std::lround(m.horizontalAdvance(FromCodePage(text)) * toPixels)),
          static_cast<int>(std::lround(m.height() * toPixels))};
}

QFont PrinterBase::HeadingFont() const {
  QFont f(FromCodePage(fontName_));
  f.setHintingPreference(QFont::PreferNoHinting);
  // Points become device pixels at DeviceResolution / 72 per point, which is 20 per point at 1440.
  f.setPixelSize(static_cast<int>(std::lround(kHeadingPoints * DeviceResolution() / 72.0)));
  f.setUnderline(underline_);
  return f;
}

double PrinterBase::TextWidth(const std::string& line) {
  // The advance is converted to twips; at a DeviceResolution of 1440 the factor is 1, so the
  // advance is unchanged.
  return QFontMetricsF(HeadingFont()).horizontalAdvance(PathText(line)) * 1440.0 /
         DeviceResolution();
}

}  // namespace plenmar
