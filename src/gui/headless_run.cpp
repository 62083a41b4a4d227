// --dump and --render: the viewer's start-up and Open on an off-screen drawing window.
#include "headless_run.h"

#include <QGuiApplication>
#include <iostream>

#include "app/dump.h"
#include "app/startup_settings.h"
#include "image_surface.h"
#include "model/file_commands.h"
#include "platform/headless_ui.h"
#include "platform/paths.h"
#include "view/redraw.h"
#include "view/view_mapping.h"
#include "view/zoom.h"
#include "viewer.h"

namespace plenmar {

int RunHeadless(const CommandLine& cl) {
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
  ImageSurface surface(cl.width, cl.height);
  readViewSize(v.view, surface);

  if (cl.mode == CommandLine::Mode::Render) fileNew(v, surface);
  v.files.OpenWithoutDialog = true;
  v.files.PendingOpenPath = cl.file;
  const std::optional<ReadOutcome> outcome = fileOpen(v, surface);
  if (!outcome) {
    std::cerr << "plenmar-view: " << cl.file << " is not a .geo or .kvt drawing\n";
    return 1;
  }
  if (*outcome == ReadOutcome::Missing || *outcome == ReadOutcome::OpenFailed ||
      *outcome == ReadOutcome::Rejected) {
    std::cerr << "plenmar-view: "
              << (v.status.StatusText.empty() ? cl.file + " could not be read"
                                              : v.status.StatusText)
              << "\n";
    return 1;
  }

  if (cl.mode == CommandLine::Mode::Dump) {
    DumpDrawing(v, std::cout);
    return 0;
  }
  redrawAll(v, surface);
  if (cl.fit) zoomFit(v, surface);
  surface.Refresh();
  const bool bmp =
      cl.output.size() >= 4 &&
      QString::fromStdString(cl.output.substr(cl.output.size() - 4)).toLower() == ".bmp";
  if (!surface.save(QString::fromLocal8Bit(cl.output.c_str()), bmp ? "BMP" : "PNG")) {
    std::cerr << "plenmar-view: cannot write " << cl.output << "\n";
    return 1;
  }
  return 0;
}

}  // namespace plenmar
