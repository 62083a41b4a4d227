// Reload of the 65,502-element drawing against its first open, and one frame of a live pan
// (the window's picture shown moved) on a large window showing that drawing.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>
#include <filesystem>

#include "app/file_commands.h"
#include "app/file_reload.h"
#include "app/viewer.h"
#include "bench_support.h"
#include "drawing_file.h"
#include "drawing_widget.h"
#include "view/redraw.h"

namespace plenmar {
namespace {

const std::string& DrawingPath() {
  static const std::string path = [] {
    std::string p =
        (std::filesystem::temp_directory_path() / "plenmar-bench-reload-65502.geo").string();
    bench::WriteMixedDrawing(p);
    return p;
  }();
  return path;
}

void Open(bench::ViewerOnImage& scene) {
  fileNew(scene.v, scene.surface);
  scene.v.files.OpenWithoutDialog = true;
  scene.v.files.PendingOpenPath = DrawingPath();
  fileOpen(scene.v, scene.surface);
}

void BM_FirstOpen(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    auto scene = std::make_unique<bench::ViewerOnImage>();
    fileNew(scene->v, scene->surface);
    state.ResumeTiming();
    scene->v.files.OpenWithoutDialog = true;
    scene->v.files.PendingOpenPath = DrawingPath();
    fileOpen(scene->v, scene->surface);
    if (scene->v.store.ElementCount != 65502) state.SkipWithError("not read whole");
  }
}
BENCHMARK(BM_FirstOpen)->Unit(benchmark::kMillisecond);

void BM_Reload(benchmark::State& state) {
  bench::ViewerOnImage scene;
  Open(scene);
  for (auto _ : state) {
    if (fileReload(scene.v, scene.surface) != ReloadOutcome::Reloaded)
      state.SkipWithError("not reloaded");
    if (scene.v.store.ElementCount != 65502) state.SkipWithError("not read whole");
  }
}
BENCHMARK(BM_Reload)->Unit(benchmark::kMillisecond);

// One frame of a live pan on a 1600 x 1000 window: what the window paints for a pointer move.
void BM_LivePanFrame(benchmark::State& state) {
  bench::ViewerOnImage scene;
  DrawingWidget window;
  window.resize(1600, 1000);
  window.surface().resize(1600, 1000);  // a hidden widget has its resize event only when shown
  window.setViewer(&scene.v);
  readViewSize(scene.v.view, window.surface());
  Open(scene);
  redrawAll(scene.v, window.surface());
  scene.v.pointer.mode = PointerMode::Panning;
  scene.v.pointer.PanLive = true;
  QImage frame(window.size(), QImage::Format_RGB32);
  int step = 0;
  for (auto _ : state) {
    scene.v.pointer.CrossX = static_cast<float>(step % 200);
    scene.v.pointer.CrossY = static_cast<float>(step % 150);
    ++step;
    window.render(&frame);
    benchmark::DoNotOptimize(frame.constBits());
  }
}
BENCHMARK(BM_LivePanFrame)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace plenmar

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  std::filesystem::remove(plenmar::DrawingPath());
  return 0;
}
