// Writes the benchmarks' drawings into a folder, for the whole-process scripts.
#include <cstdio>
#include <string>

#include "drawing_file.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fputs("usage: bench_drawings FOLDER (writes mixed.geo and million.geo)\n", stderr);
    return 2;
  }
  const std::string folder = argv[1];
  plenmar::bench::WriteMixedDrawing(folder + "/mixed.geo");
  plenmar::bench::WriteMillionLineDrawing(folder + "/million.geo");
  return 0;
}
