// Running the program as a child process, with the CPU time and peak memory it cost, for the
// whole-process benchmarks.
#pragma once

#include <benchmark/benchmark.h>

#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

extern char** environ;

namespace plenmar::bench {

// A second build of the program to measure beside this one in the same run (the build a
// change started from, say): PLENMAR_VIEW_BASELINE, or nothing.
inline const char* BaselineProgram() {
  const char* program = std::getenv("PLENMAR_VIEW_BASELINE");
  return program != nullptr && *program != '\0' ? program : nullptr;
}

struct RunCost {
  long peakKb = -1;  // -1: the run failed
  double cpuMs = 0;  // user and system time of the child
};

// Runs args[0] with the other arguments; a failed start or a non-zero exit is a failed run.
inline RunCost RunChild(std::vector<std::string> args) {
  std::vector<char*> argv;
  for (std::string& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  pid_t pid = 0;
  if (posix_spawn(&pid, argv[0], nullptr, nullptr, argv.data(), environ) != 0) return {};
  int status = 0;
  rusage usage{};
  if (wait4(pid, &status, 0, &usage) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
    return {};
  auto ms = [](const timeval& t) { return t.tv_sec * 1e3 + t.tv_usec / 1e3; };
  return {usage.ru_maxrss, ms(usage.ru_utime) + ms(usage.ru_stime)};
}

// Times `run` once per iteration and reports the peak memory and the child's own CPU time
// (the machine's other work stretches the wall time; the child's own time does not).
template <typename Run>
void MeasureRuns(benchmark::State& state, Run run, const char* failure) {
  long peak = 0;
  double cpu = 0;
  for (auto _ : state) {
    const RunCost cost = run();
    if (cost.peakKb < 0) {
      state.SkipWithError(failure);
      return;
    }
    peak = std::max(peak, cost.peakKb);
    cpu += cost.cpuMs;
  }
  state.counters["peak_MB"] = static_cast<double>(peak) / 1024.0;
  state.counters["child_cpu_ms"] = cpu / static_cast<double>(state.iterations());
}

}  // namespace plenmar::bench
