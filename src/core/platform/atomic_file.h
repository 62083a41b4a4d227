// Whole-file writes that never leave half a file behind.
#pragma once

#include <string>

namespace plenmar {

// Writes the bytes to a fresh file beside `path` and renames it over `path`, so a link planted
// there is replaced rather than followed and a crash leaves the old file or the new one. False,
// with nothing left behind, when any step fails.
bool WriteFileReplacing(const std::string& path, const std::string& bytes);

}  // namespace plenmar
