// Reading a geometry file into the element store, handing each element, the file's view and
// its dimension font to the caller's sink, and taking the file's layers.
#pragma once

#include <string>

namespace plenmar {

struct ModelContext;
class ReadSink;

enum class ReadOutcome {
  Read,        // the file was read to its end
  Stopped,     // Escape, a full store or a read error ended the read early
  Missing,     // no such file
  OpenFailed,  // the file exists but could not be opened
  Rejected,    // a glyph-text path that names nothing readable
};

// Appends to the store; `path` gains ".kvt" when it has no "." or names a glyph font.
ReadOutcome ReadGeometryFile(ModelContext& v, ReadSink& sink, std::string& path);

// A drawing written in UTF-8: every line well-formed UTF-8, and a character of more than one
// byte or a byte-order mark. Any other file is read in the code page, byte for byte.
bool IsUtf8File(const std::string& path);

// A file that could not be opened or read to its end: the failure's text in a critical box
// titled "Error" and the failure's number (for example "Error 57" for a device error).
void ShowFileError(ModelContext& v, int err);

// Legacy pen codes 0..256 map through this table; it keeps every code as it is.
int LegacyPen(int pen);
// The pen mapping of pen-mapped and legacy files, for kinds below 5.
int MappedPen(int pen);

}  // namespace plenmar
