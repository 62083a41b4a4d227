// Tests of the maths helpers: the results callers rely on.
#include "platform/helper_maths.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace plenmar {
namespace {

TEST(HelperMaths, VersionPassesTheStartUpCheck) {
  // PBABOUT(0) rounded to two places must be at least 1.2.
  EXPECT_GE(PBROUND(PBABOUT(0), 2), 1.2);
}

struct RoundCase {
  double value;
  int16_t places;
  double expected;
};

class PbRound : public ::testing::TestWithParam<RoundCase> {};

TEST_P(PbRound, RoundsToPlaces) {
  const RoundCase& c = GetParam();
  EXPECT_EQ(PBROUND(c.value, c.places), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PbRound,
    ::testing::Values(RoundCase{1.00004 - 1.0, 4, 0.0}, RoundCase{1.00006 - 1.0, 4, 0.0001},
                      RoundCase{-0.00004, 4, 0.0}, RoundCase{0.1 + 0.2, 14, 0.3},
                      RoundCase{12.345, 14, 12.345}, RoundCase{2.71828, 3, 2.718},
                      RoundCase{-2.7185, 2, -2.72}, RoundCase{123456789.123, 14, 123456789.123},
                      RoundCase{1e300, 14, 1e300}, RoundCase{359.9996, 3, 360.0}));

TEST(HelperMaths, AngleIsCounterClockwiseFromXInHalfOpenRange) {
  const double pi = std::numbers::pi;
  EXPECT_DOUBLE_EQ(PBANG(1, 0), 0.0);
  EXPECT_DOUBLE_EQ(PBANG(0, 1), pi / 2);
  EXPECT_DOUBLE_EQ(PBANG(-1, 0), pi);
  EXPECT_DOUBLE_EQ(PBANG(0, -1), 3 * pi / 2);
  // A tiny negative y gives an angle just under 2π, never 2π itself.
  EXPECT_LT(PBANG(1, -1e-300), 2 * pi);
  // The origin has no direction and gives 0.
  EXPECT_EQ(PBANG(0, 0), 0.0);
}

TEST(HelperMaths, ModReducesIntoZeroToM) {
  EXPECT_DOUBLE_EQ(PBMOD(-30, 360), 330);
  EXPECT_DOUBLE_EQ(PBMOD(725, 360), 5);
  EXPECT_DOUBLE_EQ(PBMOD(360, 360), 0);
  // In double arithmetic 360 - 1e-18 equals 360, yet the result must stay below 360.
  EXPECT_LT(PBMOD(-1e-18, 360), 360.0);
}

TEST(HelperMaths, RotateProjectsAsThePlanAndIsoViewsNeed) {
  double x = 3, y = 4;
  PBDOROTATE(x, y, 5, 0, 0);
  // With both angles zero, x and y are left as they were, whatever the third argument.
  EXPECT_DOUBLE_EQ(x, 3);
  EXPECT_DOUBLE_EQ(y, 4);
  // A quarter turn about the view axis and a quarter tilt: x becomes -y, y becomes z.
  x = 3, y = 4;
  PBDOROTATE(x, y, 5, std::numbers::pi / 2, std::numbers::pi / 2);
  EXPECT_NEAR(x, -4, 1e-12);
  EXPECT_NEAR(y, 5, 1e-12);
}

TEST(HelperMaths, DistanceRootAndDegrees) {
  EXPECT_DOUBLE_EQ(PBRAD(3, 4), 5);
  // PBFR is the square root: 2.25 gives 1.5.
  EXPECT_DOUBLE_EQ(PBFR(2.25), 1.5);
  EXPECT_DOUBLE_EQ(PBDEGTORAD(180), std::numbers::pi);
  EXPECT_DOUBLE_EQ(PBRADTODEG(std::numbers::pi / 2), 90);
}

TEST(HelperMaths, RemoveTakesOutEveryOccurrence) {
  EXPECT_EQ(PBREMOVE(" 1 2  3 ", ' '), "123");
  EXPECT_EQ(PBREMOVE("C:\\a\\b", '\\'), "C:ab");
}

struct RvalCase {
  const char* text;
  double value;
  bool error;
};

class PbRval : public ::testing::TestWithParam<RvalCase> {};

TEST_P(PbRval, ReadsExpressions) {
  NamedNumbers named{};
  named[0] = 3.14159265358979;
  // Only slots 0 and 7 are set; "V7" reads slot 7 (45), and "V99" is out of range.
  named[7] = 45;
  std::string text = GetParam().text;
  int16_t error = -1;
  const double v = PBRVAL(text, named, error);
  // Error starts at -1 and any positive value counts as failure, so the test does not depend on
  // the reader writing 0 on success.
  EXPECT_EQ(error > 0, GetParam().error) << GetParam().text;
  if (!GetParam().error) {
    EXPECT_DOUBLE_EQ(v, GetParam().value) << GetParam().text;
  }
}

// "-3^2" gives -9, so the power binds before the minus. An empty text, a dangling operator, an
// open bracket, division by zero and "2..5" are all errors.
INSTANTIATE_TEST_SUITE_P(
    Cases, PbRval,
    ::testing::Values(RvalCase{"12.5", 12.5, false}, RvalCase{" 2 * (3 + 4) ", 14, false},
                      RvalCase{"-3^2", -9, false}, RvalCase{"10/4", 2.5, false},
                      RvalCase{"pi*2", 6.28318530717958, false}, RvalCase{"V7+1", 46, false},
                      RvalCase{"1e3", 1000, false}, RvalCase{"", 0, true}, RvalCase{"abc", 0, true},
                      RvalCase{"1+", 0, true}, RvalCase{"(1", 0, true}, RvalCase{"1/0", 0, true},
                      RvalCase{"V99", 0, true}, RvalCase{"2..5", 0, true}));

TEST(HelperMaths, ExpressionReaderLeavesTheTextWithoutBlanks) {
  NamedNumbers named{};
  std::string text = " 1 + 2 ";
  int16_t error = 0;
  EXPECT_DOUBLE_EQ(PBRVAL(text, named, error), 3);
  // The text is taken by reference and comes back with its blanks removed.
  EXPECT_EQ(text, "1+2");
}

TEST(HelperMaths, ExpressionReaderSurvivesDeepNesting) {
  NamedNumbers named{};
  // 100000 open brackets must end in an error value rather than a crash.
  std::string text(100000, '(');
  int16_t error = 0;
  PBRVAL(text, named, error);
  EXPECT_GT(error, 0);
  // 900 minus signs cancel in pairs, so the value is 1 and the error is reset to 0.
  text = std::string(900, '-') + "1";
  EXPECT_DOUBLE_EQ(PBRVAL(text, named, error), 1);
  EXPECT_EQ(error, 0);
}

}  // namespace
}  // namespace plenmar
