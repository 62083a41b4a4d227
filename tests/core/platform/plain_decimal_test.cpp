// The reader's quick road for plain decimals against the full numeric-prefix reading (and the
// expression reader of the text boxes): the same bits, or no answer at all.
#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/helper_maths.h"
#include "platform/numeric_text.h"

namespace plenmar {
namespace {

uint64_t Bits(double v) {
  return std::bit_cast<uint64_t>(v);
}

// The value the reader took before the quick road: the numeric prefix, or the slot kept on an
// overflow (never a quick-road field).
double Reference(std::string_view field) {
  return ReadNumericPrefix(field).value;
}

// A field the quick road took must read as the full reading reads it, to the bit (-0 is not
// 0), and as the text boxes' expression reader reads it wherever that reads the field at all.
::testing::AssertionResult SameAsReference(const std::string& field, double quick) {
  const double full = Reference(field);
  if (Bits(quick) != Bits(full))
    return ::testing::AssertionFailure()
           << "\"" << field << "\": quick " << quick << " (" << std::hex << Bits(quick)
           << "), full reading " << full << " (" << Bits(full) << ")";
  std::string text = field;
  int16_t error = 0;
  const double expression = PBRVAL(text, NamedNumbers{}, error);
  if (error == 0 && Bits(expression) != Bits(quick))
    return ::testing::AssertionFailure()
           << "\"" << field << "\": quick " << quick << ", expression reader " << expression;
  return ::testing::AssertionSuccess();
}

struct EdgeCase {
  const char* text;
  bool quick;  // whether the quick road takes it
};

class PlainDecimalEdge : public ::testing::TestWithParam<EdgeCase> {};

// A quick road that took a field it cannot read exactly would give a value one bit off (or a
// prefix's value for a whole field); one that refused plain fields would bring no speed.
TEST_P(PlainDecimalEdge, TakesOnlyWhatItReadsExactly) {
  const EdgeCase& c = GetParam();
  const std::optional<double> quick = ReadPlainDecimal(c.text);
  ASSERT_EQ(quick.has_value(), c.quick) << "\"" << c.text << "\"";
  if (quick) {
    EXPECT_TRUE(SameAsReference(c.text, *quick));
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PlainDecimalEdge,
    ::testing::Values(
        // blanks: an empty field reads as 0; anything with a blank is the full reading's
        EdgeCase{"", true}, EdgeCase{" 5", false}, EdgeCase{"5 ", false}, EdgeCase{"\t5", false},
        // signs
        EdgeCase{"5", true}, EdgeCase{"+5", true}, EdgeCase{"-5", true}, EdgeCase{"-0", true},
        EdgeCase{"+0", true}, EdgeCase{"-0.0", true}, EdgeCase{"--5", false},
        EdgeCase{"+-5", false}, EdgeCase{"-", false}, EdgeCase{"+", false},
        // leading and trailing points
        EdgeCase{".5", true}, EdgeCase{"-.25", true}, EdgeCase{"+.125", true},
        EdgeCase{".0001", true}, EdgeCase{"5.", true}, EdgeCase{"-5.", true}, EdgeCase{".", false},
        EdgeCase{"-.", false}, EdgeCase{"1.2.3", false},
        // decimals that have no exact binary value
        EdgeCase{"0.1", true}, EdgeCase{"0.3", true}, EdgeCase{"-30.3109", true},
        EdgeCase{"0.78", true}, EdgeCase{"5.497787", true}, EdgeCase{"1.047198", true},
        EdgeCase{"123.456e-3", true}, EdgeCase{"0.000001", true}, EdgeCase{"1e-22", true},
        // exponents
        EdgeCase{"1e5", true}, EdgeCase{"1E5", true}, EdgeCase{"1e+5", true},
        EdgeCase{"-2.5e-3", true}, EdgeCase{"1e0", true}, EdgeCase{"1e22", true},
        EdgeCase{"1e23", false}, EdgeCase{"1e-23", false}, EdgeCase{"123e-25", false},
        EdgeCase{"0e999", true}, EdgeCase{"1e0022", true}, EdgeCase{"1e00022", false},
        EdgeCase{"1e99999", false}, EdgeCase{"1e999", false}, EdgeCase{"1e-999", false},
        EdgeCase{"1e", false}, EdgeCase{"1e+", false}, EdgeCase{"1e-", false},
        EdgeCase{"1D2", false}, EdgeCase{"1d2", false}, EdgeCase{"1e2.5", false},
        // fifteen digits and more
        EdgeCase{"123456789012345", true}, EdgeCase{"1234567890123456", true},
        EdgeCase{"0.1234567890123456789", false}, EdgeCase{"1234567.890123456", true},
        EdgeCase{"9007199254740992", true}, EdgeCase{"9007199254740993", false},
        EdgeCase{"12345678901234567890", false}, EdgeCase{"0.00000000000000000000001", false},
        EdgeCase{"000000000000000000000000001", false}, EdgeCase{"0000000000000000001", true},
        EdgeCase{"1.0000000000000000000", false}, EdgeCase{"3.14159265358979", true},
        EdgeCase{"-179.999999999999", true},
        // not numbers, or numbers with something after them (the prefix's business)
        EdgeCase{"abc", false}, EdgeCase{"12a", false}, EdgeCase{"0x10", false},
        EdgeCase{"nan", false}, EdgeCase{"inf", false}, EdgeCase{"5;Text", false},
        EdgeCase{"1,2", false}));

// Every field the reader sees in the example drawings and the reader's fuzz corpus: the line
// without its spaces, each field after the first comma.
std::vector<std::string> DrawingFields() {
  namespace fs = std::filesystem;
  const fs::path root = PLENMAR_SOURCE_DIR;
  std::vector<std::string> fields;
  for (const char* folder : {"examples", "fuzz/corpus/reader", "fuzz/fixtures/reader"}) {
    for (const fs::directory_entry& e : fs::directory_iterator(root / folder)) {
      std::ifstream in(e.path(), std::ios::binary);
      std::string line;
      while (std::getline(in, line)) {
        std::string compact;
        for (char c : line)
          if (c != ' ' && c != '\r') compact.push_back(c);
        std::istringstream parts(compact);
        std::string field;
        std::getline(parts, field, ',');  // the keyword
        while (std::getline(parts, field, ',')) fields.push_back(field);
        if (!compact.empty() && compact.back() == ',') fields.emplace_back();
      }
    }
  }
  return fields;
}

// Digits, one point at most and a sign, fifteen digits at most: what the quick road is for.
bool PlainShort(const std::string& field) {
  size_t i = field.empty() || (field[0] != '-' && field[0] != '+') ? 0 : 1;
  int digits = 0, points = 0;
  for (; i < field.size(); ++i) {
    if (field[i] >= '0' && field[i] <= '9') {
      ++digits;
    } else if (field[i] == '.') {
      ++points;
    } else {
      return false;
    }
  }
  return digits > 0 && digits <= 15 && points <= 1;
}

TEST(PlainDecimal, ReadsEveryFieldOfTheDrawingsAsTheFullReading) {
  const std::vector<std::string> fields = DrawingFields();
  ASSERT_GT(fields.size(), 1000u) << "the example drawings were not found";
  size_t taken = 0;
  for (const std::string& field : fields) {
    const std::optional<double> quick = ReadPlainDecimal(field);
    if (PlainShort(field)) {
      EXPECT_TRUE(quick.has_value()) << "\"" << field << "\" not taken";
    }
    if (!quick) continue;
    ++taken;
    EXPECT_TRUE(SameAsReference(field, *quick));
  }
  EXPECT_GT(taken, fields.size() / 2);
}

// Decimals of every length, point place and exponent from a fixed sequence, beyond what the
// drawings hold: the quick road's rounding against the full reading's.
TEST(PlainDecimal, ReadsGeneratedDecimalsAsTheFullReading) {
  uint64_t state = 0x2545F4914F6CDD1Dull;
  const auto next = [&state] {
    state ^= state << 13;
    state ^= state >> 7;
    state ^= state << 17;
    return state;
  };
  size_t taken = 0;
  constexpr int kCases = 200000;
  for (int n = 0; n < kCases; ++n) {
    std::string text;
    const uint64_t r = next();
    if (r % 3 == 0) text += r % 2 ? '-' : '+';
    const int digits = 1 + static_cast<int>(next() % 20);
    const int point = static_cast<int>(next() % static_cast<uint64_t>(digits + 2)) - 1;
    for (int d = 0; d < digits; ++d) {
      if (d == point) text += '.';
      text += static_cast<char>('0' + next() % 10);
    }
    if (point == digits) text += '.';
    if (next() % 4 == 0) {
      text += next() % 2 ? 'e' : 'E';
      const int exponent = static_cast<int>(next() % 61) - 30;
      text += std::to_string(exponent);
    }
    const std::optional<double> quick = ReadPlainDecimal(text);
    if (!quick) continue;
    ++taken;
    ASSERT_TRUE(SameAsReference(text, *quick));
  }
  EXPECT_GT(taken, static_cast<size_t>(kCases / 2));
}

}  // namespace
}  // namespace plenmar
