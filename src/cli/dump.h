// The store as JSON lines, for the command-line dump.
#pragma once

#include <ostream>

namespace plenmar {

struct Viewer;

// One object per stored record after the placeholders, then one summary object.
void DumpDrawing(const Viewer& v, std::ostream& out);

}  // namespace plenmar
