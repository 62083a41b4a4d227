// Tests of the file-name and counting helpers.
#include "model/value_ops.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace plenmar {
namespace {

// Both the return value and the argument are checked. The directory part and a ".geo" or ".kvt"
// extension are dropped, but ".gx" is kept, and only the last extension is cut from "y.tar.kvt". A
// trailing slash, a bare ".geo" or an empty path each give an empty name.
TEST(BareFileName, ShortensInPlace) {
  const std::pair<std::string, std::string> cases[] = {{"/jobs/Part1.geo", "Part1"},
                                                       {"Part1.gx", "Part1.gx"},
                                                       {"/a/b/", ""},
                                                       {"plain", "plain"},
                                                       {".geo", ""},
                                                       {"/x/y.tar.kvt", "y.tar"},
                                                       {"", ""}};
  for (const auto& [in, out] : cases) {
    std::string path = in;
    EXPECT_EQ(BareFileName(path), out) << in;
    EXPECT_EQ(path, out) << "the argument itself is shortened: " << in;
  }
}

TEST(CountOccurrences, CountsFromLeftToRight) {
  EXPECT_EQ(CountOccurrences("1,2,3,4", ","), 3);
  EXPECT_EQ(CountOccurrences("TEXT;a;b", ";"), 2);
  EXPECT_EQ(CountOccurrences("", ","), 0);
  // An empty pattern counts as no matches.
  EXPECT_EQ(CountOccurrences("abc", ""), 0);
  EXPECT_EQ(CountOccurrences("ababab", "ab"), 3);
}

// Each helper changes its arguments in place through a reference, shown here for 16-bit, 32-bit
// and double values.
TEST(ValueOps, WorkInPlaceOnAnyWidth) {
  int16_t small = 10;
  IncrementBy(small, 5);
  EXPECT_EQ(small, 15);
  int32_t count = 100;
  DecrementBy(count, 1);
  EXPECT_EQ(count, 99);
  double a = 1, b = 2;
  SwapValues(a, b);
  EXPECT_EQ(a, 2);
  EXPECT_EQ(b, 1);
}

}  // namespace
}  // namespace plenmar
