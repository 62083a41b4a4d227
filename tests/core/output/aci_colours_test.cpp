// The nearest standard DXF colour of a pen.
#include "output/aci_colours.h"

#include <gtest/gtest.h>

#include "settings/options.h"

namespace plenmar {
namespace {

TEST(NearestAci, ExactColoursKeepTheirIndexAndNearOnesFindIt) {
  struct Case {
    Colour colour;
    int aci;
  };
  for (const Case& c : {Case{Rgb(255, 0, 0), 1}, Case{Rgb(0, 0, 255), 5}, Case{Rgb(0, 255, 255), 4},
                        Case{Rgb(128, 128, 128), 8}, Case{Rgb(250, 5, 3), 1},
                        Case{Rgb(255, 255, 255), 7}, Case{Rgb(0, 0, 0), 7}})
    EXPECT_EQ(NearestAci(c.colour), c.aci) << c.colour;
}

// Every colour of the table finds an index of the same colour (black finds 7): a wrong table
// entry would send its colour elsewhere.
TEST(NearestAci, TableRoundTrips) {
  for (int i = 1; i <= 255; ++i) {
    const int back = NearestAci(AciColour(i));
    if (AciColour(i) == 0)
      EXPECT_EQ(back, 7) << i;
    else
      EXPECT_EQ(AciColour(back), AciColour(i)) << i;
  }
}

// Group 420 is 0xRRGGBB; the program's colours are red + 256 green + 65536 blue.
TEST(DxfTrueColour, RedIsHighest) {
  EXPECT_EQ(DxfTrueColour(Rgb(0x12, 0x34, 0x56)), 0x123456);
}

}  // namespace
}  // namespace plenmar
