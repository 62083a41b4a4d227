// The window-to-page mapping: which ratio fits, the heading's shrink, the fit modifier, the
// size of the printed window.
#include "print/print_mapping.h"

#include <gtest/gtest.h>

namespace plenmar {
namespace {

struct MapCase {
  const char* name;
  int W0, H0, pageW, pageH;
  bool heading;
  double fit;
  double q;
  int viewWidth, viewHeight;
};

class MapWindowToPageTest : public ::testing::TestWithParam<MapCase> {};

TEST_P(MapWindowToPageTest, FitsTheWindowToThePage) {
  const MapCase& c = GetParam();
  const PrintMapping m = MapWindowToPage(c.W0, c.H0, c.pageW, c.pageH, c.heading, c.fit, 0, 0);
  EXPECT_NEAR(m.q, c.q, 1e-9);
  EXPECT_EQ(m.viewWidth, c.viewWidth);
  EXPECT_EQ(m.viewHeight, c.viewHeight);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, MapWindowToPageTest,
    ::testing::Values(
        // A 4:3 window on a portrait page: by the width, as the page is narrower.
        MapCase{"portrait", 800, 600, 11000, 15000, false, 1, 13.75, 11000, 8250},
        MapCase{"heading_shrinks", 800, 600, 11000, 15000, true, 1, 13.75 * 0.97, 11000, 8250},
        MapCase{"fit_two", 800, 600, 11000, 15000, false, 2, 27.5, 11000, 8250},
        // On a landscape page the width ratio (18.75) would push the foot off the page.
        MapCase{"landscape_by_height", 800, 600, 15000, 11000, false, 1, 11000.0 / 600, 14667,
                11000},
        // A2 landscape passes 16 bits.
        MapCase{"a2_landscape", 1000, 500, 33676, 23811, false, 1, 33.676, 33676, 16838}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ApplyPrintMapping, ShiftsForTheHeadingBeforeScaling) {
  ViewState view;
  view.cur().scale = 2;
  view.cur().originX = 100;
  view.cur().originY = 300;
  const PrintMapping m = MapWindowToPage(800, 600, 11000, 15000, true, 1, 40, 60);
  ApplyPrintMapping(view, m);
  // (100 + 18) * 13.3375 + 40 and (300 + 9) * 13.3375 + 60.
  EXPECT_DOUBLE_EQ(view.cur().originX, 118 * 13.3375 + 40);
  EXPECT_DOUBLE_EQ(view.cur().originY, 309 * 13.3375 + 60);
  EXPECT_EQ(view.cur().scale, static_cast<float>(2 * 13.3375));
  EXPECT_EQ(view.viewWidth, 11000);
  EXPECT_EQ(view.viewHeight, 8250);
}

}  // namespace
}  // namespace plenmar
