// Tests of the text-to-number conversions.
#include "platform/numeric_text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace plenmar {
namespace {

struct NumCase {
  const char* text;
  double value;  // NaN: the read overflows
};

class NumericPrefixRead : public ::testing::TestWithParam<NumCase> {};

TEST_P(NumericPrefixRead, ReadsTheLeadingNumber) {
  const NumCase& c = GetParam();
  // An empty optional means the read overflowed; text without a number gives 0.
  auto v = Num(c.text);
  if (std::isnan(c.value)) {
    EXPECT_FALSE(v.has_value()) << c.text;
  } else {
    ASSERT_TRUE(v.has_value()) << c.text;
    EXPECT_DOUBLE_EQ(*v, c.value) << c.text;
  }
}

constexpr double kOverflow = std::numeric_limits<double>::quiet_NaN();

// Leading blanks are skipped and trailing text ignored. An unfinished exponent is dropped, so
// "1e+" reads 1. D works as an exponent letter ("1D2" is 100). nan, inf and hex are not read
// ("0x10" stops after the 0). Overflow gives no value and underflow gives 0.
INSTANTIATE_TEST_SUITE_P(
    Cases, NumericPrefixRead,
    ::testing::Values(NumCase{"  12.5abc", 12.5}, NumCase{"abc", 0}, NumCase{"", 0},
                      NumCase{"-3e2x", -300}, NumCase{"1e", 1}, NumCase{"1e+", 1},
                      NumCase{"1D2", 100}, NumCase{".5", 0.5}, NumCase{"5.", 5}, NumCase{"-", 0},
                      NumCase{"+7", 7}, NumCase{"\t 4", 4}, NumCase{"1.2.3", 1.2},
                      NumCase{"146 \"&File\"", 146}, NumCase{"nan", 0}, NumCase{"inf", 0},
                      NumCase{"-0", 0}, NumCase{"1e999", kOverflow}, NumCase{"-1e999", kOverflow},
                      NumCase{"1e-999", 0}, NumCase{"0x10", 0}));

TEST(NumericText, StrictNumberWantsTheWholeText) {
  // Blanks around the number are allowed, but anything else in the text, an empty text or an
  // overflow gives no value.
  EXPECT_EQ(StrictNumber(" 12 "), 12.0);
  EXPECT_EQ(StrictNumber("-4.5"), -4.5);
  EXPECT_FALSE(StrictNumber("12a"));
  EXPECT_FALSE(StrictNumber(""));
  EXPECT_FALSE(StrictNumber("  "));
  EXPECT_FALSE(StrictNumber("1e999"));
}

// The viewer's own fields take a decimal point or a decimal comma, and nothing looser.
TEST(NumericText, TypedNumberTakesAPointOrAComma) {
  struct Case {
    const char* text;
    std::optional<double> value;
  };
  // Exactly one decimal separator of either kind is taken; a lone comma, trailing text, a second
  // separator or an empty text give no value.
  const Case cases[] = {
      {"2.5", 2.5},           {"2,5", 2.5},        {" 2,5 ", 2.5},          {",5", 0.5},
      {"-1,25", -1.25},       {"40", 40.0},        {"1,2,3", std::nullopt}, {"1.2,3", std::nullopt},
      {"1,5x", std::nullopt}, {",", std::nullopt}, {"", std::nullopt}};
  for (const Case& c : cases) EXPECT_EQ(TypedNumber(c.text), c.value) << c.text;
}

struct BoolCase {
  const char* text;
  int expected;  // 1 true, 0 false, -1 not a boolean
};

class BoolRead : public ::testing::TestWithParam<BoolCase> {};

TEST_P(BoolRead, WordsOrNumbers) {
  auto b = ParseBool(GetParam().text);
  if (GetParam().expected < 0) {
    EXPECT_FALSE(b.has_value()) << GetParam().text;
  } else {
    ASSERT_TRUE(b.has_value()) << GetParam().text;
    EXPECT_EQ(*b, GetParam().expected == 1) << GetParam().text;
  }
}

// Words in any case, after trimming. Any number other than zero is true (-1, 2.5); other words or
// a number with text after it are not booleans.
INSTANTIATE_TEST_SUITE_P(Cases, BoolRead,
                         ::testing::Values(BoolCase{"True", 1}, BoolCase{"FALSE", 0},
                                           BoolCase{" true ", 1}, BoolCase{"0", 0},
                                           BoolCase{"1", 1}, BoolCase{"-1", 1}, BoolCase{"2.5", 1},
                                           BoolCase{"abc", -1}, BoolCase{"", -1},
                                           BoolCase{"1abc", -1}, BoolCase{"yes", -1}));

TEST(NumericText, IntegersRoundHalvesToEvenAndRefuseOverflow) {
  // Halves go to the even neighbour: 2.5 gives 2, 3.5 gives 4, -2.5 gives -2.
  EXPECT_EQ(ToInt16(2.5), 2);
  EXPECT_EQ(ToInt16(3.5), 4);
  EXPECT_EQ(ToInt16(-2.5), -2);
  EXPECT_EQ(ToInt16(32767.4), 32767);
  // 32767.5 would round to 32768, one past the int16 range, so no value comes back; -32768.5
  // rounds to the even -32768 and is kept.
  EXPECT_FALSE(ToInt16(32767.5));
  EXPECT_EQ(ToInt16(-32768.5), -32768);
  EXPECT_FALSE(ToInt16(40000));
  EXPECT_EQ(ToInt32(100000.6), 100001);
  EXPECT_FALSE(ToInt32(3e9));
  // NaN has no integer and is refused.
  EXPECT_FALSE(ToInt32(std::numeric_limits<double>::quiet_NaN()));
}

TEST(NumericText, SingleFloatTextHasSevenDigitsAtMost) {
  EXPECT_EQ(FormatSingle(1234.5f), "1234.5");
  // Trailing zeros and a bare decimal point are dropped: 100.0f gives "100".
  EXPECT_EQ(FormatSingle(100.0f), "100");
  EXPECT_EQ(FormatSingle(0.1f), "0.1");
  EXPECT_EQ(FormatSingle(-7.25f), "-7.25");
  // Large values switch to exponent form with an uppercase E and a sign.
  EXPECT_EQ(FormatSingle(1e10f), "1E+10");
  EXPECT_EQ(FormatSingle(0.0f), "0");
  EXPECT_EQ(FormatDouble(3.14159265358979), "3.14159265358979");
}

TEST(NumericText, TrimsAndCompares) {
  EXPECT_EQ(Trim(" \t a b \t"), "a b");
  // Only the right side is trimmed; the leading spaces stay.
  EXPECT_EQ(RTrimSpaces("  x  "), "  x");
  EXPECT_TRUE(EqualsNoCase("Korvellaplane", "KORVELLAPLANE"));
  EXPECT_FALSE(EqualsNoCase("Options", "Option"));
}

}  // namespace
}  // namespace plenmar
