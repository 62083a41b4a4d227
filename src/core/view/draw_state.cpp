// Pen-code colours.
#include "view/draw_state.h"

#include "settings/options.h"

namespace plenmar {

namespace {
// The sixteen standard colours, indexed 0 to 15.
constexpr Colour kQB[16] = {
    Rgb(0, 0, 0),       Rgb(0, 0, 128),   Rgb(0, 128, 0),   Rgb(0, 128, 128),
    Rgb(128, 0, 0),     Rgb(128, 0, 128), Rgb(128, 128, 0), Rgb(192, 192, 192),
    Rgb(128, 128, 128), Rgb(0, 0, 255),   Rgb(0, 255, 0),   Rgb(0, 255, 255),
    Rgb(255, 0, 0),     Rgb(255, 0, 255), Rgb(255, 255, 0), Rgb(255, 255, 255)};
}  // namespace

Colour QBColor(int index) {
  // Any index outside 0 to 15 gives black.
  return (index >= 0 && index < 16) ? kQB[index] : 0;
}

ColourTable::ColourTable() {
  // Entries 16 to 23 come from the default Options, and entry 22 is derived from the default Feed
  // colour.
  for (int i = 0; i < 16; ++i) code[static_cast<size_t>(i)] = kQB[i];
  const Options defaults;
  code[16] = Rgb(0, 192, 192);
  code[17] = defaults.ChainColour;
  code[18] = defaults.GroupColour;
  code[19] = defaults.BackgroundColour;
  code[20] = defaults.RapidColour;
  code[21] = defaults.FeedColour;
  code[22] = FeedHighlight(defaults.FeedColour);
  code[23] = defaults.TaperColour;
}

Colour PenCodeColour(const ColourTable& colours, int code, int activeLayerColour) {
  if (code == kPenHighlight) {
    // The active layer colour is reduced modulo 15, with negatives taken as 0, and 104 is added to
    // that colour's packed value. For example, 17 gives QBColor(2)+104.
    int i = activeLayerColour % 15;
    if (i < 0) i = 0;
    return QBColor(i) + 104;
  }
  if (code >= 0 && code <= 23) return colours.code[static_cast<size_t>(code)];
  return 0;
}

Colour FeedHighlight(Colour c) {
  // The colour is unpacked as blue·65536 + green·256 + red. `lift` turns 240 into 272 and then
  // into 208, while 0 stays 0.
  int blue = c / 65536;
  int green = (c - 65536 * blue) / 256;
  int red = c - 65536 * blue - 256 * green;
  auto lift = [](int v) {
    if (v == 0) return 0;
    v += 32;
    return v > 255 ? v - 64 : v;
  };
  return Rgb(lift(red), lift(green), lift(blue));
}

}  // namespace plenmar
