// The single-byte code page of the drawing files (Windows-1252) and its Unicode mapping.
#pragma once

#include <string>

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

}  // namespace plenmar
