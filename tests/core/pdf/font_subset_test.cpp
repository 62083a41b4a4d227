// Tests of font files for embedding: tables put together with their checksums, and faces cut
// down to the glyphs shown, keeping glyph numbers and the glyphs composites are built of.
#include "pdf/font_subset.h"

#include <gtest/gtest.h>
#include <hb.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

namespace plenmar {
namespace {

// sfnt files store integers high byte first: Be16(0x1234) gives the bytes 0x12 0x34, and Be32 is
// two of those.
std::string Be16(uint32_t v) {
  return {static_cast<char>((v >> 8) & 0xFF), static_cast<char>(v & 0xFF)};
}

std::string Be32(uint32_t v) {
  return Be16(v >> 16) + Be16(v & 0xFFFF);
}

// Reads four bytes at `at`, high byte first, with no bounds check; callers keep at+4 within s.
uint32_t Read32(const std::string& s, size_t at) {
  uint32_t v = 0;
  for (size_t k = 0; k < 4; ++k) v = (v << 8) | static_cast<uint8_t>(s[at + k]);
  return v;
}

// Parses an sfnt table directory into a map from tag to table bytes. The table count is the 16-bit
// value at bytes 4 and 5. Sixteen-byte records follow from offset 12, each holding a tag,
// checksum, offset and length.
std::map<std::string, std::string> Tables(const std::string& file) {
  std::map<std::string, std::string> out;
  const uint32_t count = (static_cast<uint8_t>(file[4]) << 8) | static_cast<uint8_t>(file[5]);
  for (uint32_t i = 0; i < count; ++i) {
    // Record i starts at 12 + 16*i (the second at 28); its offset is at +8 and its length at +12.
    const size_t record = 12 + 16 * i;
    out[file.substr(record, 4)] = file.substr(Read32(file, record + 8), Read32(file, record + 12));
  }
  return out;
}

// Adds the file's 32-bit words, wrapping modulo 2^32. Trailing bytes short of a word are left out,
// which is why built files are checked to be a multiple of four.
uint32_t FileSum(const std::string& file) {
  uint32_t sum = 0;
  for (size_t i = 0; i + 4 <= file.size(); i += 4) sum += Read32(file, i);
  return sum;
}

// A triangle of one contour, `size` units high, with its bounding box.
std::string Triangle(int size) {
  // The glyph header: one contour, then a bounding box of xMin 0, yMin 0, xMax size, yMax size.
  std::string g = Be16(1) + Be16(0) + Be16(0) + Be16(size) + Be16(size);
  g += Be16(2) + Be16(0);                            // last point of the contour; no instructions
  g += std::string(3, '\x01');                       // on the curve, coordinates in words
  // Relative x deltas 0, +size, -size with y deltas 0, 0, +size put the points at (0,0), (size,0)
  // and (0,size). Its height is therefore `size`. The negative value is written as its 16-bit
  // two's complement.
  g += Be16(0) + Be16(size) + Be16(-size & 0xFFFF);  // x deltas
  g += Be16(0) + Be16(0) + Be16(size);               // y deltas
  return g;
}

// A composite glyph of `part`, moved by word offsets.
std::string Composite(uint16_t part, int size) {
  // A contour count of 0xFFFF (-1) marks a composite. Flags 0x0001 and 0x0002 mean word arguments
  // that are x and y offsets. Then come the component `part` and offsets 0,0; without the
  // more-components flag, `part` is its only component.
  return Be16(0xFFFF) + Be16(0) + Be16(0) + Be16(size) + Be16(size) + Be16(0x0001 | 0x0002) +
         Be16(part) + Be16(0) + Be16(0);
}

// Five glyphs: 0 and 1 simple, 2 built of 3, 3 and 4 simple; each of its own size.
std::vector<FontTable> SmallFontTables() {
  const std::vector<std::string> outlines = {Triangle(100), Triangle(200), Composite(3, 300),
                                             Triangle(300), Triangle(400)};
  std::string glyf, loca, hmtx;
  // Each glyph's start offset goes into loca before its outline is appended, as 32-bit long-format
  // offsets. glyf is padded to four bytes after every glyph, and hmtx gets advance 500 and left
  // bearing 0 per glyph.
  for (const std::string& o : outlines) {
    loca += Be32(static_cast<uint32_t>(glyf.size()));
    glyf += o;
    glyf.append((4 - glyf.size() % 4) % 4, '\0');
    hmtx += Be16(500) + Be16(0);
  }
  // A final loca entry marks the end of glyf, so five glyphs give six offsets and the last glyph's
  // length is known.
  loca += Be32(static_cast<uint32_t>(glyf.size()));
  // head is 54 bytes. It holds version 1.0, then revision, then a checksum adjustment of 0 for the
  // builder to set, then the standard magic number and flags. After those come unitsPerEm 1000, 16
  // zero date bytes, a bounding box up to 400, then macStyle, lowest size, direction hint, and
  // indexToLocFormat 1 for the long loca above.
  std::string head = Be32(0x00010000) + Be32(0) + Be32(0) + Be32(0x5F0F3CF5) + Be16(0) +
                     Be16(1000) + std::string(16, '\0') + Be16(0) + Be16(0) + Be16(400) +
                     Be16(400) + Be16(0) + Be16(8) + Be16(2) + Be16(1) + Be16(0);
  // hhea is 36 bytes: ascender 800 and descender 0xFF38 (-200), an advance maximum of 500, then
  // numberOfHMetrics 5, so each glyph has its own hmtx entry.
  std::string hhea = Be32(0x00010000) + Be16(800) + Be16(0xFF38) + Be16(0) + Be16(500) +
                     std::string(22, '\0') + Be16(5);
  // maxp version 1.0 with numGlyphs 5; the remaining 26 bytes are zero.
  std::string maxp = Be32(0x00010000) + Be16(5) + std::string(26, '\0');
  return {{"glyf", glyf}, {"loca", loca}, {"head", head},
          {"hhea", hhea}, {"maxp", maxp}, {"hmtx", hmtx}};
}

// What HarfBuzz reads of a font file: its glyph count and each glyph's height (0 when the
// glyph has no outline).
struct Read {
  unsigned glyphs = 0;
  std::vector<int> heights;
};

// HarfBuzz reads the bytes in place, so `file` must outlive the blob, which it does. Heights are
// negated extents, since HarfBuzz gives a downward height as a negative number. A failed lookup
// records 0.
Read ReadFont(const std::string& file, unsigned upTo) {
  hb_blob_t* blob = hb_blob_create(file.data(), static_cast<unsigned>(file.size()),
                                   HB_MEMORY_MODE_READONLY, nullptr, nullptr);
  hb_face_t* face = hb_face_create(blob, 0);
  hb_font_t* font = hb_font_create(face);
  // The count is the face's own. upTo may go past it, which the subset tests rely on to see
  // dropped glyphs.
  Read read{hb_face_get_glyph_count(face), {}};
  for (unsigned g = 0; g < upTo; ++g) {
    hb_glyph_extents_t e{};
    read.heights.push_back(hb_font_get_glyph_extents(font, g, &e) ? -e.height : 0);
  }
  hb_font_destroy(font);
  hb_face_destroy(face);
  hb_blob_destroy(blob);
  return read;
}

std::string FileText(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// The first installed font file of this kind: "glyf" for TrueType, "CFF " for OpenType with
// CFF outlines.
std::string InstalledFont(const std::string& extension, const std::string& outlines) {
  // Walks the folder recursively and stops quietly at the first directory error. It returns the
  // first file with the extension whose table directory holds the outline tag, or an empty string.
  std::error_code error;
  for (auto it = std::filesystem::recursive_directory_iterator("/usr/share/fonts", error);
       !error && it != std::filesystem::recursive_directory_iterator(); it.increment(error)) {
    if (it->path().extension() != extension) continue;
    const std::string file = FileText(it->path());
    // Twelve bytes is the directory header; a shorter file would make Tables read past the end.
    if (file.size() > 12 && Tables(file).count(outlines)) return file;
  }
  return {};
}

TEST(FontSubset, BuiltFilesListTablesByTagWithTheirChecksums) {
  const std::string file = FontFileOfTables(SmallFontTables());
  ASSERT_GT(file.size(), 12u);
  EXPECT_EQ(Read32(file, 0), 0x00010000u) << "TrueType";
  // Table records are sorted by tag, so glyf is first at offset 12 and head second at 28.
  EXPECT_EQ(file.substr(12, 4), "glyf");  // sorted: glyf head hhea hmtx loca maxp
  EXPECT_EQ(file.substr(28, 4), "head");
  EXPECT_EQ(file.size() % 4, 0u);
  // The builder sets head's checksum adjustment so that all the file's words sum to 0xB1B0AFBA.
  EXPECT_EQ(FileSum(file), 0xB1B0AFBAu) << "head's adjustment makes the file sum to the magic";
  EXPECT_EQ(Tables(file).at("hmtx"), SmallFontTables().back().data);
  // Glyph 2 is the composite of glyph 3, so both read as 300 high.
  EXPECT_EQ(ReadFont(file, 5).heights, (std::vector<int>{100, 200, 300, 300, 400}));

  // The three-letter tag "CFF" is padded to "CFF ", and a CFF table makes the file start with OTTO
  // instead of 0x00010000.
  const std::string cff = FontFileOfTables({{"head", std::string(54, '\0')}, {"CFF", "x"}});
  EXPECT_EQ(cff.substr(0, 4), "OTTO") << "CFF outlines make an OpenType file";
  EXPECT_EQ(Tables(cff).at("CFF "), "x") << "short tags are padded with spaces";
}

TEST(FontSubset, SubsetKeepsShownGlyphsTheirPartsAndGlyphZero) {
  const std::string full = FontFileOfTables(SmallFontTables());
  // Only glyph 2 is asked for. Glyph 0 is kept anyway, and glyph 3 as its part. Glyphs 1 and 4
  // lose their outlines but keep their slots, so the count stays at least 4.
  const std::string subset = SubsetFont(full, {2});
  ASSERT_FALSE(subset.empty());
  const Read read = ReadFont(subset, 5);
  EXPECT_GE(read.glyphs, 4u) << "glyph numbers are kept";
  EXPECT_EQ(read.heights[0], 100) << "glyph 0";
  EXPECT_EQ(read.heights[1], 0) << "not shown";
  EXPECT_EQ(read.heights[2], 300);
  EXPECT_EQ(read.heights[3], 300) << "a part of glyph 2";
  EXPECT_EQ(read.heights[4], 0);
  EXPECT_LT(subset.size(), full.size());
  EXPECT_EQ(FileSum(subset), 0xB1B0AFBAu);
}

// An installed face cut down to two glyphs: they keep their numbers and outlines, the rest go.
void CheckInstalledSubset(const std::string& full, const std::string& version) {
  hb_blob_t* blob = hb_blob_create(full.data(), static_cast<unsigned>(full.size()),
                                   HB_MEMORY_MODE_READONLY, nullptr, nullptr);
  hb_face_t* face = hb_face_create(blob, 0);
  hb_font_t* font = hb_font_create(face);
  // Glyphs for 'A', 'b' and 'c' are looked up in the full face. A and b are kept; c must have an
  // outline before and none after.
  hb_codepoint_t a = 0, b = 0, c = 0;
  const bool mapped = hb_font_get_nominal_glyph(font, 'A', &a) &&
                      hb_font_get_nominal_glyph(font, 'b', &b) &&
                      hb_font_get_nominal_glyph(font, 'c', &c);
  hb_font_destroy(font);
  hb_face_destroy(face);
  hb_blob_destroy(blob);
  ASSERT_TRUE(mapped);
  const std::string subset = SubsetFont(full, {static_cast<uint16_t>(a), static_cast<uint16_t>(b)});
  ASSERT_FALSE(subset.empty());
  EXPECT_EQ(subset.substr(0, 4), version);
  // With two glyphs left, a real face must shrink below a quarter of its size.
  EXPECT_LT(subset.size(), full.size() / 4);
  // Heights are read up to the highest of the three glyph numbers, so all three can be indexed.
  const unsigned upTo = std::max({a, b, c}) + 1;
  const Read before = ReadFont(full, upTo), after = ReadFont(subset, upTo);
  EXPECT_GT(after.glyphs, std::max(a, b));
  EXPECT_NE(after.heights[a], 0);
  EXPECT_EQ(after.heights[a], before.heights[a]);
  EXPECT_EQ(after.heights[b], before.heights[b]);
  EXPECT_NE(before.heights[c], 0);
  EXPECT_EQ(after.heights[c], 0) << "not shown";
}

TEST(FontSubset, InstalledTrueTypeFacesAreCutDown) {
  const std::string full = InstalledFont(".ttf", "glyf");
  if (full.empty()) GTEST_SKIP() << "no TrueType face installed";
  CheckInstalledSubset(full, std::string("\0\1\0\0", 4));
}

TEST(FontSubset, InstalledCffFacesAreCutDown) {
  const std::string full = InstalledFont(".otf", "CFF ");
  if (full.empty()) GTEST_SKIP() << "no OpenType face with CFF outlines installed";
  CheckInstalledSubset(full, "OTTO");
}

TEST(FontSubset, FilesThatCannotBeReadAreNotCutDown) {
  const std::string full = FontFileOfTables(SmallFontTables());
  std::vector<FontTable> tables = SmallFontTables();
  std::erase_if(tables, [](const FontTable& t) { return t.tag == "glyf" || t.tag == "loca"; });
  const std::string noOutlines = FontFileOfTables(tables);
  // The cases are a face without glyf and loca, a 40-byte cut, a collection tag, 64 junk bytes and
  // an empty string. Each must give an empty result.
  for (const std::string& file :
       {noOutlines, full.substr(0, 40), std::string("ttcf"), std::string(64, 'x'), std::string()})
    EXPECT_EQ(SubsetFont(file, {1}), "");
}

}  // namespace
}  // namespace plenmar
