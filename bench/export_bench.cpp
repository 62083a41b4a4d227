// The whole process of --export (start-up, reading, the walks, the file) to DXF and to SVG on
// the 65,502-element drawing and on a million lines, with peak memory, each beside a plain read
// of the same file.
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
  fs::path dir = fs::temp_directory_path() / ("plenmar-export-bench-" + std::to_string(getpid()));
  std::string mixed = (dir / "mixed-65502.geo").string();
  std::string million = (dir / "million-lines.geo").string();
  std::string dxf = (dir / "out.dxf").string();
  std::string svg = (dir / "out.svg").string();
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

// One run of plenmar-view --export FILE -o OUT, with what it cost.
bench::RunCost RunExport(const std::string& drawing, const std::string& out) {
  Scratch& f = Files();
  // Settings of its own, so that nothing of the user's is read or written.
  setenv("XDG_CONFIG_HOME", (f.dir / "config").c_str(), 1);
  setenv("XDG_DATA_HOME", (f.dir / "data").c_str(), 1);
  setenv("PLENMAR_REGISTRY", (f.dir / "none").c_str(), 1);
  return bench::RunChild({PLENMAR_VIEW, "--export", drawing, "-o", out});
}

void ExportProcess(benchmark::State& state, const std::string& drawing, const std::string& out) {
  bench::MeasureRuns(
      state, [&] { return RunExport(drawing, out); }, "plenmar-view --export failed");
}

// Each drawing's baseline sits beside it, so that one run's load bears on both alike.
void BM_PlainReadAndSplit_Mixed(benchmark::State& state) {
  const std::string& path = Files().mixed;  // written before the clock starts
  for (auto _ : state) benchmark::DoNotOptimize(bench::PlainReadAndSplit(path));
}
BENCHMARK(BM_PlainReadAndSplit_Mixed)->Unit(benchmark::kMillisecond);

void BM_ExportDxfProcess_Mixed(benchmark::State& state) {
  ExportProcess(state, Files().mixed, Files().dxf);
}
BENCHMARK(BM_ExportDxfProcess_Mixed)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_ExportSvgProcess_Mixed(benchmark::State& state) {
  ExportProcess(state, Files().mixed, Files().svg);
}
BENCHMARK(BM_ExportSvgProcess_Mixed)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_PlainReadAndSplit_Million(benchmark::State& state) {
  const std::string& path = Files().million;
  for (auto _ : state) benchmark::DoNotOptimize(bench::PlainReadAndSplit(path));
}
BENCHMARK(BM_PlainReadAndSplit_Million)->Unit(benchmark::kMillisecond);

void BM_ExportDxfProcess_Million(benchmark::State& state) {
  ExportProcess(state, Files().million, Files().dxf);
}
BENCHMARK(BM_ExportDxfProcess_Million)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_ExportSvgProcess_Million(benchmark::State& state) {
  ExportProcess(state, Files().million, Files().svg);
}
BENCHMARK(BM_ExportSvgProcess_Million)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace plenmar

BENCHMARK_MAIN();
