// Font files for embedding in a PDF page: put together from a face's tables, and cut down by
// HarfBuzz to the glyphs the page shows.
#pragma once

#include <cstdint>
#include <set>
#include <string>
#include <vector>

namespace plenmar {

struct FontTable {
  std::string tag;  // four characters
  std::string data;
};

// An sfnt font file of the tables (sorted by tag), with their checksums and head's whole-file
// checksum adjustment set; OpenType with CFF outlines when there is a "CFF " table, TrueType
// otherwise.
std::string FontFileOfTables(const std::vector<FontTable>& tables);

// The font file (TrueType, or OpenType with CFF outlines) with every glyph's outline but those
// of `glyphs`, the glyphs they are built of and glyph 0 left out. Glyph numbers are unchanged,
// so a page's glyphs stay valid. Empty when the file cannot be read or cut down.
std::string SubsetFont(const std::string& file, const std::set<uint16_t>& glyphs);

}  // namespace plenmar
