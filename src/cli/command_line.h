// The program's command-line modes.
#pragma once

#include <string>
#include <vector>

namespace plenmar {

struct CommandLine {
  enum class Mode { Viewer, Dump, Render, Print, Thumbnail, Export, Help, Version, UsageError };
  Mode mode = Mode::Viewer;
  std::string file;    // the drawing
  std::string output;  // --render: the picture to write (.png or .bmp); --print: the PDF;
                       // --thumbnail: the PNG; --export: the .dxf or .svg
  int width = 800;     // --size; --thumbnail: SIZE both ways
  int height = 600;
  bool fit = false;       // --render and --print: --fit
  bool portrait = false;  // --print: --portrait (else landscape)
  bool heading = true;    // --print: off with --no-heading
  bool whole = false;     // --print: --whole, the whole drawing fitted to the page
  double printScale = 0;  // --print: --scale-print N, the drawing at 1:N; 0 the window's framing
  bool smooth = false;    // --render: --smooth, lines antialiased
  double pixelRatio = 1;  // --render: --scale R, R device pixels to the window's pixel
  bool dxfR12 = false;    // --export: --dxf-version 12 (else R2000)
  std::string error;      // what was wrong, for UsageError
};

// The side of a --thumbnail picture in pixels: the freedesktop sizes (128 to 1024) and room
// above, its image well inside the thumbnailer's memory budget.
inline constexpr int kMinThumbnailSize = 16;
inline constexpr int kMaxThumbnailSize = 2048;

// `args` are the arguments after the program's name.
CommandLine ParseCommandLine(const std::vector<std::string>& args);

std::string UsageText();
std::string VersionText();

}  // namespace plenmar
