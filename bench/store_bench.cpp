// Storing and loading a full drawing of 65,502 mixed elements through the current element.
#include <benchmark/benchmark.h>

#include "mixed_drawing.h"
#include "model/element_store.h"
#include "platform/headless_ui.h"

namespace plenmar {
namespace {

using bench::kLastRecord;
using bench::MakeElement;

void BM_StoreAndLoadFullDrawing(benchmark::State& state) {
  HeadlessUi ui;
  MessageTable messages;
  // Made once before the clock, indexed by record number, so source[n] is record n and the entries
  // below 11 stay unused.
  std::vector<CurrentElement> source(kLastRecord + 1);
  for (int n = 11; n <= kLastRecord; ++n) MakeElement(source[static_cast<size_t>(n)], n);
  for (auto _ : state) {
    ElementStore store;
    CurrentElement cur;
    LayerTable layers;
    RepeatedBoxes boxes;
    StoreContext ctx{store, cur, layers, messages, ui, boxes};
    // The store is set up before any save; the default limit is what this drawing is made to fill.
    InitialiseElementStore(ctx, ElementStore::kDefaultMaxElements);
    for (int n = 11; n <= kLastRecord; ++n) {
      cur = source[static_cast<size_t>(n)];
      // The count is raised first because SaveElement writes the record at that number, as
      // FillStore does.
      ++store.ElementCount;
      SaveElement(ctx, store.ElementCount);
    }
    double sum = 0;
    for (int32_t i = 11; i <= store.ElementCount; ++i) {
      LoadElement(ctx, i);
      // The sum gives the loads a result that DoNotOptimize keeps from being dropped.
      sum += cur.CurCoord[1];
    }
    benchmark::DoNotOptimize(sum);
    // A short count or any message means the store turned elements away, so the time would not
    // cover the whole drawing.
    if (store.ElementCount != kLastRecord || !ui.messages.empty())
      state.SkipWithError("store refused elements");
  }
  state.SetItemsProcessed(state.iterations() * (kLastRecord - 10));
}
BENCHMARK(BM_StoreAndLoadFullDrawing)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace plenmar

BENCHMARK_MAIN();
