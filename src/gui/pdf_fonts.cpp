// Embedding faces in a PDF page: the sfnt file rebuilt from the tables Qt reads, and metrics.
#include "pdf_fonts.h"

#include <QtEndian>
#include <algorithm>
#include <cmath>

namespace plenmar {

namespace {

// The tables a PDF reader may use to draw glyphs by number, in the order of their tags.
constexpr const char* kTables[] = {"CFF ", "OS/2", "cmap", "cvt ", "fpgm", "glyf", "head",
                                   "hhea", "hmtx", "loca", "maxp", "name", "post", "prep"};

// Reads the data as big-endian 32-bit words, zero-padding the last one, and adds them with
// unsigned wraparound. For example, bytes 01 02 03 04 05 give 0x01020304 + 0x05000000 =
// 0x06020304.
quint32 Checksum(const QByteArray& data) {
  quint32 sum = 0;
  const int n = static_cast<int>(data.size());
  for (int i = 0; i < n; i += 4) {
    quint32 word = 0;
    for (int k = 0; k < 4; ++k)
      word = (word << 8) | (i + k < n ? static_cast<quint8>(data[i + k]) : 0u);
    sum += word;
  }
  return sum;
}

void Put16(QByteArray& out, quint16 v) {
  out.append(static_cast<char>(v >> 8));
  out.append(static_cast<char>(v & 0xFF));
}

void Put32(QByteArray& out, quint32 v) {
  Put16(out, static_cast<quint16>(v >> 16));
  Put16(out, static_cast<quint16>(v & 0xFFFF));
}

qint16 Signed16(const QByteArray& table, int at) {
  if (table.size() < at + 2) return 0;
  return qFromBigEndian<qint16>(table.constData() + at);
}

// "Liberation Sans" "Bold" gives "LiberationSans-Bold".
std::string PostScriptName(const QRawFont& raw) {
  QString name = raw.familyName().remove(' ');
  const QString style = raw.styleName().remove(' ');
  if (!style.isEmpty()) name += '-' + style;
  return name.toStdString();
}

}  // namespace

// Copies only those kTables entries that the face has. The directory keeps kTables' tag order.
QByteArray FontFileOf(const QRawFont& raw, bool* cff) {
  struct Table {
    const char* tag;
    QByteArray data;
  };
  std::vector<Table> tables;
  for (const char* tag : kTables) {
    QByteArray data = raw.fontTable(tag);
    if (!data.isEmpty()) tables.push_back({tag, std::move(data)});
  }
  auto has = [&](const char* tag) {
    return std::any_of(tables.begin(), tables.end(),
                       [&](const Table& t) { return qstrcmp(t.tag, tag) == 0; });
  };
  *cff = has("CFF ");
  // A TrueType face needs both glyf and loca, while a CFF face keeps its outlines in CFF. head,
  // hmtx and maxp are needed either way. If any of these is missing, the caller gets an empty
  // file, and *cff is already set.
  if (!has("head") || !has("hmtx") || !has("maxp") || !(*cff || (has("glyf") && has("loca"))))
    return {};

  // The directory's search fields come from the largest power of two not above the table count.
  // For example, 14 tables give power 8 and log2 3, so searchRange is 128 and rangeShift is
  // 14*16-128 = 96.
  const quint16 count = static_cast<quint16>(tables.size());
  quint16 power = 1, log2 = 0;
  while (power * 2 <= count) power *= 2, ++log2;
  QByteArray file;
  Put32(file, *cff ? 0x4F54544Fu : 0x00010000u);  // "OTTO" or TrueType
  Put16(file, count);
  Put16(file, static_cast<quint16>(power * 16));
  Put16(file, log2);
  Put16(file, static_cast<quint16>(count * 16 - power * 16));
  // Table data starts after the 12-byte header and one 16-byte record per table. Each table starts
  // on a 4-byte boundary, so a 54-byte head moves the next offset on by 56.
  quint32 offset = 12 + 16u * count;
  int headAt = -1;
  for (Table& t : tables) {
    // head's checksum is taken with checkSumAdjustment at byte 8 set to zero. Zeroing it first
    // makes the directory entry match that rule.
    if (qstrcmp(t.tag, "head") == 0 && t.data.size() >= 12) {
      // The whole file's checksum is set once the file is put together.
      t.data.replace(8, 4, QByteArray(4, '\0'));
      headAt = static_cast<int>(offset);
    }
    file.append(t.tag, 4);
    Put32(file, Checksum(t.data));
    Put32(file, offset);
    Put32(file, static_cast<quint32>(t.data.size()));
    offset += (static_cast<quint32>(t.data.size()) + 3) & ~3u;
  }
  for (const Table& t : tables) {
    file.append(t.data);
    file.append(QByteArray((4 - t.data.size() % 4) % 4, '\0'));
  }
  if (headAt >= 0) {
    // Stores the value that makes the whole file, summed as words, come to the constant. The
    // checksum recorded for head in the directory stays the one taken with the field zero.
    const quint32 adjustment = 0xB1B0AFBAu - Checksum(file);
    qToBigEndian(adjustment, file.data() + headAt + 8);
  }
  return file;
}

// The key joins family, style name, weight and style, so each face is added to the page once. A
// refused face is stored as -1 and is never rebuilt.
int PdfFonts::FontFor(const QRawFont& raw) {
  const QString key = raw.familyName() + '\n' + raw.styleName() + '\n' +
                      QString::number(raw.weight()) + '\n' + QString::number(raw.style());
  const auto known = numbers_.constFind(key);
  if (known != numbers_.constEnd()) return *known;
  PdfFontProgram font;
  const QByteArray file = FontFileOf(raw, &font.cff);
  if (file.isEmpty()) {
    numbers_.insert(key, -1);
    return -1;
  }
  font.baseName = PostScriptName(raw);
  font.program = file.toStdString();
  const QByteArray head = raw.fontTable("head");
  // unitsPerEm sits at byte 18 of head. A missing head reads as 0, so the floor of 16 keeps the
  // divisions below from dividing by zero.
  const double unitsPerEm = std::max<qint16>(16, Signed16(head, 18));
  const double toThousandths = 1000.0 / unitsPerEm;
  // These are head's xMin, yMin, xMax and yMax, converted to thousandths of an em. For example,
  // xMax 2500 at 2048 units per em gives about 1220.7.
  font.bbox = {Signed16(head, 36) * toThousandths, Signed16(head, 38) * toThousandths,
               Signed16(head, 40) * toThousandths, Signed16(head, 42) * toThousandths};
  // Qt gives these metrics in pixels at the raw font's size. For example, an ascent of 11.1 pixels
  // at a 12-pixel size becomes 925 thousandths.
  const double perPixel = 1000.0 / std::max(1.0, raw.pixelSize());
  font.ascent = std::round(raw.ascent() * perPixel);
  font.descent = -std::round(raw.descent() * perPixel);
  font.capHeight = std::round(raw.capHeight() * perPixel);
  const QByteArray post = raw.fontTable("post");
  font.italicAngle = Signed16(post, 4);
  font.fixedPitch = post.size() >= 16 && qFromBigEndian<quint32>(post.constData() + 12) != 0;
  font.italic = raw.style() != QFont::StyleNormal;
  const int number = page_.AddFont(std::move(font));
  numbers_.insert(key, number);
  metrics_.resize(number + 1);
  // hhea byte 34 holds the number of long hmtx entries. Each entry is 4 bytes, with the advance
  // first.
  metrics_[number] = {unitsPerEm, static_cast<quint16>(Signed16(raw.fontTable("hhea"), 34)),
                      raw.fontTable("hmtx")};
  return number;
}

double PdfFonts::DesignAdvance(int font, quint32 glyph) const {
  if (font < 0 || font >= metrics_.size()) return 0;
  const Metrics& m = metrics_[font];
  if (m.longMetrics <= 0) return 0;
  // Glyphs past the last long metric share its advance.
  const int at = 4 * std::min<int>(static_cast<int>(glyph), m.longMetrics - 1);
  if (m.hmtx.size() < at + 2) return 0;
  // Returns the advance as a fraction of the em. For example, 1229 units at 2048 per em gives
  // about 0.6.
  return qFromBigEndian<quint16>(m.hmtx.constData() + at) / m.unitsPerEm;
}

void PdfFonts::Describe(int font, const QRawFont& raw, const QList<quint32>& glyphs,
                        const QString& text) {
  if (font < 0 || glyphs.isEmpty()) return;
  // Which character each glyph shows: the face's own glyph for each character of the text.
  QHash<quint32, std::u32string> shows;
  for (char32_t c : text.toStdU32String()) {
    const QList<quint32> own = raw.glyphIndexesForString(QString::fromUcs4(&c, 1));
    // A character whose text maps to anything other than exactly one glyph is skipped. When
    // several characters map to the same glyph, the first one seen is kept.
    if (own.size() == 1 && !shows.contains(own[0])) shows.insert(own[0], std::u32string(1, c));
  }
  // Widths are in thousandths of an em, rounded to one decimal: 0.600098 em becomes 600.1. A glyph
  // that no character maps to gets an empty string.
  for (qsizetype i = 0; i < glyphs.size(); ++i) {
    // The file's own widths: a stretch is applied to them where the glyphs are shown.
    page_.DescribeGlyph(font, static_cast<uint16_t>(glyphs[i]),
                        std::round(DesignAdvance(font, glyphs[i]) * 10000) / 10,
                        shows.value(glyphs[i]));
  }
}

}  // namespace plenmar
