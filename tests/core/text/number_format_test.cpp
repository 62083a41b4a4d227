// The pattern formats of the readout and the reports, and their 8-character cut.
#include "text/number_format.h"

#include <gtest/gtest.h>

#include <limits>

namespace plenmar::test {
namespace {

// coordinate and report are the expected outputs of FormatCoordinate and FormatReportNumber for
// value, under the patterns noted beside them.
struct FormatCase {
  double value;
  const char* coordinate;  // "#######0.0000", cut
  const char* report;      // "#######0.0###", cut
};

class NumberFormats : public ::testing::TestWithParam<FormatCase> {};

// The result is cut to 8 characters by dropping decimals, with no rounding: 1234.5678 gives
// "1234.5678", which is 9 characters, and becomes "1234.567", not 1234.568. Integer digits are
// never cut: 123456789 keeps all 9, and 12345678.9 loses its point with the decimals.
TEST_P(NumberFormats, CutOnlyDecimals) {
  const FormatCase& c = GetParam();
  EXPECT_EQ(FormatCoordinate(c.value), c.coordinate) << c.value;
  EXPECT_EQ(FormatReportNumber(c.value), c.report) << c.value;
}

INSTANTIATE_TEST_SUITE_P(
    Values, NumberFormats,
    ::testing::Values(
        FormatCase{1234.5678, "1234.567", "1234.567"},
        FormatCase{-12345.6789, "-12345.6", "-12345.6"},
        FormatCase{123456.789, "123456.7", "123456.7"}, FormatCase{12.5, "12.5000", "12.5"},
        FormatCase{100, "100.0000", "100.0"}, FormatCase{0.123456, "0.1235", "0.1235"},
        FormatCase{12345.6789, "12345.67", "12345.67"},
        FormatCase{-1234.5678, "-1234.56", "-1234.56"}, FormatCase{12.34567, "12.3457", "12.3457"},
        // Every integer digit is shown, never a tenfold smaller number.
        FormatCase{123456789, "123456789", "123456789"},
        FormatCase{-98765432.1, "-98765432", "-98765432"},
        FormatCase{12345678.9, "12345678", "12345678"},
        // Rounding to zero loses the sign.
        FormatCase{-0.00001, "0.0000", "0.0"}, FormatCase{-0.0, "0.0000", "0.0"},
        // Halves go away from zero.
        FormatCase{1.00005, "1.0001", "1.0001"}, FormatCase{-2.5, "-2.5000", "-2.5"}));

struct PatternCase {
  const char* pattern;
  double value;
  const char* text;
};

class FormatNumber : public ::testing::TestWithParam<PatternCase> {};

// Each case pairs a pattern and a value with the exact text formatNumber must return.
TEST_P(FormatNumber, FollowsThePattern) {
  const PatternCase& c = GetParam();
  EXPECT_EQ(formatNumber(c.pattern, c.value), c.text);
}

// 359.6 under "##0" rounds up to "360". Both 0.4 and -0.4 give "0", with no sign. 12.5 under "#0"
// gives "13", so the half goes up. Infinity gives the zero text "0.0000".
INSTANTIATE_TEST_SUITE_P(
    Patterns, FormatNumber,
    ::testing::Values(PatternCase{"##0", 359.6, "360"}, PatternCase{"##0", 0.4, "0"},
                      PatternCase{"##0", -0.4, "0"}, PatternCase{"#0", 3, "3"},
                      PatternCase{"#0", 12.5, "13"}, PatternCase{"#######0.0###", 2.5, "2.5"},
                      PatternCase{"#######0.0000", std::numeric_limits<double>::infinity(),
                                  "0.0000"}));

}  // namespace
}  // namespace plenmar::test
