// Ctrl+B and Ctrl+H: the drawing window saved as a bitmap or an enhanced metafile beside the
// program, named after the drawing on show.
#pragma once

#include <string>

namespace plenmar {

struct DrawContext;

// The file name of the drawing without its folder, cut before the first ".geo" in any case;
// empty with no drawing open.
std::string CaptureName(const std::string& openPath);

// The folder the captures' folders are made in: the installation's.
std::string CapturesFolder(const DrawContext& v);

// <install>/Bitmaps/<name>.bmp and <install>/Metafiles/<name>.emf.
std::string BitmapCapturePath(const DrawContext& v);
std::string MetafileCapturePath(const DrawContext& v);

// Each returns whether the file was written; the status line names the file written, or the
// one that could not be.
bool SaveBitmapCapture(DrawContext& v);
bool SaveMetafileCapture(DrawContext& v);

}  // namespace plenmar
