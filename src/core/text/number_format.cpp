// Pattern formatting of numbers and the 8-character cut of the readout and the reports.
#include "text/number_format.h"

#include <cmath>
#include <cstdio>

#include "platform/c_locale.h"
#include "platform/helper_maths.h"

namespace plenmar {

namespace {

// Keeps the first `width` characters, but never cuts into the integer part.
std::string CutDecimals(const std::string& text, int width) {
  // E.g. "12345.6789" at width 8 gives "12345.67", and "123456789.0000" gives "123456789"; an
  // integer part of exactly width characters drops the point too.
  if (width < 1) width = 1;
  if (text.size() <= static_cast<size_t>(width)) return text;
  const size_t dot = text.find('.');
  const size_t integerLength = dot == std::string::npos ? text.size() : dot;
  if (integerLength >= static_cast<size_t>(width)) return text.substr(0, integerLength);
  return text.substr(0, static_cast<size_t>(width));
}

}  // namespace

// Counts "0" after the point as required decimals and "#" as optional: "#######0.0###" gives one
// required and four places, so 2.5 prints "2.5000" and trims to "2.5".
std::string formatNumber(const std::string& pattern, double value) {
  const size_t dot = pattern.find('.');
  const std::string whole = pattern.substr(0, dot);
  const std::string fraction = dot == std::string::npos ? "" : pattern.substr(dot + 1);
  int required = 0, optional = 0;
  for (char c : fraction) {
    if (c == '0') ++required;
    if (c == '#') ++optional;
  }
  const bool leadingZero = whole.find('0') != std::string::npos;
  const int places = required + optional;

  // A NaN or infinity prints as zero.
  if (!std::isfinite(value)) value = 0;
  double rounded = PBROUND(value, static_cast<int16_t>(places));
  if (!std::isfinite(rounded)) rounded = value;
  if (rounded == 0) rounded = 0;  // no "-0"

  std::string s = FormatC("%.*f", places, rounded);
  // A tiny negative that still prints as "-0.0000" has no digit 1..9, so the sign goes.
  if (s == "-0" || s.rfind("-0.", 0) == 0) {
    // A value that rounds to zero at these places prints without its sign.
    bool allZero = true;
    for (char c : s)
      if (c >= '1' && c <= '9') allZero = false;
    if (allZero) s.erase(0, 1);
  }
  if (places > 0) {
    size_t keep = s.size();
    const size_t point = s.find('.');
    while (keep > point + 1 + static_cast<size_t>(required) && s[keep - 1] == '0') --keep;
    s.resize(keep);
    // With no required decimals "2.0000" trims to "2." and then "2".
    if (s.back() == '.') s.pop_back();
  }
  // Without a "0" before the point the leading zero goes: pattern "#.##" prints 0.5 as ".5" and 0
  // as an empty string.
  if (!leadingZero) {
    const size_t start = (!s.empty() && s[0] == '-') ? 1 : 0;
    if (s.compare(start, 2, "0.") == 0 || s.substr(start) == "0") s.erase(start, 1);
  }
  return s;
}

std::string FormatCoordinate(double value, int width) {
  return CutDecimals(formatNumber("#######0.0000", value), width);
}

std::string FormatReportNumber(double value, int width) {
  return CutDecimals(formatNumber("#######0.0###", value), width);
}

}  // namespace plenmar
