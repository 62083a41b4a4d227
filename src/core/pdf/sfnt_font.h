// Font files of the sfnt family (TrueType, OpenType): put together from tables, and TrueType
// files cut down to the glyphs a page shows.
#pragma once

#include <cstdint>
#include <set>
#include <string>
#include <vector>

namespace plenmar {

struct SfntTable {
  std::string tag;  // four characters
  std::string data;
};

inline constexpr uint32_t kTrueTypeVersion = 0x00010000;
inline constexpr uint32_t kCffVersion = 0x4F54544F;  // "OTTO"

// A font file of these tables (sorted by tag), with their checksums and head's whole-file
// checksum adjustment set.
std::string BuildSfnt(uint32_t version, std::vector<SfntTable> tables);

// The TrueType file with the outlines of every glyph but `glyphs` (and those they are built
// of, and glyph 0) left out. Glyph numbers are unchanged, so a page's glyphs stay valid. A file
// that is not TrueType or cannot be read comes back unchanged.
std::string SubsetTrueType(const std::string& file, const std::set<uint16_t>& glyphs);

}  // namespace plenmar
