// Text-to-number conversions shared by the settings, the message table and the file reader.
#include "platform/numeric_text.h"
#include "platform/c_locale.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace plenmar {

namespace {

bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}
// Only space and tab count as blanks in this file's reading and trimming.
bool IsBlank(char c) {
  return c == ' ' || c == '\t';
}

// Parses [s, e) which is known to be a well-formed decimal number with 'e' exponents.
NumericPrefix ParseChecked(const char* s, const char* e, size_t consumed) {
  // consumed is where the number ends in the caller's text, leading blanks included, and becomes
  // the length even when s points into a rewritten copy.
  NumericPrefix r;
  r.length = consumed;
  const char* first = s;
  bool negative = false;
  // The sign is taken off and applied afterwards because from_chars does not accept a leading '+'.
  if (first < e && (*first == '+' || *first == '-')) {
    negative = *first == '-';
    ++first;
  }
  double v = 0.0;
  auto res = std::from_chars(first, e, v, std::chars_format::general);
  if (res.ec == std::errc::result_out_of_range) {
    // from_chars says nothing of the direction; strtod tells overflow from underflow.
    std::string copy(first, e);
    errno = 0;
    v = StrtodC(copy.c_str());
    // An infinite result marks an overflow and reports the value as 0; an underflowing text keeps
    // what strtod returned, a tiny or zero value.
    if (std::isinf(v)) {
      r.overflow = true;
      r.value = 0.0;
      return r;
    }
  } else if (res.ec != std::errc()) {
    // Any other failure sets the length to 0, which callers treat as no number.
    r.length = 0;
    return r;
  }
  r.value = negative ? -v : v;
  return r;
}

}  // namespace

// Skips blanks and an optional sign, then needs at least one mantissa digit before or after the
// point, otherwise the default result is returned. An e, E, d or D counts as an exponent only when
// digits follow it, so "3e" reads as 3 with length 1.
NumericPrefix ReadNumericPrefix(std::string_view text) {
  size_t i = 0;
  while (i < text.size() && IsBlank(text[i])) ++i;
  const size_t start = i;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
  size_t mantissaDigits = 0;
  while (i < text.size() && IsDigit(text[i])) ++i, ++mantissaDigits;
  if (i < text.size() && text[i] == '.') {
    ++i;
    while (i < text.size() && IsDigit(text[i])) ++i, ++mantissaDigits;
  }
  if (mantissaDigits == 0) return {};
  size_t end = i;
  bool exponentD = false;
  if (i < text.size() && (text[i] == 'e' || text[i] == 'E' || text[i] == 'd' || text[i] == 'D')) {
    size_t j = i + 1;
    if (j < text.size() && (text[j] == '+' || text[j] == '-')) ++j;
    size_t expDigits = 0;
    while (j < text.size() && IsDigit(text[j])) ++j, ++expDigits;
    if (expDigits > 0) {
      exponentD = text[i] == 'd' || text[i] == 'D';
      end = j;
    }
  }
  // A D exponent is rewritten to e on a copy: "  1.5D3x" gives the copy "1.5e3", the value 1500
  // and the length 7.
  if (!exponentD) return ParseChecked(text.data() + start, text.data() + end, end);
  std::string copy(text.substr(start, end - start));
  for (char& c : copy)
    if (c == 'd' || c == 'D') c = 'e';
  return ParseChecked(copy.data(), copy.data() + copy.size(), end);
}

namespace {

// The powers of ten a double holds exactly.
constexpr std::array<double, 23> kExactPowers = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                                 1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                                 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
constexpr uint64_t kExactIntegers = uint64_t{1} << 53;
constexpr size_t kMaxDigits = 19;  // the most that cannot overflow 64 bits
constexpr int kMaxExponentDigits = 4;

}  // namespace

// Nineteen digits at most, leading zeros counted, and an exponent of four digits at most.
std::optional<double> ReadPlainDecimal(std::string_view text) {
  // A value comes back only when it can be reached exactly, by one correctly rounded
  // multiplication or division of a mantissa of at most 2^53 by an exact power of ten up to 10^22;
  // any other text gives nullopt. Empty text is 0.
  const char* p = text.data();
  const char* const end = p + text.size();
  if (p == end) return 0.0;
  const bool negative = *p == '-';
  if (negative || *p == '+') ++p;
  // Nineteen digits cannot overflow 64 bits; more are counted and refused below.
  uint64_t mantissa = 0;
  const char* const whole = p;
  while (p != end && static_cast<unsigned>(*p - '0') < 10)
    mantissa = mantissa * 10 + static_cast<uint64_t>(*p++ - '0');
  size_t digits = static_cast<size_t>(p - whole);
  int fraction = 0;  // digits after the point
  if (p != end && *p == '.') {
    const char* const first = ++p;
    while (p != end && static_cast<unsigned>(*p - '0') < 10)
      mantissa = mantissa * 10 + static_cast<uint64_t>(*p++ - '0');
    // Capped at twenty so that the int cannot overflow on a very long fraction; twenty is already
    // past the limit.
    fraction = static_cast<int>(std::min<ptrdiff_t>(p - first, kMaxDigits + 1));
    digits += static_cast<size_t>(fraction);
  }
  if (digits == 0 || digits > kMaxDigits) return std::nullopt;
  int exponent = 0;
  if (p != end && (*p == 'e' || *p == 'E')) {
    ++p;
    const bool negativeExponent = p != end && *p == '-';
    if (p != end && (*p == '-' || *p == '+')) ++p;
    const char* const first = p;
    while (p != end && static_cast<unsigned>(*p - '0') < 10 && p - first < kMaxExponentDigits)
      exponent = exponent * 10 + (*p++ - '0');
    // "1e" reads as 1 up to the "e", and a longer exponent is far out of range: the full
    // reading's business.
    if (p == first || (p != end && static_cast<unsigned>(*p - '0') < 10)) return std::nullopt;
    if (negativeExponent) exponent = -exponent;
  }
  if (p != end) return std::nullopt;
  double value = 0.0;
  // A zero mantissa gives 0 with any exponent, so "0e9999" reads as 0.
  if (mantissa != 0) {
    if (mantissa > kExactIntegers) return std::nullopt;
    // For "-0.25" the mantissa is 25, fraction 2 and scale -2, so 25 / 100 gives 0.25, negated at
    // the end; "12.5e1" has mantissa 125 and scale 0, giving 125.
    const int scale = exponent - fraction;
    if (scale < -22 || scale > 22) return std::nullopt;
    value = static_cast<double>(mantissa);
    if (scale < 0) {
      value /= kExactPowers[static_cast<size_t>(-scale)];
    } else {
      value *= kExactPowers[static_cast<size_t>(scale)];
    }
  }
  return negative ? -value : value;
}

// Reads whatever prefix is a number and ignores the rest; only an overflow gives nullopt, while
// text with no number gives the default value.
std::optional<double> Num(std::string_view text) {
  NumericPrefix r = ReadNumericPrefix(text);
  if (r.overflow) return std::nullopt;
  return r.value;
}

std::optional<double> StrictNumber(std::string_view text) {
  NumericPrefix r = ReadNumericPrefix(text);
  if (r.length == 0 || r.overflow) return std::nullopt;
  // Only blanks may follow the number; blanks before it were already skipped by the prefix
  // reading.
  for (size_t i = r.length; i < text.size(); ++i)
    if (!IsBlank(text[i])) return std::nullopt;
  return r.value;
}

std::optional<double> TypedNumber(std::string_view text) {
  const size_t comma = text.find(',');
  // "3,5" becomes "3.5" and reads as 3.5; "1,000.5" and "1,2,3" give nullopt.
  if (comma == std::string_view::npos) return StrictNumber(text);
  // One comma and no point: the decimal separator. Anything else with a comma is no number.
  if (text.find(',', comma + 1) != std::string_view::npos ||
      text.find('.') != std::string_view::npos)
    return std::nullopt;
  std::string pointed(text);
  pointed[comma] = '.';
  return StrictNumber(pointed);
}

std::optional<bool> ParseBool(std::string_view text) {
  // "TRUE" and " false " match after trimming; otherwise a number decides, so "0" is false, "2.5"
  // is true and "yes" gives nullopt.
  std::string t = Trim(text);
  if (EqualsNoCase(t, "true")) return true;
  if (EqualsNoCase(t, "false")) return false;
  if (auto v = StrictNumber(t)) return *v != 0.0;
  return std::nullopt;
}

std::optional<int16_t> ToInt16(double value) {
  if (!std::isfinite(value)) return std::nullopt;
  // nearbyint follows the current rounding mode, which by default is to nearest with ties to even,
  // and the range is checked after rounding: 32767.4 gives 32767, while 32767.5 rounds to 32768
  // and is refused.
  double r = std::nearbyint(value);
  if (r < -32768.0 || r > 32767.0) return std::nullopt;
  return static_cast<int16_t>(r);
}

std::optional<int32_t> ToInt32(double value) {
  if (!std::isfinite(value)) return std::nullopt;
  // Uses the same rounding and the same range check after rounding as ToInt16, over the int32
  // range.
  double r = std::nearbyint(value);
  if (r < -2147483648.0 || r > 2147483647.0) return std::nullopt;
  return static_cast<int32_t>(r);
}

std::string Trim(std::string_view text) {
  size_t b = 0, e = text.size();
  while (b < e && IsBlank(text[b])) ++b;
  while (e > b && IsBlank(text[e - 1])) --e;
  return std::string(text.substr(b, e - b));
}

std::string RTrimSpaces(std::string_view text) {
  size_t e = text.size();
  while (e > 0 && text[e - 1] == ' ') --e;
  return std::string(text.substr(0, e));
}

std::string ToUpper(std::string_view text) {
  std::string out(text);
  // Only ASCII letters change; every other byte, including those of multi-byte characters, is
  // copied unchanged.
  for (char& c : out)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return out;
}

bool EqualsNoCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    char x = a[i], y = b[i];
    // Case is folded for ASCII letters only, so other bytes must match exactly.
    if (x >= 'a' && x <= 'z') x = static_cast<char>(x - 'a' + 'A');
    if (y >= 'a' && y <= 'z') y = static_cast<char>(y - 'a' + 'A');
    if (x != y) return false;
  }
  return true;
}

namespace {

std::string FormatSignificant(double value, int digits) {
  // Negative zero also compares equal to 0.0 and is written as "0".
  if (value == 0.0) return "0";
  if (!std::isfinite(value))
    return std::isnan(value) ? "NaN" : (value > 0 ? "Infinity" : "-Infinity");
  // The precision is the count of significant digits: 0.1f widened to double is slightly above
  // 0.1, yet with 7 digits it prints as "0.1"; 1e20 with 15 digits prints as "1E+20".
  std::string s = FormatC("%.*G", digits, value);
  // %G keeps an exponent for small and large magnitudes; write it as E+NN / E-NN.
  size_t e = s.find('E');
  std::string mant = e == std::string::npos ? s : s.substr(0, e);
  std::string exp = e == std::string::npos ? "" : s.substr(e);
  // Zeros are stripped only when the mantissa has a point, so "100" keeps its zeros; the exponent
  // part is appended unchanged.
  if (mant.find('.') != std::string::npos) {
    while (!mant.empty() && mant.back() == '0') mant.pop_back();
    if (!mant.empty() && mant.back() == '.') mant.pop_back();
  }
  return mant + exp;
}

}  // namespace

std::string FormatSingle(float value) {
  return FormatSignificant(value, 7);
}

std::string FormatDouble(double value) {
  return FormatSignificant(value, 15);
}

}  // namespace plenmar
