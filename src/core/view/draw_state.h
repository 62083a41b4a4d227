// What the redraw shows and how: its flags, the colour of each pen code, the line styles.
#pragma once

#include <array>
#include <cstdint>

#include "platform/surface.h"

namespace plenmar {

struct DrawState {
  bool SuppressRedraw = false;
  bool AxesVisible = true;
  bool AxesDotted = true;
  bool EndpointsVisible = false;
  bool LineStyle = true;
  bool ShowOutline = false;
  bool OpenTool = false;
  int RedrawDrawMode = kCopyPen;
  Colour PenColour = 0;
  int PrintLineWidth = 3;
  int32_t HighlightA = 0;
  int32_t HighlightB = 0;
  int16_t DimensionPlaced = 1;  // 0 when the last dimension found no layout
  bool UnitsChanged = false;    // a text was measured in pixels while the extents were taken
  // Settings read at start-up.
  double ArcDrawStep = 0.25;
  double MatchTolerance = 0.0002;
  int16_t MaximumChains = 99;
};

// Colours of pen codes 0..23; 16..23 are the named colours, 19 the background.
struct ColourTable {
  ColourTable();
  std::array<Colour, 24> code;
  Colour background() const { return code[19]; }
};

inline constexpr int kPenBackground = 19;
inline constexpr int kPenChain = 17;
inline constexpr int kPenGroup = 18;
inline constexpr int kPenHighlight = -1;
inline constexpr int kLeaderPenOffset = 1000;

// The sixteen standard colours.
Colour QBColor(int index);

// The colour of a pen code: -1 highlight, 0..23 the table, anything else black.
Colour PenCodeColour(const ColourTable& colours, int code, int activeLayerColour);

// Code 22: each non-zero component of the Feed colour raised by 32, less 64 past 255.
Colour FeedHighlight(Colour feed);

}  // namespace plenmar
