// The read-only check before the program writes one of its own files.
#pragma once

#include <string>

namespace plenmar {

struct ModelContext;

// Asks before the program writes to a read-only file; a refusal sets AbortFlag.
void EnsureWritable(ModelContext& v, const std::string& path);

}  // namespace plenmar
