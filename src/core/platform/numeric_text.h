// Text-to-number conversions of the platform: the numeric-prefix reading, strict numbers,
// booleans, and halves-to-even rounding into fixed-width integers.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace plenmar {

// Result of reading the number at the start of a text. `overflow` is set when the number
// is too large for a 64-bit real; `value` is then 0 and callers treat the read as failed.
struct NumericPrefix {
  double value = 0.0;
  bool overflow = false;
  size_t length = 0;  // characters consumed, leading blanks included; 0 when no number
};

// Leading blanks and tabs are skipped; then an optional sign, digits with at most one
// decimal point, and an optional exponent (E or D). Reading stops at the first character
// that cannot continue the number. No number gives 0.
NumericPrefix ReadNumericPrefix(std::string_view text);

// The quick reading of a plain decimal field, what drawing files are made of: an optional
// sign, at most nineteen digits with at most one decimal point, an optional E exponent, and
// nothing else. The value is ReadNumericPrefix's to the last bit: only a field whose digits
// make an integer of at most 2^53 and whose scale is a power of ten up to 1e22 is taken (one
// exact integer, one exact power and one correctly rounded product or quotient). Anything
// else gives nullopt, for ReadNumericPrefix. An empty field reads as 0.
std::optional<double> ReadPlainDecimal(std::string_view text);

// The numeric-prefix value, or nullopt when it overflows.
std::optional<double> Num(std::string_view text);

// A text that is a number as a whole (blanks allowed around it), or nullopt.
std::optional<double> StrictNumber(std::string_view text);

// A number typed into one of the viewer's own fields: as StrictNumber, and a decimal comma reads
// as the decimal point ("2,5" is 2.5), so that it takes what a user of either convention types.
std::optional<double> TypedNumber(std::string_view text);

// "True"/"False" in any case, or a whole-text number (0 false, other true); else nullopt.
std::optional<bool> ParseBool(std::string_view text);

// Rounds halves to even and checks the range of the target width; nullopt on overflow.
std::optional<int16_t> ToInt16(double value);
std::optional<int32_t> ToInt32(double value);

// Trims blanks (spaces and tabs) from both ends.
std::string Trim(std::string_view text);
// Removes trailing spaces only.
std::string RTrimSpaces(std::string_view text);
// ASCII upper case of a single-byte text.
std::string ToUpper(std::string_view text);
bool EqualsNoCase(std::string_view a, std::string_view b);

// Number written the way the platform's number-to-text conversion writes a 32-bit float:
// at most 7 significant digits, no trailing zeros, no leading blank.
std::string FormatSingle(float value);
// Number written the way the platform writes a 64-bit real: at most 15 significant digits.
std::string FormatDouble(double value);

}  // namespace plenmar
