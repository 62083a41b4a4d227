// The number formats of the pointer readout and of the reports.
#pragma once

#include <string>

namespace plenmar {

// The value written with a format pattern of "#" and "0" digits ("#######0.0###", "##0",
// "#0"): a "0" is a digit always shown, a "#" one shown only when it carries value. Rounds
// halves away from zero; a value that rounds to zero has no minus sign.
std::string formatNumber(const std::string& pattern, double value);

// The pointer readout: "#######0.0000", at most `width` characters. Only decimals are cut;
// an integer part longer than that is shown whole.
std::string FormatCoordinate(double value, int width = 8);

// The report number: "#######0.0###", cut like FormatCoordinate.
std::string FormatReportNumber(double value, int width = 8);

}  // namespace plenmar
