// setrlimit on the program's own process, and what happens when a limit is reached.
#include "platform/process_limits.h"

#include <signal.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <charconv>
#include <string_view>

#include "platform/atomic_file.h"

namespace plenmar {

namespace {

// A positive whole number, or 0.
long PositiveNumber(std::string_view text) {
  long value = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  // from_chars accepts no leading blanks or "+"; "10x", "-3", "" or a number past the range of
  // long all give 0, which callers read as no lowering.
  return ec == std::errc() && end == text.data() + text.size() && value > 0 ? value : 0;
}

// Runs as the SIGXCPU handler; it writes with write(2) and leaves through _exit, so no atexit
// handlers run and no streams are flushed.
void OutOfTime(int) {
  RemoveWriteInProgress();
  static constexpr char kText[] = "plenmar-view: the time limit was reached: nothing written\n";
  // The terminating NUL of the array is left out of the count.
  [[maybe_unused]] const ssize_t n = ::write(STDERR_FILENO, kText, sizeof kText - 1);
  ::_exit(1);
}

bool Lower(int resource, rlim_t soft, rlim_t hard) {
  rlimit now{};
  if (::getrlimit(resource, &now) != 0) return false;
  // Each limit becomes the smaller of the wanted and the current one, so the call cannot raise a
  // limit; a current soft time of 5 s with 10 wanted stays 5.
  rlimit wanted{std::min(soft, now.rlim_cur), std::min(hard, now.rlim_max)};
  // setrlimit refuses a soft limit above the hard one, so the soft is cut to the hard.
  wanted.rlim_cur = std::min(wanted.rlim_cur, wanted.rlim_max);
  return ::setrlimit(resource, &wanted) == 0;
}

}  // namespace

ProcessLimits ThumbnailLimits(const char* lowered) {
  ProcessLimits limits;
  if (lowered == nullptr) return limits;
  const std::string_view text(lowered);
  const size_t comma = text.find(',');
  // Without a comma nothing is lowered; the two halves are read apart, so "5,abc" lowers the time
  // to 5 s and keeps 1024 MB.
  if (comma == std::string_view::npos) return limits;
  const long seconds = PositiveNumber(text.substr(0, comma));
  const long megabytes = PositiveNumber(text.substr(comma + 1));
  // The minimum keeps the variable from raising a limit: "60,2048" leaves 10 s and 1024 MB.
  if (seconds > 0) limits.cpuSeconds = std::min(limits.cpuSeconds, seconds);
  if (megabytes > 0) limits.addressMegabytes = std::min(limits.addressMegabytes, megabytes);
  return limits;
}

bool ApplyProcessLimits(const ProcessLimits& limits) {
  struct sigaction action {};
  action.sa_handler = OutOfTime;
  sigemptyset(&action.sa_mask);
  ::sigaction(SIGXCPU, &action, nullptr);
  // The soft limit sends SIGXCPU; a second later the hard one ends the process regardless.
  const auto seconds = static_cast<rlim_t>(limits.cpuSeconds);
  const bool cpu = Lower(RLIMIT_CPU, seconds, seconds + 1);
  const rlim_t bytes = static_cast<rlim_t>(limits.addressMegabytes) << 20;
  // Megabytes become bytes by a shift of 20: 1024 gives 1073741824. The time limit is already set
  // above, so a failure here does not skip it.
  return Lower(RLIMIT_AS, bytes, bytes) && cpu;
}

void IgnoreFileSizeSignal() {
  ::signal(SIGXFSZ, SIG_IGN);
}

}  // namespace plenmar
