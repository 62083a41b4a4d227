// Writing the page's operators and the PDF file's objects; streams are compressed with zlib.
#include "pdf/pdf_document.h"

#include "pdf/font_subset.h"

#include <zlib.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <memory>
#include <set>
#include <stdexcept>
#include <string_view>

namespace plenmar {

namespace {

constexpr double kPointsPerTwip = 0.05;
constexpr size_t kPieceBytes = size_t{1} << 20;

// Below this the thousandths of a number are a double with its fraction exact.
constexpr double kQuickThousandthsLimit = 4e12;

// `a` (at least 0) in thousandths rounded as printf rounds its exact value, halves to even;
// the rounding error of the product, exact through fma, settles a product on a half.
uint64_t RoundedThousandths(double a) {
  const double product = a * 1000;
  const double error = std::fma(a, 1000, -product);
  double whole = std::floor(product);
  const double fraction = product - whole;
  if (fraction > 0.5 ||
      (fraction == 0.5 && (error > 0 || (error == 0 && std::fmod(whole, 2) != 0))))
    whole += 1;
  return static_cast<uint64_t>(whole);
}

std::string Num(double v) {
  std::string s;
  AppendPdfNumber(s, v);
  return s;
}

void AppendColour(std::string& out, Colour c) {
  const uint32_t v = static_cast<uint32_t>(c);
  for (int shift : {0, 8, 16}) {
    AppendPdfNumber(out, static_cast<double>((v >> shift) & 0xFF) / 255.0);
    out += ' ';
  }
}

void AppendHex4(std::string& out, unsigned v) {
  static const char* digits = "0123456789ABCDEF";
  for (int shift = 12; shift >= 0; shift -= 4) out += digits[(v >> shift) & 0xF];
}

// Text as UTF-16BE hex digits (surrogate pairs beyond the basic plane).
void AppendUtf16Hex(std::string& out, const std::u32string& text) {
  for (char32_t c : text) {
    if (c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) c = 0xFFFD;
    if (c >= 0x10000) {
      const char32_t v = c - 0x10000;
      AppendHex4(out, 0xD800 + static_cast<unsigned>(v >> 10));
      AppendHex4(out, 0xDC00 + static_cast<unsigned>(v & 0x3FF));
    } else {
      AppendHex4(out, static_cast<unsigned>(c));
    }
  }
}

std::string TextString(const std::u16string& text) {
  std::string out = "<FEFF";
  for (char16_t c : text) AppendHex4(out, c);
  return out + ">";
}

// Six capitals and a plus, from the glyphs kept: readers tell subsets of one face apart by it.
std::string SubsetTag(const std::set<uint16_t>& glyphs, const std::string& name) {
  uint32_t h = 2166136261u;
  auto mix = [&h](uint32_t v) { h = (h ^ v) * 16777619u; };
  for (char c : name) mix(static_cast<uint8_t>(c));
  for (uint16_t g : glyphs) mix(g);
  std::string tag;
  for (int i = 0; i < 6; ++i, h /= 26) tag += static_cast<char>('A' + h % 26);
  return tag + '+';
}

std::string FontName(const std::string& name) {
  std::string out;
  for (char c : name)
    if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-')
      out += c;
  return out.empty() ? "Font" : out;
}

// Objects are numbered in the order they are begun; the table keeps where each starts.
class ObjectWriter {
 public:
  explicit ObjectWriter(bool pdf16) {
    out_ = pdf16 ? "%PDF-1.6\n%\xE2\xE3\xCF\xD3\n" : "%PDF-1.4\n%\xE2\xE3\xCF\xD3\n";
  }
  void Begin(int number) {
    if (offsets_.size() < static_cast<size_t>(number) + 1) offsets_.resize(number + 1, 0);
    offsets_[number] = out_.size();
    out_ += std::to_string(number) + " 0 obj\n";
  }
  void Dictionary(int number, const std::string& body) {
    Begin(number);
    out_ += body + "\nendobj\n";
  }
  void Reserve(size_t bytes) { out_.reserve(out_.size() + bytes); }
  // A stream of `data` compressed; the buffer is left uninitialised, so only what zlib
  // writes of it costs memory.
  void CompressedStream(int number, const std::string& dictionary, const std::string& data,
                        int level) {
    uLongf size = compressBound(static_cast<uLong>(data.size()));
    std::unique_ptr<Bytef[]> packed(new Bytef[size]);
    if (compress2(packed.get(), &size, reinterpret_cast<const Bytef*>(data.data()),
                  static_cast<uLong>(data.size()), level) != Z_OK) {
      throw std::runtime_error("The page could not be compressed.");
    }
    Stream(number, dictionary, std::string_view(reinterpret_cast<const char*>(packed.get()), size));
  }
  // A stream of data compressed already.
  void Stream(int number, const std::string& dictionary, std::string_view packed) {
    Begin(number);
    out_ += "<< " + dictionary + " /Length " + std::to_string(packed.size()) + " >>\nstream\n";
    out_.append(packed);
    out_ += "\nendstream\nendobj\n";
  }

  std::string Finish(int info) {
    const size_t xref = out_.size();
    out_ += "xref\n0 " + std::to_string(offsets_.size()) + "\n0000000000 65535 f \n";
    char line[24];
    for (size_t i = 1; i < offsets_.size(); ++i) {
      std::snprintf(line, sizeof line, "%010zu 00000 n \n", offsets_[i]);
      out_ += line;
    }
    out_ += "trailer\n<< /Size " + std::to_string(offsets_.size()) + " /Root 1 0 R /Info " +
            std::to_string(info) + " 0 R >>\nstartxref\n" + std::to_string(xref) + "\n%%EOF\n";
    return std::move(out_);
  }

 private:
  std::string out_;
  std::vector<size_t> offsets_{0};
};

std::string ToUnicodeCMap(const std::map<uint16_t, std::u32string>& texts) {
  std::string s =
      "/CIDInit /ProcSet findresource begin\n12 dict begin\nbegincmap\n"
      "/CIDSystemInfo << /Registry (Adobe) /Ordering (UCS) /Supplement 0 >> def\n"
      "/CMapName /Adobe-Identity-UCS def\n/CMapType 2 def\n"
      "1 begincodespacerange\n<0000> <FFFF>\nendcodespacerange\n";
  std::vector<std::pair<uint16_t, const std::u32string*>> entries;
  for (const auto& [id, text] : texts)
    if (!text.empty()) entries.emplace_back(id, &text);
  for (size_t i = 0; i < entries.size(); i += 100) {
    const size_t n = std::min<size_t>(100, entries.size() - i);
    s += std::to_string(n) + " beginbfchar\n";
    for (size_t k = i; k < i + n; ++k) {
      s += '<';
      AppendHex4(s, entries[k].first);
      s += "> <";
      AppendUtf16Hex(s, *entries[k].second);
      s += ">\n";
    }
    s += "endbfchar\n";
  }
  return s + "endcmap\nCMapName currentdict /CMap defineresource pop\nend\nend\n";
}

}  // namespace

namespace {

// The decimal digits of `n` at `at`; returns their end.
char* WriteDigits(char* at, uint64_t n) {
  int count = 1;
  for (uint64_t rest = n; rest >= 10; rest /= 10) ++count;
  char* end = at + count;
  for (char* p = end; p != at; n /= 10) *--p = static_cast<char>('0' + n % 10);
  return end;
}

}  // namespace

char* WritePdfNumber(char* at, double v) {
  // Readers take neither NaN nor infinities, and nothing on a page is a million miles off.
  if (!std::isfinite(v)) v = 0;
  v = std::clamp(v, -1e15, 1e15);
  // The nearest whole number where it matters: within 0.0005 of v a half added (or taken)
  // and cut off lands on it; elsewhere the test below fails for any whole number.
  const double rounded = static_cast<double>(static_cast<long long>(v + (v < 0 ? -0.5 : 0.5)));
  if (std::fabs(v - rounded) < 5e-4) {
    // The page's twips come here: whole numbers.
    if (rounded < 0) *at++ = '-';
    return WriteDigits(at, static_cast<uint64_t>(std::fabs(rounded)));
  }
  if (std::fabs(v) < kQuickThousandthsLimit) {
    // The digits of whole thousandths, as "%.3f" writes them, at a small part of its cost.
    const uint64_t n = RoundedThousandths(std::fabs(v));
    if (v < 0) *at++ = '-';
    at = WriteDigits(at, n / 1000);
    const uint64_t fraction = n % 1000;
    if (fraction != 0) {
      *at++ = '.';
      *at++ = static_cast<char>('0' + fraction / 100);
      if (fraction % 100 != 0) {
        *at++ = static_cast<char>('0' + fraction / 10 % 10);
        if (fraction % 10 != 0) *at++ = static_cast<char>('0' + fraction % 10);
      }
    }
    return at;
  }
  const std::to_chars_result r =
      std::to_chars(at, at + kPdfNumberRoom, v, std::chars_format::fixed, 3);
  char* end = r.ptr;
  while (end[-1] == '0') --end;
  if (end[-1] == '.') --end;
  return end;
}

void AppendPdfNumber(std::string& out, double v) {
  char buf[kPdfNumberRoom];
  out.append(buf, WritePdfNumber(buf, v));
}

PdfDocument::PdfDocument(double widthPt, double heightPt, double leftPt, double topPt,
                         double areaWidthPt, double areaHeightPt, int level)
    : width_(widthPt), height_(heightPt), left_(leftPt), top_(topPt), level_(level) {
  content_.reserve(kPieceBytes + 4096);
  // Twips from the printable area's corner, y down; joins are always round.
  Number(kPointsPerTwip), Number(0), Number(0), Number(-kPointsPerTwip), Number(left_),
      Number(height_ - top_);
  Op("cm");
  // As on paper, nothing is printed outside the printable area.
  Number(0), Number(0), Number(areaWidthPt / kPointsPerTwip), Number(areaHeightPt / kPointsPerTwip);
  Op("re W n");
  content_ += "1 j\n";
}

void PdfDocument::Number(double v) {
  AppendPdfNumber(content_, v);
  content_ += ' ';
}

void PdfDocument::Op(const char* op) {
  content_ += op;
  content_ += '\n';
  // A full piece is compressed at once, and its room used again: the page is never held whole.
  if (content_.size() >= kPieceBytes) Pack(false);
}

struct PdfDocument::Packer {
  z_stream z{};
  std::string packed;
};

void PdfDocument::Pack(bool last) {
  if (!packer_) {
    packer_ = std::make_unique<Packer>();
    if (deflateInit(&packer_->z, level_) != Z_OK) throw std::runtime_error("zlib could not start.");
  }
  z_stream& z = packer_->z;
  std::string& out = packer_->packed;
  z.next_in = reinterpret_cast<Bytef*>(content_.data());
  z.avail_in = static_cast<uInt>(content_.size());
  int rc = Z_OK;
  do {
    if (out.size() - z.total_out < 65536)
      out.resize(out.size() + std::max<size_t>(65536, out.size() / 2));
    z.next_out = reinterpret_cast<Bytef*>(out.data() + z.total_out);
    z.avail_out = static_cast<uInt>(out.size() - z.total_out);
    rc = deflate(&z, last ? Z_FINISH : Z_NO_FLUSH);
    if (rc == Z_STREAM_ERROR) throw std::runtime_error("The page could not be compressed.");
  } while (last ? rc != Z_STREAM_END : (z.avail_in > 0 || z.avail_out == 0));
  filled_ += content_.size();
  content_.clear();
}

PdfDocument::~PdfDocument() {
  if (packer_) deflateEnd(&packer_->z);
}

void PdfDocument::EndPath() {
  if (pathOpen_) Op("S");
  pathOpen_ = false;
}

void PdfDocument::SetStroke(Colour colour, double width, bool roundCap, DrawStyle style) {
  const int dash = static_cast<int>(style);
  const double w = width < 1e-3 ? 1 : width;
  if (colour == strokeColour_ && width == lineWidth_ && (roundCap ? 1 : 0) == cap_ &&
      dash == dash_ && (dash == 0 || w == dashWidth_))
    return;
  EndPath();
  if (colour != strokeColour_) {
    AppendColour(content_, colour);
    Op("RG");
    strokeColour_ = colour;
  }
  if (width != lineWidth_) {
    Number(width);
    Op("w");
    lineWidth_ = width;
  }
  if ((roundCap ? 1 : 0) != cap_) {
    cap_ = roundCap ? 1 : 0;
    Op(roundCap ? "1 J" : "0 J");
  }
  if (dash != dash_ || (dash != 0 && w != dashWidth_)) {
    // The pattern of a styled pen, in pen widths: dots 1 on 2 off, dash-dot 4 2 1 2.
    content_ += '[';
    if (style == DrawStyle::Dot) {
      Number(w), Number(2 * w);
    } else if (style == DrawStyle::DashDot) {
      Number(4 * w), Number(2 * w), Number(w), Number(2 * w);
    }
    Op("] 0 d");
    dash_ = dash;
    dashWidth_ = w;
  }
}

void PdfDocument::PointOp(double x, double y, char op) {
  // Most of a page is these: one piece of text for the three, not five.
  char buf[2 * kPdfNumberRoom + 4];
  char* p = WritePdfNumber(buf, x);
  *p++ = ' ';
  p = WritePdfNumber(p, y);
  *p++ = ' ';
  *p++ = op;
  *p++ = '\n';
  content_.append(buf, p);
  if (content_.size() >= kPieceBytes) Pack(false);
}

void PdfDocument::MoveTo(double x, double y) {
  pathOpen_ = true;
  PointOp(x, y, 'm');
}

void PdfDocument::LineTo(double x, double y) {
  PointOp(x, y, 'l');
}

void PdfDocument::Stroke() {
  EndPath();
}

void PdfDocument::Dot(double x, double y) {
  pathOpen_ = true;
  PointOp(x, y, 'm');
  PointOp(x, y, 'l');
}

void PdfDocument::Circle(double cx, double cy, double r) {
  EndPath();
  // Four Bézier quarters, each within 0.03 % of the circle.
  const double k = 0.5522847498 * r;
  Number(cx + r), Number(cy);
  Op("m");
  Number(cx + r), Number(cy + k), Number(cx + k), Number(cy + r), Number(cx), Number(cy + r);
  Op("c");
  Number(cx - k), Number(cy + r), Number(cx - r), Number(cy + k), Number(cx - r), Number(cy);
  Op("c");
  Number(cx - r), Number(cy - k), Number(cx - k), Number(cy - r), Number(cx), Number(cy - r);
  Op("c");
  Number(cx + k), Number(cy - r), Number(cx + r), Number(cy - k), Number(cx + r), Number(cy);
  Op("c h S");
}

void PdfDocument::FillRect(double x, double y, double w, double h, Colour colour) {
  EndPath();
  SetFill(colour);
  Number(x), Number(y), Number(w), Number(h);
  Op("re f");
}

int PdfDocument::AddFont(PdfFontProgram font) {
  fonts_.push_back(Font{std::move(font), {}, {}});
  return static_cast<int>(fonts_.size()) - 1;
}

void PdfDocument::DescribeGlyph(int font, uint16_t id, double advance, const std::u32string& text) {
  Font& f = fonts_.at(static_cast<size_t>(font));
  f.widths.emplace(id, advance);
  if (!text.empty()) f.texts.emplace(id, text);
}

void PdfDocument::SetFill(Colour colour) {
  if (colour == fillColour_) return;
  AppendColour(content_, colour);
  Op("rg");
  fillColour_ = colour;
}

void PdfDocument::BeginActualText(const std::u16string& text) {
  EndPath();
  content_ += "/Span <</ActualText " + TextString(text) + ">> BDC\n";
}

void PdfDocument::EndActualText() {
  EndPath();
  Op("EMC");
}

void PdfDocument::FillPath(const std::vector<PathPart>& parts, Colour colour) {
  if (parts.empty()) return;
  EndPath();
  SetFill(colour);
  for (const PathPart& part : parts) {
    const int points = part.op == 'c' ? 3 : 1;
    for (int i = 0; i < 2 * points; ++i) Number(part.p[i]);
    content_ += part.op;
    content_ += '\n';
  }
  Op("f");
}

void PdfDocument::ShowGlyphs(int font, double size, double x, double y, double degrees,
                             double stretch, const std::vector<PdfGlyph>& glyphs, Colour colour) {
  if (glyphs.empty()) return;
  EndPath();
  SetFill(colour);
  if (stretch != stretch_) {
    Number(100 * stretch);
    Op("Tz");
    stretch_ = stretch;
  }
  content_ += "BT /F" + std::to_string(font) + ' ';
  Number(size);
  Op("Tf");
  // Text space: x along the text, y up from the baseline as seen on the page.
  const double a = degrees * 3.14159265358979323846 / 180.0;
  const double c = degrees == 0 ? 1 : std::cos(a), s = degrees == 0 ? 0 : std::sin(a);
  Number(c), Number(-s), Number(-s), Number(-c), Number(x), Number(y);
  Op("Tm");
  double atX = 0, atY = 0;
  for (const PdfGlyph& g : glyphs) {
    Number(g.x - atX), Number(atY - g.y);
    content_ += "Td <";
    AppendHex4(content_, g.id);
    content_ += "> Tj\n";
    atX = g.x, atY = g.y;
  }
  Op("ET");
}

std::string PdfDocument::Finish(const std::u16string& title, const std::u16string& creator,
                                const std::string& creationDate) {
  const int level = level_;
  EndPath();
  bool anyCff = false;
  size_t room = compressBound(static_cast<uLong>(content_.size())) + 65536 +
                (packer_ ? packer_->z.total_out : 0);
  for (const Font& f : fonts_) {
    anyCff = anyCff || f.program.cff;
    room += compressBound(static_cast<uLong>(f.program.program.size())) + 65536;
  }
  ObjectWriter w(anyCff);
  w.Reserve(room);
  w.Dictionary(1, "<< /Type /Catalog /Pages 2 0 R >>");
  w.Dictionary(2, "<< /Type /Pages /Kids [3 0 R] /Count 1 >>");
  std::string fontRefs;
  const int firstFont = 6;
  for (size_t i = 0; i < fonts_.size(); ++i)
    fontRefs += "/F" + std::to_string(i) + ' ' + std::to_string(firstFont + 5 * i) + " 0 R ";
  w.Dictionary(3, "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 " + Num(width_) + ' ' +
                      Num(height_) + "] /Resources << /Font << " + fontRefs +
                      ">> >> /Contents 4 0 R >>");
  Pack(true);
  w.Stream(4, "/Filter /FlateDecode",
           std::string_view(packer_->packed.data(), packer_->z.total_out));
  // The page's operators are in the file now.
  deflateEnd(&packer_->z);
  packer_.reset();
  std::string().swap(content_);
  w.Dictionary(5, "<< /Title " + TextString(title) + " /Creator " + TextString(creator) +
                      " /Producer " + TextString(creator) + " /CreationDate (" + creationDate +
                      ") >>");
  for (size_t i = 0; i < fonts_.size(); ++i) {
    const Font& f = fonts_[i];
    const PdfFontProgram& p = f.program;
    const int n = firstFont + static_cast<int>(5 * i);
    // The outlines are cut down to the glyphs shown, where the licence lets them; the name then
    // says it is a subset. A face that cannot be cut down is embedded whole.
    std::set<uint16_t> shown;
    for (const auto& [id, advance] : f.widths) shown.insert(id);
    std::string program = p.subsettable ? SubsetFont(p.program, shown) : std::string();
    const bool subset = !program.empty();
    if (!subset) program = p.program;
    const std::string name =
        (subset ? SubsetTag(shown, p.baseName) : std::string()) + FontName(p.baseName);
    w.Dictionary(n, "<< /Type /Font /Subtype /Type0 /BaseFont /" + name +
                        " /Encoding /Identity-H /DescendantFonts [" + std::to_string(n + 1) +
                        " 0 R] /ToUnicode " + std::to_string(n + 4) + " 0 R >>");
    std::string widths;
    for (const auto& [id, advance] : f.widths)
      widths += std::to_string(id) + " [" + Num(advance) + "] ";
    w.Dictionary(n + 1, std::string("<< /Type /Font /Subtype /") +
                            (p.cff ? "CIDFontType0" : "CIDFontType2") + " /BaseFont /" + name +
                            " /CIDSystemInfo << /Registry (Adobe) /Ordering (Identity) "
                            "/Supplement 0 >> /FontDescriptor " +
                            std::to_string(n + 2) + " 0 R" +
                            (p.cff ? "" : " /CIDToGIDMap /Identity") + " /W [" + widths + "] >>");
    std::string box;
    for (double v : p.bbox) box += Num(v) + ' ';
    const int flags = (p.fixedPitch ? 1 : 0) | (p.serif ? 2 : 0) | 32 | (p.italic ? 64 : 0);
    w.Dictionary(n + 2, "<< /Type /FontDescriptor /FontName /" + name + " /Flags " +
                            std::to_string(flags) + " /FontBBox [" + box + "] /ItalicAngle " +
                            Num(p.italicAngle) + " /Ascent " + Num(p.ascent) + " /Descent " +
                            Num(p.descent) + " /CapHeight " + Num(p.capHeight) + " /StemV 80 " +
                            (p.cff ? "/FontFile3 " : "/FontFile2 ") + std::to_string(n + 3) +
                            " 0 R >>");
    w.CompressedStream(n + 3,
                       (p.cff ? std::string("/Subtype /OpenType ") : std::string()) + "/Length1 " +
                           std::to_string(program.size()) + " /Filter /FlateDecode",
                       program, level);
    w.CompressedStream(n + 4, "/Filter /FlateDecode", ToUnicodeCMap(f.texts), level);
  }
  return w.Finish(5);
}

}  // namespace plenmar
