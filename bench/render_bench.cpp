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

// One run of PROGRAM --render FILE -o OUT.png, with what it cost.
bench::RunCost RunRender(const char* program, const std::string& drawing) {
  Scratch& f = Files();
  // Settings of its own, so that nothing of the user's is read or written.
  setenv("XDG_CONFIG_HOME", (f.dir / "config").c_str(), 1);
  setenv("XDG_DATA_HOME", (f.dir / "data").c_str(), 1);
  setenv("PLENMAR_REGISTRY", (f.dir / "none").c_str(), 1);
  return bench::RunChild({program, "--render", drawing, "-o", f.png});
}

void RenderProcess(benchmark::State& state, const char* program, const std::string* drawing) {
  bench::MeasureRuns(
      state, [&] { return RunRender(program, *drawing); }, "plenmar-view --render failed");
}

void PlainReadAndSplit(benchmark::State& state, const std::string* path) {
  for (auto _ : state) benchmark::DoNotOptimize(bench::PlainReadAndSplit(*path));
}

}  // namespace
}  // namespace plenmar

// Each drawing's baseline sits beside it, so that one run's load bears on both alike; a
// baseline build of the program, when named, runs right after this one on the same file.
int main(int argc, char** argv) {
  using namespace plenmar;
  Scratch& f = Files();  // written before any clock starts
  const char* baseline = bench::BaselineProgram();
  for (const auto& [name, path] :
       {std::pair{"Mixed", &f.mixed}, std::pair{"Million", &f.million}}) {
    benchmark::RegisterBenchmark((std::string("BM_PlainReadAndSplit_") + name).c_str(),
                                 PlainReadAndSplit, path)
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark((std::string("BM_RenderProcess_") + name).c_str(), RenderProcess,
                                 PLENMAR_VIEW, path)
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime();
    if (baseline != nullptr)
      benchmark::RegisterBenchmark((std::string("BM_RenderProcess_") + name + "_Baseline").c_str(),
                                   RenderProcess, baseline, path)
          ->Unit(benchmark::kMillisecond)
          ->UseRealTime();
  }
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
