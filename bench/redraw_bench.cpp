// A full redraw and a Fit of a 65,502-element mixed drawing on an 800 x 600 window image.
#include <benchmark/benchmark.h>

#include <QGuiApplication>

#include "bench_support.h"
#include "image_surface.h"
#include "mixed_drawing.h"
#include "platform/headless_ui.h"
#include "view/redraw.h"
#include "view/view_mapping.h"
#include "view/zoom.h"

namespace plenmar {
namespace {

struct Scene : bench::ViewerOnImage {
  Scene() {
    bench::FillStore(v);
    zoomFit(v, surface);
  }
};

void BM_RedrawFullDrawing(benchmark::State& state) {
  Scene scene;
  for (auto _ : state) redrawAll(scene.v, scene.surface);
  state.SetItemsProcessed(state.iterations() * (bench::kLastRecord - 10));
}
BENCHMARK(BM_RedrawFullDrawing)->Unit(benchmark::kMillisecond);

void BM_FitFullDrawing(benchmark::State& state) {
  Scene scene;
  for (auto _ : state) zoomFit(scene.v, scene.surface);
}
BENCHMARK(BM_FitFullDrawing)->Unit(benchmark::kMillisecond);

// Zoomed in on one corner: most elements fall outside the window.
void BM_RedrawZoomedIn(benchmark::State& state) {
  Scene scene;
  scene.v.view.cur().scale = 40;
  scene.v.view.cur().originX = 0;
  scene.v.view.cur().originY = 600;
  for (auto _ : state) redrawAll(scene.v, scene.surface);
}
BENCHMARK(BM_RedrawZoomedIn)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace plenmar

int main(int argc, char** argv) {
  return plenmar::bench::RunWithQt(argc, argv);
}
