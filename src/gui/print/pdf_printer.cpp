// The PDF printer: the page written as PDF operators, into a file that replaces the target
// only when it is complete.
#include "print/pdf_printer.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QGlyphRun>
#include <QPainterPath>
#include <QTextLayout>
#include <QTransform>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <exception>
#include <stdexcept>

#include "app/version.h"
#include "platform/c_locale.h"
#include "qt_ui.h"

namespace plenmar {

namespace {

// Streams are compressed for speed: a drawing's page is megabytes of operators.
constexpr int kCompressionLevel = 1;
constexpr size_t kMostTexts = 8192;
constexpr int kLargestLaidOut = 4096;

// The system's words for a failed write.
std::string WriteErrorText(int error) {
  return SystemErrorText(error != 0 ? error : EIO);
}

void AppendOutline(std::vector<PdfDocument::PathPart>& parts, const QPainterPath& path) {
  for (int i = 0; i < path.elementCount(); ++i) {
    const QPainterPath::Element e = path.elementAt(i);
    PdfDocument::PathPart part;
    if (e.isMoveTo()) {
      part.op = 'm';
    } else if (e.isLineTo()) {
      part.op = 'l';
    } else if (e.isCurveTo() && i + 2 < path.elementCount()) {
      part.op = 'c';
      const QPainterPath::Element c2 = path.elementAt(i + 1), end = path.elementAt(i + 2);
      part.p[2] = c2.x, part.p[3] = c2.y, part.p[4] = end.x, part.p[5] = end.y;
      i += 2;
    } else {
      continue;
    }
    part.p[0] = e.x, part.p[1] = e.y;
    parts.push_back(part);
  }
}

}  // namespace

PdfPrinter::PdfPrinter()
    : layout_(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(18, 18, 18, 18),
              QPageLayout::Point) {}

PdfPrinter::~PdfPrinter() {
  Abandon();
}

int PdfPrinter::Orientation() const {
  return layout_.orientation() == QPageLayout::Portrait ? kPortrait : kLandscape;
}

void PdfPrinter::SetOrientation(int orientation) {
  layout_.setOrientation(orientation == kPortrait ? QPageLayout::Portrait : QPageLayout::Landscape);
}

QString PdfPrinter::OfferedPath(const std::string& drawingPath) {
  const QFileInfo drawing(QFile::decodeName(QByteArray::fromStdString(drawingPath)));
  const QString name =
      drawing.completeBaseName().isEmpty() ? "drawing" : drawing.completeBaseName();
  const QString folder = drawingPath.empty() ? QDir::currentPath() : drawing.absolutePath();
  return QDir(folder).filePath(name + ".pdf");
}

bool PdfPrinter::BeginJob(const std::string& drawingPath) {
  ResetJob();
  if (askPath) {
    const std::optional<QString> chosen = askPath(OfferedPath(drawingPath));
    if (!chosen || chosen->isEmpty()) return false;
    outputPath_ = *chosen;
  }
  return !outputPath_.isEmpty();
}

void PdfPrinter::ResetJob() {
  PrinterBase::ResetJob();
  Abandon();
}

void PdfPrinter::Abandon() {
  file_.reset();  // the unfinished file is removed with it
  fonts_.reset();
  page_.reset();
  texts_.clear();
  opened_ = false;
}

PdfDocument* PdfPrinter::Page() {
  if (page_) return page_.get();
  if (opened_ || !JobFailure().empty()) return nullptr;
  opened_ = true;
  file_ = std::make_unique<ReplacingFile>();
  if (!file_->Open(QFile::encodeName(outputPath_).toStdString())) {
    Fail(MessageId::PdfCannotWrite, {ToCodePage(outputPath_), WriteErrorText(file_->error())});
    file_.reset();
    return nullptr;
  }
  const QRectF full = layout_.fullRect(QPageLayout::Point);
  const QRectF paint = layout_.paintRect(QPageLayout::Point);
  page_ = std::make_unique<PdfDocument>(full.width(), full.height(), paint.left(), paint.top(),
                                        paint.width(), paint.height(), kCompressionLevel);
  fonts_ = std::make_unique<PdfFonts>(*page_);
  return page_.get();
}

void PdfPrinter::UsePen(Colour colour, bool dot) {
  // The pen PenFor describes (a styled line ends square), without building it for every line.
  const DrawStyle style = dot ? DrawStyle::Solid : drawStyle();
  page_->SetStroke(colour, FromPixels(GetDrawWidth()), style == DrawStyle::Solid, style);
}

void PdfPrinter::Line(int x1, int y1, int x2, int y2, Colour colour) {
  PdfDocument* page = Page();
  if (page == nullptr) return;
  UsePen(colour, false);
  const double fromX = FromTwips(x1), fromY = FromTwips(y1);
  // Segments that join end to start in one pen continue one path, so an arc is one path.
  if (!page->PathOpen() || fromX != lastX_ || fromY != lastY_) page->MoveTo(fromX, fromY);
  lastX_ = FromTwips(x2), lastY_ = FromTwips(y2);
  page->LineTo(lastX_, lastY_);
}

void PdfPrinter::PSet(int x, int y, Colour colour) {
  PdfDocument* page = Page();
  if (page == nullptr) return;
  UsePen(colour, true);
  const double atX = FromTwips(x), atY = FromTwips(y);
  // The end pixel a segment leaves out is inked already by the round end of a vector line.
  if (page->PathOpen() && atX == lastX_ && atY == lastY_) return;
  page->Dot(atX, atY);
  lastX_ = atX, lastY_ = atY;
}

void PdfPrinter::Circle(double cx, double cy, double radius, Colour colour) {
  PdfDocument* page = Page();
  if (page == nullptr) return;
  UsePen(colour, false);
  page->Circle(FromTwips(cx), FromTwips(cy), FromTwips(radius));
}

void PdfPrinter::Clear(Colour backColour) {
  PdfDocument* page = Page();
  if (page == nullptr) return;
  page->FillRect(0, 0, FromTwips(ScaleWidth()), FromTwips(ScaleHeight()), backColour);
}

const PdfPrinter::LaidText& PdfPrinter::Laid(const QString& text, const QFont& font,
                                             const std::string& key) {
  const auto known = texts_.find(key);
  if (known != texts_.end()) return known->second;
  if (texts_.size() >= kMostTexts) texts_.clear();
  // Qt lays out no face beyond some ten thousand pixels; larger texts are laid out smaller and
  // scaled up, a PDF font size knowing no such bound.
  QFont laidFont = font;
  double scale = 1;
  if (font.pixelSize() > kLargestLaidOut) {
    scale = font.pixelSize() / static_cast<double>(kLargestLaidOut);
    laidFont.setPixelSize(kLargestLaidOut);
  }
  LaidText laid;
  laid.text = text.toStdU16String();
  laid.ascent = QFontMetricsF(laidFont).ascent() * scale;
  QTextLayout layout(text, laidFont);
  QTextOption option;
  option.setWrapMode(QTextOption::NoWrap);
  layout.setTextOption(option);
  layout.beginLayout();
  QTextLine line = layout.createLine();
  if (line.isValid()) line.setLineWidth(1e6);
  layout.endLayout();
  const double baseline = line.isValid() ? line.ascent() : 0;
  for (const QGlyphRun& run : layout.glyphRuns()) {
    const QRawFont raw = run.rawFont();
    const QList<quint32> ids = run.glyphIndexes();
    const QList<QPointF> at = run.positions();
    if (!raw.isValid() || ids.isEmpty()) continue;
    TextRun r;
    r.font = fonts_->FontFor(raw);
    r.size = raw.pixelSize() * scale;
    if (r.font < 0) {
      // A face that has no font file, or may not be embedded: its glyphs are drawn as outlines.
      QTransform toPage;
      toPage.scale(scale, scale);
      for (qsizetype i = 0; i < ids.size(); ++i)
        AppendOutline(r.outline, toPage.map(raw.pathForGlyph(ids[i]).translated(
                                     at.value(i).x(), at.value(i).y() - baseline)));
      laid.actualText = true;
      laid.runs.push_back(std::move(r));
      continue;
    }
    // Ligatures stand for several characters: the text then goes with the glyphs.
    if (!fonts_->Describe(r.font, raw, ids, text)) laid.actualText = true;
    for (qsizetype i = 0; i < ids.size(); ++i)
      r.glyphs.push_back({static_cast<uint16_t>(ids[i]), at.value(i).x() * scale,
                          (at.value(i).y() - baseline) * scale});
    // A stretch the face has no width for Qt makes by widening the glyphs: their advances in
    // the face Qt drew with, against those of the face's file, tell by how much.
    const QList<QPointF> advances = raw.advancesForGlyphIndexes(ids);
    double drawn = 0, natural = 0;
    for (qsizetype i = 0; i < ids.size(); ++i) {
      drawn += advances.value(i).x();
      natural += fonts_->DesignAdvance(r.font, ids[i]) * raw.pixelSize();
    }
    if (natural > 0 && std::fabs(drawn / natural - 1) > 0.005) r.stretch = drawn / natural;
    laid.runs.push_back(std::move(r));
  }
  return texts_.emplace(key, std::move(laid)).first->second;
}

void PdfPrinter::Show(const LaidText& laid, double x, double y, double degrees, Colour colour) {
  const double a = degrees * 3.14159265358979323846 / 180.0;
  const double c = std::cos(a), s = std::sin(a);
  if (laid.actualText) page_->BeginActualText(laid.text);
  for (const TextRun& run : laid.runs) {
    if (run.font >= 0) {
      page_->ShowGlyphs(run.font, run.size, x, y, degrees, run.stretch, run.glyphs, colour);
      continue;
    }
    // Along the text and down from its baseline, turned onto the page.
    std::vector<PdfDocument::PathPart> parts = run.outline;
    for (PdfDocument::PathPart& part : parts) {
      for (int i = 0; i < 6; i += 2) {
        const double u = part.p[i], v = part.p[i + 1];
        part.p[i] = x + u * c + v * s;
        part.p[i + 1] = y - u * s + v * c;
      }
    }
    page_->FillPath(parts, colour);
  }
  if (laid.actualText) page_->EndActualText();
}

void PdfPrinter::TextOut(int x, int y, const std::string& text, const LogFont& font,
                         Colour colour) {
  if (text.empty() || Page() == nullptr) return;
  const QFont& f = FontFor(font);
  const std::string key = std::to_string(font.height) + ',' + std::to_string(font.width) + ',' +
                          std::to_string(font.weight) + ',' + font.face + '\n' + text;
  const LaidText& laid = Laid(FromCodePage(text), f, key);
  const double ascent = laid.ascent;
  // The text's top-left corner is given; glyphs stand on the baseline an ascent below it.
  const double degrees = font.escapement / 10.0;
  const double a = degrees * 3.14159265358979323846 / 180.0;
  Show(laid, FromPixels(x) + ascent * std::sin(a), FromPixels(y) + ascent * std::cos(a), degrees,
       colour);
}

void PdfPrinter::Print(const std::string& line) {
  PdfDocument* page = Page();
  if (page == nullptr) return;
  const QFont f = HeadingFont();
  const QFontMetricsF m(f);
  const QString text = PathText(line);
  const double x = FromTwips(currentX_), baseline = FromTwips(currentY_) + m.ascent();
  Show(Laid(text, f, "\x1eheading\n" + line), x, baseline, 0, 0);
  if (f.underline()) {
    page->SetStroke(0, m.lineWidth(), false, DrawStyle::Solid);
    page->MoveTo(x, baseline + m.underlinePos());
    page->LineTo(x + m.horizontalAdvance(text), baseline + m.underlinePos());
    page->Stroke();
  }
  currentY_ += m.lineSpacing() * 1440.0 / DeviceResolution();
  currentX_ = 0;
}

bool PdfPrinter::EndDoc() {
  bool delivered = true;
  if (opened_) {
    delivered = false;
    if (page_ && JobFailure().empty()) {
      try {
        const std::string bytes = page_->Finish(
            QFileInfo(outputPath_).completeBaseName().toStdU16String(),
            QString("%1 %2").arg(kProgramName, kProgramVersion).toStdU16String(),
            QDateTime::currentDateTimeUtc().toString("'D:'yyyyMMddHHmmss'Z'").toStdString());
        file_->Write(bytes);
        if (file_->Commit()) {
          delivered = true;
        } else {
          Fail(MessageId::PdfCannotWrite,
               {ToCodePage(outputPath_), WriteErrorText(file_->error())});
        }
      } catch (const std::runtime_error&) {
        // What the document throws: its compression failed.
        Fail(MessageId::PageNotCompressed, {});
      } catch (const std::exception& e) {
        Fail(QString::fromStdString(e.what()));
      }
    }
    if (delivered) file_.reset();
    Abandon();
  }
  currentX_ = currentY_ = 0;
  return delivered;
}

void PdfPrinter::KillDoc() {
  Abandon();
  currentX_ = currentY_ = 0;
}

}  // namespace plenmar
