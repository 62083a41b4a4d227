// Writing sfnt font files and cutting TrueType outlines down to the glyphs in use.
#include "pdf/sfnt_font.h"

#include <algorithm>
#include <map>
#include <optional>

namespace plenmar {

namespace {

// Sums the data as big-endian 32-bit words, padding the last one with zero bytes and wrapping past
// 2^32. For example, "ABCDE" gives 0x41424344 + 0x45000000.
uint32_t Checksum(const std::string& data) {
  uint32_t sum = 0;
  for (size_t i = 0; i < data.size(); i += 4) {
    uint32_t word = 0;
    for (size_t k = 0; k < 4; ++k)
      word = (word << 8) | (i + k < data.size() ? static_cast<uint8_t>(data[i + k]) : 0u);
    sum += word;
  }
  return sum;
}

void Put16(std::string& out, uint32_t v) {
  out += static_cast<char>((v >> 8) & 0xFF);
  out += static_cast<char>(v & 0xFF);
}

void Put32(std::string& out, uint32_t v) {
  Put16(out, v >> 16);
  Put16(out, v & 0xFFFF);
}

// Overwrites four bytes in place, most significant first; `at + 3` must already lie inside `out`.
void Set32(std::string& out, size_t at, uint32_t v) {
  for (int k = 0; k < 4; ++k) out[at + k] = static_cast<char>((v >> (24 - 8 * k)) & 0xFF);
}

// Big-endian reads that say when they would go past the end.
std::optional<uint32_t> Get16(const std::string& s, size_t at) {
  // The second test catches `at + 2` wrapping around size_t, which would otherwise pass the first
  // test.
  if (at + 2 > s.size() || at + 2 < at) return std::nullopt;
  return (static_cast<uint32_t>(static_cast<uint8_t>(s[at])) << 8) |
         static_cast<uint8_t>(s[at + 1]);
}

std::optional<uint32_t> Get32(const std::string& s, size_t at) {
  const auto hi = Get16(s, at), lo = Get16(s, at + 2);
  if (!hi || !lo) return std::nullopt;
  return (*hi << 16) | *lo;
}

// The glyphs a composite glyph is built of.
void Components(const std::string& glyph, std::vector<uint16_t>& out) {
  // Component records start after the 10-byte glyph header. The guard caps the walk when the
  // continue flag never clears, and a record cut short ends the list quietly. Indexes are pushed
  // unchecked, so the caller must drop those past the glyph count.
  size_t at = 10;
  for (int guard = 0; guard < 1024; ++guard) {
    const auto flags = Get16(glyph, at), index = Get16(glyph, at + 2);
    if (!flags || !index) return;
    out.push_back(static_cast<uint16_t>(*index));
    at += 4 + ((*flags & 0x0001) ? 4 : 2);  // arguments as words or bytes
    if (*flags & 0x0008) {
      at += 2;  // one scale
    } else if (*flags & 0x0040) {
      at += 4;  // x and y scales
    } else if (*flags & 0x0080) {
      at += 8;  // a two-by-two matrix
    }
    if (!(*flags & 0x0020)) return;  // no more components
  }
}

}  // namespace

std::string BuildSfnt(uint32_t version, std::vector<SfntTable> tables) {
  // Sorting keeps the directory and the data in the same tag order; `tables` is taken by value, so
  // the caller's vector keeps its order.
  std::sort(tables.begin(), tables.end(),
            [](const SfntTable& a, const SfntTable& b) { return a.tag < b.tag; });
  const uint32_t count = static_cast<uint32_t>(tables.size());
  // `power` is the largest power of two not above the count and `log2` its exponent. With 9 tables
  // they are 8 and 3, so the header holds 128, 3 and 144 - 128 = 16.
  uint32_t power = 1, log2 = 0;
  while (power * 2 <= count) power *= 2, ++log2;
  std::string file;
  Put32(file, version);
  Put16(file, count);
  Put16(file, power * 16);
  Put16(file, log2);
  Put16(file, count * 16 - power * 16);
  // Data starts after the 12-byte header and one 16-byte record per table. Each offset then
  // advances by the table's length rounded up to 4, matching the padding appended below.
  uint32_t offset = 12 + 16 * count;
  size_t headAt = 0;
  for (SfntTable& t : tables) {
    // Each directory record holds exactly four tag bytes, so tags are padded with spaces or cut to
    // fit.
    t.tag.resize(4, ' ');
    if (t.tag == "head" && t.data.size() >= 12) {
      // The whole file's checksum is set once the file is put together.
      Set32(t.data, 8, 0);
      headAt = offset;
    }
    file += t.tag;
    Put32(file, Checksum(t.data));
    Put32(file, offset);
    Put32(file, static_cast<uint32_t>(t.data.size()));
    offset += (static_cast<uint32_t>(t.data.size()) + 3) & ~3u;
  }
  for (const SfntTable& t : tables) {
    file += t.data;
    file.append((4 - t.data.size() % 4) % 4, '\0');
  }
  // head's adjustment field was zeroed before both its table checksum and this whole-file sum, so
  // storing the constant minus the sum completes it. `headAt` is never 0 for a real head, since
  // data starts at offset 12 or later.
  if (headAt > 0) Set32(file, headAt + 8, 0xB1B0AFBAu - Checksum(file));
  return file;
}

std::string SubsetTrueType(const std::string& file, const std::set<uint16_t>& glyphs) {
  const auto version = Get32(file, 0), count = Get16(file, 4);
  // Any header, directory or table that cannot be read gives back the input unchanged rather than
  // a partial font.
  if (!version || *version != kTrueTypeVersion || !count) return file;
  std::vector<SfntTable> tables;
  std::map<std::string, size_t> index;
  for (uint32_t i = 0; i < *count; ++i) {
    const size_t record = 12 + 16 * static_cast<size_t>(i);
    const auto offset = Get32(file, record + 8), length = Get32(file, record + 12);
    // The offset is checked first, so comparing the length with size minus offset cannot overflow.
    if (!offset || !length || *offset > file.size() || *length > file.size() - *offset) return file;
    // When a tag repeats, the index keeps the later table, though both go into the output.
    index[file.substr(record, 4)] = tables.size();
    tables.push_back({file.substr(record, 4), file.substr(*offset, *length)});
  }
  if (!index.count("head") || !index.count("loca") || !index.count("glyf") || !index.count("maxp"))
    return file;
  std::string& head = tables[index["head"]].data;
  const std::string& loca = tables[index["loca"]].data;
  const std::string& glyf = tables[index["glyf"]].data;
  // Offset 50 of head selects short or long loca entries, and offset 4 of maxp holds the glyph
  // count; either read fails on a table too short.
  const auto longOffsets = Get16(head, 50), numGlyphs = Get16(tables[index["maxp"]].data, 4);
  if (!longOffsets || !numGlyphs || *numGlyphs == 0) return file;

  // Where each glyph's outline lies in glyf.
  std::vector<uint32_t> starts(*numGlyphs + 1u);
  // loca has one entry more than there are glyphs, the last one marking the end of the final
  // outline. Short entries store half the offset, hence the doubling. Offsets that never decrease
  // and never pass glyf's end keep every substr in outline() in range.
  for (uint32_t g = 0; g <= *numGlyphs; ++g) {
    const auto at = *longOffsets ? Get32(loca, 4 * static_cast<size_t>(g))
                                 : Get16(loca, 2 * static_cast<size_t>(g));
    if (!at) return file;
    starts[g] = *longOffsets ? *at : 2 * *at;
    if (starts[g] > glyf.size() || (g > 0 && starts[g] < starts[g - 1])) return file;
  }
  auto outline = [&](uint32_t g) { return glyf.substr(starts[g], starts[g + 1] - starts[g]); };

  // The glyphs asked for, glyph 0, and the glyphs composites are built of.
  std::vector<bool> keep(*numGlyphs, false);
  std::vector<uint16_t> pending(glyphs.begin(), glyphs.end());
  pending.push_back(0);
  // Works through a list where each glyph is marked once, so shared or repeated components add no
  // work. Out-of-range numbers, whether requested or from components, are skipped.
  while (!pending.empty()) {
    const uint16_t g = pending.back();
    pending.pop_back();
    if (g >= *numGlyphs || keep[g]) continue;
    keep[g] = true;
    const std::string data = outline(g);
    const auto contours = Get16(data, 0);
    // A contour count with its sign bit set marks a composite, whose components are kept too.
    if (contours && (*contours & 0x8000)) Components(data, pending);
  }

  std::string newGlyf, newLoca;
  // Every glyph keeps its loca entry, and a dropped one gets an empty range. Glyphs 0 (10 bytes),
  // 1 (dropped) and 2 (8 bytes) give loca 0, 12, 12, 20, with glyph 0 padded to 12.
  for (uint32_t g = 0; g < *numGlyphs; ++g) {
    Put32(newLoca, static_cast<uint32_t>(newGlyf.size()));
    if (!keep[g]) continue;
    newGlyf += outline(g);
    newGlyf.append((4 - newGlyf.size() % 4) % 4, '\0');
  }
  Put32(newLoca, static_cast<uint32_t>(newGlyf.size()));
  // The new offsets are always written as 32-bit values, so head must say so. `head` refers into
  // `tables`, which is not resized after the read loop.
  head[50] = 0, head[51] = 1;  // long offsets in loca
  tables[index["loca"]].data = std::move(newLoca);
  tables[index["glyf"]].data = std::move(newGlyf);
  return BuildSfnt(kTrueTypeVersion, std::move(tables));
}

}  // namespace plenmar
