// Settings-file text: byte-order marks, UTF-8 and UTF-16, line ends.
#include "platform/profile_text.h"

#include "platform/codepage.h"

namespace plenmar {

namespace {

constexpr std::string_view kUtf8Mark = "\xEF\xBB\xBF";
constexpr std::string_view kUtf16LeMark = "\xFF\xFE";
constexpr std::string_view kUtf16BeMark = "\xFE\xFF";
// The value lies above 0x10FFFF, so no decoded code point can equal it.
constexpr char32_t kBroken = 0xFFFFFFFF;

// One to four bytes by range; for example 0xE9 gives 0xC3 0xA9. Surrogate values fall in the
// three-byte range, which is how a lone one is written back.
void AppendUtf8(std::string& out, char32_t cp) {
  if (cp < 0x80) {
    out.push_back(static_cast<char>(cp));
  } else if (cp < 0x800) {
    out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  } else if (cp < 0x10000) {
    out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  } else {
    out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  }
}

// The code point at `i`, moving `i` past it; kBroken (past one byte) for a broken sequence.
// Surrogates pass, so that the three-byte form of a lone one comes back.
char32_t NextCodePoint(std::string_view s, size_t& i) {
  // The index moves past the lead at once and only moves further on success, so a broken sequence
  // uses up one byte and the next byte is tried afresh.
  const unsigned char lead = static_cast<unsigned char>(s[i++]);
  if (lead < 0x80) return lead;
  int extra = 0;
  char32_t cp = 0;
  char32_t least = 0;
  // Leads 0xC0 and 0xC1 could only start overlong forms and leads from 0xF5 up would pass
  // 0x10FFFF, so they count as broken.
  if (lead >= 0xC2 && lead <= 0xDF) {
    extra = 1;
    cp = lead & 0x1F;
    least = 0x80;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    extra = 2;
    cp = lead & 0x0F;
    least = 0x800;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    extra = 3;
    cp = lead & 0x07;
    least = 0x10000;
  } else {
    return kBroken;
  }
  size_t j = i;
  for (int k = 0; k < extra; ++k, ++j) {
    if (j >= s.size() || (static_cast<unsigned char>(s[j]) & 0xC0) != 0x80) return kBroken;
    cp = (cp << 6) | (static_cast<unsigned char>(s[j]) & 0x3F);
  }
  // The least value rejects overlong forms: E0 80 80 decodes to 0, below 0x800, and is broken.
  if (cp < least || cp > 0x10FFFF) return kBroken;
  i = j;
  return cp;
}

std::string Utf16ToUtf8(std::string_view bytes, bool little) {
  // An odd last byte makes no unit and is dropped, which is why an odd-sized UTF-16 file is marked
  // not writable.
  const size_t units = bytes.size() / 2;
  auto unit = [&](size_t k) -> char32_t {
    const auto a = static_cast<unsigned char>(bytes[2 * k]);
    const auto b = static_cast<unsigned char>(bytes[2 * k + 1]);
    return little ? a | (b << 8) : (a << 8) | b;
  };
  std::string out;
  out.reserve(bytes.size());
  for (size_t k = 0; k < units; ++k) {
    char32_t cp = unit(k);
    // A high surrogate joins only a low one right after it; D83D DE00 gives 0x10000 + (0x3D << 10)
    // + 0x200 = 0x1F600. Any other surrogate is written alone.
    if (cp >= 0xD800 && cp <= 0xDBFF && k + 1 < units) {
      const char32_t low = unit(k + 1);
      if (low >= 0xDC00 && low <= 0xDFFF) {
        cp = 0x10000 + ((cp - 0xD800) << 10) + (low - 0xDC00);
        ++k;
      }
    }
    AppendUtf8(out, cp);
  }
  return out;
}

std::string Utf8ToUtf16(std::string_view text, bool little) {
  std::string out;
  out.reserve(text.size() * 2);
  auto put = [&](char32_t u) {
    const char hi = static_cast<char>(u >> 8), lo = static_cast<char>(u & 0xFF);
    out.push_back(little ? lo : hi);
    out.push_back(little ? hi : lo);
  };
  for (size_t i = 0; i < text.size();) {
    char32_t cp = NextCodePoint(text, i);
    // A broken byte becomes U+FFFD in the UTF-16 output.
    if (cp == kBroken) cp = 0xFFFD;
    // 0x1F600 minus 0x10000 is 0xF600; its top ten bits 0x3D give D83D and its low ten bits 0x200
    // give DE00.
    if (cp >= 0x10000) {
      put(0xD800 + ((cp - 0x10000) >> 10));
      put(0xDC00 + ((cp - 0x10000) & 0x3FF));
    } else {
      put(cp);
    }
  }
  return out;
}

std::vector<std::string> SplitLines(std::string_view body) {
  std::vector<std::string> lines;
  size_t start = 0;
  size_t i = 0;
  while (i < body.size()) {
    if (body[i] == '\n') {
      lines.emplace_back(body.substr(start, i - start));
      start = i = i + 1;
    } else if (body[i] == '\r') {
      // CRs followed by an LF make one line end: "a\r\r\nb" gives "a" and "b".
      size_t run = i;
      while (run < body.size() && body[run] == '\r') ++run;
      lines.emplace_back(body.substr(start, i - start));
      if (run < body.size() && body[run] == '\n') {
        start = i = run + 1;
      } else {
        // Each CR of the run ends a line of its own.
        lines.insert(lines.end(), run - i - 1, std::string());
        start = i = run;
      }
    } else {
      ++i;
    }
  }
  // A last line without an end is kept; a body that ends with a line end adds no empty line after
  // it, and an empty body gives no lines.
  if (start < body.size()) lines.emplace_back(body.substr(start));
  return lines;
}

}  // namespace

std::vector<std::string> SplitCodePageLines(std::string_view text) {
  return SplitLines(text);
}

ProfileText DecodeProfileText(std::string_view bytes) {
  ProfileText text;
  std::string body;
  if (bytes.starts_with(kUtf8Mark)) {
    text.encoding = ProfileEncoding::kUtf8;
    body = bytes.substr(kUtf8Mark.size());
  } else if (bytes.starts_with(kUtf16LeMark) || bytes.starts_with(kUtf16BeMark)) {
    const bool little = bytes.starts_with(kUtf16LeMark);
    text.encoding = little ? ProfileEncoding::kUtf16Le : ProfileEncoding::kUtf16Be;
    // The size counts the two-byte mark, so an odd total means an odd body.
    text.writable = bytes.size() % 2 == 0;
    body = Utf16ToUtf8(bytes.substr(2), little);
  } else {
    // Without a mark the bytes are kept as they are, a code-page text.
    body = bytes;
  }
  text.lines = SplitLines(body);
  return text;
}

std::string EncodeProfileText(const ProfileText& text) {
  std::string body;
  for (const std::string& line : text.lines) {
    // Every line, the last included, gets CR LF, so a lone CR or LF end and a missing final end
    // both come back as CR LF.
    body += line;
    body += "\r\n";
  }
  switch (text.encoding) {
    case ProfileEncoding::kUtf8:
      return std::string(kUtf8Mark) + body;
    case ProfileEncoding::kUtf16Le:
      return std::string(kUtf16LeMark) + Utf8ToUtf16(body, true);
    case ProfileEncoding::kUtf16Be:
      return std::string(kUtf16BeMark) + Utf8ToUtf16(body, false);
    case ProfileEncoding::kCodePage:
      break;
  }
  return body;
}

std::string ToProfileText(ProfileEncoding encoding, const std::string& codePageText) {
  // Lines of a Unicode file hold UTF-8, so code-page text is converted to match them.
  return encoding == ProfileEncoding::kCodePage ? codePageText : Cp1252ToUtf8(codePageText);
}

std::string FromProfileText(ProfileEncoding encoding, std::string_view fileText) {
  if (encoding == ProfileEncoding::kCodePage) return std::string(fileText);
  std::string out;
  out.reserve(fileText.size());
  for (size_t i = 0; i < fileText.size();) {
    const char32_t cp = NextCodePoint(fileText, i);
    // One code-page byte per decoded code point; a broken sequence gives one '?' per byte, since
    // NextCodePoint moves past one byte of it.
    out.push_back(cp == kBroken ? '?' : UnicodeToCp1252(cp));
  }
  return out;
}

}  // namespace plenmar
