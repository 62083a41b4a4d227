// The enhanced metafile that Capture puts on disk: one raster copy of the drawing window.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/window_picture.h"

namespace plenmar {

using CapturedPicture = WindowPicture;

// The bytes of an enhanced metafile holding one raster copy of the picture: header, halftone
// stretch mode, a 24-bit bit-block transfer, the old stretch mode back, end of file. Nothing
// when the picture is empty, its pixels do not match its size or the metrics are not positive.
std::optional<std::string> BuildCaptureMetafile(const CapturedPicture& picture);

}  // namespace plenmar
