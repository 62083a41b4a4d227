// The names and texts a DXF file may hold: layer names cleaned and made unique, texts in the
// file's code page with other characters as \U+XXXX, and numbers written exactly.
#pragma once

#include <array>
#include <string>

namespace plenmar {

struct LayerTable;

// DXF layer names of layers 0..9 (index 10: "0", which takes layers 10 and above). Characters
// the version forbids become "_" (R12 allows only A-Z, 0-9, $, - and _, in capitals, up to 31);
// an empty name becomes "LAYER<n>"; names equal without regard to case (or equal to "0") get
// "_2", "_3", ...
std::array<std::string, 11> DxfLayerNames(const LayerTable& layers, bool r12);

// A Windows-1252 text for a TEXT entity of an ANSI_1252 file: characters the page has no
// printable glyph for (controls, the five unassigned bytes) as \U+XXXX.
std::string DxfText(const std::string& cp1252);

// The shortest text that reads back as the same double, in fixed notation while that is short,
// with a decimal point ("1.0", "0.25", "900000000.0"); "0.0" for anything not finite.
std::string DxfNumber(double value);

}  // namespace plenmar
