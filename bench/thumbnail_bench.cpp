// The whole process of --thumbnail on a 65,502-element drawing (start-up, reading, the fit,
// the scaled PNG), with its peak memory, against a plain read of the same file.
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
  fs::path dir =
      fs::temp_directory_path() / ("plenmar-thumbnail-bench-" + std::to_string(getpid()));
  std::string drawing = (dir / "mixed-65502.geo").string();
  std::string png = (dir / "mixed-65502.png").string();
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

// One run of the program as a file manager starts it, with what it cost.
bench::RunCost RunThumbnail(int size) {
  Scratch& f = Files();
  // A home of its own, so that nothing of the user's is read.
  setenv("HOME", f.dir.c_str(), 1);
  unsetenv("XDG_CONFIG_HOME");
  unsetenv("XDG_DATA_HOME");
  unsetenv("PLENMAR_HOME");
  setenv("PLENMAR_REGISTRY", (f.dir / "none").c_str(), 1);
  fs::remove(f.png);
  const bench::RunCost cost =
      bench::RunChild({PLENMAR_VIEW, "--thumbnail", std::to_string(size), f.drawing, f.png});
  return fs::exists(f.png) ? cost : bench::RunCost{};
}

// The argument is the thumbnail's side: the freedesktop normal, large and largest sizes.
void BM_ThumbnailProcess(benchmark::State& state) {
  const int size = static_cast<int>(state.range(0));
  bench::MeasureRuns(state, [size] { return RunThumbnail(size); },
                     "plenmar-view --thumbnail failed");
}
BENCHMARK(BM_ThumbnailProcess)
    ->Arg(128)
    ->Arg(256)
    ->Arg(1024)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace
}  // namespace plenmar

BENCHMARK_MAIN();
