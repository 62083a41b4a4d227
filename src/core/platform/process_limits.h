// Limits a process sets on itself: time and memory for work on files nobody chose.
#pragma once

namespace plenmar {

struct ProcessLimits {
  long cpuSeconds = 10;
  long addressMegabytes = 1024;
};

// The variable through which tests lower the thumbnailer's limits: "<seconds>,<megabytes>".
inline constexpr const char* kThumbnailLimitsVariable = "PLENMAR_TEST_THUMBNAIL_LIMITS";

// The thumbnailer's limits; `lowered` (the variable's text, may be null) can only lower them.
ProcessLimits ThumbnailLimits(const char* lowered);

// Sets the limits on this process (never raising one already lower). Past the time limit the
// process removes the file it was writing and ends with exit code 1; past the memory limit
// allocations fail. False when the system refused.
bool ApplyProcessLimits(const ProcessLimits& limits);

// A file-size limit (ulimit -f) makes writes fail with EFBIG instead of ending the program.
void IgnoreFileSizeSignal();

}  // namespace plenmar
