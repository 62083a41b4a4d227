// The pick search of Analyse and Distance on the 65,502-element mixed drawing and on a million
// lines, each beside a plain nearest-end-point loop over the same records.
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <limits>
#include <memory>

#include "bench_support.h"
#include "interact/pick_search.h"
#include "mixed_drawing.h"
#include "view/pointer_state.h"
#include "view/zoom.h"

namespace plenmar {
namespace {

constexpr int32_t kFirstRecord = ElementStore::kPlaceholders + 1;
constexpr int32_t kMillionLines = 1000000;

// One line a cell of a 1000-column grid, 4 units apart, as the mixed drawing's lines are.
void FillMillionLines(Viewer& v) {
  v.store.AbsoluteMaxElements = kMillionLines + 100000;
  ResetElementStore(v.store);
  for (int32_t n = 0; n < kMillionLines; ++n) {
    const double x = (n % 1000) * 4.0, y = (n / 1000) * 4.0;
    v.cur = CurrentElement{};
    v.cur.CurKind = kLine;
    v.cur.CurLayer = static_cast<int16_t>(n % 10);
    v.cur.CurPen = static_cast<int16_t>(n % 15 + 1);
    v.cur.CurCoord = {0, x, y, 0, x + 3.5, y + 1.25, 0};
    ++v.store.ElementCount;
    SaveElement(v.storeContext(), v.store.ElementCount);
    v.store.EndpointCount += 2;
  }
}

enum Drawing { kMixed, kMillion };
enum View { kFitView, kCloseView };
enum Place { kOnLine, kNearEnd, kEmpty };
enum Search { kAnalyse, kDistance, kPlainLoop };

// A line in the middle of each drawing: the places are taken around it.
struct TargetLine {
  int32_t record;
  double x, y;  // its start; it runs to (x + 3.5, y + 1.25)
};

TargetLine TargetOf(Drawing d) {
  if (d == kMixed) {
    constexpr int32_t n = 100 * 250 + 120;  // a LINE: n % 8 == 0
    static_assert(n % 8 == 0);
    return {n, (n % 250) * 4.0, (n / 250) * 4.0};
  }
  constexpr int32_t n = 500 * 1000 + 500;
  return {kFirstRecord + n, (n % 1000) * 4.0, (n / 1000) * 4.0};
}

struct Scene : bench::ViewerOnImage {
  explicit Scene(Drawing d) {
    if (d == kMixed) {
      bench::FillStore(v);
    } else {
      FillMillionLines(v);
    }
    zoomFit(v, surface);  // also the extents and a first drawing, as after opening
    fit = v.view.cur();
  }
  WindowView fit;
};

// Built once for all the benchmarks of a drawing, gone before the application is.
std::unique_ptr<Scene> scenes[2];

Scene& SceneOf(Drawing d) {
  if (!scenes[d]) scenes[d] = std::make_unique<Scene>(d);
  return *scenes[d];
}

void SetView(Scene& scene, View view) {
  WindowView& w = scene.v.view.cur();
  w = scene.fit;
  // Eight pixels a unit: the aperture is one unit, so a line's middle is not near its ends.
  if (view == kCloseView) w.scale = 8;
  w.gravityWorld = scene.v.view.GravityField / w.scale;
}

void SetPointer(Viewer& v, const TargetLine& t, Place place) {
  double x = 0, y = 0;
  switch (place) {
    case kOnLine:
      x = t.x + 1.75, y = t.y + 0.625;
      break;
    case kNearEnd:
      x = t.x + 0.25, y = t.y - 0.25;
      break;
    case kEmpty:
      x = -200, y = -200;  // beyond the aperture of the grid and the origin in either view
      break;
  }
  PointerState& p = v.pointer;
  p.PointerWorldX = p.PointerPlaneX = x;
  p.PointerWorldY = p.PointerPlaneY = y;
}

// The nearest end point by squared distance, read straight from the records.
int32_t NearestEnd(const ElementStore& store, double px, double py) {
  double best = std::numeric_limits<double>::max();
  int32_t found = -1;
  for (int32_t i = kFirstRecord; i <= store.ElementCount; ++i) {
    const auto& c = store.records[static_cast<size_t>(i)].Coord;
    const double d1 = (c[1] - px) * (c[1] - px) + (c[2] - py) * (c[2] - py);
    const double d2 = (c[4] - px) * (c[4] - px) + (c[5] - py) * (c[5] - py);
    const double d = d1 < d2 ? d1 : d2;
    if (d < best) {
      best = d;
      found = i;
    }
  }
  return found;
}

// What a search must find, so that each benchmark times the path it names: nothing in empty
// space; in the close view the target line itself, through the element search on its middle
// and (Distance) the end snap near its start.
bool PickAsExpected(const Viewer& v, const TargetLine& t, View view, Place place) {
  const int32_t n = v.pick.PickedElement;
  if (place == kEmpty) return n == -1;
  if (view == kFitView) return n != -1;
  return n == t.record;
}

void BM_Pick(benchmark::State& state) {
  const auto drawing = static_cast<Drawing>(state.range(0));
  const auto view = static_cast<View>(state.range(1));
  const auto place = static_cast<Place>(state.range(2));
  const auto search = static_cast<Search>(state.range(3));
  Scene& scene = SceneOf(drawing);
  Viewer& v = scene.v;
  SetView(scene, view);
  const TargetLine target = TargetOf(drawing);
  SetPointer(v, target, place);
  const double px = v.pointer.PointerPlaneX, py = v.pointer.PointerPlaneY;
  if (search == kPlainLoop) {
    if (place != kEmpty && NearestEnd(v.store, px, py) != target.record)
      state.SkipWithError("the plain loop found another element");
    for (auto _ : state) benchmark::DoNotOptimize(NearestEnd(v.store, px, py));
  } else {
    v.picking.command = search == kAnalyse ? PickCommand::Analyse : PickCommand::Distance;
    PickSearch(v, v.pick, scene.surface);
    if (!PickAsExpected(v, target, view, place)) state.SkipWithError("unexpected pick");
    for (auto _ : state) {
      PickSearch(v, v.pick, scene.surface);
      benchmark::DoNotOptimize(v.pick.PickedElement);
    }
  }
  state.SetItemsProcessed(state.iterations() * (v.store.ElementCount - kFirstRecord + 1));
  static const char* const kNames[4][3] = {{"mixed", "million"},
                                           {"fit", "close"},
                                           {"on-line", "near-end", "empty"},
                                           {"Analyse", "Distance", "plain"}};
  state.SetLabel(std::string(kNames[0][drawing]) + " " + kNames[1][view] + " " + kNames[2][place] +
                 " " + kNames[3][search]);
}
BENCHMARK(BM_Pick)
    ->ArgNames({"drawing", "view", "place", "search"})
    ->ArgsProduct({{kMixed, kMillion},
                   {kFitView, kCloseView},
                   {kOnLine, kNearEnd, kEmpty},
                   {kAnalyse, kDistance, kPlainLoop}})
    ->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace plenmar

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  for (auto& scene : plenmar::scenes) scene.reset();  // fonts and images need the application
  return 0;
}
