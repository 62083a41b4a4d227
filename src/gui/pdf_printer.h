// The "PDF file" printer, always offered: the page as a vector PDF at a fixed 300 dots per
// inch (so texts come out the size a 300 dpi printer gives them), on A4 with quarter-inch
// margins unless Printer Setup chose otherwise. The file appears whole or not at all.
#pragma once

#include <QPageLayout>
#include <QPdfWriter>
#include <QSaveFile>
#include <functional>
#include <memory>
#include <optional>

#include "painter_printer.h"

namespace plenmar {

class PdfPrinter : public PainterPrinter {
 public:
  static constexpr const char* kName = "PDF file";
  static constexpr int kResolution = 300;

  PdfPrinter();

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
  int DeviceResolution() const override { return 1440; }
  QPaintDevice* OpenDevice() override;
  bool FinishDevice() override;
  void AbandonDevice(QPainter& painter, bool painting) override;

 private:
  QPageLayout layout_;
  int copies_ = 1;
  QString outputPath_;
  std::unique_ptr<QSaveFile> file_;
  std::unique_ptr<QPdfWriter> writer_;
};

}  // namespace plenmar
