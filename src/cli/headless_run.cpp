// --dump, --render, --print, --thumbnail and --export: the viewer's start-up and Open on an
// off-screen drawing window, then the elements, the picture, the printed page or the thumbnail.
#include "headless_run.h"

#include <QBuffer>
#include <QFile>
#include <QGuiApplication>
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <iostream>
#include <new>

#include "app/command_line_open.h"
#include "app/startup_settings.h"
#include "app/viewer.h"
#include "dump.h"
#include "image_surface.h"
#include "measuring_surface.h"
#include "output/drawing_file_export.h"
#include "platform/atomic_file.h"
#include "platform/headless_ui.h"
#include "platform/paths.h"
#include "platform/pixel_gate.h"
#include "platform/process_limits.h"
#include "print/pdf_printer.h"
#include "print/print_driver.h"
#include "view/redraw.h"
#include "view/thumbnail_view.h"
#include "view/zoom.h"

namespace plenmar {

namespace {

// Opens the drawing as the viewer's Open does; an exit code when it could not be read.
std::optional<int> OpenDrawing(Viewer& v, Surface& window, const CommandLine& cl) {
  const CommandLineStart start = cl.mode == CommandLine::Mode::Thumbnail ? CommandLineStart::NewView
                                 : cl.mode == CommandLine::Mode::Dump    ? CommandLineStart::AsIs
                                                                         : CommandLineStart::New;
  // A printed heading shows the drawing's full path.
  const std::string path = cl.mode == CommandLine::Mode::Print
                               ? std::filesystem::absolute(cl.file).lexically_normal().string()
                               : cl.file;
  const CommandLineOpen opened = openForCommandLine(v, window, path, start);
  const std::optional<ReadOutcome>& outcome = opened.outcome;
  if (!outcome) {
    std::cerr << "plenmar-view: " << cl.file << " is not a .geo or .kvt drawing\n";
    return 1;
  }
  if (*outcome == ReadOutcome::Missing || *outcome == ReadOutcome::OpenFailed ||
      *outcome == ReadOutcome::Rejected) {
    std::cerr << "plenmar-view: "
              << (opened.status.empty() ? cl.file + " could not be read" : opened.status) << "\n";
    return 1;
  }
  return std::nullopt;
}

// The picture made in memory and written through the one replacing write; an exit code.
int WritePicture(const std::string& output, const std::function<bool(QIODevice*)>& encode) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  if (!buffer.open(QIODevice::WriteOnly) || !encode(&buffer)) {
    std::cerr << "plenmar-view: cannot write " << output << ": the picture could not be made\n";
    return 1;
  }
  int error = 0;
  if (!WriteFileReplacing(output, bytes.toStdString(), &error)) {
    std::cerr << "plenmar-view: " << WriteFailureText(output, error) << "\n";
    return 1;
  }
  return 0;
}

// The print driver on the PDF printer, as File, Print runs it after its dialogs.
int PrintToPdf(Viewer& v, Surface& window, const CommandLine& cl, const HeadlessUi& ui) {
  const size_t boxes = ui.messages.size();
  if (cl.fit) zoomFit(v, window);
  PdfPrinter pdf;
  pdf.setOutputPath(QFile::decodeName(QByteArray::fromStdString(cl.output)));
  pdf.SetOrientation(cl.portrait ? kPortrait : kLandscape);
  std::optional<PrintAreaChoice> area;
  if (cl.whole) area = PrintAreaChoice{PrintArea::WholeDrawing, 1};
  if (cl.printScale > 0) area = PrintAreaChoice{PrintArea::Scale, cl.printScale};
  // The window only measures texts here: nobody sees it drawn again after the page.
  switch (printFromCommandLine(v, window, pdf, area, cl.heading)) {
    case PrintOutcome::Printed:
      return 0;
    case PrintOutcome::Failed:
      // The printer's box has said why on standard error already: one line in all.
      if (ui.messages.size() == boxes)
        std::cerr << "plenmar-view: " << cl.output << " was not written\n";
      return 1;
    default:
      std::cerr << "plenmar-view: nothing was printed\n";
      return 1;
  }
}

// Texts keep their size in pixels, so they would fill a small window and the fit would shrink
// the geometry to nothing: the drawing is fitted on a window at least this large and the
// picture scaled down to the thumbnail's size.
constexpr int kThumbnailDrawSize = 256;

// The whole drawing fitted to the picture, written as PNG only when complete.
int WriteThumbnail(Viewer& v, ImageSurface& surface, const CommandLine& cl) {
  if (!fitThumbnail(v, surface)) {
    std::cerr << "plenmar-view: " << cl.file << " holds no elements: no thumbnail written\n";
    return 1;
  }
  surface.Refresh();
  const QImage picture = surface.image().width() == cl.width
                             ? surface.image()
                             : surface.image().scaled(cl.width, cl.height, Qt::IgnoreAspectRatio,
                                                      Qt::SmoothTransformation);
  return WritePicture(cl.output, [&](QIODevice* out) { return picture.save(out, "PNG"); });
}

// The whole drawing as DXF or SVG, its texts measured as the window measures them.
int WriteExport(Viewer& v, Surface& window, const CommandLine& cl) {
  ExportOptions options;
  options.dxfVersion = cl.dxfR12 ? DxfVersion::R12 : DxfVersion::R2000;
  const ExportFormat format = ExportFormatOfPath(cl.output).value_or(ExportFormat::Dxf);
  const ExportResult r = ExportDrawing(v, window, cl.output, format, options);
  if (r.outcome != ExportOutcome::Written) {
    std::cerr << "plenmar-view: " << r.error << "\n";
    return 1;
  }
  if (r.nothingVisible)
    std::cerr << "plenmar-view: " << cl.file << " shows nothing: " << cl.output
              << " holds no element on a shown layer\n";
  return 0;
}

}  // namespace

namespace {

int RunMode(const CommandLine& cl) {
  // Standard error carries the program's own messages; Qt's notes about its platform (no
  // runtime folder on a server, say) are not among them.
  qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& text) {
    if (type == QtCriticalMsg || type == QtFatalMsg) std::cerr << text.toStdString() << "\n";
  });
  // Fonts need a GUI application; the drawing window here is an image, never shown.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  int argc = 1;
  char name[] = "plenmar-view";
  char* argv[] = {name, nullptr};
  QGuiApplication app(argc, argv);

  HeadlessUi ui(&std::cerr);
  SystemClock clock;
  Viewer v(ui, clock);
  InitialiseFromSettings(v, Registry(Registry::DefaultPath()), DefaultInstallDirectory(), true);
  if (cl.mode == CommandLine::Mode::Thumbnail) useThumbnailBackground(v);
  if (cl.mode == CommandLine::Mode::Print) {
    // Nothing is shown, so the window only frames the drawing and measures its texts.
    MeasuringSurface window(cl.width, cl.height);
    if (const std::optional<int> failed = OpenDrawing(v, window, cl)) return *failed;
    return PrintToPdf(v, window, cl, ui);
  }
  const bool thumbnail = cl.mode == CommandLine::Mode::Thumbnail;
  ImageSurface surface(thumbnail ? std::max(cl.width, kThumbnailDrawSize) : cl.width,
                       thumbnail ? std::max(cl.height, kThumbnailDrawSize) : cl.height);
  // The picture is the last full redraw's, which clears the image first: the elements drawn as
  // they are read (and by the redraw before --fit's) would only be wiped, so their pixels are
  // held back. Everything else they do (pen state, text measures, messages) happens as before.
  if (cl.mode == CommandLine::Mode::Render) {
    surface.setSmooth(cl.smooth);
    if (cl.pixelRatio != 1) surface.resize(cl.width, cl.height, cl.pixelRatio);
  }
  PixelGate window(surface);
  window.setOpen(false);
  if (const std::optional<int> failed = OpenDrawing(v, window, cl)) return *failed;
  if (cl.mode == CommandLine::Mode::Dump) {
    DumpDrawing(v, std::cout);
    return 0;
  }
  if (thumbnail) return WriteThumbnail(v, surface, cl);
  if (cl.mode == CommandLine::Mode::Export) return WriteExport(v, window, cl);
  window.setOpen(!cl.fit);
  redrawAll(v, window);
  window.setOpen(true);
  if (cl.fit) zoomFit(v, window);
  surface.Refresh();
  const bool bmp =
      cl.output.size() >= 4 &&
      QString::fromStdString(cl.output.substr(cl.output.size() - 4)).toLower() == ".bmp";
  // Written whole beside the target and then put in its place, so a failure leaves it as it was.
  return WritePicture(cl.output,
                      [&](QIODevice* out) { return surface.save(out, bmp ? "BMP" : "PNG"); });
}

}  // namespace

int RunHeadless(const CommandLine& cl) {
  // A thumbnailer reads whatever drawing a file manager shows: it bounds its own time and
  // memory, and past them ends without writing anything.
  if (cl.mode == CommandLine::Mode::Thumbnail)
    ApplyProcessLimits(ThumbnailLimits(std::getenv(kThumbnailLimitsVariable)));
  try {
    return RunMode(cl);
  } catch (const std::bad_alloc&) {
    std::cerr << "plenmar-view: not enough memory for " << cl.file << ": nothing written\n";
    return 1;
  }
}

}  // namespace plenmar
