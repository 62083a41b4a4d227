// Glyph-text mode: a line of text laid out as geometry, one glyph file per character.
#pragma once

#include <string>

#include "model/geometry_reader.h"

namespace plenmar {

struct ModelContext;
class ReadSink;

// Where the glyph being read goes: its scale (the character height), its offset, and the
// largest unscaled x it reached.
struct GlyphPlacement {
  double height = 0;
  double x = 0;
  double y = 0;
  double maxX = 0;
};

// Lays out the text a "FONT:folder/text" path or a ".DOC" file names.
ReadOutcome ReadGlyphText(ModelContext& v, ReadSink& sink, const std::string& path);

// Reads one glyph file's lines into the store, placed by `glyph`.
void ReadGlyphFile(ModelContext& v, ReadSink& sink, GlyphPlacement& glyph,
                   const std::string& content);

// Gives the current element the glyph's pen, layer, scale and offset.
void ApplyGlyphPlacement(ModelContext& v, GlyphPlacement& glyph, bool isPoint, bool isCircle,
                         bool isDimension);

}  // namespace plenmar
