// The whole process of --render (start-up, reading, the picture, the PNG) on the 65,502-element
// drawing and on a million lines, with peak memory, each beside a plain read of the same file.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "child_process.h"
#include "drawing_file.h"

namespace plenmar {
namespace {

namespace fs = std::filesystem;

struct Scratch {
  fs::path dir = fs::temp_directory_path() / ("plenmar-render-bench-" + std::to_string(getpid()));
  std::string mixed = (dir / "mixed-65502.geo").string();
  std::string million = (dir / "million-lines.geo").string();
  std::string png = (dir / "out.png").string();
  Scratch() {
    fs::create_directories(dir / "config" / "plenmar");
    bench::WriteMixedDrawing(mixed);
    bench::WriteMillionLineDrawing(million);
    // The installation settings file, found in the user's folder when no registry names one.
    std::ofstream(dir / "config" / "plenmar" / "Plenmar Draft.INI", std::ios::binary)
        << "[Korvellaplane]\r\nAbsoluteMaxElements=1100000\r\n";
  }
  ~Scratch() { fs::remove_all(dir); }
};

Scratch& Files() {
  static Scratch scratch;
  return scratch;
}

// One run of plenmar-view --render FILE -o OUT.png, with what it cost.
bench::RunCost RunRender(const std::string& drawing) {
  Scratch& f = Files();
  // Settings of its own, so that nothing of the user's is read or written.
  setenv("XDG_CONFIG_HOME", (f.dir / "config").c_str(), 1);
  setenv("XDG_DATA_HOME", (f.dir / "data").c_str(), 1);
  setenv("PLENMAR_REGISTRY", (f.dir / "none").c_str(), 1);
  return bench::RunChild({PLENMAR_VIEW, "--render", drawing, "-o", f.png});
}

void RenderProcess(benchmark::State& state, const std::string& drawing) {
  bench::MeasureRuns(
      state, [&] { return RunRender(drawing); }, "plenmar-view --render failed");
}

// Each drawing's baseline sits beside it, so that one run's load bears on both alike.
void BM_PlainReadAndSplit_Mixed(benchmark::State& state) {
  const std::string& path = Files().mixed;  // written before the clock starts
  for (auto _ : state) benchmark::DoNotOptimize(bench::PlainReadAndSplit(path));
}
BENCHMARK(BM_PlainReadAndSplit_Mixed)->Unit(benchmark::kMillisecond);

void BM_RenderProcess_Mixed(benchmark::State& state) {
  RenderProcess(state, Files().mixed);
}
BENCHMARK(BM_RenderProcess_Mixed)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_PlainReadAndSplit_Million(benchmark::State& state) {
  const std::string& path = Files().million;
  for (auto _ : state) benchmark::DoNotOptimize(bench::PlainReadAndSplit(path));
}
BENCHMARK(BM_PlainReadAndSplit_Million)->Unit(benchmark::kMillisecond);

void BM_RenderProcess_Million(benchmark::State& state) {
  RenderProcess(state, Files().million);
}
BENCHMARK(BM_RenderProcess_Million)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace plenmar

BENCHMARK_MAIN();
