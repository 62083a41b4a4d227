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

void PlainReadAndSplit(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(bench::PlainReadAndSplit(Files().drawing));
}

// One run of the program, with what it cost.
bench::RunCost RunPrint(const char* program) {
  Scratch& f = Files();
  // Settings of its own, so that nothing of the user's is read or written.
  setenv("XDG_CONFIG_HOME", (f.dir / "config").c_str(), 1);
  setenv("XDG_DATA_HOME", (f.dir / "data").c_str(), 1);
  setenv("PLENMAR_REGISTRY", (f.dir / "none").c_str(), 1);
  return bench::RunChild({program, "--print", f.drawing, "-o", f.pdf});
}

void PrintToPdfProcess(benchmark::State& state, const char* program) {
  bench::MeasureRuns(
      state, [&] { return RunPrint(program); }, "plenmar-view --print failed");
  state.counters["pdf_kB"] = static_cast<double>(fs::file_size(Files().pdf)) / 1024.0;
}

}  // namespace
}  // namespace plenmar

// A baseline build of the program, when named, runs right after this one on the same file.
int main(int argc, char** argv) {
  using namespace plenmar;
  Files();  // written before any clock starts
  benchmark::RegisterBenchmark("BM_PlainReadAndSplit", PlainReadAndSplit)
      ->Unit(benchmark::kMillisecond);
  benchmark::RegisterBenchmark("BM_PrintToPdfProcess", PrintToPdfProcess, PLENMAR_VIEW)
      ->Unit(benchmark::kMillisecond)
      ->UseRealTime();
  if (const char* baseline = bench::BaselineProgram())
    benchmark::RegisterBenchmark("BM_PrintToPdfProcess_Baseline", PrintToPdfProcess, baseline)
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime();
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
