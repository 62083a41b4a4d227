// Fuzz target: the drawing window's events, interleaved and nested in each other's event
// turns, on an opened drawing; any broken rule of the picture or the commands aborts.
#include <cstdio>
#include <cstdlib>

#include "event_harness.h"
#include "fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const plenmar::fuzz::EventRun run =
      plenmar::fuzz::PlayEvents(plenmar::fuzz::kEveryKind, data, size);
  if (!run.faults.empty()) {
    std::fprintf(stderr, "%s\n", run.faults.front().c_str());
    std::abort();
  }
  return 0;
}
