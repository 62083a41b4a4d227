// Storing and loading a full drawing of 65,502 mixed elements through the current element.
#include <benchmark/benchmark.h>

#include "model/element_store.h"
#include "platform/headless_ui.h"

namespace plenmar {
namespace {

constexpr int32_t kLastRecord = 65502;

// The current element of element n: lines, arcs, points, hatches, band lines and texts.
void MakeElement(CurrentElement& cur, int n) {
  const double x = (n % 250) * 4.0, y = (n / 250) * 4.0;
  cur.CurLayer = static_cast<int16_t>(n % 10);
  cur.CurPen = static_cast<int16_t>(n % 16);
  cur.CurExtra = 0;
  switch (n % 6) {
    case 0:
      cur.CurKind = kLine;
      cur.CurCoord = {0, x, y, 0, x + 3.5, y + 1.25, 0};
      break;
    case 1:
      cur.CurKind = kArc;
      cur.CurCoord = {0, x, y, 0, 1.5, 30, 300};
      break;
    case 2:
      cur.CurKind = kPoint;
      cur.CurCoord = {0, x, y, 1, 0, 0, 0};
      break;
    case 3:
      cur.CurKind = kHatch;
      cur.CurCoord = {0, x, y, 0, x + 2, y + 2, 0};
      break;
    case 4:
      cur.CurKind = kHand;
      cur.CurCoord = {0, x, y, 0, x, y + 3, 0.25};
      break;
    default:
      cur.CurKind = kText;
      cur.CurCoord = {0, x, y, 2.5, 0, 0, 0};
      cur.CurText = "PART " + std::to_string(n);
      break;
  }
}

void BM_StoreAndLoadFullDrawing(benchmark::State& state) {
  HeadlessUi ui;
  MessageTable messages;
  std::vector<CurrentElement> source(kLastRecord + 1);
  for (int n = 11; n <= kLastRecord; ++n) MakeElement(source[static_cast<size_t>(n)], n);
  for (auto _ : state) {
    ElementStore store;
    CurrentElement cur;
    LayerTable layers;
    StoreContext ctx{store, cur, layers, messages, ui};
    InitialiseElementStore(ctx, ElementStore::kDefaultMaxElements);
    for (int n = 11; n <= kLastRecord; ++n) {
      cur = source[static_cast<size_t>(n)];
      ++store.ElementCount;
      SaveElement(ctx, store.ElementCount);
    }
    double sum = 0;
    for (int32_t i = 11; i <= store.ElementCount; ++i) {
      LoadElement(ctx, i);
      sum += cur.CurCoord[1];
    }
    benchmark::DoNotOptimize(sum);
    if (store.ElementCount != kLastRecord || !ui.messages.empty())
      state.SkipWithError("store refused elements");
  }
  state.SetItemsProcessed(state.iterations() * (kLastRecord - 10));
}
BENCHMARK(BM_StoreAndLoadFullDrawing)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace plenmar

BENCHMARK_MAIN();
