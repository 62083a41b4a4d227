// The formats File, Save View As writes the drawing window in, and the names it offers.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "text/message_ids.h"

namespace plenmar {

class MessageTable;
struct DrawContext;

enum class ViewFormat { Png, Bmp, Emf, Pdf, Svg };

struct ViewFormatInfo {
  ViewFormat format;
  const char* extension;  // lower case, without the dot
  MessageId filter;       // a file dialog's filter line
};

// The formats in the order the dialog offers them.
const std::vector<ViewFormatInfo>& ViewFormats();

// The format a path's extension names, in any case; none for another extension.
std::optional<ViewFormat> ViewFormatOfPath(const std::string& path);

// The path the view goes to: the chosen one, with the chosen format's extension added when its
// own extension names no format.
std::string ViewPathFor(const std::string& chosen, ViewFormat format);

// "<drawing>.png" in the drawing's folder ("drawing.png" in `fallbackFolder` with none open).
std::string OfferedViewPath(const std::string& drawingPath, const std::string& fallbackFolder);

// The save dialog's offer for the drawing on show.
std::string offeredViewPath(const DrawContext& v, const std::string& fallbackFolder);

// What the status line says after Save View As: the file saved, else why it could not be
// written (`writeError`, the last write's errno, 0 when unknown).
std::string SavedViewText(const MessageTable& m, const std::string& path, bool written,
                          int writeError);

// The window's picture as an enhanced metafile under the captures' rules, replacing the file
// whole; false when it could not be written.
bool WriteViewMetafile(DrawContext& v, const std::string& path);

}  // namespace plenmar
