// Tests of the dialog position rule.
#include "settings/dialog_position.h"

#include <gtest/gtest.h>

#include "settings/options.h"
#include "test_support.h"

namespace plenmar {
namespace {

// A 1024 x 768 screen at 15 twips a pixel, and a 4500 x 3000 twip dialog.
constexpr double kScreenW = 15360, kScreenH = 11520, kWinW = 4500, kWinH = 3000;

// Top and left are the stored texts as they would be read from settings; the expected values are
// in twips.
struct PlaceCase {
  const char* name;
  const char* top;
  const char* left;
  double expectedTop, expectedLeft;
};

class DialogPosition : public ::testing::TestWithParam<PlaceCase> {};

// Each case goes through the text overload, with the screen and dialog sizes fixed above.
TEST_P(DialogPosition, FollowsTheRule) {
  const PlaceCase& c = GetParam();
  const DialogPlace p = PositionDialog(c.top, c.left, kScreenW, kScreenH, kWinW, kWinH);
  EXPECT_DOUBLE_EQ(p.top, c.expectedTop);
  EXPECT_DOUBLE_EQ(p.left, c.expectedLeft);
}

// Centred means (11520 - 3000) / 2 = 4260 from the top and (15360 - 4500) / 2 = 5430 from the
// left; a top of 20000 clamps to 11520 - 3000 = 8520. Each test is named after its name field.
INSTANTIATE_TEST_SUITE_P(
    Cases, DialogPosition,
    ::testing::Values(PlaceCase{"NothingStoredIsCentred", "", "", (kScreenH - kWinH) / 2,
                                (kScreenW - kWinW) / 2},
                      PlaceCase{"StoredPlaceIsUsed", "1200", "2400", 1200, 2400},
                      PlaceCase{"BelowTheBottomSitsOnIt", "20000", "100", kScreenH - kWinH, 100},
                      PlaceCase{"PastTheRightEdgeSitsOnIt", "100", "99999", 100, kScreenW - kWinW},
                      PlaceCase{"NegativeBecomesZero", "-300", "-1", 0, 0},
                      PlaceCase{"NotANumberBecomesZero", "abc", "12x", 0, 0},
                      PlaceCase{"OneMissingBecomesZero", "", "500", 0, 500},
                      PlaceCase{"SingleTextIsRead", "1234.5", "0", 1234.5, 0}),
    [](const auto& info) { return std::string(info.param.name); });

// The window name is the section under kUserApp, so a dialog with nothing saved, here frmFonts, is
// still centred.
TEST(DialogPosition, SavedPlaceIsReadBackUnderTheWindowName) {
  test::ScratchDir dir;
  UserSettings user(dir.path("user"));
  SaveDialogPosition(user, "frmLayer", {1234.5, 600});
  // The fractional top is stored as the text "1234.5", not rounded.
  EXPECT_EQ(user.Read(kUserApp, "frmLayer", "Top"), "1234.5");
  const DialogPlace p = PositionDialog(user, "frmLayer", kScreenW, kScreenH, kWinW, kWinH);
  EXPECT_DOUBLE_EQ(p.top, 1234.5);
  EXPECT_DOUBLE_EQ(p.left, 600);
  const DialogPlace other = PositionDialog(user, "frmFonts", kScreenW, kScreenH, kWinW, kWinH);
  EXPECT_DOUBLE_EQ(other.top, (kScreenH - kWinH) / 2);
}

}  // namespace
}  // namespace plenmar
