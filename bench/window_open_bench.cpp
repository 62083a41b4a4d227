// A million-line drawing opened in the real main window (offscreen), from the drop to the idle
// window, and opened as start-up opens the file its command line names, once drawing it as it
// is read and again with the full redraw after the read: each beside a plain read of the file.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <QApplication>
#include <QMimeData>
#include <QUrl>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "application.h"
#include "drawing_file.h"
#include "drawing_widget.h"
#include "view/redraw.h"

namespace plenmar {
namespace {

namespace fs = std::filesystem;

struct Scratch {
  fs::path dir = fs::temp_directory_path() / ("plenmar-window-bench-" + std::to_string(getpid()));
  std::string million = (dir / "million-lines.geo").string();
  Scratch() {
    fs::create_directories(dir / "config" / "plenmar");
    bench::WriteMillionLineDrawing(million);
    // The installation settings file, found in the user's folder when no registry names one.
    std::ofstream(dir / "config" / "plenmar" / "Plenmar Draft.INI", std::ios::binary)
        << "[Korvellaplane]\r\nAbsoluteMaxElements=1100000\r\n";
    // Settings of its own, so that nothing of the user's is read or written.
    setenv("XDG_CONFIG_HOME", (dir / "config").c_str(), 1);
    setenv("XDG_DATA_HOME", (dir / "data").c_str(), 1);
    setenv("PLENMAR_REGISTRY", (dir / "none").c_str(), 1);
    unsetenv("PLENMAR_HOME");
  }
  ~Scratch() { fs::remove_all(dir); }
};

Scratch& Files() {
  static Scratch scratch;
  return scratch;
}

// The window, up and showing an empty drawing.
Application& App() {
  static Application* app = [] {
    Files();
    auto* a = new Application;
    if (a->Start("").has_value()) std::abort();
    return a;
  }();
  return *app;
}

// An empty store without New's question, so that Open asks nothing either.
void EmptyTheDrawing(Application& app) {
  Viewer& v = app.viewer();
  ResetElementStore(v.store);
  ResetLayerFlags(v.layers);
}

void Idle() {
  QCoreApplication::sendPostedEvents();
  QCoreApplication::processEvents();
}

void BM_PlainReadAndSplit_Million(benchmark::State& state) {
  const std::string& path = Files().million;
  for (auto _ : state) benchmark::DoNotOptimize(bench::PlainReadAndSplit(path));
}
BENCHMARK(BM_PlainReadAndSplit_Million)->Unit(benchmark::kMillisecond);

void BM_DropToIdleWindow_Million(benchmark::State& state) {
  Application& app = App();
  DrawingWidget& drawing = app.window()->drawing();
  QMimeData data;
  data.setUrls({QUrl::fromLocalFile(QString::fromStdString(Files().million))});
  for (auto _ : state) {
    state.PauseTiming();
    EmptyTheDrawing(app);
    Idle();
    state.ResumeTiming();
    drawing.acceptDropped(data);
    Idle();
  }
  if (app.viewer().store.ElementCount != 10 + bench::kMillionLines)
    state.SkipWithError("the drawing was not read whole");
}
BENCHMARK(BM_DropToIdleWindow_Million)->Unit(benchmark::kMillisecond)->UseRealTime();

// Start-up's Open of the command-line file: with `redrawAfter` the full redraw that followed
// every such read, else the window's rule (the redraw only when the read's picture differs).
void StartupOpen(benchmark::State& state, bool redrawAfter) {
  Application& app = App();
  MainWindow& window = *app.window();
  for (auto _ : state) {
    state.PauseTiming();
    EmptyTheDrawing(app);
    Idle();
    state.ResumeTiming();
    if (redrawAfter) {
      window.OpenPath(Files().million);
      redrawAll(app.viewer(), window.drawing().surface());
    } else {
      window.OpenAtStart(Files().million);
    }
    window.drawing().update();
    Idle();
  }
  if (app.viewer().store.ElementCount != 10 + bench::kMillionLines)
    state.SkipWithError("the drawing was not read whole");
}

void BM_StartupOpenThenRedraw_Million(benchmark::State& state) {
  StartupOpen(state, true);
}
BENCHMARK(BM_StartupOpenThenRedraw_Million)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_StartupOpenDrawnOnce_Million(benchmark::State& state) {
  StartupOpen(state, false);
}
BENCHMARK(BM_StartupOpenDrawnOnce_Million)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace plenmar

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication qt(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
