// Tests of sfnt font files: tables put together with their checksums, and TrueType outlines
// cut down to the glyphs shown, keeping glyph numbers and the glyphs composites are built of.
#include "pdf/sfnt_font.h"

#include <gtest/gtest.h>

#include <map>

namespace plenmar {
namespace {

std::string Be16(uint32_t v) {
  return {static_cast<char>((v >> 8) & 0xFF), static_cast<char>(v & 0xFF)};
}

std::string Be32(uint32_t v) {
  return Be16(v >> 16) + Be16(v & 0xFFFF);
}

uint32_t Read32(const std::string& s, size_t at) {
  uint32_t v = 0;
  for (size_t k = 0; k < 4; ++k) v = (v << 8) | static_cast<uint8_t>(s[at + k]);
  return v;
}

std::map<std::string, std::string> Tables(const std::string& file) {
  std::map<std::string, std::string> out;
  const uint32_t count = (static_cast<uint8_t>(file[4]) << 8) | static_cast<uint8_t>(file[5]);
  for (uint32_t i = 0; i < count; ++i) {
    const size_t record = 12 + 16 * i;
    out[file.substr(record, 4)] = file.substr(Read32(file, record + 8), Read32(file, record + 12));
  }
  return out;
}

// A simple glyph: one contour, told apart by `mark`.
std::string Simple(char mark) {
  return Be16(1) + std::string(8, '\0') + std::string(6, mark);
}

// A composite glyph of `part`, with word arguments and one scale.
std::string Composite(uint16_t part) {
  return Be16(0xFFFF) + std::string(8, '\0') + Be16(0x0001 | 0x0008) + Be16(part) +
         std::string(4, '\0') + Be16(0x4000);
}

// Five glyphs: 0 and 1 simple, 2 built of 3, 3 and 4 simple; loca in short offsets.
std::string SmallFont() {
  const std::vector<std::string> outlines = {Simple('0'), Simple('1'), Composite(3), Simple('3'),
                                             Simple('4')};
  std::string glyf, loca;
  for (const std::string& o : outlines) {
    loca += Be16(static_cast<uint32_t>(glyf.size() / 2));
    glyf += o;
  }
  loca += Be16(static_cast<uint32_t>(glyf.size() / 2));
  std::string head(54, '\0');
  head[51] = 0;  // short offsets
  const std::string maxp = Be32(0x00005000) + Be16(5);
  return BuildSfnt(kTrueTypeVersion, {{"glyf", glyf},
                                      {"loca", loca},
                                      {"head", head},
                                      {"maxp", maxp},
                                      {"hmtx", std::string(20, '\1')}});
}

uint32_t FileSum(const std::string& file) {
  uint32_t sum = 0;
  for (size_t i = 0; i + 4 <= file.size(); i += 4) sum += Read32(file, i);
  return sum;
}

TEST(SfntFont, BuiltFilesListTablesByTagWithTheirChecksums) {
  const std::string file = SmallFont();
  EXPECT_EQ(Read32(file, 0), kTrueTypeVersion);
  EXPECT_EQ(file.substr(12, 4), "glyf");  // sorted: glyf head hmtx loca maxp
  EXPECT_EQ(file.substr(28, 4), "head");
  EXPECT_EQ(file.size() % 4, 0u);
  EXPECT_EQ(FileSum(file), 0xB1B0AFBAu) << "head's adjustment makes the file sum to the magic";
  EXPECT_EQ(Tables(file).at("hmtx"), std::string(20, '\1'));
}

TEST(SfntFont, SubsetKeepsShownGlyphsTheirPartsAndGlyphZero) {
  const std::string full = SmallFont();
  const std::string subset = SubsetTrueType(full, {2});
  const auto tables = Tables(subset);
  const std::string& loca = tables.at("loca");
  const std::string& glyf = tables.at("glyf");
  ASSERT_EQ(loca.size(), 4u * 6) << "long offsets, one per glyph and one past the last";
  EXPECT_EQ(static_cast<uint8_t>(tables.at("head")[51]), 1);
  auto outline = [&](int g) {
    return glyf.substr(Read32(loca, 4 * g), Read32(loca, 4 * g + 4) - Read32(loca, 4 * g));
  };
  EXPECT_EQ(outline(0), Simple('0'));
  EXPECT_EQ(outline(1), "") << "not shown";
  EXPECT_EQ(outline(2).substr(0, Composite(3).size()), Composite(3));
  EXPECT_EQ(outline(3).substr(0, Simple('3').size()), Simple('3')) << "a part of glyph 2";
  EXPECT_EQ(outline(4), "");
  EXPECT_LT(subset.size(), full.size() + 16);
  EXPECT_EQ(FileSum(subset), 0xB1B0AFBAu);
  EXPECT_EQ(tables.at("hmtx"), std::string(20, '\1'));
}

TEST(SfntFont, FilesThatCannotBeReadComeBackUnchanged) {
  const std::string full = SmallFont();
  std::string badLoca = full;
  // The last loca entry points past the end of glyf.
  const size_t locaAt = Read32(full, 12 + 16 * 3 + 8);
  badLoca[locaAt + 10] = static_cast<char>(0x7F);
  std::string cff = full;
  cff.replace(0, 4, Be32(kCffVersion));
  for (const std::string& file : {badLoca, cff, std::string("ttcf"), std::string()})
    EXPECT_EQ(SubsetTrueType(file, {1}), file);
}

}  // namespace
}  // namespace plenmar
