// Tests of the PDF page writer: the operators written for paths, pens and glyphs, and a file
// whose cross-references, stream lengths and font objects a reader can follow.
#include "pdf/pdf_document.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <regex>
#include <string>

namespace plenmar {
namespace {

// Colour keeps red in the low byte: 0x0000FF writes as "1 0 0 RG" and 0xFF0000 as "0 0 1 RG".
constexpr Colour kRed = 0x0000FF;
constexpr Colour kBlue = 0xFF0000;

// Inflates into a 1 MiB buffer. A larger stream makes uncompress fail, which shows as a failed
// expectation.
std::string Inflate(const std::string& packed) {
  std::string out(size_t{1} << 20, '\0');
  uLongf size = out.size();
  EXPECT_EQ(uncompress(reinterpret_cast<Bytef*>(out.data()), &size,
                       reinterpret_cast<const Bytef*>(packed.data()), packed.size()),
            Z_OK);
  out.resize(size);
  return out;
}

struct Stream {
  std::string dictionary;
  std::string data;
};

// Object `number`'s stream, found through the cross-reference table as a reader finds it.
Stream StreamOf(const std::string& file, int number) {
  // The number after the last "startxref" line is the byte offset of the cross-reference table.
  const size_t xref = std::stoul(file.substr(file.rfind("startxref\n") + 10));
  EXPECT_EQ(file.compare(xref, 5, "xref\n"), 0);
  // Skips the "xref" line and the subsection header. Entries are 20 bytes each, with entry 0 for
  // the free list, so object n's entry is at 20*n. Its first ten digits are the object's offset.
  const size_t entry = file.find('\n', file.find('\n', xref) + 1) + 1 + 20 * number;
  const size_t at = std::stoul(file.substr(entry, 10));
  const std::string head = std::to_string(number) + " 0 obj\n";
  EXPECT_EQ(file.compare(at, head.size(), head), 0) << "object " << number;
  // The data starts after "stream\n". /Length must end it exactly at "\nendstream", or a reader
  // would take the wrong bytes.
  const size_t start = file.find("stream\n", at) + 7;
  const std::string dictionary = file.substr(at, start - at);
  std::smatch m;
  EXPECT_TRUE(std::regex_search(dictionary, m, std::regex("/Length (\\d+) ")));
  const size_t length = std::stoul(m[1]);
  EXPECT_EQ(file.compare(start + length, 10, "\nendstream"), 0) << "object " << number;
  return {dictionary, file.substr(start, length)};
}

// Finishes the page and returns object 4's stream inflated: the operators the other calls wrote.
std::string Content(PdfDocument& page) {
  const std::string file = page.Finish(u"t", u"c", "D:20260101000000Z");
  return Inflate(StreamOf(file, 4).data);
}

TEST(PdfDocument, PathsJoinAndPensWriteOnlyWhatChanged) {
  // The content opens with a matrix to units of 0.05 point with y pointing down, at origin (18,
  // 595-18=577). The clip of 806 by 559 points is 16120 by 11180 in those units.
  PdfDocument page(842, 595, 18, 18, 806, 559);
  page.SetStroke(kRed, 6, true, DrawStyle::Solid);
  page.MoveTo(100, 200);
  page.LineTo(300, 200.5);
  page.LineTo(300, 400);
  // Setting the same pen again writes nothing, so the path goes on. The dot is a zero-length m and
  // l pair in the same path.
  page.SetStroke(kRed, 6, true, DrawStyle::Solid);  // the same pen: one path goes on
  page.Dot(50, 50);
  // Only the colour changes, so the open path is stroked and just RG is written.
  page.SetStroke(kBlue, 6, true, DrawStyle::Solid);  // only the colour changes
  page.MoveTo(0, 0);
  page.LineTo(10, 0);
  // Width, cap and dash all change. Cap 0 is written when the round flag is false, and the dotted
  // style dashes as [w 2w], 4.8 and 9.6 here.
  page.SetStroke(kBlue, 4.8, false, DrawStyle::Dot);
  page.MoveTo(0, 10);
  page.LineTo(10, 10);
  page.Stroke();
  // A circle is four Béziers from (cx+r, cy), closed with h and stroked. With r=10 the control
  // offset 5.523 is 0.5523 of the radius.
  page.Circle(20, 20, 10);
  // The fill colour is written separately with lowercase rg.
  page.FillRect(0, 0, 5, 5, kRed);
  EXPECT_EQ(Content(page),
            "0.05 0 0 -0.05 18 577 cm\n0 0 16120 11180 re W n\n1 j\n"
            "1 0 0 RG\n6 w\n1 J\n[] 0 d\n"
            "100 200 m\n300 200.5 l\n300 400 l\n50 50 m\n50 50 l\nS\n"
            "0 0 1 RG\n0 0 m\n10 0 l\nS\n"
            "4.8 w\n0 J\n[4.8 9.6 ] 0 d\n0 10 m\n10 10 l\nS\n"
            "30 20 m\n30 25.523 25.523 30 20 30 c\n14.477 30 10 25.523 10 20 c\n"
            "10 14.477 14.477 10 20 10 c\n25.523 10 30 14.477 30 20 c h S\n"
            "1 0 0 rg\n0 0 5 5 re f\n");
}

TEST(PdfDocument, GlyphsAreShownTurnedAndStretchedInTextSpace) {
  PdfDocument page(595, 842, 18, 18, 559, 806);
  const int font = page.AddFont({"Face", "sfnt", false});
  // Text space is flipped back with 1 0 0 -1 at x and y. Each glyph's offsets go out as a Td move
  // with y negated, and glyph numbers as four hex digits: 36 is <0024>.
  page.ShowGlyphs(font, 200, 1000, 2000, 0, 1, {{36, 0, 0}, {37, 110.5, 0}}, kBlue);
  // An angle of 90 gives the matrix 0 -1 -1 0. A stretch of 0.8 writes 80 Tz before BT, and the
  // next call resets it to 100. The colour is unchanged, so no rg is written.
  page.ShowGlyphs(font, 200, 500, 500, 90, 0.8, {{36, 0, 0}, {38, 100, 2}}, kBlue);
  page.ShowGlyphs(font, 100, 0, 0, 0, 1, {{39, 0, 0}}, kRed);
  EXPECT_EQ(Content(page),
            "0.05 0 0 -0.05 18 824 cm\n0 0 11180 16120 re W n\n1 j\n"
            "0 0 1 rg\nBT /F0 200 Tf\n1 0 0 -1 1000 2000 Tm\n0 0 Td <0024> Tj\n"
            "110.5 0 Td <0025> Tj\nET\n"
            // A quarter turn counterclockwise as seen: along the text is up the page.
            "80 Tz\nBT /F0 200 Tf\n0 -1 -1 0 500 500 Tm\n0 0 Td <0024> Tj\n100 -2 Td <0026> Tj\n"
            "ET\n"
            "1 0 0 rg\n100 Tz\nBT /F0 100 Tf\n1 0 0 -1 0 0 Tm\n0 0 Td <0027> Tj\nET\n");
}

TEST(PdfDocument, OutlinesAreFilledWithTheirCurves) {
  PdfDocument page(100, 100, 0, 0, 100, 100);
  page.SetStroke(kBlue, 2, true, DrawStyle::Solid);
  page.MoveTo(0, 0);
  page.LineTo(5, 5);  // an open path is stroked before the outline
  // FillPath takes operator letters with their coordinates. The open stroked path is finished with
  // S before the outline is filled with f.
  page.FillPath({{'m', {0, 0}}, {'l', {10, 0}}, {'c', {10, 5, 5, 10, 0, 10}}}, kRed);
  const std::string content = Content(page);
  EXPECT_NE(content.find("0 0 m\n5 5 l\nS\n1 0 0 rg\n0 0 m\n10 0 l\n10 5 5 10 0 10 c\nf\n"),
            std::string::npos)
      << content;
}

TEST(PdfDocument, TheFileCrossReferencesEveryObjectAndDescribesItsFonts) {
  PdfDocument page(595, 842, 18, 18, 559, 806);
  // The output drops the name's space and '!', giving /LiberationSans-Bold.
  PdfFontProgram truetype{"Liberation Sans-Bold!", std::string(5000, 'x'), false};
  PdfFontProgram cff{"Outlined", std::string(300, 'y'), true};
  // Each font takes five objects: F0 from 6, with its program at 9 and map at 10; F1 from 11, with
  // 14 and 15. /Size 16 counts objects 0 through 15.
  const int a = page.AddFont(truetype), b = page.AddFont(cff);
  // Each described glyph gets a width in /W and its text in the font's map.
  page.DescribeGlyph(a, 36, 666.7, U"A");
  page.DescribeGlyph(a, 3, 277.8, U" ");
  // A character beyond the basic plane is mapped as a UTF-16 surrogate pair, <D83DDE00>.
  page.DescribeGlyph(a, 900, 1000, U"\U0001F600");  // beyond the basic plane
  // A glyph with empty text gets a width but no map entry, so the map has 3 entries: glyphs 3, 36
  // and 900.
  page.DescribeGlyph(a, 901, 500, U"");             // a glyph of no character
  page.DescribeGlyph(b, 5, 600, U"\u00D8");
  const std::string file = page.Finish(u"br\u00E4cket", u"Viewer 1", "D:20260101000000Z");

  ASSERT_EQ(file.rfind("%PDF-1.6\n", 0), 0u) << "OpenType outlines need version 1.6";
  EXPECT_NE(file.find("/Size 16 /Root 1 0 R /Info 5 0 R"), std::string::npos);
  // The title is written as UTF-16BE after the FEFF byte order mark; ä is 00E4.
  EXPECT_NE(file.find("/Title <FEFF0062007200E40063006B00650074>"), std::string::npos);
  EXPECT_NE(file.find("/Font << /F0 6 0 R /F1 11 0 R >>"), std::string::npos);
  EXPECT_NE(file.find("/BaseFont /LiberationSans-Bold /Encoding /Identity-H"), std::string::npos);
  EXPECT_NE(file.find("/CIDFontType2 /BaseFont /LiberationSans-Bold"), std::string::npos);
  // /W lists glyphs in rising order, each with a one-width array.
  EXPECT_NE(file.find("/CIDToGIDMap /Identity /W [3 [277.8] 36 [666.7] 900 [1000] 901 [500] ]"),
            std::string::npos);
  EXPECT_NE(file.find("/CIDFontType0 /BaseFont /Outlined"), std::string::npos);

  const Stream program = StreamOf(file, 9);
  // /Length1 is the program's size before compression; the data itself is deflated.
  EXPECT_NE(program.dictionary.find("/Length1 5000 "), std::string::npos);
  EXPECT_EQ(Inflate(program.data), truetype.program);
  // A CFF program is embedded with /Subtype /OpenType.
  EXPECT_NE(StreamOf(file, 14).dictionary.find("/Subtype /OpenType /Length1 300"),
            std::string::npos);
  const std::string map = Inflate(StreamOf(file, 10).data);
  EXPECT_NE(map.find("3 beginbfchar\n<0003> <0020>\n<0024> <0041>\n<0384> <D83DDE00>\n"),
            std::string::npos)
      << map;
  EXPECT_NE(Inflate(StreamOf(file, 15).data).find("<0005> <00D8>"), std::string::npos);
  // Every object the table names starts where the table says.
  for (int n = 1; n <= 15; ++n) {
    const size_t xref = std::stoul(file.substr(file.rfind("startxref\n") + 10));
    const size_t entry = file.find('\n', file.find('\n', xref) + 1) + 1 + 20 * n;
    const std::string head = std::to_string(n) + " 0 obj\n";
    EXPECT_EQ(file.compare(std::stoul(file.substr(entry, 10)), head.size(), head), 0) << n;
  }
}

TEST(PdfDocument, APageOfManyMegabytesIsOneWholeStream) {
  PdfDocument page(100, 100, 0, 0, 100, 100);
  page.SetStroke(0, 1, true, DrawStyle::Solid);
  // 300000 subpaths in one pen make a single path stroked once at the end. It must come out as one
  // stream that inflates to every line.
  constexpr int kLines = 300000;  // some 6 MB of operators, written in pieces
  for (int i = 0; i < kLines; ++i) {
    page.MoveTo(i, 1);
    page.LineTo(i, 12345);
  }
  const std::string file = page.Finish(u"t", u"c", "D:20260101000000Z");
  std::string content(size_t{16} << 20, '\0');
  const Stream stream = StreamOf(file, 4);
  uLongf size = content.size();
  ASSERT_EQ(uncompress(reinterpret_cast<Bytef*>(content.data()), &size,
                       reinterpret_cast<const Bytef*>(stream.data.data()), stream.data.size()),
            Z_OK);
  content.resize(size);
  size_t lines = 0;
  for (size_t at = content.find(" 12345 l\n"); at != std::string::npos;
       at = content.find(" 12345 l\n", at + 1))
    ++lines;
  EXPECT_EQ(lines, size_t{kLines});
  // The last subpath is followed by the one S that strokes the whole path.
  EXPECT_NE(content.find("\n299999 1 m\n299999 12345 l\nS\n"), std::string::npos);
}

TEST(PdfDocument, NumbersAreShortAndExact) {
  PdfDocument page(100, 100, 0, 0, 100, 100);
  // 0.3333333 is written as 0.333; 2.0004 is within 5e-4 of 2 and is written as 2; 7.1250 drops
  // its trailing zeros.
  page.SetStroke(0, 0.3333333, true, DrawStyle::Solid);
  page.MoveTo(-0.25, 2.0004);
  page.LineTo(1e9, -7.1250);
  // NaN becomes 0 and 1e300 is clamped to 1e15, written out in full as 1000000000000000.
  page.LineTo(std::nan(""), 1e300);  // never a token a reader refuses
  // ActualText is written as marked content holding a UTF-16BE string.
  page.BeginActualText(u"ffi");
  page.EndActualText();
  const std::string content = Content(page);
  EXPECT_NE(content.find("0 1000000000000000 l\n"), std::string::npos) << content;
  EXPECT_NE(content.find("/Span <</ActualText <FEFF006600660069>>> BDC\nEMC\n"), std::string::npos)
      << content;
  EXPECT_NE(content.find("0.333 w\n"), std::string::npos) << content;
  EXPECT_NE(content.find("-0.25 2 m\n1000000000 -7.125 l\n"), std::string::npos) << content;
}

// The number writing as it was, with the standard library's fixed notation, against which the
// quicker digits are held.
std::string ReferenceNumber(double v) {
  // Non-finite values become 0 and everything is clamped to ±1e15. A value within 5e-4 of a whole
  // number is written as that integer. Anything else is written fixed with three decimals, and
  // trailing zeros and a bare point are dropped. So 12.5 becomes "12.500", then "12.5".
  if (!std::isfinite(v)) v = 0;
  v = std::clamp(v, -1e15, 1e15);
  char buf[40];
  const double rounded = std::round(v);
  std::to_chars_result r;
  // 1e15 itself fails the bound and goes the fixed route: "1000000000000000.000" loses its zeros
  // and point.
  if (std::fabs(v - rounded) < 5e-4 && std::fabs(rounded) < 1e15) {
    r = std::to_chars(buf, buf + sizeof buf, static_cast<long long>(rounded));
  } else {
    r = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::fixed, 3);
    while (r.ptr[-1] == '0') --r.ptr;
    if (r.ptr[-1] == '.') --r.ptr;
  }
  return std::string(buf, r.ptr);
}

std::string Written(double v) {
  std::string out;
  AppendPdfNumber(out, v);
  return out;
}

// A page whose numbers were rounded otherwise than "%.3f" would move a stroke by a thousandth
// of a point, and a file would no longer match the one written before.
TEST(PdfNumber, WritesEveryNumberAsFixedThreeDecimals) {
  // The edges include signed zero, values at and near the 5e-4 threshold, and halves of a
  // thousandth. They also include magnitudes around 4e12 and 1e15, huge and tiny values, and
  // infinity and NaN.
  const double edges[] = {0,
                          -0.0,
                          0.0005,
                          -0.0005,
                          0.0625,
                          -0.0625,
                          0.1875,
                          2.0625,
                          0.35,
                          1.0005,
                          0.9995,
                          -0.9995,
                          12.5,
                          -12.5,
                          7.125,
                          1e-4,
                          4.9999e-4,
                          123.4565,
                          1e12,
                          3.9e12,
                          4e12,
                          4.1e12,
                          -4.1e12,
                          1e15,
                          2e15,
                          -2e15,
                          1e300,
                          -1e300,
                          0.00049999999999999,
                          0.0004999999999999999,
                          1.2345e-7,
                          std::numeric_limits<double>::infinity(),
                          std::numeric_limits<double>::quiet_NaN()};
  for (double v : edges) EXPECT_EQ(Written(v), ReferenceNumber(v)) << v;
  // The page's coordinates: whole twips times 0.05, and halves and eighths of them.
  for (int twips = -200000; twips <= 200000; ++twips) {
    const double points = twips * 0.05;
    ASSERT_EQ(Written(points), ReferenceNumber(points)) << twips;
    ASSERT_EQ(Written(points / 8), ReferenceNumber(points / 8)) << twips;
  }
  // Numbers with thousandths on a half, exactly (sixteenths) and nearly.
  for (int n = -100000; n <= 100000; ++n) {
    // Sixteenths like 0.0625 fall exactly on a half thousandth, so they test how ties round.
    const double sixteenth = n / 16.0;
    ASSERT_EQ(Written(sixteenth), ReferenceNumber(sixteenth)) << n;
    // (n+0.5)/1000 is only near a half thousandth in binary, so it and the doubles just above and
    // below check both sides of the tie.
    const double nearHalf = (n + 0.5) / 1000;
    ASSERT_EQ(Written(nearHalf), ReferenceNumber(nearHalf)) << n;
    ASSERT_EQ(Written(std::nextafter(nearHalf, 1e9)),
              ReferenceNumber(std::nextafter(nearHalf, 1e9)));
    ASSERT_EQ(Written(std::nextafter(nearHalf, -1e9)),
              ReferenceNumber(std::nextafter(nearHalf, -1e9)));
  }
  // Numbers of every size from a fixed sequence.
  uint64_t state = 0x9E3779B97F4A7C15ull;
  for (int i = 0; i < 300000; ++i) {
    // A xorshift step with shifts 13, 7 and 17 from a fixed seed, so every run checks the same
    // sequence.
    state ^= state << 13;
    state ^= state >> 7;
    state ^= state << 17;
    // The top 53 bits over 2^53 give a unit in [0,1). Centred and multiplied by 10^(k-3) with k
    // from 0 to 16, magnitudes run from thousandths up to about 5e12.
    const double unit = static_cast<double>(state >> 11) / 9007199254740992.0;
    const double v = (unit - 0.5) * std::pow(10.0, static_cast<double>(state % 17) - 3);
    ASSERT_EQ(Written(v), ReferenceNumber(v)) << v;
  }
}

}  // namespace
}  // namespace plenmar
