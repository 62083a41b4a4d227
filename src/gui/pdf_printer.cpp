// The PDF printer: a QPdfWriter on a file that replaces the target only when it is complete.
#include "pdf_printer.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "app/version.h"

namespace plenmar {

// A4 portrait with 18-point margins, which is a quarter inch on each side.
PdfPrinter::PdfPrinter()
    : layout_(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(18, 18, 18, 18),
              QPageLayout::Point) {}

int PdfPrinter::Orientation() const {
  return layout_.orientation() == QPageLayout::Portrait ? kPortrait : kLandscape;
}

void PdfPrinter::SetOrientation(int orientation) {
  layout_.setOrientation(orientation == kPortrait ? QPageLayout::Portrait : QPageLayout::Landscape);
}

// For example, "/docs/plan.v2.dwg" offers "/docs/plan.v2.pdf". An empty path offers "drawing.pdf"
// in the current folder.
QString PdfPrinter::OfferedPath(const std::string& drawingPath) {
  const QFileInfo drawing(QFile::decodeName(QByteArray::fromStdString(drawingPath)));
  const QString name =
      drawing.completeBaseName().isEmpty() ? "drawing" : drawing.completeBaseName();
  const QString folder = drawingPath.empty() ? QDir::currentPath() : drawing.absolutePath();
  return QDir(folder).filePath(name + ".pdf");
}

// Returns false on Cancel or an empty choice. It also returns false when no dialog is set and no
// path was set before.
bool PdfPrinter::BeginJob(const std::string& drawingPath) {
  ResetJob();
  if (askPath) {
    const std::optional<QString> chosen = askPath(OfferedPath(drawingPath));
    if (!chosen || chosen->isEmpty()) return false;
    outputPath_ = *chosen;
  }
  return !outputPath_.isEmpty();
}

QPaintDevice* PdfPrinter::OpenDevice() {
  // QSaveFile writes to a temporary file and moves it to the path only on commit. A failed job
  // therefore leaves any file already at that path untouched.
  file_ = std::make_unique<QSaveFile>(outputPath_);
  if (!file_->open(QIODevice::WriteOnly)) {
    Fail(QString("Cannot write %1: %2").arg(outputPath_, file_->errorString()));
    file_.reset();
    return nullptr;
  }
  writer_ = std::make_unique<QPdfWriter>(file_.get());
  writer_->setResolution(DeviceResolution());
  writer_->setPageLayout(layout_);
  writer_->setCreator(QString("%1 %2").arg(kProgramName, kProgramVersion));
  writer_->setTitle(QFileInfo(outputPath_).completeBaseName());
  return writer_.get();
}

bool PdfPrinter::FinishDevice() {
  // The writer is destroyed before the file it writes into is committed and released.
  writer_.reset();
  const bool committed = file_->commit();
  if (!committed) Fail(QString("Cannot write %1: %2").arg(outputPath_, file_->errorString()));
  file_.reset();
  return committed;
}

void PdfPrinter::AbandonDevice(QPainter& painter, bool painting) {
  if (painting) painter.end();
  writer_.reset();
  // cancelWriting makes the later commit-free release discard the temporary file instead of
  // replacing the target.
  if (file_) file_->cancelWriting();
  file_.reset();  // the unfinished file is removed with it
}

}  // namespace plenmar
