// The whole process of --print on a 65,502-element drawing to a PDF (start-up, reading,
// the page, the file), with its peak memory, against a plain read of the same file.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "child_process.h"
#include "drawing_file.h"

namespace plenmar {
namespace {

namespace fs = std::filesystem;

struct Scratch {
  fs::path dir = fs::temp_directory_path() / ("plenmar-print-bench-" + std::to_string(getpid()));
  std::string drawing = (dir / "mixed-65502.geo").string();
  std::string pdf = (dir / "mixed-65502.pdf").string();
  Scratch() {
    fs::create_directories(dir);
    bench::WriteMixedDrawing(drawing);
  }
  ~Scratch() { fs::remove_all(dir); }
};

Scratch& Files() {
  static Scratch scratch;
  return scratch;
}

void BM_PlainReadAndSplit(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(bench::PlainReadAndSplit(Files().drawing));
}
BENCHMARK(BM_PlainReadAndSplit)->Unit(benchmark::kMillisecond);

// One run of the program, with what it cost.
bench::RunCost RunPrint() {
  Scratch& f = Files();
  // Settings of its own, so that nothing of the user's is read or written.
  setenv("XDG_CONFIG_HOME", (f.dir / "config").c_str(), 1);
  setenv("XDG_DATA_HOME", (f.dir / "data").c_str(), 1);
  setenv("PLENMAR_REGISTRY", (f.dir / "none").c_str(), 1);
  return bench::RunChild({PLENMAR_VIEW, "--print", f.drawing, "-o", f.pdf});
}

void BM_PrintToPdfProcess(benchmark::State& state) {
  bench::MeasureRuns(state, RunPrint, "plenmar-view --print failed");
  state.counters["pdf_kB"] = static_cast<double>(fs::file_size(Files().pdf)) / 1024.0;
}
BENCHMARK(BM_PrintToPdfProcess)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace plenmar

BENCHMARK_MAIN();
