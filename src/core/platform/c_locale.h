// Numbers written and read in the "C" locale, whatever locale the process was given: a
// decimal-comma desktop must not change a dimension value, a report or a settings value.
#pragma once

#include <string>

namespace plenmar {

// printf-style formatting with "." as the decimal point.
std::string FormatC(const char* format, ...) __attribute__((format(printf, 1, 2)));

// The system's words for an error number as the "C" locale gives them: plain ASCII, like the
// messages they finish, whatever language and encoding the desktop runs in.
std::string SystemErrorText(int error);

// strtod with "." as the decimal point; `end` as strtod sets it.
double StrtodC(const char* text, char** end = nullptr);

}  // namespace plenmar
