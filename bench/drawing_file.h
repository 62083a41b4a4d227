// A generated geometry file of mixed elements that fills the store to its default limit.
#pragma once

#include <cstddef>
#include <cstdio>
#include <fstream>
#include <string>

namespace plenmar::bench {

inline constexpr int kFileElements = 65492;  // records 11..65502

inline std::string MixedDrawingText() {
  std::string out;
  out.reserve(4 << 20);
  out += "ELEMENTS 65492\r\n";
  out += "LAYER    1111111111,0,12,9,2,4,8,1,3,5,6,A,B,C,D,E,F,G,H,I,J\r\n";
  out += "WINDOW##,0,1000,0,1050,-5,595,0.78,0,0,0,1\r\n";
  char line[160];
  for (int n = 0; n < kFileElements; ++n) {
    const int x = (n % 250) * 4, y = (n / 250) * 4, pen = n % 15 + 1, layer = n % 10;
    switch (n % 8) {
      case 0:
        std::snprintf(line, sizeof line, "LINE,%d,%d,0,%d.5,%d.25,0,%d,%d,0,0", x, y, x + 3, y + 1,
                      pen, layer);
        break;
      case 1:
        std::snprintf(line, sizeof line, "ARC,%d,%d,0,1.5,30,300,0,%d,%d,0,0", x, y, pen, layer);
        break;
      case 2:
        std::snprintf(line, sizeof line, "CIRCLE,%d,%d,0,1.2,0,0,0,%d,%d", x, y, pen, layer);
        break;
      case 3:
        std::snprintf(line, sizeof line, "POINT,%d,%d,1,%d,%d,0,0", x, y, pen, layer);
        break;
      case 4:
        std::snprintf(line, sizeof line, "TEXT,%d,%d,1.5,%d,%d;P%d", x, y, pen, layer, n % 1000);
        break;
      case 5:
        std::snprintf(line, sizeof line, "DIM,%d,%d,%d,%d,%d.5,%d.5,%d,%d,0,5", x, y, x + 3, y,
                      x + 1, y + 1, pen, layer);
        break;
      case 6:
        std::snprintf(line, sizeof line, "HATCH,%d,%d,0,%d,%d,0,%d,%d,1,0", x, y, x + 2, y + 2, pen,
                      layer);
        break;
      default:
        std::snprintf(line, sizeof line, "LINE,%d,%d,0,%d,%d,0,%d,%d,0,-9999", x, y, x, y + 3, pen,
                      layer);
        break;
    }
    out += line;
    out += "\r\n";
  }
  return out;
}

inline void WriteMixedDrawing(const std::string& path) {
  std::ofstream(path, std::ios::binary) << MixedDrawingText();
}

inline constexpr int kMillionLines = 1000000;

// A million short vertical lines on a strip 1000 units wide, more than the store's default
// limit takes: the settings have to raise AbsoluteMaxElements for it.
inline void WriteMillionLineDrawing(const std::string& path) {
  std::string out;
  out.reserve(26 << 20);
  for (int i = 0; i < kMillionLines; ++i) {
    const std::string x = std::to_string(i % 1000);
    out += "LINE," + x + ",0,0," + x + ",5,0,1,0\n";
  }
  std::ofstream(path, std::ios::binary) << out;
}

// The plain baseline: every line of the file read and split at its commas, nothing stored.
inline size_t PlainReadAndSplit(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::string line;
  size_t fields = 0;
  while (std::getline(in, line)) {
    for (size_t pos = line.find(','); pos != std::string::npos; pos = line.find(',', pos + 1))
      ++fields;
  }
  return fields;
}

}  // namespace plenmar::bench
