// Embedding faces in a PDF page: the sfnt file rebuilt from the tables Qt reads, and metrics.
#include "print/pdf_fonts.h"

#include "pdf/font_subset.h"

#include <QtEndian>
#include <algorithm>
#include <cmath>

namespace plenmar {

namespace {

// The tables a PDF reader may use to draw glyphs by number, in the order of their tags.
constexpr const char* kTables[] = {"CFF ", "OS/2", "cmap", "cvt ", "fpgm", "glyf", "head",
                                   "hhea", "hmtx", "loca", "maxp", "name", "post", "prep"};

// Returns 0 when the table is shorter than the field, so a missing table reads as zeros.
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

// Copies each table the face has, in kTables' order, as strings for FontFileOfTables. Returns an
// empty array, with *cff set, when head, hmtx, maxp or the outlines (CFF, or glyf together with
// loca) are missing.
QByteArray FontFileOf(const QRawFont& raw, bool* cff) {
  std::vector<FontTable> tables;
  for (const char* tag : kTables) {
    const QByteArray data = raw.fontTable(tag);
    if (!data.isEmpty()) tables.push_back({tag, data.toStdString()});
  }
  auto has = [&](const char* tag) {
    return std::any_of(tables.begin(), tables.end(),
                       [&](const FontTable& t) { return t.tag == tag; });
  };
  *cff = has("CFF ");
  if (!has("head") || !has("hmtx") || !has("maxp") || !(*cff || (has("glyf") && has("loca"))))
    return {};
  return QByteArray::fromStdString(FontFileOfTables(tables));
}

// Each face, keyed by family, style name, weight and style, is added to the page once. A face
// refused for its licence or its tables is cached as -1, so it is not read again.
int PdfFonts::FontFor(const QRawFont& raw) {
  const QString key = raw.familyName() + '\n' + raw.styleName() + '\n' +
                      QString::number(raw.weight()) + '\n' + QString::number(raw.style());
  const auto known = numbers_.constFind(key);
  if (known != numbers_.constEnd()) return *known;
  PdfFontProgram font;
  // The face's licence: no embedding, or bitmaps only, leaves its texts to outlines; "no
  // subsetting" keeps it whole.
  const QByteArray os2 = raw.fontTable("OS/2");
  // fsType is the big-endian word at byte 8 of OS/2. A face without an OS/2 table reads as 0,
  // meaning no restriction.
  const quint16 fsType = os2.size() >= 10 ? qFromBigEndian<quint16>(os2.constData() + 8) : 0;
  // For example, fsType 0x0008 embeds and subsets, 0x0102 is refused, and 0x0100 embeds the whole
  // face.
  const bool embeddable = (fsType & 0x000F) != 2 && (fsType & 0x0200) == 0;
  font.subsettable = (fsType & 0x0100) == 0;
  const QByteArray file = embeddable ? FontFileOf(raw, &font.cff) : QByteArray();
  if (file.isEmpty()) {
    numbers_.insert(key, -1);
    return -1;
  }
  font.baseName = PostScriptName(raw);
  font.program = file.toStdString();
  const QByteArray head = raw.fontTable("head");
  // Byte 18 of head holds unitsPerEm. The floor of 16 keeps the divisions below from dividing by
  // zero when head is missing.
  const double unitsPerEm = std::max<qint16>(16, Signed16(head, 18));
  const double toThousandths = 1000.0 / unitsPerEm;
  font.bbox = {Signed16(head, 36) * toThousandths, Signed16(head, 38) * toThousandths,
               Signed16(head, 40) * toThousandths, Signed16(head, 42) * toThousandths};
  // Converts pixel metrics to thousandths of an em. For example, 11.1 pixels of ascent at a
  // 12-pixel size gives 925.
  const double perPixel = 1000.0 / std::max(1.0, raw.pixelSize());
  font.ascent = std::round(raw.ascent() * perPixel);
  font.descent = -std::round(raw.descent() * perPixel);
  font.capHeight = std::round(raw.capHeight() * perPixel);
  const QByteArray post = raw.fontTable("post");
  // Keeps only the high half of post's 16.16 angle, which is the whole degrees.
  font.italicAngle = Signed16(post, 4);
  font.fixedPitch = post.size() >= 16 && qFromBigEndian<quint32>(post.constData() + 12) != 0;
  font.italic = raw.style() != QFont::StyleNormal;
  const int number = page_.AddFont(std::move(font));
  numbers_.insert(key, number);
  metrics_.resize(number + 1);
  // hhea byte 34 holds the count of long hmtx entries. The last member starts this face's cache of
  // described glyphs empty.
  metrics_[number] = {unitsPerEm,
                      static_cast<quint16>(Signed16(raw.fontTable("hhea"), 34)),
                      raw.fontTable("hmtx"),
                      {}};
  return number;
}

double PdfFonts::DesignAdvance(int font, quint32 glyph) const {
  if (font < 0 || font >= metrics_.size()) return 0;
  const Metrics& m = metrics_[font];
  if (m.longMetrics <= 0) return 0;
  // Glyphs past the last long metric share its advance.
  const int at = 4 * std::min<int>(static_cast<int>(glyph), m.longMetrics - 1);
  if (m.hmtx.size() < at + 2) return 0;
  // For example, 1229 units at 2048 per em gives about 0.6 em.
  return qFromBigEndian<quint16>(m.hmtx.constData() + at) / m.unitsPerEm;
}

// Returns whether every glyph in the list has a character to show, and returns true for an unknown
// font number. Each glyph is described to the page only once per font. The text's characters are
// looked up at most once per call, and only when a new glyph appears.
bool PdfFonts::Describe(int font, const QRawFont& raw, const QList<quint32>& glyphs,
                        const QString& text) {
  if (font < 0 || font >= metrics_.size()) return true;
  Metrics& m = metrics_[font];
  QHash<quint32, char32_t> shows;
  bool looked = false;
  bool mapped = true;
  for (quint32 g : glyphs) {
    auto known = m.described.constFind(g);
    if (known == m.described.constEnd()) {
      if (!looked) {
        // Which character each glyph shows: the face's own glyph for each character.
        const std::u32string chars = text.toStdU32String();
        QList<quint32> own(text.size());
        int count = static_cast<int>(own.size());
        if (raw.glyphIndexesForChars(text.constData(), static_cast<int>(text.size()), own.data(),
                                     &count)) {
          // Pairs the i-th glyph returned with the i-th character of the text. When several
          // characters share a glyph, the first one met is kept.
          for (int i = 0; i < count && i < static_cast<int>(chars.size()); ++i)
            if (!shows.contains(own[i])) shows.insert(own[i], chars[static_cast<size_t>(i)]);
        }
        looked = true;
      }
      const auto c = shows.constFind(g);
      const std::u32string shown = c == shows.constEnd() ? std::u32string() : std::u32string(1, *c);
      // The file's own widths: a stretch is applied to them where the glyphs are shown.
      page_.DescribeGlyph(font, static_cast<uint16_t>(g),
                          std::round(DesignAdvance(font, g) * 10000) / 10, shown);
      // Caches whether the glyph got a character, so later calls reuse the answer without
      // describing the glyph again.
      known = m.described.insert(g, !shown.empty());
    }
    mapped = mapped && *known;
  }
  return mapped;
}

}  // namespace plenmar
