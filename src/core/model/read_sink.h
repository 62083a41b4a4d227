// What the reader hands on as it reads: each element as it is stored, and the view and the
// dimension font a file names. The reader itself never draws: the caller's sink does (the
// file commands pass one that draws on the window).
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

namespace plenmar {

// A WINDOW line: the extents and origin (slots 1..6, already bounded), the angles, the scale
// as written, and the axis switch when the file's generation has one.
struct FileWindow {
  std::array<double, 7> q{};
  double angleX = 0;
  double angleY = 0;
  double scale = 0;
  std::optional<bool> axesVisible;
};

// A FONTS line: the face, the dimension height and the decimal places, each when given.
struct FileFonts {
  std::optional<std::string> face;
  std::optional<double> height;
  std::optional<int16_t> places;
};

class ReadSink {
 public:
  virtual ~ReadSink() = default;
  // Before the first line of a file that opened.
  virtual void ReadStarts() = 0;
  // The current element was stored on a visible layer; a member of a chain or group (not a
  // hatch line) is shown in the chain's or group's colour.
  virtual void ElementStored(bool inChain) = 0;
  // Whether the last dimension shown found a layout; one that did not is stored again as
  // the drawing left it.
  virtual bool DimensionPlaced() const = 0;
  // Early in a long read: what was drawn so far is shown.
  virtual void ShowSoFar() = 0;
  virtual void WindowRead(const FileWindow& w) = 0;
  virtual void FontsRead(const FileFonts& f) = 0;
  // After the last line, and after a read that ended early or never started.
  virtual void ReadEnds() = 0;
};

}  // namespace plenmar
