// The single-byte code page of the drawing files (Windows-1252) and its Unicode mapping.
#pragma once

#include <string>
#include <string_view>

namespace plenmar {

// The Unicode code point of a Windows-1252 byte.
char16_t Cp1252ToUnicode(unsigned char byte);

// The byte for a code point, or '?' when the page has none.
char UnicodeToCp1252(char32_t codePoint);

// The capital of a Windows-1252 letter (accented ones too: "ä" gives "Ä"); any other byte as
// it is. Independent of the process locale.
unsigned char Cp1252Upper(unsigned char byte);

// Windows-1252 bytes as UTF-8.
std::string Cp1252ToUtf8(const std::string& text);

// Whether `bytes` are well-formed UTF-8 (no overlong forms, surrogates or code points past
// U+10FFFF); `multiByte` counts the characters of more than one byte.
bool IsUtf8(std::string_view bytes, size_t& multiByte);

// UTF-8 as Windows-1252; `missing` counts the characters the page lacks, each written "?".
std::string Utf8ToCp1252(std::string_view text, size_t& missing);

// The UTF-8 byte-order mark.
inline constexpr std::string_view kUtf8Bom = "\xEF\xBB\xBF";

}  // namespace plenmar
