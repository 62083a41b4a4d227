// Reading and rendering a 65,502-element drawing file, against a plain read of the same file
// (every line read and split at its commas, nothing stored).
#include <benchmark/benchmark.h>

#include <QBuffer>
#include <QGuiApplication>
#include <cstdio>
#include <filesystem>
#include <fstream>

#include "app/file_commands.h"
#include "app/viewer.h"
#include "bench_support.h"
#include "drawing_file.h"
#include "image_surface.h"
#include "platform/headless_ui.h"
#include "view/drawing_sink.h"
#include "view/redraw.h"
#include "view/view_mapping.h"

namespace plenmar {
namespace {

const std::string& DrawingPath() {
  static const std::string path = [] {
    std::string p = (std::filesystem::temp_directory_path() / "plenmar-bench-65502.geo").string();
    bench::WriteMixedDrawing(p);
    return p;
  }();
  return path;
}

void BM_PlainReadAndSplit(benchmark::State& state) {
  const std::string& path = DrawingPath();
  for (auto _ : state) benchmark::DoNotOptimize(bench::PlainReadAndSplit(path));
}
BENCHMARK(BM_PlainReadAndSplit)->Unit(benchmark::kMillisecond);

// What --render does after start-up: New, Open with the file's view, a redraw, the PNG.
void BM_RenderFile(benchmark::State& state) {
  const std::string& path = DrawingPath();
  for (auto _ : state) {
    bench::ViewerOnImage scene;
    Viewer& v = scene.v;
    ImageSurface& surface = scene.surface;
    fileNew(v, surface);
    v.files.OpenWithoutDialog = true;
    v.files.PendingOpenPath = path;
    fileOpen(v, surface);
    redrawAll(v, surface);
    surface.Refresh();
    QBuffer png;
    png.open(QIODevice::WriteOnly);
    surface.save(&png, "PNG");
    if (v.store.ElementCount != 65502) state.SkipWithError("the drawing was not read whole");
    benchmark::DoNotOptimize(png.size());
  }
}
BENCHMARK(BM_RenderFile)->Unit(benchmark::kMillisecond);

// The reader alone, drawing into the image as it reads.
void BM_ReadGeometryFile(benchmark::State& state) {
  const std::string& path = DrawingPath();
  for (auto _ : state) {
    bench::ViewerOnImage scene;
    std::string p = path;
    ReadAndDraw(scene.v, scene.surface, p);
    benchmark::DoNotOptimize(scene.v.store.ElementCount);
  }
}
BENCHMARK(BM_ReadGeometryFile)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace plenmar

int main(int argc, char** argv) {
  const int code = plenmar::bench::RunWithQt(argc, argv);
  std::filesystem::remove(plenmar::DrawingPath());
  return code;
}
