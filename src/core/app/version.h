// The program's name and version.
#pragma once

namespace plenmar {

inline constexpr const char* kProgramName = "Plenmar View";
inline constexpr const char* kProgramVersion = "5.301";
// Prefix of the main window's caption.
inline constexpr const char* kProgramTitle = "Plenmar View v5.301 - ";

}  // namespace plenmar
