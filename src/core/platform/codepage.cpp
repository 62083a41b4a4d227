// Windows-1252 conversions.
#include "platform/codepage.h"

#include <utility>

namespace plenmar {

namespace {
// 0x80..0x9F; the rest of the page equals Latin-1.
constexpr char16_t kHigh[32] = {0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
                                0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};
}  // namespace

char16_t Cp1252ToUnicode(unsigned char byte) {
  // Only 0x80..0x9F differ from Latin-1, so every other byte is its own code point.
  return byte >= 0x80 && byte < 0xA0 ? kHigh[byte - 0x80] : static_cast<char16_t>(byte);
}

char UnicodeToCp1252(char32_t u) {
  // Code points below 0x80 and from 0xA0 to 0xFF are their own byte. Any other code point is
  // searched for among the 32 table entries.
  if (u < 0x80 || (u >= 0xA0 && u <= 0xFF)) return static_cast<char>(u);
  for (int i = 0; i < 32; ++i)
    if (kHigh[i] == u) return static_cast<char>(0x80 + i);
  // A real '?' also comes back as '?', so callers tell the two apart by the code point.
  return '?';
}

std::string Cp1252ToUtf8(const std::string& text) {
  std::string out;
  out.reserve(text.size());
  for (unsigned char c : text) {
    const char16_t u = Cp1252ToUnicode(c);
    // A char16_t never exceeds 0xFFFF, so three bytes always suffice. For example, 0xE9 becomes
    // 0xC3 0xA9, since 0xE9 >> 6 is 3 and 0xE9 & 0x3F is 0x29.
    if (u < 0x80) {
      out.push_back(static_cast<char>(u));
    } else if (u < 0x800) {
      out.push_back(static_cast<char>(0xC0 | (u >> 6)));
      out.push_back(static_cast<char>(0x80 | (u & 0x3F)));
    } else {
      out.push_back(static_cast<char>(0xE0 | (u >> 12)));
      out.push_back(static_cast<char>(0x80 | ((u >> 6) & 0x3F)));
      out.push_back(static_cast<char>(0x80 | (u & 0x3F)));
    }
  }
  return out;
}

unsigned char Cp1252Upper(unsigned char b) {
  if (b >= 'a' && b <= 'z') return static_cast<unsigned char>(b - 32);
  // à..þ but the division sign; š, œ, ž and ÿ sit elsewhere on the page.
  if (b >= 0xE0 && b <= 0xFE && b != 0xF7) return static_cast<unsigned char>(b - 32);
  switch (b) {
    case 0x9A:
      return 0x8A;
    case 0x9C:
      return 0x8C;
    case 0x9E:
      return 0x8E;
    case 0xFF:
      return 0x9F;
    default:
      return b;
  }
}

}  // namespace plenmar

namespace plenmar {

namespace {

// The code point at `at` and its length; a length of 0 for a malformed sequence.
std::pair<char32_t, size_t> DecodeUtf8(std::string_view s, size_t at) {
  // Lead bytes 0xC0 and 0xC1 can only start overlong forms, and bytes past 0xF4 only code points
  // past U+10FFFF, so both are refused at once. `least` rejects the remaining overlong forms. For
  // example, E2 82 AC builds 0x2, then 0x82, then 0x20AC, which is at least 0x800 and gives
  // {0x20AC, 3}.
  const unsigned char c = static_cast<unsigned char>(s[at]);
  if (c < 0x80) return {c, 1};
  size_t length = 0;
  char32_t code = 0, least = 0;
  if (c >= 0xC2 && c <= 0xDF) {
    length = 2, code = c & 0x1F, least = 0x80;
  } else if (c >= 0xE0 && c <= 0xEF) {
    length = 3, code = c & 0x0F, least = 0x800;
  } else if (c >= 0xF0 && c <= 0xF4) {
    length = 4, code = c & 0x07, least = 0x10000;
  } else {
    return {0, 0};
  }
  // A sequence cut off by the end of the input counts as malformed.
  if (at + length > s.size()) return {0, 0};
  for (size_t i = 1; i < length; ++i) {
    const unsigned char k = static_cast<unsigned char>(s[at + i]);
    if ((k & 0xC0) != 0x80) return {0, 0};
    code = (code << 6) | (k & 0x3F);
  }
  if (code < least || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return {0, 0};
  return {code, length};
}

}  // namespace

bool IsUtf8(std::string_view bytes, size_t& multiByte) {
  for (size_t at = 0; at < bytes.size();) {
    const auto [code, length] = DecodeUtf8(bytes, at);
    if (length == 0) return false;
    // multiByte is only added to, so the caller sets its starting value.
    if (length > 1) ++multiByte;
    at += length;
  }
  return true;
}

std::string Utf8ToCp1252(std::string_view text, size_t& missing) {
  std::string out;
  out.reserve(text.size());
  for (size_t at = 0; at < text.size();) {
    auto [code, length] = DecodeUtf8(text, at);
    // A malformed byte advances by one and becomes '?', which is counted as missing.
    if (length == 0) code = 0xFFFD, length = 1;  // not expected: the file was checked
    const char c = UnicodeToCp1252(code);
    if (c == '?' && code != '?') ++missing;
    out.push_back(c);
    at += length;
  }
  return out;
}

}  // namespace plenmar
