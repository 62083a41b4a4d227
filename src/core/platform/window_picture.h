// What the drawing window shows, as pixels, with the size of the screen it is shown on.
#pragma once

#include <cstdint>
#include <vector>

namespace plenmar {

struct WindowPicture {
  int width = 0;  // the client rectangle: left 0, top 0, right width, bottom height
  int height = 0;
  std::vector<uint32_t> pixels;  // row by row from the top, 0x00RRGGBB
  int horzSizeMM = 0;            // the screen's size in millimetres
  int vertSizeMM = 0;
  int horzRes = 0;  // the screen's size in pixels
  int vertRes = 0;
};

}  // namespace plenmar
