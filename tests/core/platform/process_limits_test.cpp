// The thumbnailer's limits and the variable that lowers them for tests.
#include "platform/process_limits.h"

#include <gtest/gtest.h>

namespace plenmar {
namespace {

TEST(ProcessLimits, TheVariableCanOnlyLowerTheThumbnailLimits) {
  struct Case {
    const char* text;
    long seconds, megabytes;
  };
  // The defaults are 10 seconds and 1024 megabytes. The text "seconds,megabytes" can only lower
  // each one. A part that is missing, negative, above the default or unreadable keeps its default:
  // "20,4096" keeps both, "x,100" lowers only the memory, and the trailing blank in "1,1 " leaves
  // the megabytes at 1024.
  const Case cases[] = {{nullptr, 10, 1024},   {"", 10, 1024},  {"2,300", 2, 300},
                        {"20,4096", 10, 1024}, {"3", 10, 1024}, {"x,100", 10, 100},
                        {"-1,-5", 10, 1024},   {"5,", 5, 1024}, {"1,1 ", 1, 1024}};
  for (const Case& c : cases) {
    const ProcessLimits l = ThumbnailLimits(c.text);
    EXPECT_EQ(l.cpuSeconds, c.seconds) << (c.text ? c.text : "null");
    EXPECT_EQ(l.addressMegabytes, c.megabytes) << (c.text ? c.text : "null");
  }
}

}  // namespace
}  // namespace plenmar
