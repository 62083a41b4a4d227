// The whole process of --thumbnail on a 65,502-element drawing (start-up, reading, the fit,
// the scaled PNG), with its peak memory, against a plain read of the same file.
#include <benchmark/benchmark.h>

#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "drawing_file.h"

extern char** environ;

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

struct RunCost {
  long peakKb = -1;  // -1: the run failed
  double cpuMs = 0;  // user and system time of the child
};

// One run of the program as a file manager starts it, with what it cost.
RunCost RunThumbnail(int size) {
  Scratch& f = Files();
  // A home of its own, so that nothing of the user's is read.
  setenv("HOME", f.dir.c_str(), 1);
  unsetenv("XDG_CONFIG_HOME");
  unsetenv("XDG_DATA_HOME");
  unsetenv("PLENMAR_HOME");
  setenv("PLENMAR_REGISTRY", (f.dir / "none").c_str(), 1);
  fs::remove(f.png);
  std::vector<std::string> args = {PLENMAR_VIEW, "--thumbnail", std::to_string(size), f.drawing,
                                   f.png};
  std::vector<char*> argv;
  for (std::string& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  pid_t pid = 0;
  if (posix_spawn(&pid, argv[0], nullptr, nullptr, argv.data(), environ) != 0) return {};
  int status = 0;
  rusage usage{};
  if (wait4(pid, &status, 0, &usage) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0 ||
      !fs::exists(f.png))
    return {};
  auto ms = [](const timeval& t) { return t.tv_sec * 1e3 + t.tv_usec / 1e3; };
  return {usage.ru_maxrss, ms(usage.ru_utime) + ms(usage.ru_stime)};
}

// The argument is the thumbnail's side: the freedesktop normal, large and largest sizes.
void BM_ThumbnailProcess(benchmark::State& state) {
  long peak = 0;
  double cpu = 0;
  for (auto _ : state) {
    const RunCost cost = RunThumbnail(static_cast<int>(state.range(0)));
    if (cost.peakKb < 0) {
      state.SkipWithError("plenmar-view --thumbnail failed");
      return;
    }
    peak = std::max(peak, cost.peakKb);
    cpu += cost.cpuMs;
  }
  state.counters["peak_MB"] = static_cast<double>(peak) / 1024.0;
  // The machine's other work stretches the wall time; the child's own time does not.
  state.counters["child_cpu_ms"] = cpu / static_cast<double>(state.iterations());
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
