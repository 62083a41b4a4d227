// The enhanced metafile that Capture puts on disk: one raster copy of the drawing window.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace plenmar {

// What the drawing window shows, as pixels, with the screen's metrics.
struct CapturedPicture {
  int width = 0, height = 0;  // client rectangle: left 0, top 0, right width, bottom height
  // width*height, row-major top row first, 0x00RRGGBB (as QImage RGB32)
  std::vector<uint32_t> pixels;
  int horzSizeMM = 0, vertSizeMM = 0;  // the screen's size in millimetres
  int horzRes = 0, vertRes = 0;        // the screen's size in pixels
};

// The bytes of an enhanced metafile holding one raster copy of the picture: header, halftone
// stretch mode, a 24-bit bit-block transfer, the old stretch mode back, end of file. Nothing
// when the picture is empty, its pixels do not match its size or the metrics are not positive.
std::optional<std::string> BuildCaptureMetafile(const CapturedPicture& picture);

}  // namespace plenmar
